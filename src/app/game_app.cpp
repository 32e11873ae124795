/*
 * Turns the command line into one run of the program and its exit code. RunApp first serves the
 * words that start no game, then checks the options, chooses the content and data folders, and
 * installs the image codec and preference store, all before an Engine exists. One of three
 * branches then runs the game: in a window, under the bot, or headless by script or time. At the
 * end buffered preferences are committed or dropped, and the globals that point at locals of
 * RunApp are reset before those locals go away.
 */
#include "app/game_app.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/campaign_bot.h"
#include "app/game_types.h"
#include "app/level_check_command.h"
#include "app/prefs_command.h"
#include "app/sheet_command.h"
#include "app/scene_parts.h"
#include "platform/base/application.h"
#include "platform/base/child_process.h"
#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/base/message_text.h"
#include "platform/base/random.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/script.h"
#include "platform/res/resources.h"
#include "platform/audio/audio_backend.h"
#include "platform/services/services.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/sdl/sdl_paths.h"
#include "platform/sdl/present_choice.h"
#include "platform/store/buffered_pref_store.h"
#include "platform/store/pref_store.h"
#include "platform/store/sqlite_pref_store.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

// Gives back 2, so that a refused option or a failed script can end its caller with a plain return
// of this call.
int Fail(const std::string& message) {
    // The message may carry outside text (an option's value, a line of a script).
    std::fprintf(stderr, "zedu: %s\n", Printable(message).c_str());
    return 2;
}

// The requested folder wins, then the user's own data folder, then zedu-data relative to the
// working directory. A requested folder is returned as it is, without being created here.
std::string ResolveDataDir(const std::string& requested, bool create = true) {
    if (!requested.empty()) return requested;
    std::string dir = UserDataDir(create);
    return dir.empty() ? std::string("zedu-data") : dir;
}

// The headless demo a player gets where there is no display: the start-up with screenshots.
std::vector<ScriptAction> DemoScript(const std::string& dataDir) {
    auto shot = [&](const std::string& name) {
        return (std::filesystem::path(dataDir) / name).string();
    };
    // The waits add up: the pictures fall at about 1 and 3 simulated seconds, within the 4 that
    // RunApp gives this demo.
    std::string text = "wait 1.0\nscreenshot " + shot("demo-loading.png") + "\nwait 2.0\nscreenshot " +
                       shot("demo-after-loading.png") + "\n";
    return ParseScript(text, "demo").actions;
}

// `--autoplay [N]`: no value plays to the end of the campaign.
bool ParseAutoplay(const std::vector<std::string>& given, int& levels, std::string& error) {
    // A missing value may show as an empty list or as an empty first entry; both become -1, which
    // the bot reads as no target.
    if (given.empty() || given.front().empty()) {
        levels = -1;
        return true;
    }
    const std::string& t = given.front();
    int n = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The parse must use up the whole text: "12x" yields 12 but stops at the x and is refused, as
    // are -3 and 10001. Zero is accepted.
    if (ec != std::errc() || end != t.data() + t.size() || n < 0 || n > 10000) {
        error = "--autoplay: expected a number of levels from 0 to 10000, got \"" + t.substr(0, 40) + "\"";
        return false;
    }
    levels = n;
    return true;
}

// The bot's run: one line per level as it goes, then what it played and how fast.
int RunAutoplay(Engine& engine, const AppOptions& opts, const std::string& dataDir, std::uint32_t seed) {
    BotOptions bo;
    bo.levels = opts.demo ? 2 : opts.autoplayLevels;
    bo.mistakes = opts.mistakes;
    bo.seed = seed;
    bo.dt = opts.dt;
    if (opts.demo) {
        bo.screenshotDir = dataDir;
        bo.makeRenderer = [] { return CreateOffscreenRenderer(540, 960); };
    }
    // With the frame report the bot's run is drawn every frame, as on a player's screen, so
    // the report's drawing share and resident memory are those of a real game.
    std::unique_ptr<IRenderer> drawn;
    // The demo is left out because its bot attaches a renderer just for the pictures.
    if (opts.perf && !opts.demo) {
        drawn = CreateOffscreenRenderer(540, 960);
        engine.SetRenderer(drawn.get());
    }
    const auto began = std::chrono::steady_clock::now();
    // The bot is a temporary, so it is destroyed at the end of this statement and has withdrawn
    // its own renderer before the next line.
    BotResult r = CampaignBot(engine, std::move(bo)).Run();
    // The engine belongs to the caller and outlives drawn, so the pointer has to be taken back
    // before this function returns.
    if (drawn) engine.SetRenderer(nullptr);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // The speed is simulated time over wall time: 600 simulated seconds in 2 s print as 300. A
    // wall time of zero prints 0 instead of dividing by it.
    std::printf("zedu: autoplay: %d level%s won, %d game over%s, %d revive%s, %.1f simulated seconds in %.2f s "
                "(%.0f\xC3\x97 real time); data folder %s\n",
                r.levelsWon, r.levelsWon == 1 ? "" : "s", r.gameOvers, r.gameOvers == 1 ? "" : "s", r.revives,
                r.revives == 1 ? "" : "s", r.simulated, wall, wall > 0 ? r.simulated / wall : 0.0, dataDir.c_str());
    for (const auto& s : r.screenshots) std::printf("zedu: screenshot %s\n", s.c_str());
    if (!r.screenshots.empty()) std::printf("zedu: the demo's pictures are in %s\n", dataDir.c_str());
    std::fflush(stdout);
    // The totals above are printed for a failed run too. The bot's code is returned unchanged, so
    // 1 and 3 stay distinct from the 2 of Fail.
    if (r.exitCode != 0) std::fprintf(stderr, "zedu: autoplay: %s\n", r.error.c_str());
    return r.exitCode;
}

