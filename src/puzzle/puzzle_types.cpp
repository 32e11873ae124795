/*
 * Registers the sliding tile's component under the name that content uses.
 */
#include "puzzle/puzzle_types.h"

#include "platform/res/component_registry.h"
#include "puzzle/puzzle_block.h"

namespace zedu {

void RegisterPuzzleTypes() {
    RegisterComponent<PuzzleBlock>("PuzzleBlock");
}

}  // namespace zedu
