#pragma once
// The whole game scene with the puzzle screen reached through the home screen's button,
// played by taps at object paths as a player would.
#include <string>

#include "campaign/campaign_world.h"
#include "platform/headless/scenario_targets.h"
#include "screens/ui_puzzle.h"

namespace zedu::test {

inline const std::string kPuzzle = "Canvas/UIPuzzle/Content/";
inline std::string LevelCard(int level) { return kPuzzle + "Levels/List/Grid/ButtonPuzzleLevel" + std::to_string(level); }

class PuzzleWorld : public CampaignWorld {
public:
    explicit PuzzleWorld(MemoryPrefStore* store = nullptr) : CampaignWorld(store) {}

    static UIPuzzle* Screen() { return UIManager::Get<UIPuzzle>(); }
    bool OpenScreen() { return Tap("Canvas/UIHome/Content/Buttons/ButtonPuzzle") && IsOpen<UIPuzzle>(); }
    bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    bool InGame() { return Shown(kPuzzle + "Game"); }
    bool Celebrating() { return Shown(kPuzzle + "Block"); }

    // Plays a shortest solution through `puzzle solve`'s steps, tapping each tile; the number
    // of taps, or -1 when the steps fail.
    int Solve() {
        std::string problem;
        int taps = 0;
        for (int i = 0; i < 20000; ++i) {
            const ScenarioTargets::Step step = ScenarioTargets::NextStep("puzzle", scene(), "solve", i == 0, problem);
            switch (step.kind) {
                case ScenarioTargets::Step::Kind::Done: return taps;
                case ScenarioTargets::Step::Kind::Fail: return -1;
                case ScenarioTargets::Step::Kind::Wait: Step(); break;
                case ScenarioTargets::Step::Kind::Tap:
                    if (!Tap(step.target)) return -1;
                    ++taps;
                    break;
            }
        }
        return -1;
    }
    // The stored entries of the shared record.
    static std::vector<std::int32_t> Entries() { return Progress()->listPuzzleData; }
    // Runs the celebration to its end.
    bool FinishCelebration() { return RunUntil([this] { return !Celebrating(); }, 10); }
};

// An analytics line of the puzzle screen, as the recording service writes it.
inline std::string PuzzleEvent(const std::string& action, int level, int highscore, int duration) {
    return "game_puzzle(action_name=" + action + ",level=" + std::to_string(level) +
           ",highscore=" + std::to_string(highscore) + ",duration=" + std::to_string(duration) + ")";
}

}  // namespace zedu::test
