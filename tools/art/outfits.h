#pragma once
// How the wardrobe's outfits look: each outfit's pieces, drawn to the boxes of Duzozi's
// skeleton parts (tools/art_skeletons.cpp: a piece is placed like the part it replaces, so it
// must fill the same box the same way), its card icon, and the wardrobe's own pictures.
// What an outfit is called, what it costs, what its card says, where it comes in the list
// and where its pictures go are the catalogue's (content/Skin/ListSkin/List_<Kind>.json);
// a drawing here is found by the outfit's number, "02" of "skin.shirt.02".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/canvas.h"

namespace zedu::art {

// A catalogue member that names a picture, and which of the outfit's pictures it names:
// both of a shirt's upper sleeves are one "ArmUpper".
struct OutfitMember {
    const char* member;   // "armLeftUpper"
    const char* picture;  // "ArmUpper"
};
// The members of an outfit of `kind` ("head", "shirt" or "pant") that name pictures, "icon"
// first; none for any other kind.
const std::vector<OutfitMember>& OutfitMembers(std::string_view kind);

// The numbers ("01", ...) of the outfits of `kind` that are drawn here, in order.
std::vector<std::string> OutfitNumbers(std::string_view kind);

// Picture `picture` ("Body", "Icon", "Hat", ...) of outfit `number` of `kind`; none when
// there is no such drawing (an outfit not drawn here, or the hat of a bare head).
std::optional<Canvas> OutfitPicture(std::string_view kind, std::string_view number, std::string_view picture);

// One of the wardrobe's own pictures (card backgrounds, tabs and their icons, the selection
// frame, the coin): its name under UI/Wardrobe/ and, when it is nine-sliced, its borders.
struct WardrobePicture {
    std::string name;
    Canvas canvas;
    bool sliced = false;
    int left = 0, bottom = 0, right = 0, top = 0;
};
std::vector<WardrobePicture> WardrobePictures();

}  // namespace zedu::art
