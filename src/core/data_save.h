#pragma once
// Base of every persisted record, and the registry of record types.
//
// A record type derives from DataSave, lists its fields with Fields(), and is registered by
// its module's register function with RegisterRecord<T>("TypeName"), at start-up before the
// store is read. The registry is kept sorted by name so the order never depends on the order
// of registration.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/res/record_json.h"

namespace zedu {

class DataSave {
public:
    virtual ~DataSave() = 0;

protected:
    DataSave() = default;
    DataSave(const DataSave&) = default;
    DataSave& operator=(const DataSave&) = default;
};

inline DataSave::~DataSave() = default;

// One record type as the store sees it.
struct DataSaveType {
    std::string name;  // the key the record is stored under
    std::type_index type;
    std::unique_ptr<DataSave> (*make)();      // a new record with its defaults
    std::string (*write)(const DataSave&);    // the record as one-line JSON
    // Applies a JSON object to a record; `name` is for log lines. Returns the repairs made
    // (0 when the record says exactly what the document says).
    int (*read)(DataSave&, const Json& doc, std::string_view name);
};

class DataSaveRegistry {
public:
    // Every registered record type, sorted by name.
    static const std::vector<DataSaveType>& Types();
    static const DataSaveType* Find(std::type_index type);
    // Registering the same type again does nothing; another type under a taken name aborts.
    static void Add(DataSaveType type);

private:
    static std::vector<DataSaveType>& Mutable();
};

template <class T>
void RegisterRecord(const char* name) {
    static_assert(std::derived_from<T, DataSave>, "a record type derives from DataSave");
    static_assert(!std::is_abstract_v<T>, "only concrete record types are stored");
    static_assert(std::default_initializable<T>, "a record is made from its defaults");
    DataSaveRegistry::Add({
        name,
        std::type_index(typeid(T)),
        []() -> std::unique_ptr<DataSave> { return std::make_unique<T>(); },
        [](const DataSave& r) { return WriteRecordJson(static_cast<const T&>(r)); },
        [](DataSave& r, const Json& doc, std::string_view n) { return ReadRecordJson(static_cast<T&>(r), doc, n); },
    });
}

}  // namespace zedu
