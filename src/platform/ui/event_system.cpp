#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/object/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/object/rect_transform.h"

namespace zedu {
namespace {

// A graphic drawn only outside its mask (the cutout overlay).
bool DrawnOutsideMask(const Graphic* g) { return g->renderMaterial().DrawsOutsideMask(); }

// Takes a tap at p: a graphic that takes taps or a button, where it is drawn. Inside a mask
// that is inside the mask's rectangle (a scroll view's hidden rows take no taps), or outside
// it for a graphic drawn only outside.
bool TakesTapAt(const GameObject* go, Vec2 p, const Rect* mask) {
    bool any = false, outside = false;
    for (const auto& c : go->components()) {
        if (c->HasRole(kRoleGraphic)) {
            auto* g = static_cast<const Graphic*>(c.get());
            if (g->raycastTarget && g->enabled()) {
                any = true;
                outside = outside || (mask && DrawnOutsideMask(g));
            }
        }
        if (c->HasRole(kRoleButton) && c->enabled()) any = true;
    }
    if (!any) return false;
    if (!mask) return true;
    bool inside = mask->width > 0 && mask->height > 0 && mask->Contains(p);  // a closed hole holds nothing
    return outside ? !inside : inside;
}

// Front-most first: children after their parent and later siblings in front.
GameObject* HitTest(Transform* t, Vec2 p, const Rect* mask) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->destroyPending()) return nullptr;
    RectTransform* rt = go->rectTransform();
    Rect own;
    const Rect* inner = mask;
    if (rt) {
        own = rt->WorldRect();
        for (const auto& c : go->components())
            if (c->HasRole(kRoleMask) && c->enabled()) {
                inner = &own;
                break;
            }
    }
    auto& ch = t->children();
    for (auto it = ch.rbegin(); it != ch.rend(); ++it)
        if (GameObject* hit = HitTest(*it, p, inner)) return hit;
    if (rt && own.Contains(p) && TakesTapAt(go, p, mask)) return go;
    return nullptr;
}

}  // namespace

GameObject* EventSystem::Raycast(const Scene& scene, Vec2 p) {
    auto& roots = scene.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (GameObject* hit = HitTest(*it, p, nullptr)) return hit;
    return nullptr;
}

Button* EventSystem::ButtonAt(const Scene& scene, Vec2 p) {
    GameObject* hit = Raycast(scene, p);
    return hit ? hit->GetComponentInParent<Button>() : nullptr;
}

std::vector<Button*> EventSystem::TappableButtons(const Scene& scene) const {
    std::vector<Button*> all = scene.FindObjectsOfType<Button>(false);  // back to front
    std::vector<Button*> out;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (CanPress(scene, *it)) out.push_back(*it);
    return out;
}

bool EventSystem::CanPress(const Scene& scene, const Button* b) const {
    if (!b || !b->interactable || !b->isActiveAndEnabled()) return false;
    RectTransform* rt = b->gameObject()->rectTransform();
    if (!rt) return false;
    GameObject* hit = Hit(scene, rt->WorldRect().Center());  // what a tap there would reach
    return hit && hit->GetComponentInParent<Button>() == b;
}

Button* EventSystem::focused() const { return focused_.Get(); }

Button* EventSystem::ShownFocus(const Scene& scene) const {
    Button* b = focused_.Get();
    return focusShown_ && CanPress(scene, b) ? b : nullptr;
}

void EventSystem::SetFocus(Button* button) {
    focused_ = button;
    focusShown_ = button != nullptr;
}

namespace {

// Reading order: rows from the top (centres within a few units count as one row), then
// from the left.
bool ReadsBefore(const Button* a, const Button* b) {
    Vec2 ca = a->FocusRect().Center();
    Vec2 cb = b->FocusRect().Center();
    constexpr float kRow = 24;
    long ra = std::lround(-ca.y / kRow), rb = std::lround(-cb.y / kRow);
    if (ra != rb) return ra < rb;
    return ca.x < cb.x;
}

Vec2 Direction(KeyCode key) {
    switch (key) {
        case KeyCode::Up: return {0, 1};
        case KeyCode::Down: return {0, -1};
        case KeyCode::Left: return {-1, 0};
        default: return {1, 0};
    }
}

// The scroll view a button lies in, when the view itself can be reached (nothing covers its
// middle): its hidden rows are a key away, as they are a drag away for a finger.
ScrollRect* ReachableScrollView(const EventSystem& events, const Scene& scene, const Button* b) {
    ScrollRect* s = b->gameObject()->GetComponentInParent<ScrollRect>();
    if (!s || !s->isActiveAndEnabled()) return nullptr;
    GameObject* hit = events.modal() ? nullptr : EventSystem::Raycast(scene, s->viewRect().Center());
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t == s->transform()) return s;
    return nullptr;
}

}  // namespace

