/*
 * Drives a remote configuration client through fetch, activation and lookup, with documents served
 * from temporary files and loopback sockets. A fetch runs in the background and its continuation
 * arrives in an engine frame, so the helpers start the fetch, wait for the transfer and then step
 * the engine once. Fetched values do not answer lookups until an activation has had its own frame.
 * Most tests keep the service as a local, so its settings must be filled in before it is
 * constructed. The closing tests need no engine and check how text is read as a number and how
 * settings turn into URLs.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "ads/loopback_http_server.h"
#include "platform/base/log.h"
#include "platform/services/url_remote_config_service.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

class UrlRemoteConfigTest : public ::testing::Test {
protected:
    // Opening the stream truncates, so a second call with the same name replaces the document that
    // an existing service already points at. The stream is a temporary and closes at the end of
    // its statement, which puts the text on disk before the path is returned.
    std::string WriteDoc(const std::string& text, const std::string& name = "remote.json") {
        std::string path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Fetches and runs the frame that delivers the continuation; returns how the task ended.
    ServiceTask Fetch(UrlRemoteConfigService& s) {
        // Stays empty until the continuation runs, which tells "never called" apart from any real
        // outcome.
        std::optional<ServiceTask> result;
        s.FetchAsync(0, [&](const ServiceTask& t) { result = t; });
        // Without this wait the single frame below could pass while the transfer is still running,
        // and the continuation would be missed.
        s.WaitForTransfer();
        engine.Step();
        EXPECT_TRUE(result.has_value());
        return result.value_or(ServiceTask{ServiceTask::Status::Canceled, "no continuation"});
    }
    void Activate(UrlRemoteConfigService& s) {
        bool done = false;
        s.ActivateAsync([&](const ServiceTask&) { done = true; });
        engine.Step();
        EXPECT_TRUE(done);
    }

    test::TestEngine engine;
    test::TempDir dir;
};

TEST_F(UrlRemoteConfigTest, FileFetchNeedsActivationAndFallsBackToDefaults) {
    RemoteConfigSettings settings;
    settings.url = WriteDoc(R"({"remote_ad_spacing":45.9,"remote_ad_ignore":"3, 7 ,x,,9"})");
    UrlRemoteConfigService s(settings);
    // With position 0, rfind can match only at the very start, so this is a prefix test: the plain
    // path given as the setting has become a file URL.
    EXPECT_EQ(s.url().rfind("file:///", 0), 0u);
    s.SetDefaultsAsync({{"remote_ad_spacing", ConfigValue::Number(30)}});

    ServiceTask t = Fetch(s);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(s.Info().lastFetchStatus, LastFetchStatus::Success);
    // Fetched but not active: the default still answers.
    EXPECT_EQ(s.GetValue("remote_ad_spacing").DoubleValue(), 30);

    Activate(s);
    EXPECT_DOUBLE_EQ(s.GetValue("remote_ad_spacing").DoubleValue(), 45.9);
    EXPECT_EQ(s.GetValue("remote_ad_spacing").source(), ConfigValueSource::Remote);
    // The text comes back exactly as fetched, blanks, stray "x" and empty entry included;
    // splitting it into a list is left to whoever reads the value.
    EXPECT_EQ(s.GetValue("remote_ad_ignore").StringValue(), "3, 7 ,x,,9");
    // Neither fetched nor defaulted: the empty text, and 0 as a number.
    EXPECT_EQ(s.GetValue("nothing").StringValue(), "");
    EXPECT_EQ(s.GetValue("nothing").DoubleValue(), 0);
    EXPECT_EQ(s.GetValue("nothing").source(), ConfigValueSource::Static);
}

TEST_F(UrlRemoteConfigTest, BrokenDocumentsAreFailedFetchesThatKeepTheValues) {
    RemoteConfigSettings settings;
    // With no minimum interval, the repeated fetches below fail because of their documents. A
    // throttled fetch would fail too, but with another reason than Error.
    settings.minimumFetchIntervalSeconds = 0;
    settings.maxDocumentBytes = 4096;
    settings.url = WriteDoc(R"({"k":"good"})");
    UrlRemoteConfigService s(settings);
    ASSERT_TRUE(Fetch(s).IsCompleted());
    Activate(s);

    // Each text fails for its own reason. The padded one is 5002 bytes against a limit of 4096 and
    // would otherwise be a valid empty object. The nested ones have 200 and 87 characters, far
    // below the limit, so size is not what stops them.
    const std::string cases[] = {
        "not json at all",
        "[1, 2, 3]",
        "\"just text\"",
        "",
        std::string(5000, ' ') + "{}",                          // over the size limit
        std::string(100, '[') + std::string(100, ']'),          // hostile nesting
        "{\"k\": " + std::string(40, '[') + std::string(40, ']') + "}",
    };
    for (const std::string& doc : cases) {
        // Written under the default name, so the service fetches the new text from its unchanged
        // URL.
        WriteDoc(doc);
        ServiceTask t = Fetch(s);
        EXPECT_TRUE(t.IsFaulted()) << doc.substr(0, 40);
        EXPECT_EQ(s.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(s.Info().lastFetchFailureReason, FetchFailureReason::Error);
        // Activating after a failed fetch must change nothing: "good" from the first document has
        // to survive both the failure and this call.
        Activate(s);
        EXPECT_EQ(s.GetValue("k").StringValue(), "good");
    }
}

TEST_F(UrlRemoteConfigTest, MissingFileAndForeignSchemesFail) {
    for (std::string url : {std::string("file:///no/such/dir/remote.json"), std::string("ftp://127.0.0.1/x.json"),
                            std::string("gopher://127.0.0.1/")}) {
        RemoteConfigSettings settings;
        settings.url = url;
        UrlRemoteConfigService s(settings);
        EXPECT_TRUE(Fetch(s).IsFaulted()) << url;
        EXPECT_EQ(s.Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_FALSE(s.Info().lastError.empty());
    }
}

TEST_F(UrlRemoteConfigTest, SecondFetchWithinTheIntervalIsThrottled) {
    WallTime now = WallClock::MakeLocal(2026, 5, 1, 12, 0, 0);
    WallClock::SetSource([&] { return now; });
    RemoteConfigSettings settings;
    settings.url = WriteDoc(R"({"a":1})");
    settings.minimumFetchIntervalSeconds = 60;
    UrlRemoteConfigService s(settings);
    ASSERT_TRUE(Fetch(s).IsCompleted());

    // Ten seconds into a window of 60, so this fetch is refused.
    now += std::chrono::seconds(10);
    EXPECT_TRUE(Fetch(s).IsFaulted());
    ConfigInfo info = s.Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    // The window is counted from the successful fetch: 12:00:00 plus 60 seconds. The refused
    // attempt at 12:00:10 neither extends it nor moves fetchTime.
    EXPECT_EQ(WallClock::Format(info.throttledEndTime), "2026-05-01 12:01:00");
    EXPECT_EQ(WallClock::Format(info.fetchTime), "2026-05-01 12:00:00");

    // 10 + 50 is exactly 60 seconds after the first fetch, so the end of the window itself is
    // already allowed.
    now += std::chrono::seconds(50);
    EXPECT_TRUE(Fetch(s).IsCompleted());
    WallClock::SetSource(nullptr);
}

TEST_F(UrlRemoteConfigTest, FetchesOverHttpFromALoopbackServer) {
    test::LoopbackHttpServer server(200, R"({"remote_ad_spacing":"12","remote_ad_ignore":"1,5,12"})");
    ASSERT_TRUE(server.ok());
    RemoteConfigSettings settings;
    settings.url = server.url();
    UrlRemoteConfigService s(settings);
    ASSERT_TRUE(Fetch(s).IsCompleted()) << s.Info().lastError;
    Activate(s);
    // The document holds the text "12", not a number; DoubleValue converts it when asked.
    EXPECT_EQ(s.GetValue("remote_ad_spacing").DoubleValue(), 12);
    EXPECT_EQ(s.GetValue("remote_ad_ignore").StringValue(), "1,5,12");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0], "GET /remote_config.json HTTP/1.1");
}

TEST_F(UrlRemoteConfigTest, HttpErrorStatusIsAFailedFetch) {
    // The body is a valid document, so the status alone must be what fails the fetch.
    test::LoopbackHttpServer server(404, R"({"remote_ad_spacing":1})");
    ASSERT_TRUE(server.ok());
    RemoteConfigSettings settings;
    settings.url = server.url();
    UrlRemoteConfigService s(settings);
    EXPECT_TRUE(Fetch(s).IsFaulted());
    EXPECT_EQ(s.Info().lastError, "HTTP status 404");
}

TEST_F(UrlRemoteConfigTest, ContinuationOfADestroyedServiceNeverRuns) {
    RemoteConfigSettings settings;
    settings.url = WriteDoc(R"({"a":1})");
    bool called = false;
    {
        UrlRemoteConfigService s(settings);
        s.FetchAsync(0, [&](const ServiceTask&) { called = true; });
        // The transfer is over but no frame has run, so the continuation is still waiting to be
        // delivered when the service is destroyed.
        s.WaitForTransfer();
    }
    engine.Steps(2);
    EXPECT_FALSE(called);
}

// A server that takes connections (the kernel completes them) and never says a word.
class SilentServer {
public:
    // The zeroed address leaves the port at 0, which asks the kernel for a free one; getsockname
    // then reads back which one it gave. The calls are chained, so port_ stays 0 if any of them
    // fails, and ok() reports just that.
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 && ::listen(fd_, 4) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    bool ok() const { return port_ != 0; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/remote_config.json"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(UrlRemoteConfigTest, AFileSourceThatIsNotARegularFileIsRefusedWithoutWaiting) {
    // A FIFO without a writer would block whoever opens it for reading; a folder is no document.
    const std::string fifo = dir / "remote.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, dir.str()}) {
        RemoteConfigSettings settings;
        settings.url = path;
        UrlRemoteConfigService s(settings);
        // Emptied for each path, so that the count below covers this service alone.
        Log::Clear();
        ServiceTask t = Fetch(s);
        EXPECT_TRUE(t.IsFaulted()) << path;
        EXPECT_NE(s.Info().lastError.find("not a regular file"), std::string::npos) << s.Info().lastError;
        // The comparison adds 1 for each matching line. A refused source must be logged exactly
        // once, neither silently dropped nor repeated.
        int lines = 0;
        for (const auto& l : Log::Lines()) lines += l.find("remote config") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(UrlRemoteConfigTest, HeadlessFramesDoNotWaitOutAServerThatNeverAnswers) {
    SilentServer server;
    ASSERT_TRUE(server.ok());
    RemoteConfigSettings settings;
    settings.url = server.url();
    settings.transferTimeoutSeconds = 2;
    settings.headlessWaitSeconds = 0.1;
    // Declared outside the block because it is checked again after the service is gone.
    bool called = false;
    {
        UrlRemoteConfigService s(settings);
        s.FetchAsync(0, [&](const ServiceTask&) { called = true; });
        // Half a simulated second: the frames wait at most their own length for the transfer,
        // so it is still running (it would have timed out had the first frame waited for it).
        engine.RunFor(0.5f);
        EXPECT_FALSE(called);
        EXPECT_EQ(s.Info().lastFetchStatus, LastFetchStatus::Pending);
    }  // quitting cancels the transfer in flight
    engine.Steps(2);
    EXPECT_FALSE(called);
}

TEST(ConfigValueTest, ReadsNumbersStrictly) {
    struct Case { ConfigValue value; double expected; };
    // Marks the texts that must not read as a number.
    const double nan = std::nan("");
    const Case cases[] = {
        {ConfigValue::Number(45.9), 45.9},
        {ConfigValue::Text("12.7"), 12.7},
        {ConfigValue::Text("  -3 "), -3},
        {ConfigValue::Text("1e3"), 1000},
        {ConfigValue::Text("abc"), nan},
        {ConfigValue::Text("12abc"), nan},
        {ConfigValue::Text("0x10"), nan},
        {ConfigValue::Text("inf"), nan},
        {ConfigValue::Text("nan"), nan},
        {ConfigValue::Text(""), nan},
        {ConfigValue(), 0},
    };
    // The whole text must be a decimal number, apart from blanks around it: "12abc" gives NaN, not
    // 12, and the hexadecimal, "inf" and "nan" spellings that strtod takes are refused. An empty
    // text is NaN, while a value that was never set is 0.
    for (const Case& c : cases) {
        double v = c.value.DoubleValue();
        // NaN compares unequal even to itself, so it needs its own test.
        if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(v)) << c.value.StringValue();
        else EXPECT_DOUBLE_EQ(v, c.expected) << c.value.StringValue();
    }
    // Numbers turn into short text, without padding zeros or the digits of the nearest binary
    // fraction.
    EXPECT_EQ(ConfigValue::Number(30).StringValue(), "30");
    EXPECT_EQ(ConfigValue::Number(45.9).StringValue(), "45.9");
}

TEST(UrlRemoteConfigUrls, SettingsBecomeUrls) {
    EXPECT_EQ(UrlRemoteConfigService::UrlFromSetting("https://example.org/c.json"), "https://example.org/c.json");
    // The slashes stay, while the space and the "#" are escaped; a bare "#" would start a fragment
    // and cut the path short.
    EXPECT_EQ(UrlRemoteConfigService::FileUrl("/tmp/a b/c#d.json"), "file:///tmp/a%20b/c%23d.json");
    RemoteConfigSettings none;
    UrlRemoteConfigService s(none);
    // With no URL set, the service falls back to a document in the content folder.
    EXPECT_NE(s.url().find("/content/remote_config.json"), std::string::npos);
}

}  // namespace
}  // namespace zedu