void PrintSummary(const HeadlessResult& r, const std::string& dataDir) {
    std::printf("zedu: ran %llu frames (%.2f simulated seconds), data folder %s\n",
                static_cast<unsigned long long>(r.frames), r.simulated, dataDir.c_str());
    std::printf("zedu: open panels at the end: %d\n", UIManager::Count());
    for (const auto& s : r.screenshots) std::printf("zedu: screenshot %s\n", s.c_str());
}

}  // namespace

// `zedu prefs ...`: the words after "prefs", with --data-dir DIR taken out wherever it stands.
int RunPrefs(int argc, char** argv) {
    std::vector<std::string> words;
    std::string dataDir;
    // Starts behind the program name and the word "prefs". If --data-dir is given twice, the later
    // one wins.
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (a == "--data-dir" || a.rfind("--data-dir=", 0) == 0) {
            if (a == "--data-dir") {
                if (i + 1 >= argc) return Fail("--data-dir needs a folder");
                dataDir = argv[++i];
            } else {
                // "--data-dir=" is 11 characters long; the rest is the folder.
                dataDir = a.substr(11);
            }
            if (dataDir.empty()) return Fail("--data-dir needs a folder, not an empty name");
        } else {
            words.push_back(std::move(a));
        }
    }
    // Only `set` makes a store (and its folder); reading one that is not there makes nothing.
    const bool writes = !words.empty() && words[0] == "set";
    return RunPrefsCommand(words, ResolveDataDir(dataDir, writes), std::cout, std::cerr);
}

// `--perf`: the frame-time report in the log (echoed on standard error).
static void ReportPerf(Engine& engine) {
    engine.ReportFrames([](const std::string& line) { Log::Info(line); });
}

