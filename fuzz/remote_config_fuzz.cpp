// Remote configuration documents as a server might send them, and the ignore list within.
#include "ads/remote_config_control.h"
#include "fuzz/fuzz_support.h"
#include "platform/services/url_remote_config_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    const std::string text = fuzz::Text(data, size);
    std::map<std::string, ConfigValue> values;
    std::string error;
    if (UrlRemoteConfigService::ParseDocument(text, values, error)) {
        for (const auto& [key, value] : values) {
            (void)value.DoubleValue();
            std::vector<std::int32_t> list = RemoteConfigControl::StringToList(value.StringValue());
            // What the game stores reads back as the same list.
            if (RemoteConfigControl::StringToList(RemoteConfigControl::ListToString(list)) != list) fuzz::Broken();
        }
    } else if (error.empty()) {
        fuzz::Broken();
    }
    (void)RemoteConfigControl::StringToList(text);
    return 0;
}
