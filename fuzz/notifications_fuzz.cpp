// The notification service's stored channels and schedule: read, scheduled on and cancelled
// without a cast or an overflow, whatever the store holds.
#include "fuzz/fuzz_support.h"
#include "platform/services/notification_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    std::string text = fuzz::Text(data, size);
    // One input feeds both entries: the channels before the first newline, the schedule after.
    std::size_t cut = text.find('\n');
    MemoryPrefStore& store = fuzz::Store();
    store.SetString("notifications.channels", text.substr(0, cut));
    store.SetString("notifications.scheduled", cut == std::string::npos ? text : text.substr(cut + 1));

    LocalNotificationService service;
    (void)service.Channels();
    (void)service.Shown();
    Notification n{"Mysteries Await...", "Comeback"};
    n.fireTime = WallClock::MakeLocal(2026, 12, 24);
    int id = service.SendNotification(n, "channel01");
    if (id < 0) fuzz::Broken();
    for (const auto& s : service.Pending())
        if (s.id < 0) fuzz::Broken();
    service.CancelAllNotifications();
    if (!service.Pending().empty()) fuzz::Broken();
    return 0;
}
