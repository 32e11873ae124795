#pragma once
#include <string>

namespace zedu {

// The per-user data folder (created if needed), e.g. ~/.local/share/zedu/tales/ on Linux.
// Empty when the platform cannot give one.
std::string UserDataDir();

}  // namespace zedu
