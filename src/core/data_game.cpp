#include "core/data_game.h"

namespace zedu {

ZEDU_DATA_SAVE(DataGame);

}  // namespace zedu
