#include "platform/anim/skeleton_player.h"

#include "platform/anim/content_warnings.h"
#include "platform/object/scene.h"
#include "platform/gfx/draw_list_builder.h"
#include "platform/time/time.h"

namespace zedu {

std::string SkeletonPlayer::Problem(const std::string& field, const std::string& what) const {
    // Made in code rather than read from a document: the object's path says which it is.
    if (originFile_.empty()) return "skeleton on \"" + Scene::PathOf(gameObject()) + "\": " + field + ": " + what;
    return originFile_ + ": " + originPointer_ + "/" + field + ": " + what;
}

std::string SkeletonPlayer::NoAnimation(const std::string& name) const {
    return "skeleton \"" + skeletonData + "\" has no animation \"" + name + "\"";
}

void SkeletonPlayer::SetContentOrigin(const std::string& file, const std::string& pointer) {
    originFile_ = file;
    originPointer_ = pointer;
}

void SkeletonPlayer::CheckContent(std::vector<std::string>& problems) {
    SkeletonDataPtr data = skeletonData.empty() ? nullptr : SkeletonData::Load(skeletonData);
    if (!data) {
        problems.push_back(Problem("skeletonData", "no skeleton \"" + skeletonData + "\""));
        return;
    }
    for (std::size_t i = 0; i < animations.size(); ++i)
        if (!data->FindAnimation(animations[i])) problems.push_back(Problem("animations/" + std::to_string(i), NoAnimation(animations[i])));
    if (!animationName.empty() && !HasAnimation(animationName))
        problems.push_back(Problem("animationName", NoAnimation(animationName)));
}

void SkeletonPlayer::EnsureLoaded() {
    if (loadTried_ && skeletonData == loadedPath_) return;
    loadTried_ = true;
    loadedPath_ = skeletonData;
    SkeletonDataPtr data = skeletonData.empty() ? nullptr : SkeletonData::Load(skeletonData);
    if (!data && !skeletonData.empty()) ContentWarnings::Tell(Problem("skeletonData", "no skeleton \"" + skeletonData + "\""));
    if (data && !animations.empty()) {
        auto kept = std::make_shared<SkeletonData>(*data);
        kept->animations.clear();
        for (std::size_t i = 0; i < animations.size(); ++i)
            if (const SkeletonAnimationClip* clip = data->FindAnimation(animations[i])) kept->animations.push_back(*clip);
            else ContentWarnings::Tell(Problem("animations/" + std::to_string(i), NoAnimation(animations[i])));
        data = std::move(kept);
    }
    // Told now, not only when it would start: a clip may set track 0 first.
    if (data && !animationName.empty() && !data->FindAnimation(animationName))
        ContentWarnings::Tell(Problem("animationName", NoAnimation(animationName)));
    Build(std::move(data));
}

void SkeletonPlayer::Build(SkeletonDataPtr data) {
    if (updating_) {
        // Swapped from inside a completion handler: the running state outlives its dispatch.
        retiredState_ = std::move(state_);
        retiredSkeleton_ = std::move(skeleton_);
    }
    if (!data) {
        skeleton_.reset();
        state_.reset();
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(std::move(data));
    bonesStale_ = slotsStale_ = false;  // a new skeleton stands in its setup pose
    draws_.clear();
    draws_.reserve(skeleton_->slots().size());
}

// Whoever reads or changes the skeleton or its state from outside sees it posed as of the
// last animation step, exactly as if it had been posed there.
Skeleton* SkeletonPlayer::skeleton() {
    EnsureLoaded();
    Pose();
    return skeleton_.get();
}

AnimationState* SkeletonPlayer::state() {
    EnsureLoaded();
    Pose();
    return state_.get();
}

Skeleton* SkeletonPlayer::slotsPosed() {
    EnsureLoaded();
    PoseSlots();
    return skeleton_.get();
}

void SkeletonPlayer::Pose() {
    PoseSlots();
    if (!bonesStale_) return;
    bonesStale_ = false;
    if (skeleton_ && state_) {
        state_->PoseBones(*skeleton_);
        worldStale_ = true;
    }
}

void SkeletonPlayer::PoseSlots() {
    if (!slotsStale_) return;
    slotsStale_ = false;
    if (skeleton_ && state_) {
        state_->PoseSlots(*skeleton_);
        worldStale_ = true;
    }
}

bool SkeletonPlayer::SetSkeletonData(const std::string& path) {
    skeletonData = path;
    return skeleton() != nullptr;
}

void SkeletonPlayer::SetSkeletonData(SkeletonDataPtr data) {
    skeletonData = data ? data->name : std::string();
    loadedPath_ = skeletonData;
    loadTried_ = true;
    Build(std::move(data));
}

bool SkeletonPlayer::PlayAnimation(std::string_view name, bool loopIt) {
    AnimationState* s = state();
    return s && s->SetAnimation(0, name, loopIt) != nullptr;
}

bool SkeletonPlayer::HasAnimation(std::string_view name) const {
    auto* self = const_cast<SkeletonPlayer*>(this);  // loading on first use is not a visible change
    self->EnsureLoaded();
    return state_ && state_->HasAnimation(name);
}

std::vector<std::string> SkeletonPlayer::AnimationNames() const {
    auto* self = const_cast<SkeletonPlayer*>(this);
    Skeleton* sk = self->skeleton();
    return sk ? sk->data().AnimationNames() : std::vector<std::string>{};
}

std::span<const SkeletonDraw> SkeletonPlayer::DrawItems() {
    draws_.clear();
    if (Skeleton* sk = skeleton()) {  // posed first, when it is stale
        if (worldStale_) {
            sk->UpdateWorldTransform();
            worldStale_ = false;
        }
        Affine toSpace{scale * (flipX ? -1.0f : 1.0f), 0, 0, scale, 0, 0};
        sk->CollectDraws(draws_, toSpace, color, grey);
    }
    return draws_;
}

void SkeletonPlayer::Start() {
    AnimationState* s = state();
    if (!s || animationName.empty() || s->GetCurrent(0)) return;
    if (!s->SetAnimation(0, animationName, loop)) ContentWarnings::Tell(Problem("animationName", NoAnimation(animationName)));
}

void SkeletonPlayer::AnimationUpdate() {
    EnsureLoaded();
    AnimationState* s = state_.get();
    if (!s) return;
    s->timeScale = timeScale;
    updating_ = true;
    s->Update(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    updating_ = false;
    retiredState_.reset();
    retiredSkeleton_.reset();
    // A completion handler may have swapped the data; whatever is there now is posed when
    // it is next drawn or looked at (a headless frame that nobody looks at poses nothing).
    EnsureLoaded();
    bonesStale_ = slotsStale_ = skeleton_ && state_;
}

void SkeletonPlayer::AddDraws(DrawListBuilder& list, const DrawContext& at) {
    for (const SkeletonDraw& d : DrawItems()) {
        if (!d.sprite) continue;
        list.SetGrey(d.grey);
        list.SetPiece(d.slot);
        list.Picture(*d.sprite, at.toPixels * d.transform, {-d.width * 0.5f, -d.height * 0.5f, d.width, d.height}, d.color);
    }
    list.SetGrey(false);
    list.SetPiece(-1);
}

std::string_view SkeletonPlayer::StageName() const { return skeletonData; }

std::string_view SkeletonPlayer::StagePiece(int piece) const {
    // A region made at run time (held by a timeline, an outfit piece) has no picture path
    // of the skeleton's own: it is a thing of its own, named by its slot.
    const_cast<SkeletonPlayer*>(this)->Pose();  // what the slot shows now
    if (!skeleton_ || piece < 0 || piece >= static_cast<int>(skeleton_->slots().size())) return {};
    const Slot& slot = skeleton_->slots()[static_cast<std::size_t>(piece)];
    const RegionAttachment* a = slot.attachment();
    return a && a->path.empty() ? std::string_view(slot.name()) : std::string_view();
}

}  // namespace zedu
