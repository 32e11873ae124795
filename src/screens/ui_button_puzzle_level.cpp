/*
 * Shows one puzzle level and passes its index to the given callback on a click. Init sets the
 * fixed parts; UpdateUI redraws the grey state, the signs and the best result from the stored
 * entry.
 */
#include "screens/ui_button_puzzle_level.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "core/game_helper.h"
#include "platform/ui/button.h"

namespace zedu {

namespace {

// Decimal text without a temporary string: the list is refreshed every time it opens.
void SetNumber(Label& label, int value) {
    // An int needs at most 11 characters, sign included, so 16 hold any value and ec needs no
    // check. to_chars writes no terminator, hence the explicit length below.
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    label.AssignText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace

void UIButtonPuzzleLevel::Init(int index, int level, SpritePtr icon, ActionInt callback) {
    index_ = index;
    callback_ = std::move(callback);
    if (Image* image = iconLevel.Get()) image->SetSprite(std::move(icon));
    if (Label* label = labelLevel.Get()) SetNumber(*label, level);
    if (Button* button = GetComponent<Button>()) GameHelper::AddListener(button, Bind<&UIButtonPuzzleLevel::OnClick>(this));
}

void UIButtonPuzzleLevel::OnClick() {
    if (callback_) callback_(index_);
}

void UIButtonPuzzleLevel::UpdateUI(int moves, bool isAd, bool isUnlock) {
    // Entries -1 and 0 both give a grey picture and no result; 7 gives colour and the text 7.
    if (UIGrayscale* grey = grayscale.Get()) grey->Enable(moves < 1);
    if (GameObject* ad = iconAd.Get()) ad->SetActive(isAd && !isUnlock);
    if (GameObject* lock = iconLock.Get()) lock->SetActive(!isUnlock && !isAd);
    if (Label* label = labelMoves.Get()) {
        label->gameObject()->SetActive(moves > 0);
        if (moves > 0) SetNumber(*label, moves);
    }
}

}  // namespace zedu
