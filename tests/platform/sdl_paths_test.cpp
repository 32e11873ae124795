/*
 * Points the home variables at a temporary folder, then checks where user data goes and when its
 * folder is made.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_paths.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, because the setenv below may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set is removed again, not left empty.
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDataDirTest, AnEmptyXdgDataHomeCountsAsUnset) {
    test::TempDir home;
    ScopedEnv h("HOME", home.str().c_str());
    ScopedEnv x("XDG_DATA_HOME", "");
    std::string dir = UserDataDir();
    EXPECT_EQ(dir.rfind(home.str() + "/.local/share/", 0), 0u) << dir;
}

TEST(UserDataDirTest, WithoutCreatingItNamesTheSameFolderAndMakesNothing) {
    test::TempDir home;
    ScopedEnv h("HOME", home.str().c_str());
    ScopedEnv x("XDG_DATA_HOME", "");
    std::string named = UserDataDir(false);
    // Must come before the plain UserDataDir() call, which does create the folder.
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
    EXPECT_EQ(named, UserDataDir());
    EXPECT_TRUE(std::filesystem::is_directory(named));
}

}  // namespace
}  // namespace zedu
