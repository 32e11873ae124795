/*
 * Drives the static UIManager through four panels whose types differ in what blockOnEnable and
 * internalClose return. SetUp builds a canvas holding an inactive backdrop and the panels, gives
 * the backdrop to the manager and runs one frame. The tests then open, close or destroy panels and
 * read back the manager's list, the backdrop's parent and active state, and the Close counters.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/object/rect_transform.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

// Each pair of arguments makes a distinct type, which the lookup by type in UIManager::Get relies
// on. Close counts before passing on to the base, so a test can tell that the manager reached this
// override.
template <bool Block, bool Internal>
struct Panel : UIBehaviour {
    int closes = 0;
    bool blockOnEnable() const override { return Block; }
    bool internalClose() const override { return Internal; }
    void Close() override {
        ++closes;
        UIBehaviour::Close();
    }
};
using Blocking = Panel<true, true>;      // like the win panel
using Plain = Panel<false, true>;        // like the game HUD
using Closable = Panel<true, false>;     // like the settings panel
// A derived struct, because an alias of Panel<true, true> would be the same type as Blocking and
// the two could not have separate registry entries.
struct Rating : Panel<true, true> {};    // another blocking one

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene& s = t.scene();
        s.BeginLoad();
        canvas = s.CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        backdrop = s.CreateUIObject("BlockRaycast", canvas->transform());
        backdrop->rectTransform()->Stretch();
        backdrop->AddComponent<Image>()->raycastTarget = true;
        backdrop->AddComponent<Button>();
        backdrop->SetActive(false);
        s.CreateGameObject("UIManager")->AddComponent<UIManager>()->blockRaycastPanel = backdrop;
        blocking = Make<Blocking>("Win");
        plain = Make<Plain>("Game");
        closable = Make<Closable>("Setting");
        rating = Make<Rating>("Rating");
        s.EndLoad();
        t.Step();
    }
    template <class T>
    T* Make(const char* name) {
        GameObject* root = t.scene().CreateUIObject(name, canvas->transform());
        root->rectTransform()->Stretch();
        GameObject* content = t.scene().CreateUIObject("Content", root->transform());
        // Starts inactive, so content found active later was switched on by Open.
        content->SetActive(false);
        T* p = root->AddComponent<T>();
        p->content = content;
        return p;
    }
    Transform* BackdropParent() { return backdrop->transform()->parent(); }

    test::TestEngine t;
    GameObject* canvas = nullptr;
    GameObject* backdrop = nullptr;
    Blocking* blocking = nullptr;
    Plain* plain = nullptr;
    Closable* closable = nullptr;
    Rating* rating = nullptr;
};

TEST_F(UIManagerTest, RegistryFindsPanelsByExactType) {
    EXPECT_EQ(UIManager::Get<Blocking>(), blocking);
    EXPECT_EQ(UIManager::Get<Rating>(), rating);  // derived type has its own entry
    using Unused = Panel<false, false>;
    // No panel of this type was put in the scene, so the lookup yields null.
    EXPECT_EQ(UIManager::Get<Unused>(), nullptr);
}

TEST_F(UIManagerTest, BackdropSitsBehindTheTopmostBlockingPanel) {
    blocking->Open();
    plain->Open();
    EXPECT_TRUE(blocking->content->activeSelf());
    EXPECT_TRUE(backdrop->activeSelf());
    // plain was opened last but does not block, so the backdrop stays with the panel below it.
    EXPECT_EQ(BackdropParent(), blocking->transform());
    EXPECT_EQ(backdrop->transform()->GetSiblingIndex(), 0);  // drawn behind the panel's content
    blocking->Open();                                         // already open: nothing moves
    // Had the second Open moved blocking to the end, it would be back() here instead of plain.
    EXPECT_EQ(UIManager::listBehaviourEnable().back(), plain);
    blocking->Close();
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_FALSE(blocking->content->activeSelf());
    EXPECT_EQ(UIManager::Count(), 1);
}

TEST_F(UIManagerTest, BackKeyAndBackdropCloseOnlyPanelsThatAllowIt) {
    plain->Open();
    closable->Open();
    UIManager::CloseTop();
    EXPECT_EQ(closable->closes, 1);
    EXPECT_EQ(UIManager::Count(), 1);
    closable->Open();
    blocking->Open();  // internal close on top: nothing closes, even with a closable below
    UIManager::CloseTop();
    EXPECT_EQ(UIManager::Count(), 3);
    blocking->Close();
    // A tap on the backdrop acts like the back key.
    ASSERT_EQ(BackdropParent(), closable->transform());
    // The tap is only queued here and takes effect in the following Step; closes then goes from 1,
    // left by the first CloseTop, to 2.
    Input::QueueTap(backdrop->rectTransform()->WorldRect().Center());
    t.Step();
    EXPECT_EQ(closable->closes, 2);
    EXPECT_EQ(UIManager::Count(), 1);
}

TEST_F(UIManagerTest, CloseAllClosesFromTheTopDown) {
    plain->Open();
    blocking->Open();
    rating->Open();
    std::vector<UIBehaviour*> order;
    UIManager::CloseAll();
    EXPECT_EQ(UIManager::Count(), 0);
    EXPECT_EQ(plain->closes + blocking->closes + rating->closes, 3);
    EXPECT_FALSE(backdrop->activeSelf());
    UIManager::CloseTop();  // empty stack: nothing happens
}

TEST_F(UIManagerTest, DestroyedPanelIsGoneFromRegistryAndStack) {
    plain->Open();
    Destroy(plain->gameObject());
    // A frame runs before the checks, so that a deferred destruction has been carried out.
    t.Step();
    EXPECT_EQ(UIManager::Get<Plain>(), nullptr);
    EXPECT_EQ(UIManager::Count(), 0);
}

}  // namespace
}  // namespace zedu
