#pragma once
// One outfit catalogue, authored as content/Skin/ListSkin/List_<Kind>.json:
//
//   {"kind": "head",
//    "listSkin": [{"id": "skin.head.01", "price": 0, "icon": "Skin/Head/01/Icon",
//                  "description": "...", "hat": "Skin/Head/01/Hat"}, ...]}
//
// Every outfit of a catalogue is of its kind (head: hat; shirt: body and the four arm
// pieces; pant: hips, the four leg pieces and both shoes), with an id "skin.<kind>.NN" that
// no other outfit has, a price of 0 or more, an icon, and a picture (or null) for each slot
// of its kind. The kind's default outfit ("skin.<kind>.01") must be there. A problem is
// reported with the file, the JSON pointer and what is wrong; an outfit with a problem is
// left out and the rest of the catalogue still loads.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "outfits/skin.h"
#include "platform/res/record_json.h"

namespace zedu {

class SkinList;
using SkinListPtr = std::shared_ptr<const SkinList>;

class SkinList {
public:
    static constexpr const char* kHeadPath = "Skin/ListSkin/List_Head";
    static constexpr const char* kShirtPath = "Skin/ListSkin/List_Shirt";
    static constexpr const char* kPantPath = "Skin/ListSkin/List_Pant";

    std::string kind;  // "head", "shirt" or "pant"
    std::vector<SkinPtr> listSkin;  // in display order

    // By resource path, once per run; a missing or broken file gives an empty catalogue
    // (logged), never none.
    static SkinListPtr Load(const std::string& path);
    // `file` names the document in the messages; `problems` gets one line per problem.
    static std::shared_ptr<SkinList> Parse(const Json& doc, const std::string& file, std::vector<std::string>& problems);

    // The first outfit with exactly this id, or none.
    const Skin* Find(std::string_view id) const;
    // What a worn id dresses: its outfit, or, for an id this catalogue does not hold (a
    // damaged record), the kind's default (else the first outfit) with one logged line per
    // such id. None only for an empty catalogue.
    const Skin* Worn(std::string_view id) const;
    // "skin.<kind>.01".
    std::string DefaultId() const { return "skin." + kind + ".01"; }

private:
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace zedu
