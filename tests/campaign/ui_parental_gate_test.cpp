// The parental gate before the store page: "Rate now" asks a grown-up a sum in words first;
// only the right answer opens the link (and records the rating), everything else leaves the
// player in the game with nothing stored and nothing opened.
#include <gtest/gtest.h>

#include <regex>

#include "campaign/campaign_world.h"
#include "screens/ui_parental_gate.h"
#include "screens/ui_rating.h"
#include "screens/ui_widget.h"

namespace zedu {
namespace {

using test::CampaignWorld;

constexpr const char* kYes = "Canvas/UIRating/Content/Card/ButtonYes";

class ParentalGateTest : public ::testing::Test {
protected:
    ParentalGateTest() {
        UIManager::Get<UIRating>()->Open();
        world.Step();
    }
    UIParentalGate* Gate() { return UIManager::Get<UIParentalGate>(); }
    std::string AnswerPath(int i) { return "Canvas/UIParentalGate/Content/Card/Answers/Answer" + std::to_string(i); }
    void ExpectNothingOpened() {
        EXPECT_TRUE(world.openedUrls.empty());
        EXPECT_FALSE(CampaignWorld::Progress()->rateUs);
        EXPECT_EQ(store.GetString("DataGame").value_or("").find("\"rateUs\":true"), std::string::npos);
        std::vector<std::string> open = CampaignWorld::Stack();
        std::erase(open, "UIWidget");  // the toast may float over them
        EXPECT_EQ(open, (std::vector<std::string>{"UIHome", "UIRating"}));
    }

    MemoryPrefStore store;
    CampaignWorld world{&store};
};

TEST_F(ParentalGateTest, RateNowAsksASumInWordsBeforeAnythingHappens) {
    ASSERT_TRUE(world.Tap(kYes));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UIRating", "UIParentalGate"}));
    EXPECT_TRUE(world.openedUrls.empty());
    EXPECT_FALSE(CampaignWorld::Progress()->rateUs);
    // The question names two numbers in words; the answers are digits, one of them the sum.
    std::smatch m;
    const std::string q = Gate()->labelQuestion->text();
    ASSERT_TRUE(std::regex_match(q, m, std::regex("What is ([a-z]+) plus ([a-z]+)\\?"))) << q;
    int a = -1, b = -1;
    for (int n = 0; n <= 20; ++n) {
        if (UIParentalGate::NumberWord(n) == m[1].str()) a = n;
        if (UIParentalGate::NumberWord(n) == m[2].str()) b = n;
    }
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    std::vector<std::string> answers;
    for (int i = 0; i < UIParentalGate::kAnswers; ++i)
        answers.push_back(world.Find(AnswerPath(i) + "/Label")->GetComponent<Label>()->text());
    EXPECT_EQ(answers[static_cast<std::size_t>(Gate()->rightAnswer())], std::to_string(a + b));
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(std::unique(answers.begin(), answers.end()), answers.end()) << "four different answers";
}

TEST_F(ParentalGateTest, TheRightAnswerOpensTheStoreAndRecordsTheRating) {
    ASSERT_TRUE(world.Tap(kYes));
    ASSERT_TRUE(world.Tap(AnswerPath(Gate()->rightAnswer())));
    EXPECT_EQ(world.openedUrls, (std::vector<std::string>{UIRating::StoreLink()}));
    EXPECT_TRUE(CampaignWorld::Progress()->rateUs);
    EXPECT_NE(store.GetString("DataGame").value_or("").find("\"rateUs\":true"), std::string::npos);
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
}

TEST_F(ParentalGateTest, AWrongAnswerTheCloseButtonOrTheBackKeyOpenNothing) {
    ASSERT_TRUE(world.Tap(kYes));
    const int wrong = (Gate()->rightAnswer() + 1) % UIParentalGate::kAnswers;
    ASSERT_TRUE(world.Tap(AnswerPath(wrong)));
    ExpectNothingOpened();
    EXPECT_EQ(UIManager::Get<UIWidget>()->messageLabel->text(), UIParentalGate::kWrong);

    ASSERT_TRUE(world.Tap(kYes));
    ASSERT_TRUE(world.Tap("Canvas/UIParentalGate/Content/Card/ButtonClose"));
    ExpectNothingOpened();

    ASSERT_TRUE(world.Tap(kYes));
    world.Back();
    ExpectNothingOpened();

    // A later grown-up still gets through, with a new sum.
    ASSERT_TRUE(world.Tap(kYes));
    ASSERT_TRUE(world.PassParentalGate());
    EXPECT_EQ(world.openedUrls.size(), 1u);
}

TEST(ParentalGateWords, NumbersReadAsWords) {
    const std::pair<int, const char*> cases[] = {{0, "zero"}, {4, "four"}, {9, "nine"}, {12, "twelve"}, {18, "eighteen"}, {20, "twenty"}, {21, "21"}, {-1, "-1"}};
    for (auto [n, word] : cases) EXPECT_EQ(UIParentalGate::NumberWord(n), word) << n;
}

}  // namespace
}  // namespace zedu
