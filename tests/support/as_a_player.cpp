/*
 * Runs a check that must see files as a non-root player: as root, it runs in a child process
 * switched to group and user 65534; otherwise it runs in place.
 */
#include "support/as_a_player.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

void expectAsAPlayer(const std::function<std::string()>& check) {
    if (::geteuid() != 0) {
        EXPECT_EQ(check(), "");
        return;
    }
    // The group is changed before the user, because once the process is no longer root it may not
    // change its group; a failed switch exits with 3 and fails the test.
    EXPECT_EXIT(
        {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(3);
            const std::string faults = check();
            std::fputs(faults.c_str(), stderr);
            std::_Exit(faults.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
