#pragma once
// What the world skeleton (SkeletonAnimation) and the canvas skeleton (SkeletonView) share:
// skeleton data by resource path, the posed skeleton, its animation state on track 0, and
// a read-out of the pictures to draw. The skeleton is posed in the animation step of every
// frame; nothing is allocated then once the read-out has reached its size.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_state.h"
#include "platform/anim/animation_target.h"
#include "platform/anim/skeleton.h"
#include "platform/gfx/drawable.h"
#include "platform/object/component.h"

namespace zedu {

class SkeletonPlayer : public Drawable, public AnimationTarget {
public:
    // Resource path of the skeleton data ("Skeletons/Zedu"); read when it changes.
    std::string skeletonData;
    // Started when the component starts, unless something has been set on track 0 by then.
    std::string animationName;
    bool loop = true;
    float timeScale = 1;
    Color color{1, 1, 1, 1};
    bool grey = false;   // drawn in shades of grey (a locked or inactive look)
    bool flipX = false;  // mirrored: faces the other way
    // Skeleton units (authored as pixels) per unit of this component's space.
    float scale = 1;
    // Scaled time by default; the skeleton stands still while the time scale is 0.
    bool unscaledTime = false;
    // Only these of the data's animations, in this order (a panel that draws one at random
    // from a few); none keeps them all.
    std::vector<std::string> animations;

    template <class V>
    void Fields(V& v) {
        v("skeletonData", skeletonData);
        v("animationName", animationName);
        v("loop", loop);
        v("timeScale", timeScale);
        v("color", color);
        v("grey", grey);
        v("flipX", flipX);
        v("scale", scale);
        v("unscaledTime", unscaledTime);
        v("animations", animations);
    }

    // None when no data is set or it failed to load.
    Skeleton* skeleton();
    // The same skeleton with only its slots posed (what each shows, its colour), for whoever
    // looks at nothing else: the bones wait until someone looks at them.
    Skeleton* slotsPosed();
    AnimationState* state();
    // Loads `path` now (same as setting `skeletonData`); false when it cannot be loaded.
    bool SetSkeletonData(const std::string& path);
    // Data made elsewhere (tests, tools); `skeletonData` then names it.
    void SetSkeletonData(SkeletonDataPtr data);

    bool PlayAnimation(std::string_view name, bool loop) override;
    bool HasAnimation(std::string_view name) const override;
    // The shader every piece of this skeleton is drawn with (the grey flag, by its name).
    const SkeletonShader& shader() const { return grey ? SkeletonShader::Grayscale() : SkeletonShader::Standard(); }
    void SetShader(const SkeletonShader& s) { grey = s.grey(); }

    // The skeleton's animations, in the data's order.
    std::vector<std::string> AnimationNames() const;

    // Where the component was written, set by the loader: the document and the component's
    // JSON pointer in it, so that what it names and lacks is told where it can be mended.
    void SetContentOrigin(const std::string& file, const std::string& pointer);
    const std::string& contentFile() const { return originFile_; }
    // Everything it names that is not there (its skeleton data, its first animation, the
    // animations it keeps), one `file: /json/pointer: problem` line each: what the level
    // checker tells, and the very lines the game logs when it meets them.
    void CheckContent(std::vector<std::string>& problems);

    // What to draw, back to front, in this component's local space; refreshed on every call.
    std::span<const SkeletonDraw> DrawItems();
    // Its posed attachments, back to front, into the frame's draw list.
    void AddDraws(DrawListBuilder& list, const DrawContext& at) override;
    // The stage report's names: the skeleton data's, and a slot's for a picture put there at
    // run time.
    std::string_view StageName() const override;
    std::string_view StagePiece(int piece) const override;

    unsigned Ticks() const override { return kTickAnimation; }
    void Start() override;
    void AnimationUpdate() override;

protected:
    SkeletonPlayer() = default;

private:
    void EnsureLoaded();
    void Build(SkeletonDataPtr data);
    // One problem line about `field` ("animationName", "animations/2").
    std::string Problem(const std::string& field, const std::string& what) const;
    std::string NoAnimation(const std::string& name) const;

    std::string originFile_, originPointer_;
    std::string loadedPath_;
    bool loadTried_ = false;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<SkeletonDraw> draws_;
    bool updating_ = false;
    bool worldStale_ = true;  // posed since the world transforms were last worked out
    // Time moved on since the skeleton's bones, or its slots, were last posed.
    bool bonesStale_ = false;
    bool slotsStale_ = false;
    void Pose();
    void PoseSlots();
    std::unique_ptr<AnimationState> retiredState_;
    std::unique_ptr<Skeleton> retiredSkeleton_;
};

}  // namespace zedu
