/*
 * Double-buffered input: the Queue functions fill pending lists, and BeginFrame turns them into
 * the current frame's lists, which GetKeyDown and ConsumeKeyDown look at. An event queued after
 * BeginFrame therefore waits for the next call. The lists are static and have no lock, so queuing
 * and reading must happen on one thread.
 */
#include "platform/app/input.h"

#include <algorithm>

namespace zedu {

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    struct Named {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Named kKeys[] = {
        {"back", KeyCode::Back}, {"space", KeyCode::Space},         {"enter", KeyCode::Enter},
        {"up", KeyCode::Up},     {"down", KeyCode::Down},           {"left", KeyCode::Left},
        {"right", KeyCode::Right}, {"tab", KeyCode::Tab},           {"shift+tab", KeyCode::TabBack},
        {"f11", KeyCode::Fullscreen}, {"alt+enter", KeyCode::Fullscreen},
    };
    for (const Named& k : kKeys)
        if (k.name == name) return k.key;
    return std::nullopt;
}

bool Input::GetKeyDown(KeyCode k) { return std::find(keys_.begin(), keys_.end(), k) != keys_.end(); }

// Removes every copy, so a key queued twice in one frame is gone after a single call.
bool Input::ConsumeKeyDown(KeyCode k) { return std::erase(keys_, k) > 0; }

void Input::QueueKeyDown(KeyCode k) { queuedKeys_.push_back(k); }
void Input::QueuePointer(PointerPhase phase, Vec2 p) { queuedPointer_.push_back({phase, p}); }
void Input::QueueScroll(Vec2 p, Vec2 notches) { queuedPointer_.push_back({PointerPhase::Scroll, p, notches}); }
void Input::QueueTap(Vec2 p) {
    QueuePointer(PointerPhase::Down, p);
    QueuePointer(PointerPhase::Up, p);
}

const std::vector<PointerEvent>& Input::BeginFrame() {
    // Clearing before the swap matters: the queue receives this old buffer, and keys left in it
    // would come back a frame later.
    keys_.clear();
    keys_.swap(queuedKeys_);
    pointer_events_.clear();
    pointer_events_.swap(queuedPointer_);
    return pointer_events_;
}

void Input::Reset() {
    queuedKeys_.clear();
    keys_.clear();
    queuedPointer_.clear();
    pointer_events_.clear();
}

}  // namespace zedu
