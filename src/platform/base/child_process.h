#pragma once
// A short-lived program run beside the game: no input, its output (standard output and error
// together) read as it comes, never waited on without a limit. Where a system has no such
// processes (a page), Start says so and nothing runs.
#include <string>
#include <vector>

namespace zedu {

class ChildProcess {
public:
    enum class State { NotStarted, Running, Exited, Signalled };

    ChildProcess() = default;
    ~ChildProcess();  // a child still running is killed
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs `argv` (argv[0] the program's path, not looked up in PATH). False, with the reason
    // in `error`, when it cannot be started.
    bool Start(const std::vector<std::string>& argv, std::string& error);
    // Reads what the child wrote so far and whether it has ended; true once it has. Waits at
    // most `seconds` for the end (0: not at all).
    bool Poll(double seconds = 0);
    // Ends the child now and waits for it to go (its state is then Signalled).
    void Kill();

    State state() const { return state_; }
    int exitCode() const { return exitCode_; }  // once Exited
    int signal() const { return signal_; }      // once Signalled
    // What it wrote, its first kMaxOutput bytes (the rest is read and dropped).
    const std::string& output() const { return output_; }
    static constexpr std::size_t kMaxOutput = 16 * 1024;

    // This program's own path, for running it again with other options; empty where there is
    // no way of knowing it.
    static std::string ThisProgram();

private:
    void Drain();
    void Reap(bool block);

    State state_ = State::NotStarted;
    int pid_ = -1;
    int out_ = -1;  // read end of the child's output
    int exitCode_ = 0, signal_ = 0;
    std::string output_;
};

}  // namespace zedu
