// The stop signals themselves; how the game ends on them is in tests/app/stop_signals_test.cpp.
// Each case runs in a child process, since the handlers and the request stay for good.

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/system/exit_status.h"
#include "platform/system/stop_signals.h"
#include "support/thread_count.h"

TEST(StopSignalsDeathTest, EachStopSignalTurnsQuitPendingOnWithoutEndingTheProcess) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                headless::Use();
                InstallStopSignals();
                const bool before = QuitPending();
                std::raise(signal);
                std::fprintf(stderr, "before %d, after %d", before, QuitPending());
                std::_Exit(7);
            },
            ::testing::ExitedWithCode(7), std::string("before 0, after 1"))
            << "signal " << signal;
    }
}

TEST(StopSignalsDeathTest, ASecondSignalEndsTheProcessAtOnceWithStatusZero) {
    EXPECT_EXIT(
        {
            InstallStopSignals();
            std::raise(SIGTERM);
            if (!platform::StopRequested()) std::_Exit(9);
            std::raise(SIGINT);
            std::fputs("still running after the second signal", stderr);
            std::_Exit(8);
        },
        ::testing::ExitedWithCode(ExitStatus::NORMAL), std::string(""));
}

TEST(StopSignalsDeathTest, AGameStuckAfterTheSignalIsEndedWithStatusZeroOnceTheGraceIsOver) {
    // Stands for a call into a window system that no longer answers.
    EXPECT_EXIT(
        {
            InstallStopSignals();
            std::raise(SIGTERM);
            for (;;) pause();
        },
        ::testing::ExitedWithCode(ExitStatus::NORMAL), std::string(""));
}

TEST(StopSignalsTest, WatchingForTheSignalsStartsNoThread) {
    // A thread alive during start-up would make every later stdio and allocation call of the
    // process take locks, the window system's start-up included.
    const int before = ThreadsOfThisProcess();
    InstallStopSignals();
    EXPECT_EQ(ThreadsOfThisProcess(), before);
}
