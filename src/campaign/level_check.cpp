/*
 * Examines campaign level documents and appends what it finds to the caller's list, as a file, a
 * place in the document and a sentence. Shipped walks the campaign's levels and hands each text to
 * Document, which builds the level under an inactive holder, runs the checks its options ask for
 * and destroys the build. The contract looks at the shape alone: stages, choices and the markers
 * of their clips, then the names and skeletons the level refers to. Staging plays the clips at
 * fixed steps, notes which named things are in view, and compares that with the captions and the
 * choice icons. The holder has to outlive both checks, since they keep bare pointers into the
 * level.
 */
#include "campaign/level_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>

#include "audio/audio_table.h"
#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "campaign/lexicon.h"
#include "platform/anim/content_warnings.h"
#include "platform/anim/skeleton_player.h"
#include "platform/base/log.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/sprite.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/res/component_registry.h"
#include "platform/res/content_fields.h"
#include "platform/res/prefab.h"
#include "platform/res/resources.h"
#include "platform/ui/scene_drawer.h"
#include "platform/ui/stage_report.h"

namespace zedu {
namespace {

// Compared letter for letter with the marker names in the clips: the first offers the choices, the
// other two decide the stage.
constexpr const char* kEnableUI = "SignalEnableUI";
constexpr const char* kNextStage = "SignalNextStage";
constexpr const char* kGameOver = "SignalGameOver";

// Repeated markers each count, which lets the contract tell one result marker from two.
int Count(const TimelineAsset& a, std::string_view name) {
    return static_cast<int>(std::count_if(a.markers.begin(), a.markers.end(),
                                          [&](const TimelineMarker& m) { return m.name == name; }));
}

// The pointer of the root's component named `type` in the document.
std::string ComponentPointer(const Json& doc, std::string_view type) {
    const Json* list = json::IsObject(doc) ? json::Find(doc, "components") : nullptr;
    if (list && json::IsArray(*list))
        for (std::size_t i = 0; i < json::Size(*list); ++i) {
            const Json& c = json::At(*list, i);
            const Json* t = json::IsObject(c) ? json::Find(c, "type") : nullptr;
            if (t && json::IsString(*t) && json::GetString(*t) == type) return "/components/" + std::to_string(i);
        }
    // With no such component, or a document of another shape, the problem still gets a place to
    // point at. A LevelManager standing third in the list would have given "/components/2".
    return "/components";
}

// Puts the file's name before what is found wrong in it. It writes straight into the caller's
// list, so that list has to outlive it.
class Checker {
public:
    Checker(std::string file, std::vector<std::string>& problems) : file_(std::move(file)), problems_(problems) {}
    void Problem(const std::string& at, const std::string& what) { problems_.push_back(file_ + ": " + at + ": " + what); }

    // Whatever a built level names outside itself.
    void References(const LevelManager& level) {
        const Transform* root = level.transform();
        std::set<std::string> known;
        // The operations registered for LevelManager are marker names too. If the type is not
        // registered, just the four names below are known, and a marker with another name is
        // reported.
        if (const ComponentType* type = ComponentTypes::Of<LevelManager>())
            for (const ComponentOperation& op : type->operations) known.insert(op.name);
        for (const char* name : {kEnableUI, kNextStage, kGameOver, "SignalCamShake"}) known.insert(name);
        std::set<std::string> sounds;
        std::vector<std::string> tableProblems;
        // Only the ids are wanted here, so what Parse says of the table itself stays in a local
        // list and is not passed on. If the table does not load, the set stays empty and any sound
        // the clips ask for is reported.
        Json table;
        if (Resources::LoadJson(AudioTable::kPath, table))
            for (const AudioData& d : AudioTable::Parse(table, "content/Audio/audio_table.json", tableProblems))
                sounds.insert(d.id);
        for (const TimelineAsset* a : Assets(level)) {
            a->Check(root, problems_);
            TimelineAsset::References refs = a->Collect();
            for (std::size_t i = 0; i < a->markers.size(); ++i)
                if (!known.count(a->markers[i].name))
                    Problem(a->pointer + "/markers",
                            "\"" + a->markers[i].name + "\" is not a marker the level answers to");
            for (const std::string& id : refs.audioIds)
                if (!sounds.count(id)) Problem(a->pointer + "/tracks", "no sound \"" + id + "\" in the audio table");
        }
    }

