/*
 * Registers the DataGame record type under its storage name.
 */
#include "core/core_types.h"

#include "core/data_game.h"
#include "core/data_save.h"

namespace zedu {

void RegisterCoreTypes() {
    RegisterRecord<DataGame>("DataGame");
}

}  // namespace zedu
