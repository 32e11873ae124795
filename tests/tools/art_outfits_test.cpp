// The wardrobe's drawings against the game's catalogues: every outfit a catalogue lists is
// drawn, with a picture for each member that names one and none where it says null, and
// every piece is drawn to the size of the Duzozi part it replaces.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "art/outfits.h"

namespace zedu::art {
namespace {

using Json = nlohmann::json;

Json Read(const std::string& path) {
    std::ifstream in(std::string(ZEDU_CONTENT_DIR) + "/" + path);
    return Json::parse(in, nullptr, false);
}

// The skeleton slot each member dresses.
const std::map<std::string, std::string> kSlotOf = {
    {"hat", "Slot_Hat"},
    {"body", ""},  // the shirt's or the pant's, below
    {"armLeftUpper", "Slot_Shirt_Arm_Left_Upper"},   {"armLeftLower", "Slot_Shirt_Arm_Left_Lower"},
    {"armRightUpper", "Slot_Shirt_Arm_Right_Upper"}, {"armRightLower", "Slot_Shirt_Arm_Right_Lower"},
    {"legLeftUpper", "Slot_Pant_Leg_Left_Upper"},    {"legLeftLower", "Slot_Pant_Leg_Left_Lower"},
    {"legRightUpper", "Slot_Pant_Leg_Right_Upper"},  {"legRightLower", "Slot_Pant_Leg_Right_Lower"},
    {"shoesLeft", "Slot_Shoes_Left"},                {"shoesRight", "Slot_Shoes_Right"},
};

TEST(ArtOutfits, EveryCatalogueOutfitIsDrawnToTheBoxOfThePartItReplaces) {
    const Json duzozi = Read("Skeletons/Duzozi.json");
    ASSERT_TRUE(duzozi.is_object());
    for (const auto& [kind, file] : {std::pair{"head", "Head"}, {"shirt", "Shirt"}, {"pant", "Pant"}}) {
        const Json doc = Read(std::string("Skin/ListSkin/List_") + file + ".json");
        ASSERT_TRUE(doc.is_object()) << file;
        ASSERT_FALSE(doc["listSkin"].empty()) << file;
        const std::string prefix = std::string("skin.") + kind + ".";
        for (const Json& outfit : doc["listSkin"]) {
            const std::string id = outfit["id"];
            ASSERT_EQ(id.rfind(prefix, 0), 0u) << id;
            const std::string number = id.substr(prefix.size());
            for (const OutfitMember& m : OutfitMembers(kind)) {
                SCOPED_TRACE(id + " " + m.member);
                std::optional<Canvas> picture = OutfitPicture(kind, number, m.picture);
                ASSERT_TRUE(outfit.contains(m.member));
                if (outfit[m.member].is_null()) {
                    EXPECT_FALSE(picture) << "drawn, but the catalogue leaves it out";
                    continue;
                }
                ASSERT_TRUE(picture) << "no drawing";
                if (std::string(m.member) == "icon") {
                    EXPECT_EQ(picture->width(), 256);
                    EXPECT_EQ(picture->height(), 256);
                    continue;
                }
                std::string slot = kSlotOf.at(m.member);
                if (slot.empty()) slot = kind == std::string("shirt") ? "Slot_Shirt_Body" : "Slot_Pant_Body";
                const Json& part = duzozi["attachments"][slot].begin().value();
                EXPECT_EQ(picture->width(), part["width"].get<int>()) << slot;
                EXPECT_EQ(picture->height(), part["height"].get<int>()) << slot;
            }
        }
    }
}

TEST(ArtOutfits, AnOutfitWithoutADrawingHasNoPictures) {
    EXPECT_FALSE(OutfitPicture("shirt", "99", "Icon"));
    EXPECT_FALSE(OutfitPicture("hat", "01", "Icon"));  // not a kind
    EXPECT_FALSE(OutfitPicture("shirt", "01", "Hat"));  // not a shirt's picture
    EXPECT_TRUE(OutfitMembers("hat").empty());
}

}  // namespace
}  // namespace zedu::art
