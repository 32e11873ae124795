#include "platform/anim/timeline_player.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_target.h"
#include "platform/anim/content_warnings.h"
#include "platform/anim/skeleton_player.h"
#include "platform/base/reset_hooks.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/object/rect_transform.h"
#include "platform/time/time.h"
#include "platform/ui/graphic.h"

namespace zedu {
namespace {

TimelinePlayer::SoundPlayer g_soundPlayer;
TimelinePlayer::MarkerResolver g_markerResolver;
ResetRegistrar g_resetHooks([] {
    g_soundPlayer = nullptr;
    g_markerResolver = nullptr;
});

// A frame longer than this many loops of a short clip fires the markers of these laps only.
constexpr int kMaxLapsPerFrame = 8;

// A clip that reaches the end is still on at the end: the end state shows what ran to it.
bool Covers(double start, double end, double t, double duration) {
    return start <= t && (t < end || end >= duration);
}

}  // namespace

void TimelinePlayer::SetSoundPlayer(SoundPlayer player) { g_soundPlayer = std::move(player); }
void TimelinePlayer::SetMarkerResolver(MarkerResolver resolver) { g_markerResolver = std::move(resolver); }

void TimelinePlayer::Play() { Play(playableAsset, extrapolationMode); }

void TimelinePlayer::Play(TimelineAssetPtr asset) { Play(std::move(asset), WrapMode::None); }

void TimelinePlayer::Play(TimelineAssetPtr asset, WrapMode mode) {
    if (!asset) return;
    HideCaptions();  // the strip belongs to the new play from here
    playableAsset = asset;
    current_ = std::move(asset);
    mode_ = mode;
    time_ = std::clamp(time_, 0.0, current_->duration);
    playing_ = true;
    paused_ = false;
    jumped_ = true;
    ++generation_;
    Resolve();
    // Shown at once, so that a play started after the timeline step still draws its start.
    TimelineAssetPtr keep = current_;
    Apply(*keep, time_);
}

void TimelinePlayer::Stop() {
    HideCaptions();
    playing_ = false;
    paused_ = false;
    jumped_ = false;
    time_ = 0;
    ++generation_;
}

void TimelinePlayer::Pause() {
    if (playing_) paused_ = true;
}

void TimelinePlayer::Resume() { paused_ = false; }

void TimelinePlayer::SetTime(double seconds) {
    if (std::isnan(seconds) || seconds < 0) seconds = 0;
    // Not clamped to the clip that is on now: the time is often set for the clip played next,
    // while the last one still plays. The frame that lands on it clamps it to its clip.
    time_ = seconds;
    jumped_ = true;
    ++generation_;
}

void TimelinePlayer::Evaluate() {
    if (!playableAsset) return;
    if (current_ != playableAsset) {
        HideCaptions();
        current_ = playableAsset;
        Resolve();
    }
    TimelineAssetPtr keep = current_;
    Apply(*keep, std::min(time_, keep->duration));
}

void TimelinePlayer::BindMarker(std::string name, Callback<void()> op) {
    if (name.empty() || !op) return;
    for (MarkerBinding& b : bindings_)
        if (b.name == name) {
            b.ops.AddUnique(op);
            return;
        }
    bindings_.push_back({std::move(name), {}});
    bindings_.back().ops.Add(op);
}

void TimelinePlayer::UnbindMarker(const std::string& name, const Callback<void()>& op) {
    for (MarkerBinding& b : bindings_)
        if (b.name == name) b.ops.Remove(op);
}

bool TimelinePlayer::HasMarkerBinding(const std::string& name) const {
    for (const MarkerBinding& b : bindings_)
        if (b.name == name && !b.ops.Empty()) return true;
    return false;
}

void TimelinePlayer::Resolve() {
    const TimelineAsset& a = *current_;
    const bool warn = warned_ != &a;
    warned_ = &a;
    auto missing = [&](const std::string& at, const std::string& what) {
        if (warn) ContentWarnings::Tell("timeline " + a.file + ": " + at + ": " + what);
    };
    Transform* root = transform();
    auto find = [&](const std::string& path) { return path.empty() ? root : root->Find(path); };

    // What the level checker would say of this clip on this object (a target that is not
    // there, an animation its target lacks), in its words, once per run: the clip plays on
    // without what it lacks.
    if (warn) {
        std::vector<std::string> problems;
        a.Check(root, problems);
        for (const std::string& p : problems) ContentWarnings::Tell(p);
    }

    ReleaseHolds();
    states_.assign(a.tracks.size(), TrackState{});
    for (std::size_t i = 0; i < a.tracks.size(); ++i) {
        const TimelineTrack& t = a.tracks[i];
        if (t.kind == TimelineTrackKind::Caption || t.kind == TimelineTrackKind::Sound) continue;
        TrackState& st = states_[i];
        Transform* target = find(t.target);
        if (!target) continue;
        st.target = target;
        st.rect = dynamic_cast<RectTransform*>(target) != nullptr;
        GameObject* go = target->gameObject();
        if (t.kind == TimelineTrackKind::Movement) {
            st.graphic = go->GetComponent<Graphic>();
            st.sprite = go->GetComponent<SpriteRenderer>();
        } else if (t.kind == TimelineTrackKind::Animation) {
            for (const auto& c : go->components())
                if (auto* actor = dynamic_cast<AnimationTarget*>(c.get())) {
                    st.actor = actor;
                    st.actorComponent = c.get();
                    break;
                }
        } else if (t.kind == TimelineTrackKind::Hold) {
            st.skeleton = go->GetComponent<SkeletonPlayer>();
        }
    }

    if (g_markerResolver)
        for (const TimelineMarker& m : a.markers)
            if (!HasMarkerBinding(m.name))
                if (Callback<void()> op = g_markerResolver(gameObject(), m.name)) BindMarker(m.name, op);

    label_ = nullptr;
    strip_ = nullptr;
    caption_ = kCaptionUnknown;  // the first frame puts the strip right, however it was left
    if (a.captions.empty()) return;
    if (!a.captionLabel.empty()) {
        Transform* t = find(a.captionLabel);
        label_ = t ? t->gameObject()->GetComponent<Label>() : nullptr;
    } else {
        label_ = captionLabel;
    }
    if (!a.captionStrip.empty()) {
        Transform* t = find(a.captionStrip);
        strip_ = t ? t->gameObject() : nullptr;
    } else if (captionStrip) {
        strip_ = captionStrip;
    } else if (Label* l = label_.Get()) {
        strip_ = l->gameObject();
    }
    if (!label_) missing(a.pointer + "/tracks", "captions, but no caption label to show them in");
}

void TimelinePlayer::SkipTo(double seconds) {
    if (!playing_ || !current_ || std::isnan(seconds) || seconds <= time_) return;
    skipTo_ = std::min(seconds, current_->duration);
    skipGeneration_ = generation_;
}

double TimelinePlayer::BeatEnd() const {
    if (!playing_ || !current_) return -1;
    for (const CaptionClip& c : current_->captions)
        if (c.end > time_) return c.end;
    return -1;
}

void TimelinePlayer::TimelineUpdate() {
    if (!playing_ || paused_) return;
    double dt = static_cast<double>(Time::deltaTime()) * static_cast<double>(std::max(speed, 0.0f));
    if (skipTo_ >= 0 && skipGeneration_ != generation_) skipTo_ = -1;  // another play has begun
    // A held clock holds a skip too; a frame that first lands on a jump skips on the next.
    if (skipTo_ >= 0 && dt > 0 && !jumped_) {
        const double ahead = skipTo_ - time_;
        skipTo_ = -1;
        if (ahead > dt) {
            struct Skipping {  // a marker may throw; the next frame must sound again
                bool& on;
                ~Skipping() { on = false; }
            } guard{skipping_};
            skipping_ = true;
            Advance(ahead);
            return;
        }
    }
    Advance(dt);
}

void TimelinePlayer::Advance(double dt) {
    TimelineAssetPtr keep = current_;  // a callback may play another asset meanwhile
    if (!keep) {
        playing_ = false;
        return;
    }
    const TimelineAsset& a = *keep;
    const double end = a.duration;
    double from = std::min(time_, end);
    bool fromIncluded = false;
    if (jumped_) {
        // Land on the time that was set (or played from); only the very start counts as passed.
        jumped_ = false;
        dt = 0;
        fromIncluded = from <= 0;
    }
    double to = from + dt;

    if (mode_ == WrapMode::Loop && end > 0) {
        for (int lap = 0; to > end && lap < kMaxLapsPerFrame; ++lap) {
            time_ = end;
            if (!Fire(a, from, end, fromIncluded)) return;
            to -= end;
            from = 0;
            fromIncluded = true;
            for (TrackState& st : states_) st.actorClip = -1;  // each lap starts its animations again
        }
        if (to > end) to = std::fmod(to, end);
        time_ = to;
        if (!Apply(a, to)) return;
        Fire(a, from, to, fromIncluded);
        return;
    }

    const bool ended = to >= end;
    if (ended) to = end;
    time_ = to;
    if (!Apply(a, to)) return;
    if (!Fire(a, from, to, fromIncluded)) return;
    if (ended && mode_ == WrapMode::None) Finish();
}

void TimelinePlayer::Finish() {
    // The objects keep their end state, the last caption too if it ran to the end.
    playing_ = false;
    paused_ = false;
    time_ = 0;
    ++generation_;
    stopped.Invoke();
}

bool TimelinePlayer::Apply(const TimelineAsset& a, double t) {
    const unsigned gen = generation_;
    const std::size_t n = std::min(states_.size(), a.tracks.size());
    for (std::size_t i = 0; i < n; ++i) {
        const TimelineTrack& track = a.tracks[i];
        TrackState& st = states_[i];
        Transform* target = st.target.Get();
        if (!target) continue;
        switch (track.kind) {
            case TimelineTrackKind::Movement: {
                const MovementKeys& m = track.movement;
                if (!m.position.empty()) {
                    Vec2 p = MovementKeys::Evaluate(m.position, t);
                    if (st.rect) {
                        static_cast<RectTransform*>(target)->anchoredPosition = p;
                    } else {
                        Vec3 lp = target->localPosition();
                        target->SetLocalPosition({p.x, p.y, lp.z});
                    }
                }
                if (!m.rotation.empty()) target->SetLocalRotation(MovementKeys::Evaluate(m.rotation, t));
                if (!m.scale.empty()) {
                    Vec2 s = MovementKeys::Evaluate(m.scale, t);
                    target->SetLocalScale({s.x, s.y, target->localScale().z});
                }
                if (!m.alpha.empty()) {
                    float alpha = MovementKeys::Evaluate(m.alpha, t);
                    if (Graphic* g = st.graphic.Get()) g->color.a = alpha;
                    else if (SpriteRenderer* r = st.sprite.Get()) r->color.a = alpha;
                }
                break;
            }
            case TimelineTrackKind::Activation: {
                bool on = false;
                for (const ActivationClip& c : track.activations) on = on || Covers(c.start, c.end, t, a.duration);
                GameObject* go = target->gameObject();
                if (go->activeSelf() != on) {
                    go->SetActive(on);  // may wake components, which may do anything
                    if (gen != generation_) return false;
                }
                break;
            }
            case TimelineTrackKind::Animation: {
                int clip = -1;
                for (std::size_t j = 0; j < track.actorClips.size() && track.actorClips[j].start <= t; ++j)
                    clip = static_cast<int>(j);
                if (clip == st.actorClip) break;
                st.actorClip = clip;
                if (clip >= 0 && st.actorComponent) {
                    const ActorClip& c = track.actorClips[static_cast<std::size_t>(clip)];
                    st.actor->PlayAnimation(c.animation, c.loop);
                    if (gen != generation_) return false;
                }
                break;
            }
            case TimelineTrackKind::Hold: {
                int clip = -1;
                for (std::size_t j = 0; j < track.holds.size() && track.holds[j].start <= t; ++j)
                    if (Covers(track.holds[j].start, track.holds[j].end, t, a.duration)) clip = static_cast<int>(j);
                ApplyHold(track, st, clip);
                break;
            }
            case TimelineTrackKind::Caption:
            case TimelineTrackKind::Sound:
                break;
        }
    }
    ApplyCaptions(a, t);
    return gen == generation_;
}

namespace {

// The slot as the setup pose has it: its own attachment, or nothing.
void RestoreSlot(Slot& slot) {
    slot.SetAttachment(RegionAttachmentPtr{});
    if (!slot.data().attachment.empty()) slot.SetAttachment(slot.data().attachment);
}

}  // namespace

void TimelinePlayer::ApplyHold(const TimelineTrack& track, TrackState& st, int clip) {
    SkeletonPlayer* sp = st.skeleton.Get();
    Skeleton* sk = sp ? sp->slotsPosed() : nullptr;  // a hold reads and sets what a slot shows, nothing else
    if (!sk) return;
    if (sk != st.posed || st.slot < 0 || st.slot >= static_cast<int>(sk->slots().size())) {
        // First use, or the component rebuilt its skeleton: find the slot again.
        st.posed = sk;
        st.slot = -1;
        st.held = kHeldUnknown;
        auto slots = sk->slots();
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].name() == track.slot) st.slot = static_cast<int>(i);
        if (st.slot < 0) return;
    }
    Slot& slot = sk->slots()[static_cast<std::size_t>(st.slot)];
    if (clip >= 0) {
        // Put back whenever something else took it out meanwhile, so the picture is always
        // there under a clip.
        const RegionAttachmentPtr& region = track.holds[static_cast<std::size_t>(clip)].region;
        if (slot.attachment() != region.get()) slot.SetAttachment(region);
    } else if (st.held != -1) {
        // Out of every clip: the slot goes back once, and is then left to whoever else uses it.
        RestoreSlot(slot);
    }
    st.held = clip;
}

