#pragma once
// Base of every panel. Opening shows `content` and puts the panel on top of the stack of
// open panels; closing hides it and takes it off.
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/object.h"

namespace zedu {

class UIBehaviour : public Component {
public:
    Ref<GameObject> content;

    // While open and no panel above blocks, the backdrop lies behind this panel.
    virtual bool blockOnEnable() const = 0;
    // Closes only through its own controls: the back key and the backdrop leave it alone.
    virtual bool internalClose() const = 0;

    template <class V>
    void Fields(V& v) { v("content", content); }
    // What content may bind to (a close button's click).
    template <class O>
    static void Operations(O& o) {
        o("Open", &UIBehaviour::Open);
        o("Close", &UIBehaviour::Close);
    }

    void Awake() override;      // registers with the panel manager
    void OnDestroy() override;  // unregisters
    virtual void Open();
    virtual void Close();

    bool isOpen() const;
};

}  // namespace zedu
