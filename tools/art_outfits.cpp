// Draws the wardrobe: for every outfit of the three catalogues
// content/Skin/ListSkin/List_<Kind>.json, the pictures its members name (its card's icon and
// the pieces of its slots, tools/art/outfits.h), and the wardrobe's own pictures under
// content/UI/Wardrobe/. The catalogues are the game's and written by hand (ids, prices,
// descriptions, display order, where the pictures go); this tool only reads them, and an
// outfit it has no drawing for is an error, so a new one cannot slip in unpainted.
//
//   tool_art_outfits [--content-dir DIR]     (default: the project's content/)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "art/outfits.h"
#include "art/tool_args.h"

namespace {

namespace fs = std::filesystem;
using namespace zedu::art;
using Json = nlohmann::ordered_json;

struct Writer {
    fs::path content;
    bool ok = true;

    void Fail(const std::string& what) {
        std::fprintf(stderr, "art_outfits: %s\n", what.c_str());
        ok = false;
    }
    void Save(const Canvas& c, const std::string& path) {
        std::string err;
        if (!c.Save((content / (path + ".png")).string(), err)) Fail(path + ": " + err);
    }
};

// One catalogue: each outfit's pictures where its members say, drawn once each.
void Catalogue(Writer& w, const std::string& kind, const std::string& name) {
    const std::string file = "Skin/ListSkin/List_" + name + ".json";
    std::ifstream in(w.content / file);
    Json doc = Json::parse(in, nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) return w.Fail(file + ": cannot be read as JSON");
    if (doc.value("kind", Json()) != kind) return w.Fail(file + ": /kind: must be \"" + kind + "\"");
    const Json& list = doc.value("listSkin", Json());
    if (!list.is_array()) return w.Fail(file + ": /listSkin: must be a list of outfits");
    const std::string prefix = "skin." + kind + ".";
    std::map<std::string, std::string> drawn;  // picture path -> what was drawn there
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = file + ": /listSkin/" + std::to_string(i);
        const Json& outfit = list[i];
        const Json id = outfit.is_object() ? outfit.value("id", Json()) : Json();
        if (!id.is_string() || !id.get<std::string>().starts_with(prefix)) {
            w.Fail(at + "/id: must be \"" + prefix + "NN\"");
            continue;
        }
        const std::string number = id.get<std::string>().substr(prefix.size());
        if (!OutfitPicture(kind, number, "Icon")) {
            w.Fail(at + "/id: \"" + id.get<std::string>() + "\" has no drawing (tools/art/outfits.cpp)");
            continue;
        }
        for (const OutfitMember& m : OutfitMembers(kind)) {
            const std::string where = at + "/" + m.member;
            const Json path = outfit.value(m.member, Json());
            std::optional<Canvas> picture = OutfitPicture(kind, number, m.picture);
            if (path.is_null()) {
                if (picture) w.Fail(where + ": null, but " + id.get<std::string>() + " has a drawing of it");
                continue;
            }
            if (!path.is_string() || path.get<std::string>().empty()) {
                w.Fail(where + ": must be a picture's resource path");
                continue;
            }
            if (!picture) {
                w.Fail(where + ": " + id.get<std::string>() + " has no drawing of " + m.picture);
                continue;
            }
            // Both sleeves may name one picture; two different drawings may not share one.
            const std::string what = number + "/" + m.picture;
            auto [it, fresh] = drawn.emplace(path.get<std::string>(), what);
            if (!fresh) {
                if (it->second != what) w.Fail(where + ": \"" + it->first + "\" is already another picture");
                continue;
            }
            w.Save(*picture, path.get<std::string>());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    ToolArgs args("tool_art_outfits", "Draws the wardrobe's outfits that the catalogues list, and its own pictures.",
                  "[--content-dir DIR]");
    if (auto status = args.Parse(argc, argv)) return *status;
    Writer w{args.content};
    for (const WardrobePicture& p : WardrobePictures()) {
        const std::string path = "UI/Wardrobe/" + p.name;
        w.Save(p.canvas, path);
        std::string err;
        if (p.sliced && !SaveBorder((w.content / (path + ".png")).string(), p.left, p.bottom, p.right, p.top, err))
            w.Fail(err);
    }
    Catalogue(w, "shirt", "Shirt");
    Catalogue(w, "pant", "Pant");
    Catalogue(w, "head", "Head");
    if (!w.ok) return 1;
    std::printf("art_outfits: wrote the wardrobe into %s\n", w.content.string().c_str());
    return 0;
}
