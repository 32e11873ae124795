#pragma once
// What the records layer keeps for one run of the game: the loaded records, the pause flag
// and the application's pause and quit events. The session owns it; GameData, GameUpdate
// and GameLauncher read and write it through their usual names.
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/data_save.h"
#include "platform/event.h"
#include "platform/object/component.h"
#include "platform/object/object.h"

namespace zedu {

struct CoreState {
    struct Record {
        DataSaveType type;
        std::unique_ptr<DataSave> data;
    };

    std::vector<Record> typeToData;  // registration order
    bool isInitialized = false;
    bool isPause = false;
    Event<void()> onApplicationQuit;
    Event<void(bool)> onApplicationPause;
    std::map<std::type_index, Ref<Component>> singletons;  // the one instance of each type

    CoreState() = default;
    CoreState(const CoreState&) = delete;
    CoreState& operator=(const CoreState&) = delete;
    // Records may look at the store while they go; let them see it closed.
    ~CoreState() {
        isInitialized = false;
        std::vector<Record> old = std::move(typeToData);
    }
};

// The current run's records-layer state; the session defines it (session/session.cpp).
CoreState& CurrentCore();

}  // namespace zedu
