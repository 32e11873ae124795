#include "platform/app/input.h"

#include <algorithm>

namespace zedu {

bool Input::GetKeyDown(KeyCode k) { return std::find(keys_.begin(), keys_.end(), k) != keys_.end(); }

bool Input::ConsumeKeyDown(KeyCode k) { return std::erase(keys_, k) > 0; }

void Input::QueueKeyDown(KeyCode k) { queuedKeys_.push_back(k); }
void Input::QueuePointer(PointerPhase phase, Vec2 p) { queuedPointer_.push_back({phase, p}); }
void Input::QueueScroll(Vec2 p, Vec2 notches) { queuedPointer_.push_back({PointerPhase::Scroll, p, notches}); }
void Input::QueueTap(Vec2 p) {
    QueuePointer(PointerPhase::Down, p);
    QueuePointer(PointerPhase::Up, p);
}

const std::vector<PointerEvent>& Input::BeginFrame() {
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
