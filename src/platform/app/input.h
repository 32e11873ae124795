#pragma once
// Input of one frame: keys that went down and pointer events in canvas coordinates.
// Backends (window, script) queue events; the engine applies them at the input step.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace zedu {

// Up..TabBack move the keyboard focus between buttons and Enter presses the focused one;
// Fullscreen is F11 or Alt+Enter on a desktop.
enum class KeyCode { Back, Space, Enter, Up, Down, Left, Right, Tab, TabBack, Fullscreen };

// A key as scenarios write it: "back", "space", "enter", "up", "down", "left", "right", "tab",
// "shift+tab", "f11" or "alt+enter"; none for anything else.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

// Scroll: a mouse wheel or a touchpad's two-finger swipe over `position`, pressing nothing.
enum class PointerPhase { Down, Move, Up, Scroll };

struct PointerEvent {
    PointerPhase phase;
    Vec2 position;  // canvas units, origin bottom-left
    Vec2 scroll{};  // Scroll: wheel notches, y > 0 away from the player, x > 0 to the right
};

class Input {
public:
    static bool GetKeyDown(KeyCode k);
    // Takes a key of this frame away from everyone after (the event system gives it to a
    // modal object first). True when it was down.
    static bool ConsumeKeyDown(KeyCode k);

    // Backends: queue for the next input step.
    static void QueueKeyDown(KeyCode k);
    static void QueuePointer(PointerPhase phase, Vec2 canvasPos);
    // A tap: down and up at one point in the same frame.
    static void QueueTap(Vec2 canvasPos);
    static void QueueScroll(Vec2 canvasPos, Vec2 notches);

    // Engine: makes the queued events this frame's input; returns this frame's pointer events.
    static const std::vector<PointerEvent>& BeginFrame();
    static void Reset();

private:
    static inline std::vector<KeyCode> queuedKeys_;
    static inline std::vector<KeyCode> keys_;
    static inline std::vector<PointerEvent> queuedPointer_;
    static inline std::vector<PointerEvent> pointer_events_;
};

}  // namespace zedu
