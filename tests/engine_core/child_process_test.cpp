// child_process_test.cpp: the tests' child processes: waiting with a time limit gives the
// child's exit code or signal when it ends in time, and kills and reaps one that does not.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "tests/support/core/child_process.h"

namespace {

TEST(ChildProcessTest, WaitingWithALimitGivesTheExitCodeOrTheSignal)
{
    EXPECT_EQ(childWaitFor(childStart([] { return 7; }), 60), 7);
    EXPECT_EQ(childWaitFor(childStart([] {
                               raise(SIGTERM);
                               return 0;
                           }),
                           60),
              -SIGTERM);
    EXPECT_EQ(childWaitFor(-1, 60), -1000);
}

TEST(ChildProcessTest, AChildStillRunningAtTheLimitIsKilledAndReaped)
{
    const pid_t pid = childStart([] {
        for (;;) pause();
        return 0;
    });
    ASSERT_GT(pid, 0);
    EXPECT_EQ(childWaitFor(pid, 1), CHILD_TIMED_OUT);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), -1);  // already reaped
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