void TimelinePlayer::ReleaseHolds() {
    for (TrackState& st : states_) {
        if (st.held < 0) continue;
        SkeletonPlayer* sp = st.skeleton.Get();
        Skeleton* sk = sp ? sp->skeleton() : nullptr;
        if (sk && sk == st.posed && st.slot >= 0 && st.slot < static_cast<int>(sk->slots().size()))
            RestoreSlot(sk->slots()[static_cast<std::size_t>(st.slot)]);
        st.held = -1;
    }
}

void TimelinePlayer::ApplyCaptions(const TimelineAsset& a, double t) {
    if (a.captions.empty()) return;
    int shown = -1;
    for (std::size_t i = 0; i < a.captions.size() && a.captions[i].start <= t; ++i)
        if (Covers(a.captions[i].start, a.captions[i].end, t, a.duration)) shown = static_cast<int>(i);
    if (shown == caption_) return;
    caption_ = shown;
    if (shown >= 0)
        if (Label* l = label_.Get()) l->AssignText(a.captions[static_cast<std::size_t>(shown)].text);
    if (GameObject* s = strip_.Get(); s && s->activeSelf() != (shown >= 0)) s->SetActive(shown >= 0);
}

void TimelinePlayer::HideCaptions() {
    if (caption_ == -1) return;
    caption_ = -1;
    if (GameObject* s = strip_.Get()) s->SetActive(false);
}

bool TimelinePlayer::Fire(const TimelineAsset& a, double from, double to, bool fromIncluded) {
    const unsigned gen = generation_;
    auto it = fromIncluded
                  ? std::lower_bound(a.events.begin(), a.events.end(), from,
                                     [](const TimelineEvent& e, double t) { return e.time < t; })
                  : std::upper_bound(a.events.begin(), a.events.end(), from,
                                     [](double t, const TimelineEvent& e) { return t < e.time; });
    for (; it != a.events.end() && it->time <= to; ++it) {
        if (it->kind == TimelineEvent::Kind::Sound) {
            if (g_soundPlayer && !skipping_) g_soundPlayer(a.soundCues[it->index].id);
        } else {
            const std::string& name = a.markers[it->index].name;
            for (std::size_t b = 0; b < bindings_.size(); ++b)
                if (bindings_[b].name == name) {
                    Event<void()> ops = bindings_[b].ops;  // binding more names meanwhile may move the list
                    ops.Invoke();
                    break;
                }
        }
        if (gen != generation_) return false;
    }
    return true;
}

}  // namespace zedu
