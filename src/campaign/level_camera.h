#pragma once
// The camera a level looks at its scene through (the camera rig's first child, which the
// shake moves). While it is on, it is the main camera: the scene's own main camera, which
// shows the world when no level is loaded, steps aside and comes back when no level's
// camera is left on (the level is hidden behind a full-screen panel, or destroyed).
#include "platform/object/component.h"
#include "platform/object/object.h"

namespace zedu {

class LevelCamera : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> standIn_;  // the scene's own main camera, off while this one is on
};

}  // namespace zedu
