#include "app/level_check_command.h"

#include <fstream>
#include <sstream>

#include "campaign/level_check.h"
#include "platform/app/engine.h"
#include "platform/base/application.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_image_codec.h"

namespace zedu {

int RunLevelCheckCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    for (const std::string& f : files)
        if (!f.empty() && f[0] == '-') {
            err << "zedu levelcheck: unknown option " << f << " (usage: zedu levelcheck [FILE...])\n";
            return 2;
        }
    // A scene to build the levels in; pictures are read as the game reads them.
    static SdlImageCodec codec;
    if (!ImageCodec::Get()) ImageCodec::Install(&codec);
    Engine engine;
    std::vector<std::string> problems;
    int checked = 0;
    if (files.empty()) {
        checked = LevelCheck::Shipped(problems);
    } else {
        for (const std::string& file : files) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                problems.push_back(file + ": /: cannot be read");
                continue;
            }
            std::ostringstream text;
            text << in.rdbuf();
            LevelCheck::Document(file, "", text.str(), problems);
            Resources::ClearCache();
            ++checked;
        }
    }
    for (const std::string& p : problems) out << p << "\n";
    if (!problems.empty()) return 1;
    out << "levelcheck: " << checked << (checked == 1 ? " level" : " levels") << ", no problems\n";
    return 0;
}

}  // namespace zedu
