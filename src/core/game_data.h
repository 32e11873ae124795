#pragma once
// The store of persisted records: one shared record per registered type, for the whole run.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/core_state.h"
#include "core/data_save.h"

namespace zedu {

class GameData {
public:
    // Loads every registered record, in registration order, or makes it with its defaults and
    // stores it at once. A later call while initialised keeps the records already handed out.
    static void Init();
    static bool IsInitialized();  // false with no run of the game

    // The one shared record of type T; nullptr before Init or when T is not a registered type.
    template <class T>
    static T* Load() {
        static_assert(std::derived_from<T, DataSave>);
        return static_cast<T*>(Find(typeid(T)));
    }

    // Writes the record of type T under its name; nothing before Init or for an unregistered T.
    template <class T>
    static void Save() {
        static_assert(std::derived_from<T, DataSave>);
        Save(typeid(T));
    }

    // Writes every record, in registration order, in one store transaction.
    static void SaveAllDataToLocalDevice();

private:
    static DataSave* Find(std::type_index type);
    static void Save(std::type_index type);
    static std::unique_ptr<DataSave> LoadOrCreate(const DataSaveType& type);
};

}  // namespace zedu
