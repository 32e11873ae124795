/*
 * Logs a content problem the first time it is told, skips repeats until the reset hook empties the
 * set, and stays silent while mutes are alive.
 */
#include "platform/anim/content_warnings.h"

#include <unordered_set>

#include "platform/base/log.h"
#include "platform/base/reset_hooks.h"

namespace zedu {
namespace {

std::unordered_set<std::string>& Told() {
    static std::unordered_set<std::string> told;
    return told;
}

int g_quiet = 0;

const ResetRegistrar kReset([] { Told().clear(); });

}  // namespace

void ContentWarnings::Tell(const std::string& line) {
    // The count is tested first, so a line held back now is not marked as told.
    if (g_quiet == 0 && Told().insert(line).second) Log::Warning(line);
}

ContentWarnings::Quiet::Quiet() { ++g_quiet; }
ContentWarnings::Quiet::~Quiet() { --g_quiet; }

}  // namespace zedu
