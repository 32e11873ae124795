// Paints the campaign's pictures: the choice icons, the scene props and the parallax
// layers of every place, for each id the campaign script declares. An id the script
// declares without a drawing here is an error, so a new icon cannot slip in unpainted.
//
//   tool_art_levels [--content-dir DIR] [--only icons|props|places] [--id ID]
//       reads DIR/Campaign/story.json and writes under DIR/Campaign/ (default: the
//       project's content/); --only and --id paint one kind, one id.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "art/canvas.h"
#include "art/icons.h"
#include "art/places.h"
#include "art/props.h"
#include "art/tool_args.h"

namespace {

using namespace zedu::art;

int failed = 0;

void Write(const Canvas& canvas, const std::filesystem::path& file) {
    std::string error;
    if (!canvas.Save(file.string(), error)) {
        std::fprintf(stderr, "art_levels: %s: %s\n", file.string().c_str(), error.c_str());
        ++failed;
        return;
    }
    std::printf("art_levels: wrote %s (%d x %d)\n", file.string().c_str(), canvas.width(), canvas.height());
}

// The ids of one kind the script declares.
std::set<std::string> Declared(const nlohmann::json& story, const char* kind) {
    std::set<std::string> ids;
    if (story.contains(kind) && story[kind].is_object())
        for (auto it = story[kind].begin(); it != story[kind].end(); ++it) ids.insert(it.key());
    return ids;
}

template <typename Art>
std::map<std::string, const Art*> ById(const std::vector<Art>& all) {
    std::map<std::string, const Art*> out;
    for (const Art& a : all) out[a.id] = &a;
    return out;
}

// Reports ids without a drawing and drawings the script does not use; true when all match.
template <typename Art>
bool Check(const char* kind, const std::set<std::string>& declared, const std::map<std::string, const Art*>& drawn) {
    bool ok = true;
    for (const std::string& id : declared)
        if (!drawn.count(id)) {
            std::fprintf(stderr, "art_levels: %s '%s' has no drawing\n", kind, id.c_str());
            ok = false;
        }
    for (const auto& [id, art] : drawn)
        if (!declared.count(id))
            std::fprintf(stderr, "art_levels: note: %s '%s' is not in the script\n", kind, id.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    zedu::art::ToolArgs args("tool_art_levels", "Paints the campaign's icons, props and places that the script declares.",
                             "[--content-dir DIR] [--only icons|props|places] [--id ID]");
    std::string only, onlyId;
    args.app.add_option("--only", only, "Paints one kind only")->check(CLI::IsMember({"icons", "props", "places"}));
    args.app.add_option("--id", onlyId, "Paints the drawings of this id only");
    if (auto status = args.Parse(argc, argv)) return *status;
    const std::filesystem::path out = args.content / "Campaign";
    std::filesystem::path scriptFile = out / "story.json";
    std::ifstream in(scriptFile);
    nlohmann::json story = nlohmann::json::parse(in, nullptr, false);
    if (story.is_discarded()) {
        std::fprintf(stderr, "art_levels: cannot read %s\n", scriptFile.string().c_str());
        return 1;
    }
    auto icons = ById(CampaignIcons());
    auto props = ById(CampaignProps());
    auto places = ById(CampaignPlaces());
    // Every kind is checked, so one run tells every missing drawing.
    const bool iconsComplete = Check("icon", Declared(story, "icons"), icons);
    const bool propsComplete = Check("prop", Declared(story, "props"), props);
    const bool placesComplete = Check("place", Declared(story, "places"), places);
    const bool complete = iconsComplete && propsComplete && placesComplete;
    auto wanted = [&](const char* kind, const std::string& id) {
        return (only.empty() || only == kind) && (onlyId.empty() || onlyId == id);
    };

    for (const auto& [id, art] : icons) {
        if (!wanted("icons", id)) continue;
        Canvas canvas = IconCanvas(kIconSize);
        art->paint(canvas);
        Write(canvas, out / "Icons" / (id + ".png"));
    }
    for (const auto& [id, art] : props) {
        if (!wanted("props", id)) continue;
        Canvas canvas = PropCanvas(*art);
        art->paint(canvas);
        Write(canvas, out / "Props" / (id + ".png"));
    }
    for (const auto& [id, art] : places) {
        if (!wanted("places", id)) continue;
        for (int layer = 0; layer < kPlaceLayerCount; ++layer) {
            Canvas canvas(static_cast<int>(kPlaceWidth * kPlaceScale), static_cast<int>(kPlaceHeight * kPlaceScale),
                          kPlaceScale);
            art->paint(canvas, static_cast<PlaceLayer>(layer));
            const std::filesystem::path file =
                out / "Places" / id / (std::string(PlaceLayerName(static_cast<PlaceLayer>(layer))) + ".png");
            Write(canvas, file);
            std::string error;
            if (!SavePixelsPerUnit(file.string(), kPlacePixelsPerUnit, error)) {
                std::fprintf(stderr, "art_levels: %s\n", error.c_str());
                ++failed;
            }
        }
        // The whole place at a quarter of its size, its layers on one picture: the ending's
        // postcard of it.
        Canvas postcard(kPlaceWidth / 4, kPlaceHeight / 4, 0.25f);
        for (int layer = 0; layer < kPlaceLayerCount; ++layer) art->paint(postcard, static_cast<PlaceLayer>(layer));
        Write(postcard, out / "Places" / id / "Postcard.png");
    }
    return failed || !complete ? 1 : 0;
}
