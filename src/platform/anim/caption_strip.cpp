/*
 * Builds a band with a text child, hides it and hands both to the player if there is one. LabelOf
 * finds the label again through the child's name, so that name must stay the same in both methods.
 */
#include "platform/anim/caption_strip.h"

#include "platform/anim/timeline_player.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zedu {

GameObject* CaptionStrip::Create(Scene& scene, Transform* parent, TimelinePlayer* player, float bottom) {
    GameObject* strip = scene.CreateUIObject("Captions", parent);
    RectTransform* rt = strip->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, bottom};
    // The anchors span the parent's width, so the x size is a difference: a parent 1080 wide gives
    // a strip of 1000.
    rt->sizeDelta = {-80, kHeight};  // 40 units clear of either side
    auto* band = strip->AddComponent<Image>();
    band->color = Color::Hex(0x14121F, 0.82f);
    band->cornerRadius = 36;

    GameObject* text = scene.CreateUIObject("Text", strip->transform());
    text->rectTransform()->Stretch({48, 28}, {-48, -28});
    auto* label = text->AddComponent<Label>();
    label->fontSize = 54;
    label->color = Color::Hex(0xFFFFFF);
    label->alignment = TextAlign::Center;
    label->wrap = true;

    // Starts hidden; without a player, the caller has to activate the strip.
    strip->SetActive(false);
    if (player) {
        player->captionLabel = label;
        player->captionStrip = strip;
    }
    return strip;
}

// Gives null for a null strip, a missing "Text" child or a child without a Label.
Label* CaptionStrip::LabelOf(GameObject* strip) {
    if (!strip) return nullptr;
    Transform* t = strip->transform()->Find("Text");
    return t ? t->gameObject()->GetComponent<Label>() : nullptr;
}

}  // namespace zedu
