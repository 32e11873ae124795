// `zedu sheet`: a level's clips beat by beat on one picture.
#include "app/sheet_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gfx/image_codec.h"
#include "platform/res/prefab.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

struct SheetCommandOutcome {
    int status;
    std::string out, err;
};

SheetCommandOutcome RunSheet(std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = RunSheetCommand(args, out, err);
    return {status, out.str(), err.str()};
}

// How many pixels of two cells differ clearly; cells by row and column from the top left.
int CellDifference(const Texture& sheet, int rowA, int colA, int rowB, int colB) {
    auto origin = [](int row, int col) {
        return std::pair{kSheetGap + col * (kSheetCellWidth + kSheetGap),
                         kSheetGap + row * (kSheetLabelHeight + kSheetCellHeight + kSheetGap) + kSheetLabelHeight};
    };
    auto [ax, ay] = origin(rowA, colA);
    auto [bx, by] = origin(rowB, colB);
    int differ = 0;
    for (int y = 0; y < kSheetCellHeight; ++y)
        for (int x = 0; x < kSheetCellWidth; ++x) {
            Color32 a = sheet.GetPixel(ax + x, sheet.height() - 1 - (ay + y));
            Color32 b = sheet.GetPixel(bx + x, sheet.height() - 1 - (by + y));
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differ;
        }
    return differ;
}

TEST(SheetCommand, AFixtureLevelsSheetHasARowPerClipAndAColumnPerBeat) {
    test::TestEngine t;
    const std::string fixture = "tests/app/sheet/level.json";
    std::ifstream in(fixture);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    PrefabPtr level = Prefab::FromFile(fixture, text.str(), error);
    ASSERT_TRUE(level) << error;

    test::TempDir dir;
    const std::string file = dir / "Level.png";
    SheetLayout layout;
    ASSERT_TRUE(WriteLevelSheet(level, file, layout, error)) << error;
    if (const char* keep = std::getenv("ZEDU_KEEP_SHOTS"))
        std::filesystem::copy_file(file, std::string(keep) + "/sheet-fixture.png",
                                   std::filesystem::copy_options::overwrite_existing);
    // The lead-in (two beats), the right choice (one), the wrong one (no caption: one).
    EXPECT_EQ(layout.rows, 3);
    EXPECT_EQ(layout.columns, 2);
    auto sheet = ImageCodec::Get()->Load(file, error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->width(), kSheetGap + 2 * (kSheetCellWidth + kSheetGap));
    EXPECT_EQ(sheet->height(), kSheetGap + 3 * (kSheetLabelHeight + kSheetCellHeight + kSheetGap));

    // The key moves across the lead-in: its two beats differ; the hold track puts a large
    // key in Zedu's hand in the right choice, which the wrong one does not.
    EXPECT_GT(CellDifference(*sheet, 0, 0, 0, 1), 800);
    EXPECT_GT(CellDifference(*sheet, 1, 0, 2, 0), 200);
    // A clip of one beat leaves the second column empty.
    EXPECT_EQ(CellDifference(*sheet, 1, 1, 2, 1), 0);
    Color32 empty = sheet->GetPixel(kSheetGap + kSheetCellWidth + kSheetGap + 100, sheet->height() - 1 - 700);
    Color32 drawn = sheet->GetPixel(kSheetGap + 100, sheet->height() - 1 - 700);
    EXPECT_NE(empty.r + empty.g + empty.b, drawn.r + drawn.g + drawn.b);
}

TEST(SheetCommand, BadLevelNumbersAndOptionsAreWrongUseAndAFolderThatCannotBeMadeFails) {
    for (const char* n : {"0", "44", "x"}) {
        SheetCommandOutcome o = RunSheet({n});
        EXPECT_EQ(o.status, 2) << n;
        EXPECT_TRUE(o.out.empty()) << n;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
    EXPECT_EQ(RunSheet({"44"}).err, "zedu sheet: there is no level 44: the campaign has levels 1 to 43\n");
    EXPECT_EQ(RunSheet({"1", "--colour"}).status, 2);

    test::TempDir dir;
    const std::string notAFolder = dir / "file";
    std::ofstream(notAFolder) << "x";
    SheetCommandOutcome o = RunSheet({"1", "--out", notAFolder});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err.rfind("zedu sheet: cannot make the folder " + notAFolder, 0), 0u) << o.err;
    EXPECT_FALSE(std::filesystem::exists(notAFolder + "/Level1.png"));
}

TEST(SheetCommand, AShippedLevelsSheetIsWrittenAndNamed) {
    test::TempDir dir;
    SheetCommandOutcome o = RunSheet({"1", "--out", dir.str()});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string file = dir / "Level1.png";
    EXPECT_EQ(o.out.rfind("sheet: " + file + " (", 0), 0u) << o.out;
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

}  // namespace
}  // namespace zedu
