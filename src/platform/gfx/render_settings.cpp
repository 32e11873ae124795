/*
 * Holds the two frame colours as file-level state, black until set and black again after Reset.
 */
#include "platform/gfx/render_settings.h"

#include "platform/base/reset_hooks.h"

namespace zedu {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
Color g_bar = kBlack;
Color g_clear = kBlack;
// Hands Reset to the reset hooks during static initialisation, after both colours above are set.
ResetRegistrar g_reset([] { RenderSettings::Reset(); });

}  // namespace

Color RenderSettings::barColor() { return g_bar; }
void RenderSettings::SetBarColor(Color c) { g_bar = c; }
Color RenderSettings::clearColor() { return g_clear; }
void RenderSettings::SetClearColor(Color c) { g_clear = c; }

void RenderSettings::Reset() {
    g_bar = kBlack;
    g_clear = kBlack;
}

}  // namespace zedu
