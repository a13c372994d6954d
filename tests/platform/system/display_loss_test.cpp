// Losing the display must end the game at once with its own status and line, without running
// the exit handlers that would tear down a window over the dead connection.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/system/display_loss.h"
#include "platform/system/exit_status.h"

namespace {

struct LoudOnDestruction {
    ~LoudOnDestruction() { std::fputs("a destructor ran\n", stderr); }
};

void EndWithExitWorkPending() {
    std::atexit([] { std::fputs("an exit handler ran\n", stderr); });
    static LoudOnDestruction teardown;
    (void)teardown;
    platform::EndOnLostDisplay();
}

}  // namespace

TEST(DisplayLossDeathTest, EndsWithItsStatusAndOneLineAndRunsNoExitHandler) {
    EXPECT_EXIT(EndWithExitWorkPending(), ::testing::ExitedWithCode(ExitStatus::LOST_DISPLAY),
                std::string("Quendravox: lost the connection to the display\n"));
}
