#pragma once
// Routes pointer events to the UI: a tap goes to the front-most active graphic that takes
// taps under the pointer; if it belongs to an interactable button, the button is clicked.
// Draggable components (scroll views) get the drag.
#include <vector>

#include "platform/app/input.h"
#include "platform/math.h"
#include "platform/object/object.h"

namespace zedu {

class Scene;
class GameObject;
class Button;

// Components that follow a drag (scroll views) implement this.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(Vec2 pos) = 0;
    virtual void OnDrag(Vec2 pos, Vec2 delta) = 0;
    virtual void OnEndDrag(Vec2 pos) = 0;
};

// Components that scroll with the mouse wheel (scroll views) implement this.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(Vec2 notches) = 0;
};

// A modal object that answers the back key (a full-screen ad) implements this.
class IBackHandler {
public:
    virtual ~IBackHandler() = default;
    virtual void OnBack() = 0;
};

class EventSystem {
public:
    // The running engine's, for components that draw what it knows (the focus ring).
    static EventSystem* Current() { return current_; }
    static void SetCurrent(EventSystem* events) { current_ = events; }

    // While a modal object is active, input is its alone: taps outside its tree reach nothing
    // (whatever lies in front), and the back key goes to its IBackHandler, never to the game.
    void SetModal(GameObject* root) { modal_ = root; }
    GameObject* modal() const;
    // The object that would take a tap at this canvas point, or none.
    static GameObject* Raycast(const Scene& scene, Vec2 canvasPos);
    static Button* ButtonAt(const Scene& scene, Vec2 canvasPos);
    // Every button a player could press now, front-most first: active, interactable, and the
    // one that takes a tap at its own centre (nothing in front of it there, no mask hiding it,
    // and inside the modal object while there is one).
    std::vector<Button*> TappableButtons(const Scene& scene) const;
    // Whether a tap at the button's centre would press it now (see TappableButtons).
    bool CanPress(const Scene& scene, const Button* button) const;
    void Process(Scene& scene, const std::vector<PointerEvent>& events);
    void Reset() {
        pressed_ = nullptr;
        dragging_ = nullptr;
        dragOwner_ = nullptr;
        modal_ = nullptr;
        focused_ = nullptr;
        focusShown_ = false;
    }

    // Keyboard focus. The arrows move it to the nearest button a player could press in that
    // direction, Tab and Shift+Tab through them in reading order (top to bottom, left to
    // right, round again), Enter presses it. The first of those keys focuses the first button
    // in reading order when none is focused or the focused one cannot be pressed any more.
    // The focus shows from then until the pointer is used; while it does not show, Enter is
    // left to the game.
    Button* focused() const;
    // The focused button while its focus shows and it can be pressed, or none: what a focus
    // ring is drawn around.
    Button* ShownFocus(const Scene& scene) const;
    void SetFocus(Button* button);

    // Movement beyond this (canvas units) turns a press into a drag, and cancels the click.
    static constexpr float kDragThreshold = 24;

private:
    IDragHandler* Dragging() const { return dragOwner_ ? dragging_ : nullptr; }
    void ProcessKeys(const Scene& scene);
    void MoveFocus(const Scene& scene, KeyCode key);
    void FocusIntoView();
    // Raycast, limited to the modal object's tree while there is one.
    GameObject* Hit(const Scene& scene, Vec2 canvasPos) const;
    Ref<GameObject> modal_;
    Ref<GameObject> pressed_;
    IDragHandler* dragging_ = nullptr;
    Ref<Object> dragOwner_;  // the component behind dragging_, so a destroyed one is not called
    Vec2 pressPos_{}, lastPos_{};
    bool moved_ = false;
    Ref<Button> focused_;
    bool focusShown_ = false;
    static inline EventSystem* current_ = nullptr;
};

}  // namespace zedu
