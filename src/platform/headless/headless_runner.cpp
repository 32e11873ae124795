/*
 * Plays the actions of a script against an engine with a fixed time step, then adds frames up to a
 * requested time and asks the engine to quit. Run hands the actions in order to RunAction, which
 * turns them into queued input, direct engine calls and frames, and stops at the first failure
 * with a message and exit code 2. Frames are stepped through one method that counts into the
 * result Run has published, so the helpers work only while Run is active. Taps and scrolls go
 * through the same input queue, with the scene measured again after the frames they cause.
 */
#include "platform/headless/headless_runner.h"

#include <cmath>
#include <cstdio>

#include "platform/app/input.h"
#include "platform/headless/scenario_targets.h"
#include "platform/object/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/base/message_text.h"
#include "platform/object/rect_transform.h"

namespace zedu {
namespace {

// The output `shown` measures in: the reference canvas.
constexpr int kShownWidth = 1080;
constexpr int kShownHeight = 1920;

// The nearest scroll view that `go` lies in (not one it is itself).
ScrollRect* HoldingView(GameObject* go) {
    // The search starts at the parent, so a scroll view nested in another one resolves to the
    // outer view. A root object has no parent and gives null.
    Transform* parent = go->transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<ScrollRect>() : nullptr;
}

}  // namespace

HeadlessRunner::HeadlessRunner(Engine& engine, HeadlessOptions options) : engine_(engine), opts_(std::move(options)) {
    // The negated comparison also catches NaN, which `dt <= 0` would let through. Seconds are
    // divided by dt to get frame counts, so it must be positive and finite.
    if (!(opts_.dt > 0) || !std::isfinite(opts_.dt)) opts_.dt = 1.0f / 60.0f;
}

HeadlessRunner::~HeadlessRunner() {
    // The engine holds only a raw pointer, and ownRenderer_ is destroyed right after this body. A
    // renderer that someone else has set since is left in place.
    if (ownRenderer_ && engine_.renderer() == ownRenderer_.get()) engine_.SetRenderer(nullptr);
}

// Writes through result_, which is set only between the start and the end of Run.
void HeadlessRunner::Frame() {
    engine_.Frame(opts_.dt);
    ++result_->frames;
    result_->simulated += opts_.dt;
}

bool HeadlessRunner::RunAction(const ScriptAction& a, HeadlessResult& r) {
    auto where = [&] { return "script line " + std::to_string(a.line) + ": " + Quoted(a.source) + ": "; };
    switch (a.kind) {
        case ScriptAction::Kind::Wait: {
            // Rounded, not truncated, because dt is a float: 1/60 is stored slightly too large, so
            // 2.5 seconds come to about 149.99999 frames, which must count as 150. A wait shorter
            // than half a frame runs none.
            long n = std::lround(a.number / opts_.dt);
            for (long i = 0; i < n && !engine_.quitting(); ++i) Frame();
            return true;
        }
        case ScriptAction::Kind::Frames:
            for (long i = 0; i < static_cast<long>(a.number) && !engine_.quitting(); ++i) Frame();
            return true;
        case ScriptAction::Kind::Tap: {
            GameObject* go = engine_.scene().FindPath(a.text);
            if (!go) {
                r.error = where() + "no object at that path";
                return false;
            }
            std::string error;
            // A button is pressed or the run ends: a tap that a player could not make there
            // would do nothing and the scenario would go on as if it had worked. A row
            // scrolled out of its list is dragged into view first, as a player would.
            if (Button* b = go->GetComponent<Button>(); b && !CanTap(b, error)) {
                const bool scrolls = go->activeInHierarchy() && HoldingView(go);
                // ScrollIntoView clears `error` first, so the reason from the first CanTap does
                // not linger. Text left here comes from a failed scroll or from the second CanTap,
                // which finds the button still blocked after it was brought into view.
                if (!scrolls || (ScrollIntoView(go, error) && !CanTap(b, error)) || !error.empty()) {
                    r.error = where() + "the button " + a.text + " cannot be tapped: " + error;
                    return false;
                }
            }
            // An object without a Button gets here with no check of what covers it; TapObject only
            // asks that it is active and has a rect transform.
            if (!TapObject(go, error)) {
                r.error = where() + error;
                return false;
            }
            return true;
        }
        case ScriptAction::Kind::Choose: {
            std::string problem;
            GameObject* go = ScenarioTargets::Find("choose", engine_.scene(), a.text, problem);
            if (!go) {
                r.error = where() + problem;
                return false;
            }
            if (!TapObject(go, problem)) {
                r.error = where() + problem;
                return false;
            }
            return true;
        }
        case ScriptAction::Kind::Steps: {
            // Bounded, so a stepper that never finishes cannot hang a run.
            constexpr long kMaxFrames = 100000;
            std::string problem;
            // Each pass that does not return runs exactly one frame, either in the Wait case or
            // inside TapObject, so the bound on passes is also a bound on frames.
            for (long frames = 0; frames < kMaxFrames && !engine_.quitting(); ++frames) {
                const ScenarioTargets::Step step =
                    ScenarioTargets::NextStep(a.verb, engine_.scene(), a.text, frames == 0, problem);
                switch (step.kind) {
                    case ScenarioTargets::Step::Kind::Done: return true;
                    case ScenarioTargets::Step::Kind::Wait: Frame(); break;
                    case ScenarioTargets::Step::Kind::Tap:
                        if (!step.target || !TapObject(step.target, problem)) {
                            r.error = where() + (problem.empty() ? "nothing to tap" : problem);
                            return false;
                        }
                        break;
                    case ScenarioTargets::Step::Kind::Fail:
                        r.error = where() + problem;
                        return false;
                }
            }
            // A quit in the middle of the series counts as success; only running out of frames is
            // reported as a failure.
            if (engine_.quitting()) return true;
            r.error = where() + "did not finish";
            return false;
        }
        case ScriptAction::Kind::Await: {
            // A button is awaited until a player could press it (not merely active: a panel
            // fading in over it, or cards not yet dealt, would still take the tap).
            long limit = std::lround(a.number / opts_.dt);
            bool button = false;
            for (long i = 0;; ++i) {
                // Looked up again on each pass, since the object may appear, go away or be
                // replaced while frames run.
                GameObject* go = engine_.scene().FindPath(a.text);
                Button* b = go ? go->GetComponent<Button>() : nullptr;
                button = b != nullptr;
                std::string why;
                if (go && go->activeInHierarchy() && (!b || CanTap(b, why))) return true;
                if (i >= limit || engine_.quitting()) break;
                Frame();
            }
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", a.number);
            r.error = where() + a.text + (button ? " could not be tapped within " : " was not active within ") + seconds +
                      " seconds";
            return false;
        }
        case ScriptAction::Kind::Scroll: {
            GameObject* go = engine_.scene().FindPath(a.text);
            if (!go) {
                r.error = where() + "no object at that path";
                return false;
            }
            std::string error;
            // Tested here because ScrollIntoView does not look at the object's activity and would
            // report a missing rect transform as having no scroll view. The `||` below skips that
            // call when an error is set, as it would clear the message.
            if (!go->activeInHierarchy()) error = "the object is not active";
            else if (!go->rectTransform()) error = "the object is not on the UI";
            if (!error.empty() || !ScrollIntoView(go, error)) {
                r.error = where() + a.text + ": " + error;
                return false;
            }
            return true;
        }
        case ScriptAction::Kind::Buttons: {
            for (Button* b : engine_.eventSystem().TappableButtons(engine_.scene())) Print(Scene::PathOf(b->gameObject()));
            std::fflush(stdout);
            return true;
        }
        case ScriptAction::Kind::Shown: {
            // Measured on the reference canvas, whatever size the screenshots are.
            drawer_.Build(engine_.scene(), kShownWidth, kShownHeight, shownList_);
            report_.Read(shownList_, engine_.scene());
            for (const StageEntry& e : report_.entries()) {
                std::string line = StageReport::Line(e);
                // An empty filter is found at position 0 of every line, so a bare `shown` prints
                // them all.
                if (line.find(a.text) != std::string::npos) Print(line);
            }
            std::fflush(stdout);
            return true;
        }
        case ScriptAction::Kind::Key:
            // The key is only queued here; the frame lets the engine take it before the next
            // action looks at the scene.
            Input::QueueKeyDown(a.key);
            Frame();
            return true;
        case ScriptAction::Kind::Pause:
            engine_.Pause(true);
            return true;
        case ScriptAction::Kind::Resume:
            engine_.Pause(false);
            return true;
        case ScriptAction::Kind::Screenshot: {
            // Made on the first screenshot that finds no renderer and then kept for the runner's
            // lifetime, since the engine only borrows it. The factory may return null, hence the
            // second test below.
            if (!engine_.renderer() && opts_.makeRenderer) {
                ownRenderer_ = opts_.makeRenderer();
                engine_.SetRenderer(ownRenderer_.get());
            }
            if (!engine_.renderer()) {
                r.error = where() + "no renderer is available for screenshots";
                return false;
            }
            // This is a full step: it moves the simulation on by dt and counts towards the frame
            // total that Run compares with its target.
            Frame();  // draw the current state
            std::string err;
            if (!engine_.renderer()->Screenshot(a.text, err)) {
                r.error = where() + err;
                return false;
            }
            r.screenshots.push_back(a.text);
            return true;
        }
        case ScriptAction::Kind::Quit:
            engine_.Quit();
            return true;
    }
    return true;
}

void HeadlessRunner::Print(const std::string& line) {
    if (opts_.print) opts_.print(line);
    else std::printf("%s\n", line.c_str());
}

// Sends the tap to a point, not to the object, so whatever lies on top there may receive it.
// Callers that need the press to land on a button ask CanTap first.
bool HeadlessRunner::TapObject(GameObject* go, std::string& error) {
    if (!go->activeInHierarchy()) {
        error = "the object is not active";
        return false;
    }
    RectTransform* rt = go->rectTransform();
    if (!rt) {
        error = "the object is not on the UI";
        return false;
    }
    Input::QueueTap(rt->WorldRect().Center());
    Frame();
    return true;
}

// The simple reasons are tested first, and the rect transform must be known to exist before its
// centre is read further down. `why` is left untouched on success, which the Tap action relies on
// when it tests for an empty error.
bool HeadlessRunner::CanTap(Button* button, std::string& why) const {
    GameObject* go = button->gameObject();
    RectTransform* rt = go->rectTransform();
    if (!go->activeInHierarchy()) {
        why = "it is not active";
        return false;
    }
    if (!rt) {
        why = "it is not on the UI";
        return false;
    }
    if (!button->interactable || !button->isActiveAndEnabled()) {
        why = "it is not interactable";
        return false;
    }
    // This list alone decides the answer; the raycast below only finds words for a refusal.
    for (Button* b : engine_.eventSystem().TappableButtons(engine_.scene()))
        if (b == button) return true;
    // What a tap at its centre reaches instead.
    const Vec2 centre = rt->WorldRect().Center();
    GameObject* modal = engine_.eventSystem().modal();
    GameObject* hit = EventSystem::Raycast(engine_.scene(), centre);
    // The modal is considered first because it explains the refusal whatever the raycast hits.
    if (modal && !go->transform()->IsChildOf(modal->transform()))
        why = Scene::PathOf(modal) + " holds the input";
    else if (!hit)
        why = "it is hidden at its centre (outside its mask or its view)";
    else
        why = Scene::PathOf(hit) + " is in front of it";
    return false;
}

// Works by repeated measuring: find the remaining distance, make one drag of limited length, let
// the list rest, and measure again. This copes with drags that move the content less or more than
// asked.
bool HeadlessRunner::ScrollIntoView(GameObject* go, std::string& error) {
    error.clear();
    ScrollRect* view = HoldingView(go);
    RectTransform* rt = go->rectTransform();
    if (!view || !view->content || !rt) {
        error = "it is in no scroll view";
        return false;
    }
    RectTransform* port = view->viewport.Get() ? view->viewport.Get() : view->gameObject()->rectTransform();
    if (!port || !view->isActiveAndEnabled()) {
        error = "its scroll view is not active";
        return false;
    }
    // How far the content must move (canvas units) to bring `go` well inside the view: whole
    // when it fits, its centre at the view's centre when it is nearly there or too big.
    auto needed = [&] {
        const Rect v = port->WorldRect(), t = rt->WorldRect();
        Vec2 d{};
        const bool axes[2] = {view->horizontal, view->vertical};
        for (int i = 0; i < 2; ++i) {
            // An axis the view does not scroll adds nothing, so an object that is out of view only
            // along that axis counts as in view.
            if (!axes[i]) continue;
            const float vlo = i == 0 ? v.x : v.y, vsize = i == 0 ? v.width : v.height;
            const float tlo = i == 0 ? t.x : t.y, tsize = i == 0 ? t.width : t.height;
            const bool inside = tsize <= vsize ? (tlo >= vlo && tlo + tsize <= vlo + vsize)
                                               : (tlo + tsize * 0.5f >= vlo && tlo + tsize * 0.5f <= vlo + vsize);
            // The offset runs from the object's centre to the view's centre. With a view from 0 to
            // 1000 and an object from 1200 to 1300, it is 500 - 1250 = -750.
            if (!inside) (i == 0 ? d.x : d.y) = (vlo + vsize * 0.5f) - (tlo + tsize * 0.5f);
        }
        return d;
    };
    // A player's drag: press inside the view, move a little each frame, hold still until the
    // list stops following (no fling), let go, and watch it come to rest.
    constexpr int kMaxDrags = 60;
    constexpr float kStepPerFrame = 40;  // canvas units the finger moves in a frame
    for (int drag = 0; drag < kMaxDrags; ++drag) {
        Vec2 d = needed();
        if (d == Vec2{}) return true;
        const Rect v = port->WorldRect();
        // At most most of the view at a time, and beyond the distance that makes it a drag.
        const float reach = 0.8f;
        // For a view 1000 high the limit is 800, so a distance of -2000 starts with a drag of -800
        // and leaves the rest to later passes.
        d.x = Clamp(d.x, -v.width * reach, v.width * reach);
        d.y = Clamp(d.y, -v.height * reach, v.height * reach);
        // Lengthens a short move to two units past the threshold while keeping its direction. It
        // may overshoot, which the next measurement picks up. The lower bound on the divisor keeps
        // the factor finite.
        if (d.Magnitude() <= EventSystem::kDragThreshold + 1) {
            const float grow = (EventSystem::kDragThreshold + 2) / std::max(d.Magnitude(), 1e-3f);
            d = d * grow;
        }
        // The drag is laid evenly around the view's centre. At no more than 80% of the view, each
        // end lies at most 40% from the centre, so both stay inside.
        const Vec2 start = v.Center() - d * 0.5f, end = start + d;
        GameObject* pressed = EventSystem::Raycast(engine_.scene(), start);
        GameObject* modal = engine_.eventSystem().modal();
        // The nearest drag handler above the pressed object must be this very view; an inner
        // scroll view, for example, would take the drag for itself. The cast makes both sides
        // pointers to the same interface, so they can be compared.
        if (!pressed || pressed->GetComponentInParent<IDragHandler>() != static_cast<IDragHandler*>(view) ||
            (modal && !pressed->transform()->IsChildOf(modal->transform()))) {
            error = "its scroll view cannot be dragged" +
                    (pressed ? " (" + Scene::PathOf(pressed) + " takes the press)" : std::string());
            return false;
        }
        const Rect before = rt->WorldRect();
        Input::QueuePointer(PointerPhase::Down, start);
        Frame();
        // A drag of 750 units gives ceil(18.75) = 19 moves of about 39.5 each. The last has a
        // factor of exactly 1 and so lands on `end`.
        const int steps = std::max(2, static_cast<int>(std::ceil(d.Magnitude() / kStepPerFrame)));
        for (int k = 1; k <= steps; ++k) {
            Input::QueuePointer(PointerPhase::Move, start + d * (static_cast<float>(k) / steps));
            Frame();
        }
        // Repeating the same position lets the velocity fall below 1 before the release. The cap
        // of 120 frames ends the hold even if it never does.
        for (int k = 0; k < 120 && view->velocity().Magnitude() >= 1; ++k) {
            Input::QueuePointer(PointerPhase::Move, end);
            Frame();
        }
        Input::QueuePointer(PointerPhase::Up, end);
        Frame();
        Settle(*view);
        if (engine_.quitting()) return false;
        // Rect equality is exact, so this asks whether the whole drag left the object precisely
        // where it was; more drags of the same kind would not help.
        if (rt->WorldRect() == before) break;  // the list is at its end
    }
    // The last permitted drag may have succeeded, so the position is measured once more before
    // giving up.
    if (needed() == Vec2{}) return true;
    error = "dragging its scroll view does not bring it into view";
    return false;
}

void HeadlessRunner::Settle(const ScrollRect& view) {
    RectTransform* content = view.content.Get();
    if (!content) return;
    Vec2 last = content->anchoredPosition;
    // Rest means two frames in a row with no change of position and no velocity; any movement
    // starts the count again. The cap of 600 frames is 10 seconds at a dt of 1/60.
    for (int still = 0, k = 0; still < 2 && k < 600 && !engine_.quitting(); ++k) {
        Frame();
        const Vec2 now = content->anchoredPosition;
        still = now == last && view.velocity() == Vec2{} ? still + 1 : 0;
        last = now;
    }
}

// result_ points at a local here, so it is reset before each return. A failed action returns at
// once, skipping the remaining actions, the extra seconds and the Quit call.
HeadlessResult HeadlessRunner::Run() {
    HeadlessResult r;
    result_ = &r;
    for (const ScriptAction& a : opts_.script) {
        if (engine_.quitting()) break;
        if (!RunAction(a, r)) {
            r.exitCode = 2;
            result_ = nullptr;
            return r;
        }
    }
    if (opts_.seconds >= 0) {
        // The target covers the whole run, script included: 5 seconds at 1/60 are 300 frames, so a
        // script that used 100 leaves 200 to run, and one that used 400 leaves none.
        long target = std::lround(opts_.seconds / opts_.dt);
        while (!engine_.quitting() && static_cast<long>(r.frames) < target) Frame();
    }
    engine_.Quit();
    result_ = nullptr;
    return r;
}

}  // namespace zedu
