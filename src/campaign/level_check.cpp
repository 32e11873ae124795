#include "campaign/level_check.h"

#include <algorithm>
#include <set>

#include "audio/audio_table.h"
#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "platform/anim/skeleton_player.h"
#include "platform/base/log.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/res/component_registry.h"
#include "platform/res/prefab.h"
#include "platform/res/resources.h"

namespace zedu {
namespace {

constexpr const char* kEnableUI = "SignalEnableUI";
constexpr const char* kNextStage = "SignalNextStage";
constexpr const char* kGameOver = "SignalGameOver";

int Count(const TimelineAsset& a, std::string_view name) {
    return static_cast<int>(std::count_if(a.markers.begin(), a.markers.end(),
                                          [&](const TimelineMarker& m) { return m.name == name; }));
}

// The pointer of the component of type `T` among the root's components in the document.
std::string ComponentPointer(const Json& doc, std::string_view type) {
    const Json* list = json::IsObject(doc) ? json::Find(doc, "components") : nullptr;
    if (list && json::IsArray(*list))
        for (std::size_t i = 0; i < json::Size(*list); ++i) {
            const Json& c = json::At(*list, i);
            const Json* t = json::IsObject(c) ? json::Find(c, "type") : nullptr;
            if (t && json::IsString(*t) && json::GetString(*t) == type) return "/components/" + std::to_string(i);
        }
    return "/components";
}

class Checker {
public:
    Checker(std::string file, std::vector<std::string>& problems) : file_(std::move(file)), problems_(problems) {}
    void Problem(const std::string& at, const std::string& what) { problems_.push_back(file_ + ": " + at + ": " + what); }

    // Whatever a built level names outside itself.
    void References(const LevelManager& level) {
        const Transform* root = level.transform();
        std::set<std::string> known;
        if (const ComponentType* type = ComponentTypes::Of<LevelManager>())
            for (const ComponentOperation& op : type->operations) known.insert(op.name);
        for (const char* name : {kEnableUI, kNextStage, kGameOver, "SignalCamShake"}) known.insert(name);
        std::set<std::string> sounds;
        std::vector<std::string> tableProblems;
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

    static std::vector<const TimelineAsset*> Assets(const LevelManager& level) {
        std::vector<const TimelineAsset*> out;
        for (const StageData& s : level.listStageData) {
            if (s.prepareAsset) out.push_back(s.prepareAsset.get());
            for (const ChoiceData& c : s.listChoiceData)
                if (c.choiceAsset) out.push_back(c.choiceAsset.get());
        }
        return out;
    }

    // Every skeleton in the tree must load.
    void Skeletons(GameObject* root) {
        for (SkeletonPlayer* sk : root->GetComponentsInChildren<SkeletonPlayer>(true))
            if (sk->skeletonData.empty() || !Resources::LoadSkeleton(sk->skeletonData))
                Problem("/children", "\"" + PathBelow(root->transform(), sk->gameObject()) + "\": no skeleton \"" + sk->skeletonData + "\"");
    }

private:
    std::string file_;
    std::vector<std::string>& problems_;
};

}  // namespace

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
                continue;
            }
            const TimelineAsset& clip = *choice.choiceAsset;
            int next = Count(clip, kNextStage), over = Count(clip, kGameOver);
            if (next + over != 1)
                c.Problem(ca + "/choiceAsset/markers",
                          "a choice clip needs exactly one result marker (\"SignalNextStage\" or \"SignalGameOver\"), found " +
                              std::to_string(next + over));
            if (Count(clip, kEnableUI) > 0)
                c.Problem(ca + "/choiceAsset/markers", "a choice clip must not offer choices (\"SignalEnableUI\")");
            right = right || (next == 1 && over == 0);
        }
        if (!stage.listChoiceData.empty() && !right)
            c.Problem(at + "/listChoiceData", "no choice leads on: a stage needs a right choice (\"SignalNextStage\")");
    }
}

void LevelCheck::Document(const std::string& file, const std::string& path, const std::string& text,
                          std::vector<std::string>& problems) {
    Scene* scene = Scene::Current();
    if (!scene) {
        problems.push_back(file + ": /: no scene to build the level in");
        return;
    }
    std::string error;
    PrefabPtr prefab = path.empty() ? Prefab::FromFile(file, text, error) : Prefab::FromText(path, text, error);
    if (!prefab) {
        problems.push_back(error);
        return;
    }
    // Built under a switched-off object: nothing of it wakes, plays or draws.
    GameObject* holder = scene->CreateGameObject("LevelCheck");
    holder->SetActive(false);
    GameObject* root = prefab->Check(holder->transform(), problems);
    if (root) {
        Checker c(file, problems);
        const std::string at = ComponentPointer(*prefab->document(), "LevelManager");
        if (LevelManager* level = root->GetComponent<LevelManager>()) {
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
    scene->Destroy(holder);
    scene->FlushDestroyed();
}

int LevelCheck::Shipped(std::vector<std::string>& problems) {
    int checked = 0;
    for (int n = 1; n <= GameManager::levelMax; ++n) {
        const std::string path = "Campaign/Level" + std::to_string(n);
        const std::string file = "content/" + path + ".json";
        auto text = Resources::Exists(path, ".json") ? Resources::LoadText(path, ".json") : std::nullopt;
        if (!text) {
            problems.push_back(file + ": /: missing: the campaign has " + std::to_string(GameManager::levelMax) + " levels");
            continue;
        }
        Document(file, path, *text, problems);
        ++checked;
        Resources::ClearCache();  // the pictures of one place at a time
    }
    return checked;
}

}  // namespace zedu
