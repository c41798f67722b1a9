// child_process.cpp: forked child processes for tests (see child_process.h).
#include "tests/support/core/child_process.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

/** Forks and runs body in the child. */
pid_t childStart(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}

/** The exit code or minus the signal of a status from waitpid. */
static int childResult(int status)
{
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1000;
}

/** Exit code or minus the signal. */
int childWait(pid_t pid)
{
    if (pid <= 0) return -1000;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1000;
    return childResult(status);
}

/** Polls until the child ends or the time is up, then kills it. */
int childWaitFor(pid_t pid, int seconds)
{
    if (pid <= 0) return -1000;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return childResult(status);
        if (done < 0 && errno != EINTR) return -1000;
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    childKill(pid);
    return CHILD_TIMED_OUT;
}

/** SIGKILL, then reap. */
int childKill(pid_t pid)
{
    if (pid > 0) kill(pid, SIGKILL);
    return childWait(pid);
}

/** Names in a folder with the ending, sorted. */
std::vector<std::string> childFilesEndingWith(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> out;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return out;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(name);
    }
    closedir(dir);
    std::sort(out.begin(), out.end());
    return out;
}
