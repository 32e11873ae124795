#pragma once
// Shared helpers: short texts and resource paths from one reused buffer, button wiring,
// delayed callbacks, and the in-place list shuffle.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/random.h"
#include "platform/callback.h"
#include "platform/tasks/task.h"

namespace zedu {

class Button;
class Component;

// One argument of CreateString(format, args): an integer, a number or a text.
struct FormatArg {
    std::variant<long long, double, std::string_view> value;
    FormatArg(int v) : value(static_cast<long long>(v)) {}
    FormatArg(long v) : value(static_cast<long long>(v)) {}
    FormatArg(long long v) : value(v) {}
    FormatArg(unsigned v) : value(static_cast<long long>(v)) {}
    FormatArg(double v) : value(v) {}
    FormatArg(float v) : value(static_cast<double>(v)) {}
    FormatArg(std::string_view v) : value(v) {}
    FormatArg(const std::string& v) : value(std::string_view(v)) {}
    FormatArg(const char* v) : value(std::string_view(v ? v : "")) {}
};

enum UpdateMode { kUpdateNormal = 0, kUpdatePhysics = 1, kUpdateUnscaled = 2 };

class GameHelper {
public:
    // The strings joined in order.
    static std::string CreateString(std::initializer_list<std::string_view> args);
    // "{0}", "{1}", ... replaced by the text of their argument; "{{" and "}}" are braces.
    // A placeholder without an argument is left as it stands.
    static std::string CreateString(std::string_view format, std::initializer_list<FormatArg> args);

    // Every call adds one more click listener; none is ever removed.
    static void AddListener(Button* button, const Action& callback);

    // Calls back after `delay` seconds (scaled game time unless updateMode is 2, real time),
    // on a later frame, never inside this call. Dropped with its owner.
    static TaskHandle Schedule(Component* owner, float delay, Action callback, int updateMode = kUpdateNormal);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i + 1 < n; ++i) {
            int j = Random::Range(0, n);  // over the whole list, not only the rest: seeded runs rely on these draws
            if (j != i) std::swap(list[i], list[j]);
        }
    }

private:
    static std::string& Buffer();
};

}  // namespace zedu