void EventSystem::MoveFocus(const Scene& scene, KeyCode key) {
    std::vector<Button*> all = TappableButtons(scene);
    for (Button* b : scene.FindObjectsOfType<Button>(false))
        if (b->interactable && b->isActiveAndEnabled() && std::find(all.begin(), all.end(), b) == all.end() &&
            ReachableScrollView(*this, scene, b))
            all.push_back(b);
    if (all.empty()) {
        focusShown_ = false;
        return;
    }
    std::sort(all.begin(), all.end(), ReadsBefore);
    Button* current = focused_.Get();
    auto at = std::find(all.begin(), all.end(), current);
    if (at == all.end()) {
        // Nothing to move from: the first key only shows where the focus starts.
        SetFocus(key == KeyCode::TabBack ? all.back() : all.front());
        return;
    }
    focusShown_ = true;
    if (key == KeyCode::Tab || key == KeyCode::TabBack) {
        std::size_t i = static_cast<std::size_t>(at - all.begin()), n = all.size();
        focused_ = all[key == KeyCode::Tab ? (i + 1) % n : (i + n - 1) % n];
        return;
    }
    // The nearest button whose centre lies that way; one straight ahead beats one as near
    // but off to the side.
    const Vec2 dir = Direction(key);
    const Vec2 from = current->FocusRect().Center();
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : all) {
        if (b == current) continue;
        Vec2 d = b->FocusRect().Center() - from;
        float along = d.x * dir.x + d.y * dir.y;
        float across = std::abs(d.x * dir.y - d.y * dir.x);
        if (along < 1) continue;
        float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    if (best) focused_ = best;
}

void EventSystem::FocusIntoView() {
    Button* b = focused_.Get();
    ScrollRect* s = b ? b->gameObject()->GetComponentInParent<ScrollRect>() : nullptr;
    if (!s) return;
    // With room for the ring around it.
    constexpr float kMargin = 28;
    Rect r = b->FocusRect();
    s->ShowRect({r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin, r.height + 2 * kMargin});
}

void EventSystem::ProcessKeys(const Scene& scene) {
    for (KeyCode key : {KeyCode::Tab, KeyCode::TabBack, KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right})
        if (Input::ConsumeKeyDown(key)) {
            MoveFocus(scene, key);
            FocusIntoView();
        }
    if (Button* b = ShownFocus(scene); b && Input::ConsumeKeyDown(KeyCode::Enter)) b->Click();
}

GameObject* EventSystem::modal() const {
    GameObject* m = modal_.Get();
    return m && m->activeInHierarchy() && !m->destroyPending() ? m : nullptr;
}

GameObject* EventSystem::Hit(const Scene& scene, Vec2 p) const {
    if (GameObject* m = modal()) return HitTest(m->transform(), p, nullptr);
    return Raycast(scene, p);
}

void EventSystem::Process(Scene& scene, const std::vector<PointerEvent>& events) {
    if (GameObject* m = modal(); m && Input::ConsumeKeyDown(KeyCode::Back)) {
        if (auto* handler = m->GetComponentInParent<IBackHandler>()) handler->OnBack();
    }
    ProcessKeys(scene);
    for (const PointerEvent& e : events) {
        if (e.phase == PointerPhase::Down) focusShown_ = false;
        switch (e.phase) {
            case PointerPhase::Scroll: {
                // The wheel scrolls what is under the pointer, pressed or not.
                GameObject* hit = Hit(scene, e.position);
                if (auto* s = hit ? hit->GetComponentInParent<IScrollHandler>() : nullptr) s->OnScroll(e.scroll);
                break;
            }
            case PointerPhase::Down: {
                pressed_ = Hit(scene, e.position);
                pressPos_ = lastPos_ = e.position;
                moved_ = false;
                dragging_ = nullptr;
                dragOwner_ = nullptr;
                break;
            }
            case PointerPhase::Move: {
                if (!pressed_) break;
                if (!moved_ && (e.position - pressPos_).Magnitude() > kDragThreshold) {
                    moved_ = true;
                    dragging_ = pressed_->GetComponentInParent<IDragHandler>();
                    if (dragging_) {
                        dragOwner_ = Ref<Object>(dynamic_cast<Object*>(dragging_));
                        dragging_->OnBeginDrag(pressPos_);
                    }
                }
                if (Dragging()) Dragging()->OnDrag(e.position, e.position - lastPos_);
                lastPos_ = e.position;
                break;
            }
            case PointerPhase::Up: {
                GameObject* target = pressed_.Get();
                pressed_ = nullptr;
                if (dragging_) {
                    if (Dragging()) Dragging()->OnEndDrag(e.position);
                    dragging_ = nullptr;
                    dragOwner_ = nullptr;
                    break;
                }
                if (!target || moved_) break;
                GameObject* hit = Hit(scene, e.position);
                if (hit != target) break;
                if (Button* b = hit->GetComponentInParent<Button>()) b->Click();
                break;
            }
        }
    }
}

}  // namespace zedu
