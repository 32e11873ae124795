/*
 * Static reporting calls, one for each kind of event, that take the action or property as an enum
 * value and the rest as plain numbers, flags and text, so a caller needs no object.
 */
#pragma once
// What gameplay reports: each call fills one analytics record and hands it on.
#include <cstdint>
#include <string>

#include "analytics/analytics_events.h"
#include "analytics/extension.h"

namespace zedu {

// Defined outside Extension, so extension.h must already declare Tracking as its member; the alias
// below lets callers write plain Tracking.
class Extension::Tracking {
public:
    static void Ad(Analytics::Feature_AD_STATUS::ACTION_NAME actionName, const std::string& position, bool result,
                   bool hasInternet);
    static void Level(Analytics::Feature_LEVEL_STATUS::ACTION_NAME actionName, std::int32_t level,
                      std::int32_t duration);
    static void Process(Analytics::Feature_LEVEL_PROCESS::ACTION_NAME actionName, std::int32_t level,
                        std::int32_t stage, bool useHelp);
    static void Outfits(Analytics::Feature_GAME_OUTFITS::ACTION_NAME actionName, const std::string& outfitName);
    static void Puzzle(Analytics::Feature_GAME_PUZZLE::ACTION_NAME actionName, std::int32_t level,
                       std::int32_t highscore, std::int32_t duration);
    static void Properties(Analytics::USER_PROPERTIES_TYPE propertiesType, const std::string& value);
};

using Tracking = Extension::Tracking;

}  // namespace zedu
