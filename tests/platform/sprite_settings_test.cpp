// A picture's settings file: its border read strictly, problems named with the file and the
// member, and the picture drawn plain when the file is broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/gfx/image_codec.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/res/resources.h"
#include "platform/res/sprite_settings.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// Each row passes one JSON text to ParseSpriteSettings for a picture of 100 x 80 pixels and checks
// either the values read or the exact problem text. An unreadable value is refused, never rounded
// or clamped: 2.5, -1 and the text "8" all fail, each with the JSON pointer of the member at
// fault.
TEST(SpriteSettings, ReadsTheBorderAndRefusesWhatCannotBeOne) {
    struct Case {
        const char* text;
        const char* problem;  // empty: read
        SpriteBorder want;
        // Rows that leave this out expect 100, so a text without pixelsPerUnit must yield the
        // default and not keep the 7 that was in the settings before the call.
        float pixelsPerUnit = 100;
    };
    // A border is listed as left, bottom, right, top. The first row sits on the limit: bottom 44
    // and top 36 make 80, exactly the picture's height, and that is accepted, while 50 and 31 make
    // 81 and are refused. Sides that are not given count as 0.
    const Case cases[] = {
        {R"({"border": {"left": 40, "bottom": 44, "right": 40, "top": 36}})", "", {40, 44, 40, 36}},
        {R"({"border": {"top": 12}})", "", {0, 0, 0, 12}},
        {R"({})", "", {}},
        {R"({"border": {"left": 60, "right": 60}})", "/border: left and right together (120) are wider than the picture (100)", {}},
        {R"({"border": {"bottom": 50, "top": 31}})", "/border: bottom and top together (81) are taller than the picture (80)", {}},
        {R"({"border": {"left": -1}})", "/border/left: expected a whole number of pixels from 0, found -1", {}},
        {R"({"border": {"left": 2.5}})", "/border/left: expected a whole number of pixels from 0, found 2.5", {}},
        {R"({"border": {"left": "8"}})", "/border/left: expected a number of pixels, found text", {}},
        {R"({"border": {"middle": 8}})", "/border/middle: unknown member (known: left, bottom, right, top)", {}},
        {R"({"border": [8, 8, 8, 8]})", "/border: expected an object of left, bottom, right and top, found a list", {}},
        {R"({"pixelsPerUnit": 50})", "", {}, 50},
        {R"({"border": {"left": 8}, "pixelsPerUnit": 25})", "", {8, 0, 0, 0}, 25},
        {R"({"pixelsPerUnit": 0})", "/pixelsPerUnit: expected a number of pixels to a unit from 1 to 10000, found 0", {}},
        {R"({"pixelsPerUnit": -50})", "/pixelsPerUnit: expected a number of pixels to a unit from 1 to 10000, found -50", {}},
        {R"({"pixelsPerUnit": "50"})", "/pixelsPerUnit: expected a number of pixels to a unit, found text", {}},
        {R"({"pivot": [0, 0]})", "/pivot: unknown member (known: border, pixelsPerUnit)", {}},
        {R"([1])", "/: expected an object, found a list", {}},
        {R"({"border": )", "/: not valid JSON", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // None of these values is a default, so a failed parse that reset or half filled the
        // settings would show, and so would a successful one that left an absent member untouched.
        const SpriteSettings before{{1, 1, 1, 1}, 7};
        SpriteSettings settings = before;
        std::string error;
        bool ok = ParseSpriteSettings(c.text, "content/UI/Panel.sprite.json", 100, 80, settings, error);
        // An empty problem string starts with its terminating zero, which marks a row that must
        // succeed.
        if (*c.problem == 0) {
            EXPECT_TRUE(ok) << error;
            EXPECT_EQ(settings.border, c.want);
            EXPECT_EQ(settings.pixelsPerUnit, c.pixelsPerUnit);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error, std::string("content/UI/Panel.sprite.json: ") + c.problem);
            EXPECT_EQ(settings, before) << "left as it was";
        }
    }
}

