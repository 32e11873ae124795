/*
 * Builds short texts in one static buffer and runs delayed callbacks as tasks of a component. Both
 * CreateString overloads clear the buffer, fill it and return a copy, so earlier results stay
 * intact, but two threads must not build texts at the same time.
 */
#include "core/game_helper.h"

#include <charconv>
#include <cstdio>

#include "platform/object/component.h"
#include "platform/ui/button.h"

namespace zedu {
namespace {

// The parameters are taken by value because the coroutine outlives the call that made it.
Task ScheduleTask(float delay, Action callback, int updateMode) {
    // kUpdatePhysics gets no wait of its own; it takes the scaled one, like kUpdateNormal.
    if (updateMode == kUpdateUnscaled) co_await WaitForSecondsRealtime{delay};
    else co_await WaitForSeconds{delay};
    if (callback) callback();
}

void AppendArg(std::string& out, const FormatArg& a) {
    if (auto* i = std::get_if<long long>(&a.value)) {
        char buf[24];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *i);
        out.append(buf, p);
    } else if (auto* d = std::get_if<double>(&a.value)) {
        char buf[32];
        // %g keeps six significant digits, so 1234567.0 is written as 1.23457e+06.
        std::snprintf(buf, sizeof buf, "%g", *d);
        out += buf;
    } else {
        out += std::get<std::string_view>(a.value);
    }
}

}  // namespace

std::string& GameHelper::Buffer() {
    static std::string buffer = [] {
        std::string b;
        b.reserve(256);
        return b;
    }();
    return buffer;
}

std::string GameHelper::CreateString(std::initializer_list<std::string_view> args) {
    std::string& b = Buffer();
    b.clear();
    for (auto s : args) b += s;
    return b;
}

std::string GameHelper::CreateString(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string& b = Buffer();
    b.clear();
    const FormatArg* argv = args.begin();
    const std::size_t argc = args.size();
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') { b += '{'; ++i; continue; }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') { b += '}'; ++i; continue; }
        if (c == '{') {
            std::size_t close = format.find('}', i);
            std::size_t index = 0;
            if (close != std::string_view::npos && close > i + 1) {
                auto [p, ec] = std::from_chars(format.data() + i + 1, format.data() + close, index);
                // The whole text between the braces must be an index below argc: with one argument
                // "{0}" is replaced, while "{1}" and "{x}" are copied unchanged.
                if (ec == std::errc() && p == format.data() + close && index < argc) {
                    AppendArg(b, argv[index]);
                    i = close;
                    continue;
                }
            }
        }
        b += c;
    }
    return b;
}

void GameHelper::AddListener(Button* button, const Action& callback) {
    if (!button || !callback) return;
    button->onClick.Add(callback);
}

TaskHandle GameHelper::Schedule(Component* owner, float delay, Action callback, int updateMode) {
    // Without an owner nothing is scheduled: the callback never runs and the handle is empty.
    if (!owner) return {};
    return owner->StartTask(ScheduleTask(delay, std::move(callback), updateMode));
}

}  // namespace zedu
