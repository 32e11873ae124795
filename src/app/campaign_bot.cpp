/*
 * Plays the game by looking at the open panels and queuing taps, and checks along the way that the
 * game moved on as its rules require. Run alternates Act, which makes one decision, with Frame,
 * which advances the engine by a fixed step, so a tap queued in one Act is judged by what a later
 * Act finds on screen. The phase picks the handler: home, playing, then home again after a win or
 * a game over, or the ending after the last level. attempt_ holds the level being played, result_
 * the totals, and the first broken rule ends the run.
 */
#include "app/campaign_bot.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "screens/ui_rating.h"
#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "screens/ui_button_choice.h"
#include "screens/ui_button_level.h"
#include "screens/ui_ending.h"
#include "screens/ui_game.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_lose.h"
#include "screens/ui_revive.h"
#include "screens/ui_win.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/app/input.h"
#include "platform/headless/scenario_targets.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/object/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

// Folds "no such panel" and "panel not open" into one null, so callers test a single pointer for
// being on screen now.
template <class T>
T* OpenPanel() {
    T* panel = UIManager::Get<T>();
    return panel && panel->isOpen() ? panel : nullptr;
}

// The HUD offers choices that can be picked now (its block panel is down).
bool ChoicesOffered() {
    UIGame* hud = OpenPanel<UIGame>();
    return hud && hud->chooseBar && hud->chooseBar->activeInHierarchy() &&
           !(hud->blockPanel && hud->blockPanel->activeInHierarchy());
}

std::string OpenPanels() {
    std::string out;
    for (UIBehaviour* p : UIManager::listBehaviourEnable()) out += (out.empty() ? "" : ", ") + p->gameObject()->name();
    return out.empty() ? "none" : out;
}

}  // namespace

// random_ is seeded from opts_, because options has already been moved from. This relies on opts_
// being declared before random_ in the class.
CampaignBot::CampaignBot(Engine& engine, BotOptions options)
    : engine_(engine), opts_(std::move(options)), random_(opts_.seed) {
    // The negated comparison also catches NaN. A step of zero would leave simulated time standing
    // still, and the stuck check in Run could then never end the run.
    if (!(opts_.dt > 0)) opts_.dt = 1.0f / 60.0f;
    demo_ = !opts_.screenshotDir.empty();
}

CampaignBot::~CampaignBot() {
    // Withdraws only the bot's own renderer, before ownRenderer_ frees it and leaves the engine
    // with a dangling pointer. A renderer set by the caller stays in place.
    if (ownRenderer_ && engine_.renderer() == ownRenderer_.get()) engine_.SetRenderer(nullptr);
}

// The one place where simulated time grows. Settle times, the stuck limit and the printed
// durations are all measured on it, so they do not depend on how fast the machine runs.
void CampaignBot::Frame() {
    engine_.Frame(opts_.dt);
    ++result_.frames;
    result_.simulated += opts_.dt;
}

