/*
 * Turns the JSON settings text of a picture into border widths and a pixel density, checked
 * against fixed limits and the picture's own size. Everything is read into a local copy that
 * reaches the caller after the last check has passed. The first problem ends the reading; since
 * the JSON library sorts an object's members by key, `border` is checked before `pixelsPerUnit`
 * whatever their order in the text.
 */
#include "platform/res/sprite_settings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/message_text.h"

namespace zedu {
namespace {

using nlohmann::json;

// A number is what remains after the other tests, so a discarded document has to be turned away
// before it gets here.
std::string Kind(const json& j) {
    if (j.is_object()) return "an object";
    if (j.is_array()) return "a list";
    if (j.is_string()) return "text";
    if (j.is_boolean()) return "true or false";
    if (j.is_null()) return "null";
    return "a number";
}

}  // namespace

bool ParseSpriteSettings(const std::string& text, const std::string& shown, int width, int height,
                         SpriteSettings& settings, std::string& error) {
    auto fail = [&](const std::string& where, const std::string& problem) {
        error = shown + ": " + where + ": " + problem;
        return false;
    };
    // The last argument turns exceptions off: broken or empty text gives a discarded value instead
    // of a throw.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("/", "not valid JSON");
    if (!doc.is_object()) return fail("/", "expected an object, found " + Kind(doc));
    // Starts from the defaults, so `{}` is a valid document.
    SpriteSettings out;
    SpriteBorder& read = out.border;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "pixelsPerUnit") {
            const json& v = it.value();
            if (!v.is_number()) return fail("/pixelsPerUnit", "expected a number of pixels to a unit, found " + Kind(v));
            const double ppu = v.get<double>();
            // The finite test is needed because a NaN would pass both comparisons. Fractions are
            // fine here: 62.5 is accepted, 0.5 is too small.
            if (!std::isfinite(ppu) || ppu < 1 || ppu > 10000)
                return fail("/pixelsPerUnit", "expected a number of pixels to a unit from 1 to 10000, found " + v.dump());
            out.pixelsPerUnit = static_cast<float>(ppu);
            continue;
        }
        // An unknown member is an error, so a misspelt key is reported instead of silently leaving
        // the default.
        if (it.key() != "border")
            return fail("/" + Printable(it.key()), "unknown member (known: border, pixelsPerUnit)");
        const json& b = it.value();
        if (!b.is_object()) return fail("/border", "expected an object of left, bottom, right and top, found " + Kind(b));
        for (auto side = b.begin(); side != b.end(); ++side) {
            const std::string at = "/border/" + Printable(side.key());
            float* to = side.key() == "left"     ? &read.left
                        : side.key() == "bottom" ? &read.bottom
                        : side.key() == "right"  ? &read.right
                        : side.key() == "top"    ? &read.top
                                                 : nullptr;
            if (!to) return fail(at, "unknown member (known: left, bottom, right, top)");
            if (!side.value().is_number()) return fail(at, "expected a number of pixels, found " + Kind(side.value()));
            const double v = side.value().get<double>();
            // 12.0 passes, while 12.5 differs from its floor 12 and is refused. Whole numbers up
            // to 16384 fit a float exactly, so the sums below are exact too.
            if (!std::isfinite(v) || v < 0 || v != std::floor(v) || v > 16384)
                return fail(at, "expected a whole number of pixels from 0, found " + side.value().dump());
            *to = static_cast<float>(v);
        }
    }
    // Needs both sides, so it waits until the walk is over. For a width of 100, 60 + 40 passes and
    // leaves no middle; 60 + 41 is refused.
    if (read.left + read.right > static_cast<float>(width))
        return fail("/border", "left and right together (" + std::to_string(int(read.left + read.right)) +
                                   ") are wider than the picture (" + std::to_string(width) + ")");
    if (read.bottom + read.top > static_cast<float>(height))
        return fail("/border", "bottom and top together (" + std::to_string(int(read.bottom + read.top)) +
                                   ") are taller than the picture (" + std::to_string(height) + ")");
    settings = out;
    return true;
}

}  // namespace zedu
