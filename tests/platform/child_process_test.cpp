// Programs run beside the game: their output, their end, and the ones that never end.
#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#include <string>

#include "platform/base/child_process.h"

namespace zedu {
namespace {

TEST(ChildProcess, ReadsWhatTheChildWritesAndHowItEnded) {
    ChildProcess p;
    std::string error;
    // Its input is empty, so a program that reads it does not wait.
    ASSERT_TRUE(p.Start({"/bin/sh", "-c", "cat; echo out; echo err >&2; exit 3"}, error)) << error;
    ASSERT_TRUE(p.Poll(30));
    EXPECT_EQ(p.state(), ChildProcess::State::Exited);
    EXPECT_EQ(p.exitCode(), 3);
    EXPECT_EQ(p.output(), "out\nerr\n");

    ASSERT_TRUE(p.Start({"/bin/sh", "-c", "kill -SEGV $$"}, error)) << error;
    ASSERT_TRUE(p.Poll(30));
    EXPECT_EQ(p.state(), ChildProcess::State::Signalled);
    EXPECT_EQ(p.signal(), SIGSEGV);
    EXPECT_EQ(p.output(), "") << "nothing is left of the last child's output";
}

TEST(ChildProcess, TheChildHasNoneOfTheGamesOpenFiles) {
    const int fd = open("/dev/null", O_WRONLY);  // as a log or a sound device would be: inherited by default
    ASSERT_GE(fd, 3);
    ChildProcess p;
    std::string error;
    const std::string n = std::to_string(fd);
    ASSERT_TRUE(p.Start({"/bin/sh", "-c", "[ -e /proc/$$/fd/" + n + " ] && echo open || echo closed"}, error)) << error;
    ASSERT_TRUE(p.Poll(30));
    EXPECT_EQ(p.output(), "closed\n");
    close(fd);
}

TEST(ChildProcess, AProgramThatIsNotThereIsNotStarted) {
    ChildProcess p;
    std::string error;
    EXPECT_FALSE(p.Start({"/nonexistent/zedu"}, error));
    EXPECT_EQ(error, "cannot start /nonexistent/zedu: No such file or directory");
    EXPECT_EQ(p.state(), ChildProcess::State::NotStarted);
    EXPECT_FALSE(p.Poll());
    EXPECT_FALSE(p.Start({}, error));
}

TEST(ChildProcess, AChildThatNeverEndsIsNotWaitedForAndIsKilled) {
    ChildProcess p;
    std::string error;
    ASSERT_TRUE(p.Start({"/bin/sh", "-c", "echo started; exec sleep 600"}, error)) << error;
    EXPECT_FALSE(p.Poll(0.05));
    EXPECT_EQ(p.state(), ChildProcess::State::Running);
    p.Kill();
    EXPECT_EQ(p.state(), ChildProcess::State::Signalled);
    EXPECT_EQ(p.signal(), SIGKILL);
    EXPECT_EQ(p.output(), "started\n");
}

TEST(ChildProcess, OutputBeyondTheLimitIsReadAndDropped) {
    ChildProcess p;
    std::string error;
    // More than a pipe holds: the child must not be left blocked on a full pipe.
    ASSERT_TRUE(p.Start({"/bin/sh", "-c", "head -c 300000 /dev/zero | tr '\\000' x"}, error)) << error;
    ASSERT_TRUE(p.Poll(30));
    EXPECT_EQ(p.state(), ChildProcess::State::Exited);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.output(), std::string(ChildProcess::kMaxOutput, 'x'));
}

}  // namespace
}  // namespace zedu
