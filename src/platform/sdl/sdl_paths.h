#pragma once
#include <string>

namespace zedu {

// The per-user data folder (created if needed), e.g. ~/.local/share/zedu/tales/ on Linux.
// Empty when the platform cannot give one. Without `create`, only where it would be: a tool
// that merely reads the store must not leave an empty folder behind.
std::string UserDataDir(bool create = true);

}  // namespace zedu