// Writes pictures and settings files into a temporary content folder and loads them through
// Resources, to show that the settings reach the sprite and that a broken file costs only its
// settings, not the picture.
TEST(SpriteSettings, APictureCarriesItsBorderAndABrokenFileIsLoggedOnce) {
    test::TestEngine engine;  // installs the picture codec
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "UI");
    std::string error;
    // Plain never gets a settings file, which makes it the reference for the defaults and for the
    // full-size drawing below.
    for (const char* name : {"Sliced", "Broken", "Plain"})
        ASSERT_TRUE(ImageCodec::Get()->SavePng(Texture(100, 80, Color32{200, 100, 50, 255}),
                                               (dir.path() / "UI" / (std::string(name) + ".png")).string(), error))
            << error;
    std::ofstream(dir.path() / "UI" / "Sliced.sprite.json") << R"({"border": {"left": 30, "bottom": 20, "right": 30, "top": 20}})";
    // The right side is absent and counts as 0, so the two sides add up to 300 against a width of
    // 100.
    std::ofstream(dir.path() / "UI" / "Broken.sprite.json") << R"({"border": {"left": 300}})";
    // The same picture stored at half its size, and saying so.
    ASSERT_TRUE(ImageCodec::Get()->SavePng(Texture(50, 40, Color32{200, 100, 50, 255}),
                                           (dir.path() / "UI" / "Half.png").string(), error))
        << error;
    // 50 pixels at 50 to a unit span one unit, the same as the full picture's 100 pixels at the
    // default 100.
    std::ofstream(dir.path() / "UI" / "Half.sprite.json") << R"({"pixelsPerUnit": 50})";
    // The path, the cache and the log are shared by the whole process. The path must be set before
    // the first load, the cache emptied so that no sprite from another folder answers, and the log
    // emptied so that the count below covers these loads alone.
    Application::SetContentPath(dir.str());
    Resources::ClearCache();
    Log::Clear();

    EXPECT_EQ(Resources::LoadSprite("UI/Sliced")->border, (SpriteBorder{30, 20, 30, 20}));
    EXPECT_FALSE(Resources::LoadSprite("UI/Plain")->border.any());
    // The sprite is dereferenced here, so a broken settings file must still give a sprite, only
    // with no border.
    EXPECT_FALSE(Resources::LoadSprite("UI/Broken")->border.any());
    // Compares the pointers, not the contents: both loads must return the same sprite.
    EXPECT_EQ(Resources::LoadSprite("UI/Broken"), Resources::LoadSprite("UI/Broken")) << "read once, then shared";
    // Drawn as large as the full-size picture: in the world, in the canvas and in a skeleton.
    SpritePtr half = Resources::LoadSprite("UI/Half"), full = Resources::LoadSprite("UI/Plain");
    EXPECT_EQ(half->pixelsPerUnit, 50);
    EXPECT_EQ(half->nativeSize().x, full->nativeSize().x);
    EXPECT_EQ(half->nativeSize().y, full->nativeSize().y);
    SpriteRenderer halfDrawn, fullDrawn;
    halfDrawn.SetSprite(half);
    fullDrawn.SetSprite(full);
    EXPECT_EQ(halfDrawn.localBounds(), fullDrawn.localBounds());
    auto lines = Log::Lines();
    // Broken was requested three times above, yet its problem may appear once, because the cached
    // sprite spares the file a second reading. The line names the file as content/UI/..., not by
    // the temporary folder's path.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("content/UI/Broken.sprite.json: /border: left and right together (300) "
                                              "are wider than the picture (100)") != std::string::npos;
                            }),
              1);
    // Puts the shared path back and drops the cached sprites, so that later tests do not look into
    // a folder that goes away with this test.
    Application::SetContentPath("");
    Resources::ClearCache();
}

// Every settings file shipped is read without a problem.
TEST(SpriteSettings, TheShippedSettingsAreAllSound) {
    test::TestEngine engine;  // installs the picture codec
    const std::filesystem::path content = ZEDU_CONTENT_DIR;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        const std::string file = entry.path().string();
        const std::string suffix = ".sprite.json";
        // The length check comes first because the sizes are unsigned: for a shorter path the
        // subtraction would wrap round to a huge offset and compare would throw.
        if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        ++files;
        // Swaps the whole suffix, so Panel.sprite.json belongs to Panel.png in the same folder.
        std::string picture = file.substr(0, file.size() - suffix.size()) + ".png";
        ASSERT_TRUE(std::filesystem::is_regular_file(picture)) << file << " has no picture";
        std::ifstream in(file);
        // The extra parentheses round the first argument keep this a variable; without them it
        // would declare a function.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        // The picture is decoded for its real size, since the limits on a border depend on it.
        auto tex = ImageCodec::Get()->Load(picture, error);
        ASSERT_TRUE(tex) << error;
        SpriteSettings settings;
        EXPECT_TRUE(ParseSpriteSettings(text, file, tex->width(), tex->height(), settings, error)) << error;
        // A settings file that leaves both the border empty and the scale at its default has no
        // effect, and counts as a mistake.
        EXPECT_TRUE(settings.border.any() || settings.pixelsPerUnit != Sprite::kPixelsPerUnit) << file << " says nothing";
    }
    // With no file found the loop would check nothing and the test would still pass.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zedu
