#pragma once
#include "platform/event.h"
#include "platform/object/component.h"

namespace zedu {

class Button : public Component {
public:
    bool interactable = true;
    Event<void()> onClick;
    // A click as the player makes it (ignored while not interactable or inactive).
    bool Click();
};

}  // namespace zedu
