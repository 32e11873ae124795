/*
 * Checks that cached UI geometry follows later changes, and that a row of children is not arranged
 * again without cause. The first test reads the rectangles of a small tree, changes one thing, and
 * compares the outcome with a second tree given the same change before its rectangles were asked
 * for. The second uses a child placed by hand as a marker: while its position survives the
 * engine's steps, no arranging took place. The last takes a template builder out of the registry
 * again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/object/rect_transform.h"
#include "platform/res/resources.h"
#include "platform/ui/horizontal_layout.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// A stretched panel with a stretched child and a fixed-size grandchild at its top right.
struct Tree {
    // Declared first because the constructor body makes the objects through this engine's scene.
    // The pointers below refer to objects of this tree's own engine, so two trees can live side by
    // side without sharing anything.
    test::TestEngine t;
    RectTransform* panel;
    RectTransform* child;
    RectTransform* leaf;
    Tree() {
        Scene& s = t.scene();
        panel = s.CreateUIObject("Panel")->rectTransform();
        panel->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
        child = s.CreateUIObject("Child", panel)->rectTransform();
        child->Stretch({10, 10}, {-10, -10});
        leaf = s.CreateUIObject("Leaf", child)->rectTransform();
        leaf->Place({1, 1}, {0, 0}, {20, 20});
    }
};

// Every rectangle is asked for once (and so cached) before the change; afterwards each must
// match what a fresh tree built with the change from the start gives.
TEST(LayoutCache, RectanglesFollowEveryChangeAfterTheyWereCached) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
    };
    // Some entries write a field, or one component of it, and others go through a setter; the
    // cached rectangles have to follow either way.
    const Case cases[] = {
        {"parent size", [](Tree& x) { x.panel->sizeDelta = {600, 300}; }},
        {"parent size, one axis", [](Tree& x) { x.panel->sizeDelta.x = 800; }},
        {"parent pivot", [](Tree& x) { x.panel->pivot = {0, 1}; }},
        {"child anchors", [](Tree& x) { x.child->SetAnchors({0, 0}, {0.5f, 1}); }},
        {"moved", [](Tree& x) { x.panel->anchoredPosition = {100, -50}; }},
        {"scaled", [](Tree& x) { x.panel->SetLocalScale({2, 0.5f, 1}); }},
        {"turned", [](Tree& x) { x.child->SetLocalRotation(90); }},
        {"set position", [](Tree& x) { x.leaf->SetPosition({300, 400, 0}); }},
        {"reparented", [](Tree& x) { x.leaf->SetParent(x.panel); }},
        {"to the top", [](Tree& x) { x.child->SetParent(nullptr); }},
    };
    // New trees for each case keep the changes from adding up, so a failure points at a single
    // change.
    for (const Case& c : cases) {
        Tree cached;
        for (RectTransform* r : {cached.panel, cached.child, cached.leaf}) (void)r->WorldRect();
        c.change(cached);
        Tree fresh;
        c.change(fresh);
        // The fresh tree's rectangles are worked out only now, from the final values.
        for (auto [a, b] : {std::pair{cached.panel, fresh.panel}, {cached.child, fresh.child}, {cached.leaf, fresh.leaf}}) {
            EXPECT_EQ(a->rect(), b->rect()) << c.what << ": " << a->gameObject()->name();
            EXPECT_EQ(a->WorldRect(), b->WorldRect()) << c.what << ": " << a->gameObject()->name();
            EXPECT_EQ(a->position(), b->position()) << c.what << ": " << a->gameObject()->name();
        }
    }
    Tree x;
    // The margins take 10 from each side: 400 - 10 - 10 = 380. This read also caches the width, so
    // a missed change would still show 380 below.
    EXPECT_EQ(x.child->rect().width, 380);
    x.panel->sizeDelta = {600, 300};
    EXPECT_EQ(x.child->rect().width, 580) << "a stretched child follows its parent's size";
    // The corner is half the child's width from its centre: 580 / 2 = 290.
    EXPECT_EQ(x.leaf->localPosition().x, 290) << "and a child anchored at its corner, the corner";
}

TEST(LayoutCache, ARowIsArrangedAgainOnlyWhenItsChildrenOrFieldsChange) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* row = s.CreateUIObject("Row");
    auto* layout = row->AddComponent<HorizontalLayout>();
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 2; ++i) {
        kids.push_back(s.CreateUIObject("K", row->transform())->rectTransform());
        kids.back()->sizeDelta = {100, 50};
    }
    t.Steps(2);
    // Two children 100 wide span 200, from -100 to 100 about the centre, so the middle of the
    // first is at -50.
    ASSERT_FLOAT_EQ(kids[0]->anchoredPosition.x, -50);
    // Nothing the row depends on changed: a child moved by hand stays where it was put.
    kids[0]->anchoredPosition.x = 7;
    t.Steps(2);
    EXPECT_FLOAT_EQ(kids[0]->anchoredPosition.x, 7);

    const std::function<void()> changes[] = {
        [&] { kids[1]->sizeDelta.x = 300; },                           // a child resized
        [&] { kids[1]->gameObject()->SetActive(false); },              // hidden
        [&] { kids[1]->gameObject()->SetActive(true); },               // shown
        [&] { s.CreateUIObject("New", row->transform())->rectTransform()->sizeDelta = {10, 10}; },  // added
        [&] { kids[1]->SetAsFirstSibling(); },                         // moved
        [&] { layout->spacing = 40; },                                 // a field
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // The marker is set again each time because the previous arranging overwrote it. The
        // changes do add up here, so their order matters: a child must be hidden before it can be
        // shown.
        kids[0]->anchoredPosition.x = 7;
        changes[i]();
        t.Steps(2);
        EXPECT_NE(kids[0]->anchoredPosition.x, 7.0f) << "change " << i;
    }
}

TEST(LayoutCache, AnUnregisteredBuilderLeavesTheNameToItsDocument) {
    test::TestEngine t;
    Templates::Register("Test/Stand-in", [](Scene& s, Transform* parent) { return s.CreateGameObject("StandIn", parent); });
    ASSERT_TRUE(Templates::Has("Test/Stand-in"));
    Templates::Unregister("Test/Stand-in");
    EXPECT_FALSE(Templates::Has("Test/Stand-in"));
    // With the builder gone and no document of that name either, there is nothing left to build
    // from.
    EXPECT_EQ(Templates::Instantiate("Test/Stand-in", nullptr), nullptr);
}

}  // namespace
}  // namespace zedu
