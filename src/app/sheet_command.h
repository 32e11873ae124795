#pragma once
// `zedu sheet [N...] [--out DIR] [--content-dir DIR]`: a contact sheet per level for authors,
// `DIR/LevelN.png` (default DIR: `sheets` in the current folder). One row per clip, in the
// order a player meets them (each stage's lead-in, then its choices), one column per beat
// (a caption of the clip); each cell is the level as its camera sees it at the middle of that
// beat, with the caption strip's and the cards' bands tinted. Prints one line per sheet;
// status 2 for a bad command line or level number, 1 when a level could not be drawn or
// written, 0 otherwise.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zedu {

class Prefab;

int RunSheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct SheetLayout {
    int rows = 0;
    int columns = 0;
    int width = 0;  // pixels of the whole sheet
    int height = 0;
};

// One level's sheet into `file`; false with `error` set (one line) when it cannot be made.
// `path` is the level's resource path ("Campaign/Level3"). Needs a running engine and an
// image codec.
bool WriteLevelSheet(const std::string& path, const std::string& file, SheetLayout& layout, std::string& error);
// The same for a level document already read (a file outside content/, say).
bool WriteLevelSheet(const std::shared_ptr<const Prefab>& level, const std::string& file, SheetLayout& layout,
                     std::string& error);

// Where cells lie on a sheet, for whoever reads one.
constexpr int kSheetCellWidth = 216;
constexpr int kSheetCellHeight = 384;
constexpr int kSheetGap = 6;
constexpr int kSheetLabelHeight = 28;

}  // namespace zedu