    // Bare pointers to the clips in stage order, the lead-in before its choices; the level owns
    // them. Missing clips are left out, as Contract reports those.
    static std::vector<const TimelineAsset*> Assets(const LevelManager& level) {
        std::vector<const TimelineAsset*> out;
        for (const StageData& s : level.listStageData) {
            if (s.prepareAsset) out.push_back(s.prepareAsset.get());
            for (const ChoiceData& c : s.listChoiceData)
                if (c.choiceAsset) out.push_back(c.choiceAsset.get());
        }
        return out;
    }

    // Every skeleton in the tree must load, with the animations it names: in the words the
    // game logs them in when it meets them.
    void Skeletons(GameObject* root) {
        // Inactive objects have to be included, because Document builds the level under a
        // switched-off holder.
        for (SkeletonPlayer* sk : root->GetComponentsInChildren<SkeletonPlayer>(true)) {
            if (!sk->contentFile().empty()) {
                sk->CheckContent(problems_);
                continue;
            }
            // Made by code inside the level (a computed template): told as the level's.
            std::vector<std::string> own;
            sk->CheckContent(own);
            for (const std::string& p : own) Problem("/children", p);
        }
    }

private:
    std::string file_;
    std::vector<std::string>& problems_;
};

// The last component of a resource path, lower case ("Skeletons/Creatures/Owl" -> "owl").
void LastLower(std::string_view path, std::string& out) {
    auto cut = path.find_last_of('/');
    if (cut != std::string_view::npos) path.remove_prefix(cut + 1);
    out.assign(path);
    // The cast to unsigned char comes first because tolower is undefined for negative values,
    // which a plain char can hold for bytes beyond ASCII.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Plays every clip of a built level on its own camera and tells what is not on stage when a
// caption names it or a choice clip is about it.
class Stager {
public:
    Stager(Checker& checker, GameObject* root, const LevelManager& level, const Json& doc, const Lexicon& lexicon,
           StagingTally* tally)
        : c_(checker), root_(root), level_(level), doc_(doc), lexicon_(lexicon), tally_(tally ? *tally : ownTally_) {
        player_ = root->GetComponent<TimelinePlayer>();
        // The first camera found serves until one with the main tag replaces it; an untagged one
        // never displaces a tagged one, and of several tagged ones the last stays.
        for (Camera* cam : root->GetComponentsInChildren<Camera>(true))
            if (!camera_ || cam->gameObject()->tag() == Camera::kMainTag) camera_ = cam;
        skeletons_ = root->GetComponentsInChildren<SkeletonPlayer>(true);
        drawer_.SetMeasureOnly(true);  // where things are, not their pixels
    }

    void Run() {
        if (!player_) return;  // told by the contract
        // Playing the clips again and again would echo what their players miss (captions
        // without a strip, say) each time; the contract check tells that once.
        const bool echo = Log::echo();
        Log::SetEcho(false);
        Stages();
        // Puts back the setting found at the start instead of switching the echo on, so a caller
        // that had it off keeps it off.
        Log::SetEcho(echo);
    }

private:
    void Stages() {
        // The clip whose end the next lead-in starts from; null before the first stage, which
        // therefore starts from the level as built.
        const TimelineAsset* settled = nullptr;
        for (std::size_t s = 0; s < level_.listStageData.size(); ++s) {
            const StageData& stage = level_.listStageData[s];
            const std::string at = ComponentPointer(doc_, "LevelManager") + "/listStageData/" + std::to_string(s);
            // Each clip starts where the game would have left the level: a lead-in after the last
            // stage's right choice, a choice clip after its lead-in.
            if (stage.prepareAsset) {
                Settle(settled);
                Clip(stage.prepareAsset, at + "/prepareAsset", nullptr);
            }
            const TimelineAsset* next = nullptr;
            for (std::size_t k = 0; k < stage.listChoiceData.size(); ++k) {
                const ChoiceData& choice = stage.listChoiceData[k];
                if (!choice.choiceAsset) continue;
                // Repeated for each choice, since the clip of the choice before has left the level
                // in a state the player would not see here.
                Settle(stage.prepareAsset.get());
                Clip(choice.choiceAsset, at + "/listChoiceData/" + std::to_string(k) + "/choiceAsset",
                     choice.iconChoice ? &choice.iconChoice->name : nullptr);
                // The first choice that leads on wins, and later ones do not change it. A clip
                // that carries both results is not taken as the way on.
                if (!next && Count(*choice.choiceAsset, kNextStage) > 0 && Count(*choice.choiceAsset, kGameOver) == 0)
                    next = choice.choiceAsset.get();
            }
            // Without a right choice the next stage follows from this lead-in's end, so the
            // remaining stages are still checked.
            settled = next ? next : stage.prepareAsset.get();
        }
    }

    // A caption as the document has it, with the lexicon things its text names. The times are on
    // the clip's own clock, as the samples are.
    struct Caption {
        std::string pointer;
        double start = 0, end = 0;
        std::vector<Lexicon::Named> names;
    };

    // The end state of `asset`, as the next clip finds it.
    void Settle(const TimelineAsset* asset) {
        if (!asset) return;
        // Play takes the owning pointer, so the bare one is traded for the level's own.
        TimelineAssetPtr keep = Find(asset);
        if (!keep) return;
        // The time is set before Play, so the clip is entered at its end and not run through from
        // the start.
        player_->SetTime(keep->duration);
        player_->Play(keep);
        Pose(0);
    }

    // Searches by identity, not by content, and gives null for a clip that is not in this level.
    TimelineAssetPtr Find(const TimelineAsset* asset) const {
        for (const StageData& s : level_.listStageData) {
            if (s.prepareAsset.get() == asset) return s.prepareAsset;
            for (const ChoiceData& c : s.listChoiceData)
                if (c.choiceAsset.get() == asset) return c.choiceAsset;
        }
        return nullptr;
    }

    // Moves the skeletons on by hand, as nothing under the inactive holder runs by itself. The
    // order matters: the animation time advances, the pose is applied to the bones, and the world
    // transforms are worked out from them last. A step of 0 applies the current pose without
    // advancing it.
    void Pose(double dt) {
        for (SkeletonPlayer* sp : skeletons_) {
            AnimationState* st = sp->state();
            Skeleton* sk = sp->skeleton();
            if (!st || !sk) continue;
            // Copied at each step, so a pace set on the player counts in the animation time.
            st->timeScale = sp->timeScale;
            st->Update(static_cast<float>(dt));
            st->Apply(*sk);
            sk->UpdateWorldTransform();
        }
    }

    // The caption clips of the asset as authored (pointers to the very clip).
    std::vector<Caption> Captions(const TimelineAsset& asset, const std::string& at) const {
        // Reads the document instead of the built asset, so that a problem can point at the clip
        // as written. It relies on the asset keeping its tracks in the document's order: track i
        // of one is taken as track i of the other.
        std::vector<Caption> out;
        const Json* tracks = nullptr;
        try {
            const Json& node = doc_.at(Json::json_pointer(at));
            if (node.is_object() && node.contains("tracks")) tracks = &node.at("tracks");
        } catch (const std::exception&) {
            // The pointer lookup throws when the path is not in the document; the clip then counts
            // as having no captions.
            return out;
        }
        if (!tracks || !tracks->is_array()) return out;
        for (std::size_t i = 0; i < asset.tracks.size() && i < tracks->size(); ++i) {
            if (asset.tracks[i].kind != TimelineTrackKind::Caption) continue;
            const Json& track = (*tracks)[i];
            if (!track.is_object() || !track.contains("clips") || !track["clips"].is_array()) continue;
            const Json& clips = track["clips"];
            for (std::size_t j = 0; j < clips.size(); ++j) {
                const Json& clip = clips[j];
                if (!clip.is_object() || !clip.contains("text") || !clip["text"].is_string()) continue;
                Caption cap;
                cap.pointer = at + "/tracks/" + std::to_string(i) + "/clips/" + std::to_string(j);
                // A missing or non-numeric time stays 0. With both at 0 in a longer clip no sample
                // falls inside the caption, and share judges it by the sample at time 0.
                if (clip.contains("start") && clip["start"].is_number()) cap.start = clip["start"].get<double>();
                if (clip.contains("end") && clip["end"].is_number()) cap.end = clip["end"].get<double>();
                cap.names = lexicon_.Names(clip["text"].get_ref<const std::string&>());
                // Captions that name nothing from the lexicon are dropped here, so they do not
                // enter the tally either.
                if (!cap.names.empty()) out.push_back(std::move(cap));
            }
        }
        return out;
    }

    // Works in three passes: it gathers the names to look for, plays the clip and marks them
    // sample by sample, then turns the marks into shares of time. The icon is null for a lead-in,
    // which has no card to match.
    void Clip(const TimelineAssetPtr& asset, const std::string& at, const std::string* icon) {
        std::vector<Caption> captions = Captions(*asset, at);
        // Only what this clip is asked about is looked for, by lower-case name.
        wanted_.clear();
        // Gives the name's column in seen_, adding it on first use. Two captions that name the
        // same thing share one column.
        auto want = [&](const std::string& name) {
            std::string low;
            LastLower(name, low);
            auto it = std::find(wanted_.begin(), wanted_.end(), low);
            if (it != wanted_.end()) return static_cast<int>(it - wanted_.begin());
            wanted_.push_back(low);
            return static_cast<int>(wanted_.size() - 1);
        };
        // Runs parallel to captions: entry [i][n] is the column of captions[i].names[n].
        std::vector<std::vector<int>> captionWants;
        for (const Caption& cap : captions) {
            captionWants.emplace_back();
            for (const Lexicon::Named& n : cap.names)
                captionWants.back().push_back(want(lexicon_.things()[static_cast<std::size_t>(n.thing)].name));
        }
        std::string item;
        int itemWant = -1;
        if (icon) {
            auto cut = icon->find_last_of('/');
            // Keeps its letter case for the message; want lowers its own copy for the comparison.
            item = cut == std::string::npos ? *icon : icon->substr(cut + 1);
            itemWant = want(item);
        }
        // Nothing is asked of this clip, so the playing and measuring are spared.
        if (wanted_.empty()) return;

        // seen[k * wanted + w]: wanted thing w on stage at sample k.
        const double duration = asset->duration;
        // The small addition absorbs division error, and the last 1 counts the sample at time 0.
        // Were the step 0.1, a clip of 0.3 would divide to just under 3 and lose its final sample;
        // with the addition it gets four, at 0, 0.1, 0.2 and 0.3. A clip of no length still gets
        // one.
        const int samples = static_cast<int>(std::floor(duration / LevelCheck::kSampleStep + 1e-6)) + 1;
        const std::size_t nw = wanted_.size();
        seen_.assign(static_cast<std::size_t>(samples) * nw, 0);
        player_->SetTime(0);
        player_->Play(asset);
        Pose(0);
        double last = 0;
        for (int k = 0; k < samples; ++k) {
            // Clamped, because k times the step can land a hair beyond the end.
            const double t = std::min(duration, k * LevelCheck::kSampleStep);
            if (k > 0) {
                player_->SetTime(t);
                player_->Evaluate();
                // Skeletons advance by the time since the last sample, so they keep pace with the
                // clip.
                Pose(t - last);
            }
            last = t;
            Look(&seen_[static_cast<std::size_t>(k) * nw]);
        }

        // The share of the samples from `from` up to `to` at which thing w was on stage, from 0 to
        // 1.
        auto share = [&](int w, double from, double to) {
            int in = 0, on = 0, nearest = 0;
            double best = 1e300;
            for (int k = 0; k < samples; ++k) {
                const double t = std::min(duration, k * LevelCheck::kSampleStep);
                if (std::fabs(t - (from + to) * 0.5) < best) {
                    best = std::fabs(t - (from + to) * 0.5);
                    nearest = k;
                }
                // The end is left out, so a sample on the border of two captions belongs to the
                // later one, except at the end of the clip. With samples each half second, a
                // caption from 1 to 2 takes 1 and 1.5 in a clip of 3, but 1, 1.5 and 2 in a clip
                // of 2.
                if (t < from || (t >= to && !(to >= duration && t >= duration))) continue;
                ++in;
                on += seen_[static_cast<std::size_t>(k) * nw + static_cast<std::size_t>(w)];
            }
            // A caption that falls between two samples is judged by the one nearest its middle,
            // and the answer is 0 or 1. With samples each half second, one from 1.1 to 1.3 has its
            // middle at 1.2 and goes by the sample at 1.
            if (in == 0) return static_cast<double>(seen_[static_cast<std::size_t>(nearest) * nw + static_cast<std::size_t>(w)]);
            return static_cast<double>(on) / in;
        };
        // Rounded down, so a share just short of half, say 0.499, reads 49% and not the 50% that
        // would have passed.
        auto percent = [](double f) { return std::to_string(static_cast<int>(std::floor(f * 100))) + "%"; };
        for (std::size_t i = 0; i < captions.size(); ++i) {
            bool all = true;
            for (std::size_t n = 0; n < captions[i].names.size(); ++n) {
                const Lexicon::Named& named = captions[i].names[n];
                const std::string& thing = lexicon_.things()[static_cast<std::size_t>(named.thing)].name;
                double f = share(captionWants[i][n], captions[i].start, captions[i].end);
                // Exactly half is enough. One name below that keeps the whole caption out of the
                // shown count, while each name still gets its own problem.
                all = all && f >= 0.5;
                if (f <= 0)
                    c_.Problem(captions[i].pointer, "caption names \"" + named.word + "\" but no " + thing + " is on stage");
                else if (f < 0.5)
                    c_.Problem(captions[i].pointer, "caption names \"" + named.word + "\" but the " + thing +
                                                        " is on stage for only " + percent(f) + " of it");
            }
            if (!captions[i].names.empty()) {
                ++tally_.captions;
                tally_.captionsShown += all ? 1 : 0;
            }
        }
        if (itemWant >= 0) {
            // Measured over the whole clip, last sample included. Of 21 samples, 11 pass; 10 are
            // reported as 47%.
            double f = share(itemWant, 0, duration);
            ++tally_.clips;
            tally_.clipsShown += f >= 0.5 ? 1 : 0;
            if (f <= 0)
                c_.Problem(at, "choice clip does not show its card's item \"" + item + "\"");
            else if (f < 0.5)
                c_.Problem(at, "choice clip shows its card's item \"" + item + "\" for only " + percent(f) + " of it");
        }
    }

    // Marks which wanted things are on stage in the frame as it stands.
    void Look(std::uint8_t* seen) {
        drawer_.BuildWorld(*root_->transform(), camera_, kViewWidth, kViewHeight, list_);
        Transform* roots[] = {root_->transform()};
        report_.Read(list_, roots);
        // The strip of the view that counts as the stage: full width, between the two rows
        // LevelCheck sets.
        const PixelRect band{0, LevelCheck::kStageTop, kViewWidth, LevelCheck::kStageBottom - LevelCheck::kStageTop};
        for (const StageEntry& e : report_.entries()) {
            if (e.rect.empty()) continue;
            PixelRect in = PixelRect::Intersect(e.rect, band);
            const double area = static_cast<double>(e.rect.w) * e.rect.h;
            // At least half of the thing's rectangle has to lie in the strip. For one of 200 by
            // 300, an area of 60000, 140 rows inside give twice 28000 and it is passed over; 150
            // rows give exactly 60000 and it counts.
            if (in.empty() || 2.0 * static_cast<double>(in.w) * in.h < area) continue;
            // Its own name (an object's; not a slot's), its skeleton's or picture's.
            if (e.piece < 0) Mark(e.name, seen, false);
            Mark(e.picture, seen, true);
        }
    }

    // With `path` set just the last component is compared, otherwise the whole name.
    void Mark(std::string_view name, std::uint8_t* seen, bool path) {
        if (name.empty()) return;
        if (path) {
            LastLower(name, low_);
        } else {
            low_.assign(name);
            for (char& ch : low_) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        // Marks are set and never cleared, so one visible copy of a thing is enough. This needs
        // the zeroed row that Clip prepares.
        for (std::size_t w = 0; w < wanted_.size(); ++w)
            if (wanted_[w] == low_) seen[w] = 1;
    }

    // The view size in pixels; the stage rows of LevelCheck are measured against it.
    static constexpr int kViewWidth = 1080;
    static constexpr int kViewHeight = 1920;

    Checker& c_;
    GameObject* root_;
    const LevelManager& level_;
    // Must be the document the level was built from, as stages, choices and tracks are found in it
    // by the level's own indices.
    const Json& doc_;
    const Lexicon& lexicon_;
    // Takes the counts when the caller passes no tally, so tally_ has something to refer to and
    // the counting needs no test.
    StagingTally ownTally_;
    StagingTally& tally_;
    TimelinePlayer* player_ = nullptr;
    Camera* camera_ = nullptr;
    std::vector<SkeletonPlayer*> skeletons_;
    std::vector<std::string> wanted_;
    // One row per sample, one column per wanted name; refilled for each clip that is played.
    std::vector<std::uint8_t> seen_;
    std::string low_;
    SceneDrawer drawer_;
    DrawList list_;
    StageReport report_;
};

}  // namespace

// Looks at the built data and plays nothing. It goes on after each finding, so one pass tells all
// that is wrong; `pointer` is the place of the LevelManager in the document.
void LevelCheck::Contract(const LevelManager& level, const std::string& file, const std::string& pointer,
                          std::vector<std::string>& problems) {
    Checker c(file, problems);
    const std::string stagesAt = pointer + "/listStageData";
    if (level.listStageData.empty()) c.Problem(stagesAt, "a level needs at least one stage");
    for (std::size_t s = 0; s < level.listStageData.size(); ++s) {
        const StageData& stage = level.listStageData[s];
        const std::string at = stagesAt + "/" + std::to_string(s);
        if (!stage.prepareAsset) {
            c.Problem(at + "/prepareAsset", "missing: every stage needs a lead-in");
        } else {
            const TimelineAsset& lead = *stage.prepareAsset;
            int n = Count(lead, kEnableUI);
            if (n != 1)
                c.Problem(at + "/prepareAsset/markers", "a lead-in needs exactly one \"SignalEnableUI\" marker, found " +
                                                           std::to_string(n));
            if (Count(lead, kNextStage) + Count(lead, kGameOver) > 0)
                c.Problem(at + "/prepareAsset/markers", "a lead-in must not decide the stage (a result marker)");
        }
        if (stage.listChoiceData.empty()) c.Problem(at + "/listChoiceData", "a stage needs at least one choice");
        bool right = false;
        for (std::size_t k = 0; k < stage.listChoiceData.size(); ++k) {
            const ChoiceData& choice = stage.listChoiceData[k];
            const std::string ca = at + "/listChoiceData/" + std::to_string(k);
            if (!choice.iconChoice) c.Problem(ca + "/iconChoice", "missing: the choice's card shows it");
            if (!choice.choiceAsset) {
                c.Problem(ca + "/choiceAsset", "missing: every choice needs its clip");
                // There are no markers to count, and a choice without a clip cannot be the right
                // one.
                continue;
            }
            const TimelineAsset& clip = *choice.choiceAsset;
            int next = Count(clip, kNextStage), over = Count(clip, kGameOver);
            // The two are added up, so one of each makes 2 and is reported just as none is.
            if (next + over != 1)
                c.Problem(ca + "/choiceAsset/markers",
                          "a choice clip needs exactly one result marker (\"SignalNextStage\" or \"SignalGameOver\"), found " +
                              std::to_string(next + over));
            if (Count(clip, kEnableUI) > 0)
                c.Problem(ca + "/choiceAsset/markers", "a choice clip must not offer choices (\"SignalEnableUI\")");
            // Needs exactly one marker that leads on, so a clip with two of them does not make the
            // stage passable.
            right = right || (next == 1 && over == 0);
        }
        // An empty list has been reported above and is not reported a second time as lacking a
        // right choice.
        if (!stage.listChoiceData.empty() && !right)
            c.Problem(at + "/listChoiceData", "no choice leads on: a stage needs a right choice (\"SignalNextStage\")");
    }
}

void LevelCheck::Document(const std::string& file, const std::string& path, const std::string& text,
                          std::vector<std::string>& problems, const LevelCheckOptions& options) {
    Scene* scene = Scene::Current();
    if (!scene) {
        problems.push_back(file + ": /: no scene to build the level in");
        return;
    }
    // The problems are ours to tell, one a line; the game tells them again when it meets them.
    ContentWarnings::Quiet quiet;
    std::string error;
    // Without a resource path the text is built under its file name alone.
    PrefabPtr prefab = path.empty() ? Prefab::FromFile(file, text, error) : Prefab::FromText(path, text, error);
    if (!prefab) {
        problems.push_back(error);
        return;
    }
    // Built under a switched-off object: nothing of it wakes, plays or draws.
    GameObject* holder = scene->CreateGameObject("LevelCheck");
    // Switched off before anything is built beneath it; doing so afterwards would come too late to
    // keep the parts from waking.
    holder->SetActive(false);
    GameObject* root = prefab->Check(holder->transform(), problems);
    if (root) {
        Checker c(file, problems);
        const std::string at = ComponentPointer(*prefab->document(), "LevelManager");
        LevelManager* level = root->GetComponent<LevelManager>();
        if (options.contract) {
            if (level) {
                if (!root->GetComponent<TimelinePlayer>())
                    c.Problem("/components", "the root needs a TimelinePlayer: the level plays its clips there");
                if (!level->endingPoint) c.Problem(at + "/endingPoint", "missing: the closing transition needs a point");
                Contract(*level, file, at, problems);
                c.References(*level);
            } else {
                c.Problem("/components", "the root needs a LevelManager");
            }
            c.Skeletons(root);
        }
        // Does not depend on the contract option, so a level can be staged without its contract
        // being checked.
        if (options.staging && level) {
            // Declared outside the branch because `lexicon` may point into it until the staging is
            // done.
            std::optional<Lexicon> own;
            const Lexicon* lexicon = options.lexicon;
            if (!lexicon) {
                own = Lexicon::Load(problems);
                lexicon = own ? &*own : nullptr;
            }
            // Without a lexicon there are no names to look for, so staging is passed over and the
            // other findings stand.
            if (lexicon && prefab->document()) Stager(c, root, *level, *prefab->document(), *lexicon, options.tally).Run();
        }
    }
    scene->Destroy(holder);
    // Destroy only marks the objects; flushing here removes this level before another is built in
    // the same scene.
    scene->FlushDestroyed();
}

// Gives back how many levels had a text to check, not how many passed; the list of problems tells
// that.
int LevelCheck::Shipped(std::vector<std::string>& problems, const LevelCheckOptions& options) {
    // The lexicon once for all of them (its problems told once).
    LevelCheckOptions each = options;
    std::optional<Lexicon> own;
    if (each.staging && !each.lexicon) {
        own = Lexicon::Load(problems);
        // Staging is switched off for the whole run, otherwise Document would try to load the
        // lexicon again for each level and repeat its problems.
        if (!own) each.staging = false;
        else each.lexicon = &*own;
    }
    int checked = 0;
    for (int n = 1; n <= GameManager::levelMax; ++n) {
        const std::string path = "Campaign/Level" + std::to_string(n);
        const std::string file = "content/" + path + ".json";
        auto text = Resources::Exists(path, ".json") ? Resources::LoadText(path, ".json") : std::nullopt;
        // A level without text is reported and not counted, and the walk goes on with the next
        // number.
        if (!text) {
            problems.push_back(file + ": /: missing: the campaign has " + std::to_string(GameManager::levelMax) + " levels");
            continue;
        }
        Document(file, path, *text, problems, each);
        ++checked;
        Resources::ClearCache();  // the pictures of one place at a time
    }
    return checked;
}

}  // namespace zedu
