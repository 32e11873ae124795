// The keyboard's way through the buttons: arrows to the nearest button that way, Tab and
// Shift+Tab in reading order, Enter to press; only buttons a tap could press take the focus,
// the pointer hides it, and the focus ring frames what has it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/app/input.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// Six buttons in two rows on the canvas:   A B C   (y 1500)
//                                          D E F   (y 900)
struct Keys {
    test::TestEngine t;
    std::map<std::string, Button*> buttons;
    std::map<std::string, int> clicks;
    GameObject* canvas = nullptr;
    FocusRing* ring = nullptr;

    Keys() {
        Scene& s = t.scene();
        s.BeginLoad();
        canvas = s.CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        const char* names = "ABCDEF";
        for (int i = 0; i < 6; ++i) {
            std::string name(1, names[i]);
            GameObject* go = s.CreateUIObject(name, canvas->transform());
            go->rectTransform()->Place({0, 0}, {240.0f + 300 * (i % 3), i < 3 ? 1500.0f : 900.0f}, {200, 120});
            go->AddComponent<Image>()->raycastTarget = true;
            Button* b = go->AddComponent<Button>();
            b->onClick.Add([this, name] { ++clicks[name]; });
            buttons[name] = b;
        }
        GameObject* frame = s.CreateUIObject("FocusRing", canvas->transform());
        frame->rectTransform()->Stretch();
        GameObject* r = s.CreateUIObject("Ring", frame->transform());
        ring = frame->AddComponent<FocusRing>();
        ring->ring = r->rectTransform();
        ring->padding = 10;
        s.EndLoad();
        t.Step();
    }
    EventSystem& events() { return t.engine().eventSystem(); }
    void Press(KeyCode k) {
        Input::QueueKeyDown(k);
        t.Step();
    }
    std::string Focused() {
        Button* b = events().ShownFocus(t.scene());
        return b ? b->gameObject()->name() : "-";
    }
};

TEST(KeyboardFocus, ArrowsGoToTheNearestButtonThatWayAndTabReadsInOrder) {
    Keys k;
    EXPECT_EQ(k.Focused(), "-") << "nothing shows before a key";
    const struct {
        KeyCode key;
        const char* focused;
    } steps[] = {
        {KeyCode::Tab, "A"},     {KeyCode::Tab, "B"},   {KeyCode::Tab, "C"},    {KeyCode::Tab, "D"},
        {KeyCode::TabBack, "C"}, {KeyCode::Down, "F"},  {KeyCode::Left, "E"},   {KeyCode::Left, "D"},
        {KeyCode::Left, "D"},    {KeyCode::Up, "A"},    {KeyCode::Right, "B"},  {KeyCode::Down, "E"},
        {KeyCode::Tab, "F"},     {KeyCode::Tab, "A"},   {KeyCode::TabBack, "F"},
    };
    for (const auto& s : steps) {
        k.Press(s.key);
        EXPECT_EQ(k.Focused(), s.focused) << "after key " << static_cast<int>(s.key);
    }
    EXPECT_TRUE(k.clicks.empty()) << "moving presses nothing";
}

TEST(KeyboardFocus, EnterPressesTheShownFocusOnlyAndThePointerHidesIt) {
    Keys k;
    // No focus shows: Enter is the game's (the captions hurry on it).
    Input::QueueKeyDown(KeyCode::Enter);
    k.t.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Enter));
    EXPECT_TRUE(k.clicks.empty());

    k.Press(KeyCode::Right);  // shows the start: A
    Input::QueueKeyDown(KeyCode::Enter);
    k.t.Step();
    EXPECT_EQ(k.clicks["A"], 1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Enter)) << "taken by the button";

    Input::QueueTap({1000, 100});  // the pointer: a tap on nothing
    k.t.Step();
    EXPECT_EQ(k.Focused(), "-");
    Input::QueueKeyDown(KeyCode::Enter);
    k.t.Step();
    EXPECT_EQ(k.clicks["A"], 1);
    k.Press(KeyCode::Right);  // back where it was, then on
    EXPECT_EQ(k.Focused(), "B");
}

TEST(KeyboardFocus, OnlyButtonsATapCouldPressTakeIt) {
    Keys k;
    k.buttons["A"]->interactable = false;
    k.buttons["B"]->gameObject()->SetActive(false);
    k.Press(KeyCode::Tab);
    EXPECT_EQ(k.Focused(), "C");

    // A card in front of C: C can no longer be pressed, so its focus no longer shows, and the
    // next key starts again from what can be.
    GameObject* card = k.t.scene().CreateUIObject("Card", k.canvas->transform());
    card->rectTransform()->Place({0, 0}, {840, 1500}, {400, 400});
    card->AddComponent<Image>()->raycastTarget = true;
    k.t.Step();
    EXPECT_EQ(k.Focused(), "-");
    k.Press(KeyCode::Right);
    EXPECT_EQ(k.Focused(), "D");
}

TEST(KeyboardFocus, TheRingFramesTheFocusedButtonOrWhatItNames) {
    Keys k;
    RectTransform* ring = k.ring->ring.Get();
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    k.Press(KeyCode::Tab);
    ASSERT_TRUE(ring->gameObject()->activeSelf());
    EXPECT_EQ(ring->WorldRect(), (Rect{140 - 10, 1440 - 10, 220, 140}));

    // A button bigger than what shows it has the ring around its shown part.
    GameObject* hint = k.t.scene().CreateUIObject("Hint", k.buttons["E"]->transform());
    hint->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {100, 40});
    k.buttons["E"]->focusRect = hint->rectTransform();
    k.Press(KeyCode::Down);
    k.Press(KeyCode::Right);
    ASSERT_EQ(k.Focused(), "E");
    EXPECT_EQ(ring->WorldRect(), (Rect{540 - 50 - 10, 900 - 20 - 10, 120, 60}));

    Input::QueueTap({1000, 100});
    k.t.Step();
    EXPECT_FALSE(ring->gameObject()->activeSelf());
}

TEST(KeyboardFocus, ScenarioKeysHaveTheirNames) {
    const struct {
        const char* name;
        KeyCode key;
    } named[] = {{"back", KeyCode::Back},       {"enter", KeyCode::Enter},        {"tab", KeyCode::Tab},
                 {"shift+tab", KeyCode::TabBack}, {"up", KeyCode::Up},           {"left", KeyCode::Left},
                 {"f11", KeyCode::Fullscreen},  {"alt+enter", KeyCode::Fullscreen}};
    for (const auto& n : named) EXPECT_EQ(KeyCodeFromName(n.name), n.key) << n.name;
    EXPECT_FALSE(KeyCodeFromName("F11"));
    EXPECT_FALSE(KeyCodeFromName("ctrl+q"));
}

}  // namespace
}  // namespace zedu
