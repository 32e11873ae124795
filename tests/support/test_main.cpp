/*
 * Quiets the log and registers the game's types before running the tests.
 */
#include <gtest/gtest.h>

#include "app/game_types.h"
#include "platform/base/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zedu::Log::SetQuiet(true);
    zedu::RegisterGameTypes();
    return RUN_ALL_TESTS();
}
