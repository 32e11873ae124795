/*
 * Holds an action back until a sum is answered correctly. Ask draws the sum, shuffles the answers
 * over the buttons, stores the action and opens; Answer compares the tapped index with right_ and
 * closes before it runs the action or shows the toast. Close clears the action and the right
 * index, so each Ask has to set both before opening.
 */
#include "screens/ui_parental_gate.h"

#include <algorithm>
#include <array>

#include "core/game_helper.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/object/game_object.h"
#include "screens/ui_manager.h"
#include "screens/ui_widget.h"

namespace zedu {

std::string UIParentalGate::NumberWord(int n) {
    static constexpr const char* kWords[] = {"zero",    "one",     "two",       "three",    "four",
                                             "five",    "six",     "seven",     "eight",    "nine",
                                             "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                             "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
                                             "twenty"};
    // Numbers outside the table fall back to digits, so 21 gives "21" and never reads past the
    // array.
    return n >= 0 && n <= 20 ? kWords[n] : std::to_string(n);
}

void UIParentalGate::Start() {
    for (std::size_t i = 0; i < listButtonAnswer.size(); ++i)
        if (Button* b = listButtonAnswer[i].Get()) {
            // The index is copied into the lambda, since the loop variable is gone by the time of
            // a tap.
            const int index = static_cast<int>(i);
            GameHelper::AddListener(b, [this, index] { Answer(index); });
        }
    if (buttonClose) GameHelper::AddListener(buttonClose.Get(), Bind<&UIParentalGate::CloseFromButton>(this));
}

void UIParentalGate::Ask(Action onPassed) {
    // Two numbers from 4 to 9: a sum past ten, read in words, is a small task for a grown-up.
    const int a = Random::Range(4, 10), b = Random::Range(4, 10);
    const int sum = a + b;
    question_ = "What is " + NumberWord(a) + " plus " + NumberWord(b) + "?";
    // The right sum among three near misses, in a shuffled order.
    std::array<int, kAnswers> values{sum, 0, 0, 0};
    for (int k = 1; k < kAnswers;) {
        // The offset is 1 to 4 either way, never 0, so a miss cannot equal the sum. For 7 + 5 = 12
        // the candidates are 8 to 11 and 13 to 16.
        const int miss = sum + (Random::Range(0, 2) ? 1 : -1) * Random::Range(1, 5);
        // A repeated value is drawn again, as k advances only on a new one; eight candidates for
        // three places let the loop end.
        if (std::find(values.begin(), values.begin() + k, miss) == values.begin() + k) values[k++] = miss;
    }
    for (int i = kAnswers - 1; i > 0; --i) std::swap(values[i], values[Random::Range(0, i + 1)]);
    // The shuffle moved the sum, and as the values are distinct this search finds its one new
    // index.
    right_ = static_cast<int>(std::find(values.begin(), values.end(), sum) - values.begin());

    if (Label* label = labelQuestion.Get()) label->SetText(question_);
    for (std::size_t i = 0; i < listButtonAnswer.size(); ++i) {
        Button* button = listButtonAnswer[i].Get();
        Label* label = button ? button->gameObject()->GetComponentInChildren<Label>(true) : nullptr;
        // Buttons beyond the four values get an empty text instead of an old answer.
        if (label) label->SetText(i < values.size() ? std::to_string(values[i]) : std::string());
    }
    if (listButtonAnswer.size() < static_cast<std::size_t>(kAnswers))
        Log::Error("UIParentalGate: " + std::to_string(listButtonAnswer.size()) + " answer buttons, " +
                   std::to_string(kAnswers) + " needed");
    onPassed_ = std::move(onPassed);
    Open();
}

void UIParentalGate::Answer(int index) {
    if (!isOpen()) return;
    // The action is copied out first because Close empties onPassed_; closing before the call also
    // lets the action open other screens without the gate in the way.
    Action passed = index == right_ ? onPassed_ : Action{};
    Close();
    if (passed) {
        passed();
    } else if (UIWidget* toast = UIManager::Get<UIWidget>()) {
        toast->Init(kWrong);
    }
}

void UIParentalGate::Close() {
    onPassed_ = {};
    right_ = -1;
    UIBehaviour::Close();
}

}  // namespace zedu
