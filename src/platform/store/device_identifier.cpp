// The install's random id lives in the preference store, so it is defined beside it.
#include <cstdio>
#include <random>

#include "platform/base/application.h"
#include "platform/store/pref_store.h"

namespace zedu {
namespace {
constexpr const char* kDeviceIdKey = "device_id";
}  // namespace

std::string Application::deviceUniqueIdentifier() {
    std::string id = Prefs::GetString(kDeviceIdKey);
    if (id.size() == 32) return id;
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(gen()),
                  static_cast<unsigned long long>(gen()));
    id = buf;
    Prefs::SetString(kDeviceIdKey, id);
    return id;
}

}  // namespace zedu
