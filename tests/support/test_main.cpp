#include <gtest/gtest.h>

#include "platform/base/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zedu::Log::SetQuiet(true);
    return RUN_ALL_TESTS();
}
