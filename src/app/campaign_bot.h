#pragma once
// A player that never tires: plays the campaign from the stored progress through the real
// panels, by tapping what is on screen through the same path as a finger (start, a choice at
// each stage, the revive video, next), and checks that every level ends as the rules say:
// an attempt lost at a later stage is replayed from that stage, and after the last level
// the ending plays and its play-again button brings level 1 back with everything kept.
// It reads the screen (which panels are open, which buttons take a tap at their centre) and
// never calls a game operation. It owns the frame loop of its run.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/object/game_object.h"
#include "platform/object/object.h"

namespace zedu {

class Button;
class GameObject;
class UIWin;

struct BotOptions {
    int levels = -1;        // levels to win; < 0: to the end of the campaign
    double mistakes = 0;    // chance of a wrong pick at each choice, 0..1
    std::uint32_t seed = 1; // the bot's own draws (which picks are wrong)
    float dt = 1.0f / 60.0f;
    // Attempts at one level before the bot gives up on it (a high mistake rate can lose for long).
    int maxAttempts = 200;
    // Simulated seconds without anything to tap before the run counts as stuck.
    double stuckSeconds = 300;
    // Demo: starts at level 1 (through the level list) and writes pictures of the home screen,
    // a choice, a result, the middle of a choice clip's first beat, the win panel and the level
    // list into this folder.
    std::string screenshotDir;
    std::function<std::unique_ptr<IRenderer>()> makeRenderer;
    // Where the per-level lines go; standard output when not set.
    std::function<void(const std::string& line)> print;
};

struct BotResult {
    // 0: every level played ended as the rules say; 1: a rule was broken or the game got
    // stuck (`error` says where); 3: a level was not won within maxAttempts.
    int exitCode = 0;
    std::string error;
    int levelsWon = 0;
    int gameOvers = 0;
    int revives = 0;
    int wrongPicks = 0;
    int firstLevel = 0;   // the level the run started on
    int lastLevel = 0;    // the last level it played
    bool campaignEnded = false;  // the campaign ended before the levels asked for were played
    bool endingPlayed = false;   // the ending after the last level was watched and left to level 1
    std::uint64_t frames = 0;
    double simulated = 0;
    std::vector<std::string> lines;
    std::vector<std::string> screenshots;
};

class CampaignBot {
public:
    CampaignBot(Engine& engine, BotOptions options);
    ~CampaignBot();
    BotResult Run();

private:
    enum class Phase { Loading, Home, Playing, Ending, Done };

    struct Attempt {
        int level = 0;
        int stages = 0;
        int rightPicks = 0;
        int revives = 0;
        int lastStage = -1;     // the stage of the last pick
        bool lastWrong = false;
        bool reviveOffered = false;
        bool videoTapped = false;
        bool picked = false;    // a choice was tapped and the offer has not gone yet
        double startedAt = 0;
        double endedAt = -1;    // when the win panel showed
    };

    void Frame();
    // One decision on the current screen: a tap, a screenshot, or nothing (wait a frame).
    void Act();
    void ActHome();
    void ActPlaying();
    void FinishWon(UIWin* win);
    void FinishGameOver();
    void ActEnding();
    // Taps the button at its centre if a player's finger there would reach it.
    bool TapIfTappable(Button* button);
    bool TapIfTappable(GameObject* go);
    bool Tappable(GameObject* go) const;
    bool Shot(const std::string& name, double settle);
    // A choice clip plays, between the middle and the end of its first beat.
    bool MidClip() const;
    void Broken(const std::string& why);
    void Print(const std::string& line);
    std::string Seconds(double s) const;

    Engine& engine_;
    BotOptions opts_;
    BotResult result_;
    std::mt19937 random_;
    std::unique_ptr<IRenderer> ownRenderer_;
    Phase phase_ = Phase::Loading;
    Attempt attempt_;
    int expectedLevel_ = 0;   // the level the home screen should show next
    int attemptsAtLevel_ = 0;
    double lastProgress_ = 0; // simulated time of the last tap
    // A game over at a later stage: the next attempt at that level begins there.
    int replayLevel_ = 0;
    int replayStage_ = 0;
    // The ending: when it began, what the record held then, whether play-again was tapped.
    double endingStartedAt_ = -1;
    std::string endingRecord_;
    bool playAgainTapped_ = false;
    // Demo bookkeeping.
    bool demo_ = false;
    std::vector<std::string> shotsTaken_;
    double settleUntil_ = -1;
    std::string settling_;
    Ref<GameObject> resultCard_;  // the first pick, until its card shows right or wrong
};

}  // namespace zedu
