#include "core/data_save.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zedu {

std::vector<DataSaveType>& DataSaveRegistry::Mutable() {
    // Built on first use, so registering never depends on the order statics are made in.
    static std::vector<DataSaveType> types;
    return types;
}

const std::vector<DataSaveType>& DataSaveRegistry::Types() { return Mutable(); }

const DataSaveType* DataSaveRegistry::Find(std::type_index type) {
    for (const DataSaveType& t : Mutable())
        if (t.type == type) return &t;
    return nullptr;
}

void DataSaveRegistry::Add(DataSaveType type) {
    auto& types = Mutable();
    for (const DataSaveType& t : types) {
        if (t.type == type.type) return;
        if (t.name == type.name) {
            // Two record types would share one stored entry; the log is not up yet this early.
            std::fprintf(stderr, "record type name '%s' is registered twice\n", type.name.c_str());
            std::abort();
        }
    }
    auto at = std::upper_bound(types.begin(), types.end(), type.name,
                               [](const std::string& name, const DataSaveType& t) { return name < t.name; });
    types.insert(at, std::move(type));
}

}  // namespace zedu
