// A resource path names a file below the content folder and nothing outside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/application.h"
#include "platform/res/resources.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

TEST(ResourcePaths, JoinTheContentFolderAsTheFileSystemDoes) {
    // The content path is shared by the whole process, so it is put back at the end for the tests
    // that run after this one.
    const std::string kept = Application::contentPath();
    for (const char* content : {"/srv/content", "/srv/content/", "content"}) {
        Application::SetContentPath(content);
        // Joining follows std::filesystem: an absolute "/abs/x" replaces the content folder, and
        // an empty path with an empty extension leaves the folder with a closing slash. FilePath
        // only builds the name; refusing such paths is left to Exists and LoadText, tested below.
        for (const char* path : {"UI/Icon", "a", "", "/abs/x", "a//b", "a/b/"})
            for (const char* ext : {".png", ""})
                EXPECT_EQ(Resources::FilePath(path, ext), (std::filesystem::path(content) / (std::string(path) + ext)).string())
                    << '"' << content << "\" + \"" << path << ext << '"';
    }
    Application::SetContentPath(kept);
}

TEST(ResourcePaths, NoNameLeadsOutOfTheContentFolder) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "content/a/b");
    std::filesystem::create_directories(dir / "content/a/..b");
    for (const char* f : {"secret.json", "content/a/doc.json", "content/a/b/doc.json", "content/a/..b/doc.json", "content/a/b..json"})
        std::ofstream(dir / f) << "{}";
    const std::string kept = Application::contentPath();
    Application::SetContentPath(dir / "content");
    struct Case {
        const char* path;
        bool readable;
    };
    // The two secret paths lead to a file that exists, so they fail for leaving the folder.
    // "a/b/../doc" is refused although it would end at content/a/doc.json. Dots inside a longer
    // name are fine: "..b" is a folder, and "a/b." with ".json" names "b..json".
    for (Case c : {Case{"a/doc", true}, Case{"a/b/doc", true}, Case{"a//b/doc", true}, Case{"a/..b/doc", true}, Case{"a/b.", true},
                   Case{"../secret", false}, Case{"a/../../secret", false}, Case{"a/b/../doc", false}, Case{"..", false},
                   Case{"/etc/passwd", false}, Case{"a\\doc", false}, Case{"", false}}) {
        EXPECT_EQ(Resources::Exists(c.path, ".json"), c.readable) << c.path;
        EXPECT_EQ(Resources::LoadText(c.path, ".json").has_value(), c.readable) << c.path;
    }
    Application::SetContentPath(kept);
}

}  // namespace
}  // namespace zedu
