#pragma once
// The grown-ups' door: before the game sends the player out of it (the store page) it asks a
// sum written in words ("What is seven plus five?") with four answers in digits. The right
// one lets the waiting action run; a wrong one, the close button, the back key or the
// backdrop close the gate and nothing happens. Each opening asks a new sum.
#include <string>
#include <vector>

#include "platform/callback.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIParentalGate : public UIBehaviour {
public:
    static constexpr const char* kWrong = "Please ask a grown-up to help.";
    static constexpr int kAnswers = 4;

    Ref<Label> labelQuestion;
    std::vector<Ref<Button>> listButtonAnswer;  // kAnswers, each with a label below it
    Ref<Button> buttonClose;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("labelQuestion", labelQuestion);
        v("listButtonAnswer", listButtonAnswer);
        v("buttonClose", buttonClose);
    }

    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return false; }

    void Start() override;  // wires the buttons once
    // Opens the gate with a fresh sum; `onPassed` runs once the right answer is tapped.
    void Ask(Action onPassed);
    void Close() override;

    // The sum being asked (for tests and the bot): its text, and the index of the right answer.
    const std::string& question() const { return question_; }
    int rightAnswer() const { return right_; }

    // "seven" for 7; numbers from 0 to 20.
    static std::string NumberWord(int n);

private:
    void Answer(int index);
    void CloseFromButton() { Close(); }

    Action onPassed_;
    std::string question_;
    int right_ = -1;
};

}  // namespace zedu
