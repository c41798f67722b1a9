// child_process.cpp: forked child processes for tests (see child_process.h).
#include "tests/support/core/child_process.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

/** Forks and runs body in the child. */
pid_t childStart(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}

/** Exit code or minus the signal. */
int childWait(pid_t pid)
{
    if (pid <= 0) return -1000;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1000;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1000;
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