int RunApp(int argc, char** argv) {
    // Run by the window's first start, to ask what draws the renderer's textures.
    if (argc == 2 && std::string(argv[1]) == kRendererCheckOption) RunRendererCheck();
    // Stands ahead of the subcommands, so they run with the game's types registered as well.
    RegisterGameTypes();
    // A subcommand is recognised only as the first word; behind an option it goes to the option
    // parser like any other argument.
    if (argc >= 2 && std::string(argv[1]) == "prefs") return RunPrefs(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "levelcheck")
        return RunLevelCheckCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    if (argc >= 2 && std::string(argv[1]) == "sheet")
        return RunSheetCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    AppOptions opts;
    CLI::App app{"Zedu Tales: a story game about Zedu and Duzozi.", "zedu"};
    // The + 7 drops the first seven characters of the usage text, so a change to how that text
    // begins must keep this number in step.
    app.footer(std::string("\nThe preference store without starting the game:\n  ") + (kPrefsUsage + 7) +
               "\n  (`set KEY -` reads the value from standard input; list shows control bytes as escapes)");
    app.add_flag("--headless", opts.headless, "Run without a window (fixed time step)");
    // NaN passes a range check (every comparison with it is false), so numbers are checked finite first.
    const CLI::Validator finite(
        [](std::string& text) {
            // CLI11 takes an empty result as success and any other text as the error message.
            // "0.5s" is refused because the parse stops at the s, and "nan" because it is not
            // finite.
            double v = 0;
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            return ec == std::errc() && p == text.data() + text.size() && std::isfinite(v)
                       ? std::string()
                       : "not a finite number: " + text.substr(0, 40);
        },
        "");
    const CLI::Validator notEmpty(
        [](std::string& text) { return text.empty() ? std::string("an empty name is not a folder") : std::string(); },
        "DIR");
    app.add_option("--data-dir", opts.dataDir, "Folder for the preference store, logs and screenshots")->check(notEmpty);
    app.add_option("--content-dir", opts.contentDir, "Content folder to run on (default: the built-in one)")->check(notEmpty);
    app.add_option("--dt", opts.dt, "Headless frame time in seconds (default 1/60)")
        ->check(finite)
        ->check(CLI::Range(0.0001, 1.0));
    app.add_option("--seconds", opts.seconds, "Headless: simulated seconds to run, then quit")
        ->check(finite)
        ->check(CLI::Range(0.0, 86400.0));
    app.add_option("--script", opts.script, "Headless: scenario file, one action a line")->check(CLI::ExistingFile);
    std::uint32_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the shared random generator");
    app.add_flag("--dump-prefs", opts.dumpPrefs, "Print every preference entry at exit");
    app.add_flag("--perf", opts.perf,
                 "Once a second, print and log the frame time, its shares in update, drawing and present, and resident memory "
                 "(with --autoplay every frame is then drawn, as in the window)");
    std::string adsSetting, remoteConfigUrl, analyticsLog;
    app.add_option("--ads", adsSetting,
                   "Local ad network: KEY=VALUE,... (fill, latency, show_failure, close_early, "
                   "interstitial_seconds, rewarded_seconds, rewarded_retry, seed, revenue, app_key_android, app_key_ios)");
    app.add_option("--remote-config", remoteConfigUrl,
                   "Remote configuration document: file://, http:// or https:// URL, or a file path");
    std::vector<std::string> autoplayGiven;
    auto* autoplayOpt = app.add_option("--autoplay", autoplayGiven,
                                       "Headless: a bot plays N levels from the stored progress (default: to the end)")
                            ->expected(0, 1);
    app.add_option("--mistakes", opts.mistakes, "With --autoplay: chance of a wrong pick at each choice (0..1)")
        ->check(finite)
        ->check(CLI::Range(0.0, 1.0))
        ->needs(autoplayOpt);
    // CLI11 looks these options up by name, so both must have been added before this line.
    autoplayOpt->excludes("--script")->excludes("--seconds");
    app.add_option("--analytics-log", analyticsLog, "File the analytics events are appended to (default: "
                                                    "analytics.jsonl in the data folder)");
    // CallForHelp derives from ParseError and has to be caught first, or --help would end as an
    // error with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return Fail(e.what());
    }
    // Tests whether the option was given, not its value, so --seed 0 is a real seed.
    if (*seedOpt) opts.seed = seed;
    if (*autoplayOpt) {
        std::string error;
        if (!ParseAutoplay(autoplayGiven, opts.autoplayLevels, error)) return Fail(error);
        // The bot implies headless, so the display is not asked for further down.
        opts.autoplay = true;
        opts.headless = true;
    }
    if (!opts.contentDir.empty()) {
        // With an error code the test does not throw; a path that cannot be examined simply counts
        // as no folder.
        std::error_code ec;
        if (!std::filesystem::is_directory(opts.contentDir, ec))
            return Fail("--content-dir: " + opts.contentDir + " is not a folder");
    }

    // The outside services are made from these settings when the scene first asks for them.
    ServiceSettings& services = Services::settings();
    std::string adsError;
    if (!ParseAdSettings(adsSetting, services.ads, adsError)) return Fail(adsError);
    services.remoteConfig.url = remoteConfigUrl;
    services.analytics.logFile = analyticsLog;

    ScriptParseResult script;
    // Read before the data folder is resolved or a store is opened, so a faulty script ends the
    // run with neither touched. A script implies headless as well.
    if (!opts.script.empty()) {
        script = LoadScript(opts.script);
        if (!script.ok()) return Fail(script.error);
        opts.headless = true;
    }

    // Pictures and documents of one folder must not be served for another: the caches go
    // with the folder, and the run leaves the built-in folder in place when it ends.
    struct ContentFolder {
        // Initialised before the constructor body changes the path, so the destructor knows what
        // to put back. Each Engine below lives in an inner block and is gone by then.
        std::string previous = Application::contentPath();
        explicit ContentFolder(const std::string& dir) {
            if (dir.empty()) return;
            Resources::ClearCache();
            Application::SetContentPath(dir);
        }
        ~ContentFolder() {
            // If the path is still the same there is nothing to restore, and the caches stay
            // filled.
            if (previous == Application::contentPath()) return;
            Resources::ClearCache();
            Application::SetContentPath(previous);
        }
    } contentFolder(opts.contentDir);

    std::string dataDir = ResolveDataDir(opts.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    Application::SetPersistentDataPath(dataDir);

    if (!opts.headless) {
        std::string why;
        // demo is set only here, and it steers later choices: preferences are buffered, the bot
        // plays if the first level can be found, and the writes are dropped at the end.
        if (!DisplayAvailable(why)) {
            std::printf("zedu: %s; running the headless demo instead\n", why.c_str());
            opts.headless = true;
            opts.demo = true;
        }
    }

    SdlImageCodec codec;
    ImageCodec::Install(&codec);
    std::unique_ptr<PrefStore> base = OpenPrefStore(dataDir);
    // Scripted runs keep their writes aside and commit them only when the script succeeds.
    std::unique_ptr<BufferedPrefStore> buffered;
    PrefStore* store = base.get();
    if (!opts.script.empty() || opts.demo) {
        // buffered refers to the base store, so it is declared after base and therefore destroyed
        // before it.
        buffered = std::make_unique<BufferedPrefStore>(*store);
        store = buffered.get();
    }
    Prefs::SetStore(store);
    Application::SetHeadless(opts.headless);
    // Seeded before a scene is built, so anything drawn while building it follows the seed too.
    if (opts.seed) Random::InitState(*opts.seed);
    else Random::Randomize();
    // The bot's own draws follow the seed too, and differ from run to run without one.
    const std::uint32_t botSeed = opts.seed ? *opts.seed : static_cast<std::uint32_t>(Random::Range(0, 0x7fffffff));

    int code = 0;
    if (!opts.headless) {
        // Audio is installed before the scene is built and removed only after the engine has shut
        // down, so the backend is there for the engine's whole life.
        InstallSdlAudio();
        Engine engine;
        BuildGameScene(engine.scene());
        if (opts.perf) ReportPerf(engine);
        WindowOptions window;
        // If the program's own path is not known, the check command is left unset.
        if (std::string self = ChildProcess::ThisProgram(); !self.empty())
            window.rendererCheck = {self, kRendererCheckOption};
        code = RunWindowed(engine, window);
        engine.Shutdown();
        AudioBackend::Uninstall();
    } else if (opts.autoplay || (opts.demo && (Templates::Has("Campaign/Level1") || Resources::Exists("Campaign/Level1", ".json")))) {
        // Without a display, the demo is the bot playing the first two levels for pictures.
        Engine engine;
        BuildGameScene(engine.scene());
        if (opts.perf) ReportPerf(engine);
        code = RunAutoplay(engine, opts, dataDir, botSeed);
        engine.Shutdown();
    } else {
        Engine engine;
        BuildGameScene(engine.scene());
        if (opts.perf) ReportPerf(engine);
        HeadlessOptions ho;
        ho.makeRenderer = [] { return CreateOffscreenRenderer(540, 960); };
        ho.dt = opts.dt;
        ho.seconds = opts.seconds;
        ho.script = script.actions;
        // A demo gets here only when the first level was found neither as a template nor as a
        // resource; otherwise the bot's branch takes it.
        if (opts.demo) {
            if (ho.makeRenderer) ho.script = DemoScript(dataDir);
            // --seconds accepts only 0 and above, so a negative value means that the option was
            // not given.
            if (ho.seconds < 0) ho.seconds = 4;
        } else if (ho.script.empty() && ho.seconds < 0) {
            // A plain headless run has neither a script nor a time limit to end it, so it gets 10
            // simulated seconds.
            ho.seconds = 10;
        }
        HeadlessRunner runner(engine, std::move(ho));
        HeadlessResult r = runner.Run();
        if (r.exitCode != 0) {
            // Whatever code the runner gives, its failure leaves the program as 2.
            code = Fail(r.error);
        } else {
            PrintSummary(r, dataDir);
        }
        engine.Shutdown();
    }
    if (buffered) {
        // A failed script leaves the stored preferences as they were, and the demo does so even
        // when it succeeds.
        if (code == 0 && !opts.demo) buffered->Commit();
        else buffered->Discard();
    }
    // Listed after the commit or discard, and while the store is still set.
    if (opts.dumpPrefs && code == 0)
        for (const auto& [k, v] : Prefs::store()->List()) std::printf("%s\n", PrefsEntryLine(k, v).c_str());
    // The store and the codec are locals of this function, so the globals must let go of them
    // before it returns.
    Prefs::SetStore(nullptr);
    ImageCodec::Install(nullptr);
    return code;
}

}  // namespace zedu
