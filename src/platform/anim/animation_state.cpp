/*
 * Plays one skeleton animation at a time and fades it in from the one before. SetAnimation makes
 * the current entry the outgoing one and starts a fresh entry, Update advances both clocks and
 * fires completions, and Apply turns those clocks into a pose without moving them. Bones are
 * rebuilt from the setup pose on each call, but slots carry what they show from frame to frame, so
 * PoseSlots has to undo what the previous animation keyed.
 */
#include "platform/anim/animation_state.h"

#include <algorithm>
#include <cmath>

namespace zedu {
namespace {

// The key segment that holds `time`: the index of its first key, or -1 before the first key.
template <class Key>
int Segment(const std::vector<Key>& keys, float time) {
    // Needs keys in time order. With keys at 0, 0.5 and 1, time 0.5 gives 1, time 1 gives 2 (the
    // last key) and a negative time gives -1.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Share of the way from key i to key i + 1 at `time`, after the key's curve.
template <class Key>
float Progress(const std::vector<Key>& keys, int i, float time) {
    // Keys i and i + 1 must both exist; callers handle times before the first key and from the
    // last key on themselves.
    const Key& k0 = keys[i];
    float span = keys[i + 1].time - k0.time;
    float u = span > 0 ? Clamp01((time - k0.time) / span) : 1.0f;
    return k0.curve.Apply(u);
}

// `keys` must not be empty; ApplyBones checks that first. What a and b mean depends on the
// timeline's kind, and a rotation uses only a.
void SampleBone(const std::vector<BoneKey>& keys, float time, float& a, float& b) {
    int i = Segment(keys, time);
    if (i < 0) {
        a = keys.front().a;
        b = keys.front().b;
    } else if (i + 1 >= static_cast<int>(keys.size())) {
        a = keys.back().a;
        b = keys.back().b;
    } else {
        float f = Progress(keys, i, time);
        a = keys[i].a + (keys[i + 1].a - keys[i].a) * f;
        b = keys[i].b + (keys[i + 1].b - keys[i].b) * f;
    }
}

Color SampleColor(const std::vector<ColorKey>& keys, float time) {
    int i = Segment(keys, time);
    if (i < 0) return keys.front().color;
    if (i + 1 >= static_cast<int>(keys.size())) return keys.back().color;
    float f = Progress(keys, i, time);
    const Color &p = keys[i].color, &q = keys[i + 1].color;
    return {p.r + (q.r - p.r) * f, p.g + (q.g - p.g) * f, p.b + (q.b - p.b) * f, p.a + (q.a - p.a) * f};
}

Color Lerp(Color p, Color q, float f) {
    return {p.r + (q.r - p.r) * f, p.g + (q.g - p.g) * f, p.b + (q.b - p.b) * f, p.a + (q.a - p.a) * f};
}

}  // namespace

float TrackEntry::animationTime() const {
    float d = animation_ ? animation_->duration : 0;
    if (d <= 0) return 0;
    // With a duration of 2 and a track time of 5, a loop is at 1 and a single play rests at 2. At
    // exactly 2 the loop is already back at 0.
    return loop ? std::fmod(trackTime_, d) : std::min(trackTime_, d);
}

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {
    // An empty skeleton stands in for none, so the other methods can use data_ unchecked. The two
    // buffers get one place per bone and slot of this data.
    if (!data_) data_ = std::make_shared<SkeletonData>();
    fromBones_.resize(data_->bones.size());
    fromColors_.resize(data_->slots.size());
}

bool AnimationState::HasAnimation(std::string_view name) const { return data_->FindAnimation(name) != nullptr; }

TrackEntry* AnimationState::FreeEntry() {
    for (TrackEntry& e : entries_)
        if (&e != current_ && &e != from_) return &e;
    return &entries_[0];  // unreachable: three entries, at most two in use
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track != 0) return nullptr;
    const SkeletonAnimationClip* clip = data_->FindAnimation(name);
    if (!clip) return nullptr;
    // Taken while current_ and from_ still mark the entries in use. An outgoing entry from an
    // unfinished fade is dropped below, and the new fade starts from the full pose of the
    // animation that was current.
    TrackEntry* e = FreeEntry();
    *e = TrackEntry{};
    e->animation_ = clip;
    e->loop = loop;
    // With nothing playing there is nothing to fade from, so the first animation shows at full
    // strength at once.
    e->mixDuration = current_ ? std::max(0.0f, defaultMix) : 0.0f;
    from_ = e->mixDuration > 0 ? current_ : nullptr;
    current_ = e;
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (track != 0) return;
    // applied_ stays, so the next different animation still resets the slots this one keyed.
    current_ = nullptr;
    from_ = nullptr;
}

void AnimationState::Update(float dt) {
    // Written as !(dt >= 0) so that NaN is turned away along with negative steps.
    if (!current_ || !(dt >= 0) || !std::isfinite(dt)) return;
    TrackEntry* e = current_;
    float step = dt * timeScale * e->timeScale;
    // A negative or non-finite product counts as no time, so the entry stands still.
    if (!(step >= 0) || !std::isfinite(step)) step = 0;
    if (from_) {
        from_->trackTime_ += dt * timeScale * from_->timeScale;
        // The fade runs on the state's time scale alone; the entry's own timeScale does not
        // stretch it. The outgoing animation keeps moving while it fades.
        e->mixTime_ += dt * timeScale;
        if (e->mixTime_ >= e->mixDuration) from_ = nullptr;
    }
    float before = e->trackTime_;
    e->trackTime_ += step;
    float d = e->duration();
    int passes = 0;
    if (d > 0) {
        if (e->loop) {
            // Counts the ends crossed in this step: with a duration of 1, going from 0.8 to 3.1 is
            // 3 passes.
            double n = std::floor(e->trackTime_ / d) - std::floor(before / d);
            passes = static_cast<int>(std::min(n, 64.0));  // a stalled frame fires a bounded burst
        } else {
            // Only the step that crosses the end counts; the track time keeps growing afterwards
            // without firing again.
            passes = before < d && e->trackTime_ >= d ? 1 : 0;
        }
    } else {
        // An empty animation completes at once: every frame when looping, one time otherwise.
        passes = step > 0 && (e->loop || before == 0) ? 1 : 0;
    }
    // A handler that sets another animation ends the burst for this one.
    for (int i = 0; i < passes && current_ == e; ++i) Complete.Invoke(e);
}

// Keys are relative to the setup pose: rotation and translation are added, scale is multiplied. A
// setup rotation of 30 with a key of -10 gives 20, and a setup scale of 2 with a key of 0.5 gives
// 1. Bones without a timeline are left as they are, so the caller resets them first.
void AnimationState::ApplyBones(const SkeletonAnimationClip& clip, float time, Skeleton& skeleton) {
    auto bones = skeleton.bones();
    for (const BoneTimeline& tl : clip.bones) {
        if (tl.bone < 0 || tl.bone >= static_cast<int>(bones.size()) || tl.keys.empty()) continue;
        Bone& bone = bones[tl.bone];
        const BoneData& setup = bone.data();
        float a = 0, b = 0;
        SampleBone(tl.keys, time, a, b);
        switch (tl.kind) {
            case BoneTimeline::Kind::Rotate: bone.rotation = setup.rotation + a; break;
            case BoneTimeline::Kind::Translate:
                bone.x = setup.x + a;
                bone.y = setup.y + b;
                break;
            case BoneTimeline::Kind::Scale:
                bone.scaleX = setup.scaleX * a;
                bone.scaleY = setup.scaleY * b;
                break;
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    PoseSlots(skeleton);
    PoseBones(skeleton);
}

bool AnimationState::Mixing() const {
    // from_ is set only together with current_, and ClearTrack drops both, so current_ needs no
    // check of its own.
    return from_ && current_->mixDuration > 0 && current_->mixTime_ < current_->mixDuration;
}

void AnimationState::PoseBones(Skeleton& skeleton) {
    // A skeleton built on other data is left alone, since timeline indices and fromBones_ fit only
    // this data. With no current animation the last pose stays.
    if (!current_ || skeleton.dataPtr() != data_) return;
    auto bones = skeleton.bones();
    skeleton.SetBonesToSetupPose();
    const bool mixing = Mixing();
    if (mixing) {
        // The outgoing pose, kept aside to fade from.
        ApplyBones(from_->animation(), from_->animationTime(), skeleton);
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const Bone& b = bones[i];
            fromBones_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
        }
        // Without this second reset, bones that only the outgoing animation keys would keep its
        // pose in the incoming one.
        skeleton.SetBonesToSetupPose();
    }
    ApplyBones(current_->animation(), current_->animationTime(), skeleton);
    if (mixing) {
        // At 0.05 s into a 0.15 s fade f is one third, so an x going from 30 to 0 stands at 20.
        float f = Clamp01(current_->mixTime_ / current_->mixDuration);
        for (std::size_t i = 0; i < bones.size(); ++i) {
            Bone& b = bones[i];
            const BoneLocal& p = fromBones_[i];
            b.x = p.x + (b.x - p.x) * f;
            b.y = p.y + (b.y - p.y) * f;
            // Angles blend as plain numbers, not by the shorter way round: halfway from 350 to 10
            // is 180.
            b.rotation = p.rotation + (b.rotation - p.rotation) * f;
            b.scaleX = p.scaleX + (b.scaleX - p.scaleX) * f;
            b.scaleY = p.scaleY + (b.scaleY - p.scaleY) * f;
        }
    }
}

void AnimationState::PoseSlots(Skeleton& skeleton) {
    if (!current_ || skeleton.dataPtr() != data_) return;
    auto slots = skeleton.slots();
    // Compares clips, not entries, so starting the same animation again resets nothing.
    if (applied_ != &current_->animation()) {
        // What the previous animation keyed goes back to the setup pose; slots it never
        // touched keep what they show (an outfit piece put there at run time).
        if (applied_)
            for (const SlotTimeline& tl : applied_->slots) {
                if (tl.slot < 0 || tl.slot >= static_cast<int>(slots.size())) continue;
                Slot& slot = slots[tl.slot];
                if (!tl.colorKeys.empty()) slot.color = slot.data().color;
                if (!tl.attachmentKeys.empty()) {
                    // Emptied first, so a slot whose setup names no attachment ends up with none.
                    slot.SetAttachment(RegionAttachmentPtr{});
                    if (!slot.data().attachment.empty()) slot.SetAttachment(slot.data().attachment);
                }
            }
        applied_ = &current_->animation();
    }
    const bool mixing = Mixing();
    if (mixing) {
        // The outgoing colours, kept aside to fade from.
        for (std::size_t i = 0; i < slots.size(); ++i) fromColors_[i] = slots[i].color;
        float ft = from_->animationTime();
        for (const SlotTimeline& tl : from_->animation().slots)
            if (!tl.colorKeys.empty() && tl.slot < static_cast<int>(slots.size())) fromColors_[tl.slot] = SampleColor(tl.colorKeys, ft);
    }

    float t = current_->animationTime();
    for (const SlotTimeline& tl : current_->animation().slots) {
        if (tl.slot < 0 || tl.slot >= static_cast<int>(slots.size())) continue;
        Slot& slot = slots[tl.slot];
        if (!tl.colorKeys.empty()) slot.color = SampleColor(tl.colorKeys, t);
        // Attachments do not fade: the incoming animation's piece shows from its first frame. Each
        // key holds until the next, and before the first key the setup attachment is used.
        if (!tl.attachmentKeys.empty()) {
            int i = Segment(tl.attachmentKeys, t);
            RegionAttachmentPtr want;
            if (i >= 0) {
                want = data_->Attachment(tl.slot, tl.attachmentKeys[i].attachment);
            } else {
                const std::string& setup = slot.data().attachment;
                if (!setup.empty()) want = data_->Attachment(tl.slot, data_->FindAttachment(tl.slot, setup));
            }
            // An attachment already in place is not set again.
            if (slot.attachment() != want.get()) slot.SetAttachment(std::move(want));
        }
    }

    if (mixing) {
        // A slot that only the incoming animation colours is not faded; it takes its new colour at
        // once.
        float f = Clamp01(current_->mixTime_ / current_->mixDuration);
        for (const SlotTimeline& tl : from_->animation().slots)
            if (!tl.colorKeys.empty() && tl.slot < static_cast<int>(slots.size()))
                slots[tl.slot].color = Lerp(fromColors_[tl.slot], slots[tl.slot].color, f);
    }
}

}  // namespace zedu
