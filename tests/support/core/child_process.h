// child_process.h: forked child processes for tests of what happens between processes:
// a writer killed at a random point, two writers of one file at once, a file-size limit.
//
// Usage:
//   const pid_t pid = childStart([] { return fileWriteAtomic("a", "x", 1) ? 0 : 1; });
//   EXPECT_EQ(childWait(pid), 0);      // exit code, or -signal when killed
//   EXPECT_EQ(childWaitFor(pid, 60), 0);  // the same, killed after 60 s (CHILD_TIMED_OUT)
//   childKill(pid);                    // SIGKILL and reap; returns the same
// The child leaves through _exit: no test teardown, leak check or atexit handler runs in it.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

/** Forks; the child runs body and leaves with its result as exit code. -1 when fork fails. */
pid_t childStart(const std::function<int()>& body);
/** Waits for a child: its exit code, or minus the signal that ended it. */
int childWait(pid_t pid);
/** childWaitFor's result when the child had not ended in time. */
constexpr int CHILD_TIMED_OUT = -2000;
/** Waits for a child at most that many seconds: childWait's result, or CHILD_TIMED_OUT when
 *  it had not ended by then (it is then killed and reaped). */
int childWaitFor(pid_t pid, int seconds);
/** Kills a child with SIGKILL and reaps it (childWait's result). */
int childKill(pid_t pid);
/** Names in a folder ending with suffix, sorted. */
std::vector<std::string> childFilesEndingWith(const std::string& folder, const std::string& suffix);
