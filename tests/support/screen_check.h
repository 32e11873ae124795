#pragma once
// What a player would call a broken screen, checked on the frame the offscreen renderer drew
// last: two buttons that could both be pressed now and overlap (a tap meant for one may reach
// the other), and text that does not fit where it is drawn (wider than its label, or cut off
// by a mask or the edge of the screen). Any render test can call it on any screen:
//
//     world->Step();
//     EXPECT_CLEAN_SCREEN(*renderer, world->engine.engine());
//
// Taps areas that lie over (nearly) the whole canvas on purpose, such as the home screen's
// "tap anywhere to start" and the backdrop behind a dialog, are not buttons of a layout and
// are left out of the overlap check, and text in a scroll view may run out of its view: the
// player scrolls to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/object/scene.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"

namespace zedu::test {

// Canvas units two buttons may share (rounding, a lip drawn a little wide).
inline constexpr float kOverlapSlack = 2;
// Output pixels a line of text may pass its label by (the font's side bearings).
inline constexpr int kTextSlack = 2;

// `rolling`: objects whose text is meant to pass the edge of its window (credits rolling up
// through a mask), by path prefix; their text is not reported as cut off.
inline std::vector<std::string> ScreenProblems(const IRenderer& drawn, Engine& engine,
                                               const std::vector<std::string>& rolling = {}) {
    std::vector<std::string> problems;
    Scene& scene = engine.scene();

    // Buttons a player could press now, in canvas units.
    const Rect canvas{0, 0, 1080, 1920};
    struct Tappable {
        std::string path;
        Rect rect;
    };
    std::vector<Tappable> tappable;
    for (Button* b : engine.eventSystem().TappableButtons(scene)) {
        RectTransform* rt = b->gameObject()->rectTransform();
        if (!rt) continue;
        Rect r = rt->WorldRect();
        const bool wholeScreen = r.width * r.height >= 0.9f * canvas.width * canvas.height;
        if (!wholeScreen) tappable.push_back({Scene::PathOf(b->gameObject()), r});
    }
    for (std::size_t i = 0; i < tappable.size(); ++i)
        for (std::size_t j = i + 1; j < tappable.size(); ++j) {
            const Rect& a = tappable[i].rect;
            const Rect& c = tappable[j].rect;
            float w = std::min(a.x + a.width, c.x + c.width) - std::max(a.x, c.x);
            float h = std::min(a.y + a.height, c.y + c.height) - std::max(a.y, c.y);
            if (w > kOverlapSlack && h > kOverlapSlack)
                problems.push_back(tappable[i].path + " and " + tappable[j].path + " overlap by " +
                                   std::to_string(static_cast<int>(w)) + " x " + std::to_string(static_cast<int>(h)));
        }

    const auto* renderer = dynamic_cast<const SdlRenderer*>(&drawn);
    if (!renderer) {
        problems.push_back("the text check needs the offscreen renderer");
        return problems;
    }
    std::map<std::uint64_t, const Label*> labels;  // by the instance id of the label's object
    for (Label* l : scene.FindObjectsOfType<Label>()) labels[l->gameObject()->GetInstanceID()] = l;
    auto name = [&](std::uint64_t id) -> std::string {
        auto it = labels.find(id);
        return it == labels.end() ? std::string("a label")
                                  : Scene::PathOf(it->second->gameObject()) + " \"" + it->second->text() + "\"";
    };
    auto scrolls = [&](std::uint64_t id) {
        auto it = labels.find(id);
        for (Transform* t = it == labels.end() ? nullptr : it->second->transform(); t; t = t->parent())
            if (t->gameObject()->GetComponent<ScrollRect>()) return true;
        if (it != labels.end()) {
            const std::string path = Scene::PathOf(it->second->gameObject());
            for (const std::string& prefix : rolling)
                if (path.rfind(prefix, 0) == 0) return true;
        }
        return false;
    };
    auto rectText = [](const PixelRect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
    };
    for (const SdlRenderer::PlacedText& t : renderer->placedTexts()) {
        if (t.text.empty()) continue;
        if (t.text.w > t.box.w + 2 * kTextSlack)
            problems.push_back(name(t.object) + " is wider than its label: text " + rectText(t.text) + ", label " +
                               rectText(t.box));
        PixelRect loose{t.clip.x - kTextSlack, t.clip.y - kTextSlack, t.clip.w + 2 * kTextSlack, t.clip.h + 2 * kTextSlack};
        if (!t.clip.empty() && !loose.Contains(t.text) && !scrolls(t.object))
            problems.push_back(name(t.object) + " is cut off: text " + rectText(t.text) + ", shown within " +
                               rectText(t.clip));
    }
    return problems;
}

inline ::testing::AssertionResult CleanScreen(const IRenderer& drawn, Engine& engine,
                                              const std::vector<std::string>& rolling = {}) {
    std::vector<std::string> problems = ScreenProblems(drawn, engine, rolling);
    if (problems.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const std::string& p : problems) failure << "\n  " << p;
    return failure;
}

#define EXPECT_CLEAN_SCREEN(renderer, engine, ...) EXPECT_TRUE(::zedu::test::CleanScreen(renderer, engine __VA_OPT__(, ) __VA_ARGS__))

}  // namespace zedu::test
