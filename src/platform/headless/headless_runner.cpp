#include "platform/headless/headless_runner.h"

#include <cmath>
#include <cstdio>

#include "platform/app/input.h"
#include "platform/headless/scenario_targets.h"
#include "platform/object/scene.h"
#include "platform/ui/button.h"
#include "platform/base/message_text.h"
#include "platform/object/rect_transform.h"

namespace zedu {
namespace {

// The output `shown` measures in: the reference canvas.
constexpr int kShownWidth = 1080;
constexpr int kShownHeight = 1920;

}  // namespace

HeadlessRunner::HeadlessRunner(Engine& engine, HeadlessOptions options) : engine_(engine), opts_(std::move(options)) {
    if (!(opts_.dt > 0) || !std::isfinite(opts_.dt)) opts_.dt = 1.0f / 60.0f;
}

HeadlessRunner::~HeadlessRunner() {
    if (ownRenderer_ && engine_.renderer() == ownRenderer_.get()) engine_.SetRenderer(nullptr);
}

void HeadlessRunner::Frame() {
    engine_.Frame(opts_.dt);
    ++result_->frames;
    result_->simulated += opts_.dt;
}

bool HeadlessRunner::RunAction(const ScriptAction& a, HeadlessResult& r) {
    auto where = [&] { return "script line " + std::to_string(a.line) + ": " + Quoted(a.source) + ": "; };
    switch (a.kind) {
        case ScriptAction::Kind::Wait: {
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
            if (engine_.quitting()) return true;
            r.error = where() + "did not finish";
            return false;
        }
        case ScriptAction::Kind::Await: {
            long limit = std::lround(a.number / opts_.dt);
            for (long i = 0;; ++i) {
                GameObject* go = engine_.scene().FindPath(a.text);
                if (go && go->activeInHierarchy()) return true;
                if (i >= limit || engine_.quitting()) break;
                Frame();
            }
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", a.number);
            r.error = where() + a.text + " was not active within " + seconds + " seconds";
            return false;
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
                if (line.find(a.text) != std::string::npos) Print(line);
            }
            std::fflush(stdout);
            return true;
        }
        case ScriptAction::Kind::KeyBack:
            Input::QueueKeyDown(KeyCode::Back);
            Frame();
            return true;
        case ScriptAction::Kind::Pause:
            engine_.Pause(true);
            return true;
        case ScriptAction::Kind::Resume:
            engine_.Pause(false);
            return true;
        case ScriptAction::Kind::Screenshot: {
            if (!engine_.renderer() && opts_.makeRenderer) {
                ownRenderer_ = opts_.makeRenderer();
                engine_.SetRenderer(ownRenderer_.get());
            }
            if (!engine_.renderer()) {
                r.error = where() + "no renderer is available for screenshots";
                return false;
            }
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
        long target = std::lround(opts_.seconds / opts_.dt);
        while (!engine_.quitting() && static_cast<long>(r.frames) < target) Frame();
    }
    engine_.Quit();
    result_ = nullptr;
    return r;
}

}  // namespace zedu
