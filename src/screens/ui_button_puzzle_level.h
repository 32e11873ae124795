#pragma once
// One level of the puzzle list: the level's picture (grey until it has a best result), the
// sign of what opens it (a lock for campaign progress, a video sign for an ad), the unlock
// value and the best result.
#include "platform/callback.h"
#include "platform/gfx/sprite.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/ui_grayscale.h"

namespace zedu {

class UIButtonPuzzleLevel : public Component {
public:
    Ref<Image> iconLevel;
    Ref<GameObject> iconAd;
    Ref<GameObject> iconLock;
    Ref<UIGrayscale> grayscale;
    Ref<Label> labelMoves;
    Ref<Label> labelLevel;

    template <class V>
    void Fields(V& v) {
        v("iconLevel", iconLevel);
        v("iconAd", iconAd);
        v("iconLock", iconLock);
        v("grayscale", grayscale);
        v("labelMoves", labelMoves);
        v("labelLevel", labelLevel);
    }

    // index: the puzzle level (from 1), handed to `callback` on a click; level: the unlock
    // value shown (0 for a level opened by video).
    void Init(int index, int level, SpritePtr icon, ActionInt callback);
    // moves: the level's stored entry (-1 none, 0 opened by video, else the best result).
    void UpdateUI(int moves, bool isAd, bool isUnlock);

private:
    void OnClick();

    int index_ = 0;
    ActionInt callback_;
};

}  // namespace zedu