void CampaignBot::Print(const std::string& line) {
    result_.lines.push_back(line);
    if (opts_.print) {
        opts_.print(line);
    } else {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

std::string CampaignBot::Seconds(double s) const {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

void CampaignBot::Broken(const std::string& why) {
    // Keeps the first failure; a later one may only follow from it and must not replace its
    // message.
    if (result_.exitCode != 0) return;
    result_.exitCode = 1;
    // The level prefix is left out until an attempt has begun. After that it names the latest
    // attempt, even when the failure is found on the home screen.
    result_.error = (attempt_.level > 0 ? "level " + std::to_string(attempt_.level) + ": " : std::string()) + why +
                    " (open panels: " + OpenPanels() + ")";
    phase_ = Phase::Done;
}

bool CampaignBot::Tappable(GameObject* go) const {
    if (!go || !go->activeInHierarchy()) return false;
    RectTransform* rt = go->rectTransform();
    if (!rt) return false;
    // The button a finger at its centre would press must be this one: nothing in front of it.
    Button* hit = EventSystem::ButtonAt(engine_.scene(), rt->WorldRect().Center());
    return hit && hit->gameObject() == go;
}

// Taps the same centre point that Tappable has just hit-tested, and notes the time so that the
// stuck check starts counting afresh. True means that the tap was queued, not that the button has
// reacted yet.
bool CampaignBot::TapIfTappable(GameObject* go) {
    if (!Tappable(go)) return false;
    Input::QueueTap(go->rectTransform()->WorldRect().Center());
    lastProgress_ = result_.simulated;
    return true;
}

bool CampaignBot::TapIfTappable(Button* button) { return button && TapIfTappable(button->gameObject()); }

// A picture for the demo once the screen has settled for `settle` seconds; true while the bot
// should hold still for it.
bool CampaignBot::Shot(const std::string& name, double settle) {
    if (!demo_) return false;
    for (const auto& taken : shotsTaken_)
        if (taken == name) return false;
    // One picture settles at a time: asking for another name meanwhile changes nothing and returns
    // false. Callers return at once on true; when the picture has been taken its name is in
    // shotsTaken_, so the same call gives false and they carry on.
    if (settling_.empty()) {
        settling_ = name;
        // For example, "home" asked for at 12.0 s with a settle time of 0.8 is due at 12.8 s.
        settleUntil_ = result_.simulated + settle;
    }
    return settling_ == name;
}

void CampaignBot::Act() {
    // While a picture is pending no handler below runs, so no tap can change the screen that is
    // settling.
    if (!settling_.empty()) {
        if (result_.simulated < settleUntil_) return;
        // The renderer is made at the first picture and kept for the later ones; it is attached
        // only when the engine has none.
        if (!engine_.renderer() && opts_.makeRenderer) {
            if (!ownRenderer_) ownRenderer_ = opts_.makeRenderer();
            engine_.SetRenderer(ownRenderer_.get());
        }
        const std::string file = (std::filesystem::path(opts_.screenshotDir) / ("demo-" + settling_ + ".png")).string();
        shotsTaken_.push_back(settling_);
        settling_.clear();
        std::string err;
        if (!engine_.renderer()) {
            Broken("no renderer is available for screenshots");
            return;
        }
        Frame();  // draws the settled screen
        if (!engine_.renderer()->Screenshot(file, err)) {
            Broken(err);
            return;
        }
        result_.screenshots.push_back(file);
        lastProgress_ = result_.simulated;
        // Only the pictures' frames are drawn; the rest of the run goes at full speed.
        if (ownRenderer_ && engine_.renderer() == ownRenderer_.get()) engine_.SetRenderer(nullptr);
        return;
    }
    // The result picture waits for the picked card to show its mark.
    if (GameObject* card = resultCard_.Get()) {
        UIButtonChoice* choice = card->GetComponent<UIButtonChoice>();
        const Image* mark = choice ? choice->iconState.Get() : nullptr;
        const bool marked = mark && mark->sprite() &&
                            std::find(choice->iconResult.begin(), choice->iconResult.end(), mark->sprite()) !=
                                choice->iconResult.end();
        // With no mark to wait for, the picture is asked for at once rather than never.
        if (!mark || marked) {
            resultCard_ = nullptr;
            if (Shot("result", 0.5)) return;
        }
    }
    // The mid-clip picture: the middle of the first beat of the first choice clip played.
    if (demo_ && MidClip() && Shot("clip", 0)) return;
    // The rating card may open over the win panel; a player in a hurry says later.
    if (UIRating* rating = OpenPanel<UIRating>()) {
        TapIfTappable(rating->buttonLater.Get());
        return;
    }
    switch (phase_) {
        case Phase::Loading:
            if (OpenPanel<UIHome>()) {
                phase_ = Phase::Home;
                result_.firstLevel = GameManager::currentData();
                expectedLevel_ = GameManager::currentData();
                // With 0 levels asked for, reaching the home screen is the whole run. The demo
                // goes on, because it still has pictures to take.
                if (opts_.levels == 0 && !demo_) phase_ = Phase::Done;
            }
            return;
        case Phase::Home:
            ActHome();
            return;
        case Phase::Playing:
            ActPlaying();
            return;
        case Phase::Ending:
            ActEnding();
            return;
        case Phase::Done:
            return;
    }
}

bool CampaignBot::MidClip() const {
    const LevelManager* level = GameManager::levelManager().Get();
    const TimelinePlayer* player = level ? level->timelinePlayer.Get() : nullptr;
    // The stage is -1 before play starts, so the range is checked before it is used as an index
    // below.
    if (!player || !player->isPlaying() || level->currentStage < 0 ||
        level->currentStage >= static_cast<int>(level->listStageData.size()))
        return false;
    const TimelineAsset* clip = player->playableAsset.get();
    bool choice = false;
    for (const ChoiceData& c : level->listStageData[static_cast<std::size_t>(level->currentStage)].listChoiceData)
        choice = choice || c.choiceAsset.get() == clip;
    // Only a clip that belongs to a choice of the current stage counts; the player may be running
    // another one.
    if (!choice) return false;
    // A clip without captions is one beat.
    const double start = clip->captions.empty() ? 0 : clip->captions.front().start;
    const double end = clip->captions.empty() ? clip->duration : clip->captions.front().end;
    // A first caption from 1.0 to 3.0 s gives a window from 2.0 up to, but not including, 3.0 s.
    return player->time() >= (start + end) * 0.5 && player->time() < end;
}

void CampaignBot::ActHome() {
    UIHome* home = OpenPanel<UIHome>();
    if (!home) return;  // the cutout or an ad is still on the way
    if (Shot("home", 0.8)) return;
    // A negative target means no target, so this stays false and the run goes on until FinishWon
    // meets the last level.
    const bool finished = opts_.levels >= 0 && result_.levelsWon >= opts_.levels;
    // The demo begins at level 1 and ends on the level list.
    const bool wantFirst = demo_ && result_.levelsWon == 0 && GameManager::currentData() != 1;
    // This takes more than one Act: the first taps the level button, and a later one finds the
    // list open along with the home panel and uses it. wantFirst can hold only before the first
    // win, and only if the current level is not 1.
    if (demo_ && (wantFirst || finished)) {
        UILevel* list = OpenPanel<UILevel>();
        if (!list) {
            TapIfTappable(home->buttonLevel.Get());
            return;
        }
        if (finished) {
            if (Shot("levels", 0.8)) return;
            phase_ = Phase::Done;
            return;
        }
        // The expected level changes only if the tap was really queued; the check further down
        // then compares it with what the game reports.
        if (!list->listButtonLevel.empty())
            if (UIButtonLevel* first = list->listButtonLevel.front().Get())
                if (TapIfTappable(first->gameObject())) expectedLevel_ = 1;
        return;
    }
    if (finished) {
        phase_ = Phase::Done;
        return;
    }
    // The checks below judge the home screen only when its start button can be reached, so a
    // screen still covered or changing is not reported as a broken rule.
    if (!Tappable(home->buttonTapToStart ? home->buttonTapToStart->gameObject() : nullptr)) return;
    LevelManager* level = GameManager::levelManager().Get();
    if (GameManager::currentData() != expectedLevel_) {
        Broken("the home screen shows level " + std::to_string(GameManager::currentData()) + ", expected " +
               std::to_string(expectedLevel_));
        return;
    }
    if (!level) {
        Broken("the home screen has no level behind it");
        return;
    }
    if (level->currentStage != -1) {
        Broken("the level behind the home screen was not loaded afresh");
        return;
    }
    attempt_ = Attempt{};
    attempt_.level = GameManager::currentData();
    attempt_.stages = static_cast<int>(level->listStageData.size());
    // After a game over the attempt goes on from the stage lost: the ones before count as passed.
    if (replayLevel_ == attempt_.level) attempt_.rightPicks = replayStage_;
    // The carry-over serves one attempt. A loss at stage index 2 of 5 starts the next attempt with
    // 2 right picks, so three more reach the 5 that a win requires.
    replayLevel_ = 0;
    attempt_.startedAt = result_.simulated;
    result_.lastLevel = attempt_.level;
    TapIfTappable(home->buttonTapToStart.Get());
    phase_ = Phase::Playing;
}

// The panels are tried in a fixed order: win, lose, revive, home without the HUD, and only then
// the choices. An open result panel therefore settles the call before the HUD is looked at.
void CampaignBot::ActPlaying() {
    if (UIWin* win = OpenPanel<UIWin>()) {
        if (attempt_.lastWrong) return Broken("the win panel opened after a wrong pick");
        if (attempt_.rightPicks != attempt_.stages)
            return Broken("the win panel opened after " + std::to_string(attempt_.rightPicks) + " of " +
                          std::to_string(attempt_.stages) + " stages");
        // Set the first time the panel is seen, so waiting for the picture or for the next button
        // does not lengthen the reported time of the level.
        if (attempt_.endedAt < 0) attempt_.endedAt = result_.simulated;
        if (Shot("win", 1.2)) return;
        if (Tappable(win->buttonNext ? win->buttonNext->gameObject() : nullptr)) FinishWon(win);
        return;
    }
    // The lose card gets no tap; the bot waits for whatever follows it.
    if (OpenPanel<UILose>()) {
        if (!attempt_.lastWrong) Broken("the lose card opened after a right pick");
        return;
    }
    if (UIRevive* revive = OpenPanel<UIRevive>()) {
        // Stages count from 0, so in a level of 4 stages the offer is right only after a wrong
        // pick at index 3.
        if (!attempt_.lastWrong || attempt_.lastStage != attempt_.stages - 1)
            return Broken("the revive offer opened before a wrong pick at the last stage");
        attempt_.reviveOffered = true;
        if (!attempt_.videoTapped && TapIfTappable(revive->buttonAds.Get())) attempt_.videoTapped = true;
        return;
    }
    if (OpenPanel<UIHome>() && !OpenPanel<UIGame>()) {
        if (!attempt_.lastWrong) return Broken("the level ended without a win after a right pick");
        FinishGameOver();
        return;
    }
    if (!ChoicesOffered()) return;
    if (attempt_.picked) return;  // the tap is on its way
    LevelManager* level = GameManager::levelManager().Get();
    if (!level) return Broken("choices are shown but no level is loaded");
    if (attempt_.reviveOffered) {
        // Back at the last stage: only the video may bring the player here.
        if (!attempt_.videoTapped) return Broken("the level went on after a revive offer without its video");
        ++attempt_.revives;
        ++result_.revives;
        attempt_.reviveOffered = attempt_.videoTapped = false;
    } else if (attempt_.lastWrong) {
        return Broken("choices were offered again after a wrong pick without a revive");
    }
    // The stage index must equal the number of right picks: after 2 of them the game has to offer
    // index 2, which the message calls stage 3. A wrong pick adds nothing to the count.
    if (level->currentStage != attempt_.rightPicks)
        return Broken("stage " + std::to_string(level->currentStage + 1) + " offered after " +
                      std::to_string(attempt_.rightPicks) + " right picks");
    if (Shot("choice", 0.6)) return;
    // With mistakes at 0.25 a draw of 0.1 picks wrong and 0.6 picks right. At 0 the draw is
    // skipped altogether.
    bool wrong = opts_.mistakes > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < opts_.mistakes;
    std::string problem;
    GameObject* card = ScenarioTargets::Find("choose", engine_.scene(), wrong ? "wrong" : "right", problem);
    if (!card && wrong) {  // a stage without a wrong choice
        wrong = false;
        card = ScenarioTargets::Find("choose", engine_.scene(), "right", problem);
    }
    if (!card) return Broken("stage " + std::to_string(level->currentStage + 1) + ": " + problem);
    if (!TapIfTappable(card)) return;  // its card is still coming in
    // The pick is counted when its tap is queued, not when the game answers. Until Run sees the
    // choices gone, picked keeps the same offer from being counted twice.
    attempt_.picked = true;
    attempt_.lastStage = level->currentStage;
    attempt_.lastWrong = wrong;
    if (wrong) ++result_.wrongPicks;
    else ++attempt_.rightPicks;
    // Before the first pick the home and choice pictures are taken, which makes 2. Once the result
    // picture is in, the count is 3 and later cards are not followed.
    if (demo_ && resultCard_ == nullptr && shotsTaken_.size() < 3) resultCard_ = card;
}

// Looks at the game's state before next is tapped, so progress has to be recorded by the time that
// button can be reached.
void CampaignBot::FinishWon(UIWin* win) {
    const int n = attempt_.level;
    // If levelMax were 20, a win at 19 would expect level 20, and a win at 20 would expect 20
    // again.
    const int expected = n < GameManager::levelMax ? n + 1 : n;
    if (GameManager::currentData() != expected)
        return Broken("after the win the current level is " + std::to_string(GameManager::currentData()) +
                      ", expected " + std::to_string(expected));
    const DataGame* data = GameData::Load<DataGame>();
    if (!data || data->levelHighest < expected)
        return Broken("after the win the highest unlocked level is " + std::to_string(data ? data->levelHighest : 0));
    std::string line = "level " + std::to_string(n) + ": won, " + std::to_string(attempt_.stages) + (attempt_.stages == 1 ? " stage, " : " stages, ");
    if (attempt_.revives > 0)
        line += std::to_string(attempt_.revives) + (attempt_.revives == 1 ? " revive, " : " revives, ");
    Print(line + Seconds(attempt_.endedAt - attempt_.startedAt));
    ++result_.levelsWon;
    attemptsAtLevel_ = 0;
    const bool last = n >= GameManager::levelMax;
    const bool finished = last || (opts_.levels >= 0 && result_.levelsWon >= opts_.levels);
    // Asking for 5 levels and winning 3 with the last one ends up here. A negative target does
    // not, since the end of the campaign is then what was asked for.
    if (last && opts_.levels > result_.levelsWon && !demo_) {
        // Asked for more levels than the campaign has left: the run is short, and says why.
        result_.campaignEnded = true;
        Print("end of the campaign: level " + std::to_string(n) + " is the last, " + std::to_string(result_.levelsWon) +
              " of " + std::to_string(opts_.levels) + (opts_.levels == 1 ? " level" : " levels") + " played");
    }
    if (last && !demo_) {
        // The ending follows the last level's next button.
        if (TapIfTappable(win->buttonNext.Get())) phase_ = Phase::Ending;
        return;
    }
    if (finished && !demo_) {
        phase_ = Phase::Done;
        return;
    }
    // With a target of -1, or one above the wins so far, the test in ActHome would not see the run
    // as finished. Setting the target to the wins makes it true.
    if (finished) opts_.levels = result_.levelsWon;  // the demo goes home for its last picture
    TapIfTappable(win->buttonNext.Get());
    expectedLevel_ = GameManager::currentData();
    phase_ = Phase::Home;
}

void CampaignBot::FinishGameOver() {
    const int n = attempt_.level;
    if (GameManager::currentData() != n)
        return Broken("after the game over the current level is " + std::to_string(GameManager::currentData()));
    Print("level " + std::to_string(n) + ": game over at stage " + std::to_string(attempt_.lastStage + 1) + " of " +
          std::to_string(attempt_.stages) + ", " + Seconds(result_.simulated - attempt_.startedAt));
    ++result_.gameOvers;
    expectedLevel_ = n;
    replayLevel_ = n;
    // lastStage is already an index, so it is stored without the + 1 that the printed line adds.
    replayStage_ = std::max(attempt_.lastStage, 0);
    phase_ = Phase::Home;
    // Counts game overs since the last win. With a limit of 200, the 200th ends the run with its
    // own code, 3, because no rule was broken.
    if (++attemptsAtLevel_ >= opts_.maxAttempts) {
        result_.exitCode = 3;
        result_.error = "level " + std::to_string(n) + ": not won in " + std::to_string(opts_.maxAttempts) + " attempts";
        phase_ = Phase::Done;
    }
}

namespace {
// One text to compare before and after play again. The outfits and puzzle results enter it only by
// their number.
std::string StoredRecord() {
    const DataGame* data = GameData::Load<DataGame>();
    return data ? "levelHighest " + std::to_string(data->levelHighest) + ", adCurrency " +
                      std::to_string(data->adCurrency) + ", " + data->skinHead + " " + data->skinShirt + " " +
                      data->skinPant + ", " + std::to_string(data->skinUnlocked.size()) + " outfits, " +
                      std::to_string(data->listPuzzleData.size()) + " puzzle results"
                : std::string("no record");
}
}  // namespace

void CampaignBot::ActEnding() {
    UIEnding* ending = OpenPanel<UIEnding>();
    // The handler has two halves: up to the play-again tap it waits on the ending panel, and after
    // it on the home screen.
    if (!playAgainTapped_) {
        if (!ending) return;  // the cutout and the ad on the way
        if (endingStartedAt_ < 0) {
            endingStartedAt_ = result_.simulated;
            // The stuck limit starts afresh here, so the whole of it is left for the play-again
            // button to come up.
            lastProgress_ = result_.simulated;
        }
        // Watched until its buttons come up; what the record holds then must come through.
        if (!TapIfTappable(ending->buttonPlayAgain.Get())) return;
        // Read after the tap is queued but before the next frame runs, so it shows the record as
        // it was before play again took effect.
        endingRecord_ = StoredRecord();
        playAgainTapped_ = true;
        return;
    }
    UIHome* home = OpenPanel<UIHome>();
    if (ending || !home) return;
    if (GameManager::currentData() != 1)
        return Broken("play again from the ending shows level " + std::to_string(GameManager::currentData()));
    if (StoredRecord() != endingRecord_)
        return Broken("play again changed the record: " + endingRecord_ + " became " + StoredRecord());
    result_.endingPlayed = true;
    Print("the ending: the Sun Tree and the credits, " + Seconds(result_.simulated - endingStartedAt_) +
          "; play again: level 1 behind the home screen, " + endingRecord_);
    phase_ = Phase::Done;
}

BotResult CampaignBot::Run() {
    while (phase_ != Phase::Done && !engine_.quitting()) {
        Act();
        // Act may have finished the run; leaving here keeps the game from advancing a frame beyond
        // the decision.
        if (phase_ == Phase::Done) break;
        Frame();
        if (attempt_.picked && !ChoicesOffered()) attempt_.picked = false;
        // Queued taps, pictures and the start of the ending move lastProgress_. At 300 s and 60
        // frames a second, about 18000 frames without one of them end the run.
        if (result_.simulated - lastProgress_ > opts_.stuckSeconds) {
            char why[64];
            std::snprintf(why, sizeof why, "nothing to tap for %g simulated seconds", opts_.stuckSeconds);
            Broken(why);
            break;
        }
    }
    // Quitting before the bot is done counts as a failure, even if no rule had been broken until
    // then.
    if (engine_.quitting() && phase_ != Phase::Done) Broken("the game quit during the run");
    engine_.Quit();
    return result_;
}

}  // namespace zedu
