#include "platform/base/child_process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#define ZEDU_CHILD_PROCESSES 1
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace zedu {

ChildProcess::~ChildProcess() { Kill(); }

#if defined(ZEDU_CHILD_PROCESSES)

bool ChildProcess::Start(const std::vector<std::string>& argv, std::string& error) {
    Kill();
    output_.clear();
    exitCode_ = signal_ = 0;
    state_ = State::NotStarted;
    if (argv.empty() || argv[0].empty()) {
        error = "no program to run";
        return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("cannot start ") + argv[0] + ": " + std::strerror(errno);
        return false;
    }
    fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Nothing else of the game's (its store, its log, its sound device) is the child's.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    // The child starts with no signal blocked and the default for the ones the game handles.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, handled;
    sigemptyset(&none);
    sigemptyset(&handled);
    sigaddset(&handled, SIGINT);
    sigaddset(&handled, SIGTERM);
    sigaddset(&handled, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &handled);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0].c_str(), &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[1]);
    if (failed != 0) {
        close(fds[0]);
        error = std::string("cannot start ") + argv[0] + ": " + std::strerror(failed);
        return false;
    }
    pid_ = pid;
    out_ = fds[0];
    state_ = State::Running;
    return true;
}

void ChildProcess::Drain() {
    if (out_ < 0) return;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n > 0) {
            const std::size_t room = kMaxOutput - std::min(kMaxOutput, output_.size());
            output_.append(buf, std::min(room, static_cast<std::size_t>(n)));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) {  // every writer has gone
            close(out_);
            out_ = -1;
        }
        return;  // nothing more for now
    }
}

void ChildProcess::Reap(bool block) {
    if (pid_ < 0) return;
    int status = 0;
    pid_t got;
    do {
        got = waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0) return;
    pid_ = -1;
    if (got < 0) {  // reaped by someone else (children ignored): it has ended, how is unknown
        state_ = State::Exited;
        exitCode_ = -1;
    } else if (WIFSIGNALED(status)) {
        state_ = State::Signalled;
        signal_ = WTERMSIG(status);
    } else {
        state_ = State::Exited;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    Drain();
    // Whatever is left open by the child's own children is not waited for.
    if (out_ >= 0) close(out_);
    out_ = -1;
}

bool ChildProcess::Poll(double seconds) {
    if (state_ != State::Running) return state_ != State::NotStarted;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds > 0 ? seconds : 0);
    for (;;) {
        Drain();
        Reap(false);
        if (state_ != State::Running) return true;
        const auto left = std::chrono::duration<double, std::milli>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        // Woken by output or, once the output has closed, in short steps until the end.
        pollfd p{out_, POLLIN, 0};
        const int step = static_cast<int>(std::min(left, 10.0)) + 1;
        if (out_ >= 0) poll(&p, 1, step);
        else poll(nullptr, 0, step);
    }
}

void ChildProcess::Kill() {
    if (pid_ < 0) {
        if (out_ >= 0) close(out_);
        out_ = -1;
        return;
    }
    kill(pid_, SIGKILL);
    // A child stuck inside a driver may not go at once; the game does not wait for it long.
    for (int i = 0; i < 400 && pid_ >= 0; ++i) {
        Reap(false);
        if (pid_ >= 0) poll(nullptr, 0, 5);
    }
    if (pid_ >= 0) {
        pid_ = -1;
        state_ = State::Signalled;
        signal_ = SIGKILL;
    }
    if (out_ >= 0) close(out_);
    out_ = -1;
}

std::string ChildProcess::ThisProgram() {
    char buf[16];
    return readlink("/proc/self/exe", buf, sizeof buf) > 0 ? std::string("/proc/self/exe") : std::string();
}

#else  // no child processes here

bool ChildProcess::Start(const std::vector<std::string>&, std::string& error) {
    error = "no other programs can be run here";
    return false;
}
bool ChildProcess::Poll(double) { return state_ != State::NotStarted; }
void ChildProcess::Kill() { pid_ = out_ = -1; }
void ChildProcess::Drain() {}
void ChildProcess::Reap(bool) {}
std::string ChildProcess::ThisProgram() { return {}; }

#endif

}  // namespace zedu
