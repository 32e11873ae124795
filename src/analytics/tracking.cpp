/*
 * Builds the analytics records from plain game values and hands them to Tracker. Each method fills
 * one record on the stack and passes it on within the same call, so the texts the controller views
 * stay alive while it reads them. Numbers become decimal text, because record properties are text.
 */
#include "analytics/tracking.h"

#include "analytics/tracker.h"

namespace zedu {

using namespace Analytics;

// Both flags become _yes/_no or _succeed/_fail, never NONE, so a logged event always carries them,
// failures included.
void Extension::Tracking::Ad(Feature_AD_STATUS::ACTION_NAME actionName, const std::string& position, bool result,
                             bool hasInternet) {
    Feature_AD_STATUS e;
    e.action_name = actionName;
    e.status_Ad_position = position;
    e.status_result = result ? Feature_AD_STATUS::STATUS_RESULT::_succeed : Feature_AD_STATUS::STATUS_RESULT::_fail;
    e.status_internet = hasInternet ? Feature_AD_STATUS::STATUS_INTERNET::_yes : Feature_AD_STATUS::STATUS_INTERNET::_no;
    Tracker::LogEvent(e);
}

// A finish of level 12 with duration 95 logs level_status with action_name "_finish", level "12"
// and duration "95".
void Extension::Tracking::Level(Feature_LEVEL_STATUS::ACTION_NAME actionName, std::int32_t level,
                                std::int32_t duration) {
    Feature_LEVEL_STATUS e;
    e.action_name = actionName;
    e.level = std::to_string(level);
    e.duration = std::to_string(duration);
    Tracker::LogEvent(e);
}

void Extension::Tracking::Process(Feature_LEVEL_PROCESS::ACTION_NAME actionName, std::int32_t level,
                                  std::int32_t stage, bool useHelp) {
    Feature_LEVEL_PROCESS e;
    e.action_name = actionName;
    // False is sent as _no rather than left out, so stages without help can be counted.
    e.use_help = useHelp ? Feature_LEVEL_PROCESS::USE_HELP::_yes : Feature_LEVEL_PROCESS::USE_HELP::_no;
    e.level = std::to_string(level);
    e.stage = std::to_string(stage);
    Tracker::LogEvent(e);
}

void Extension::Tracking::Outfits(Feature_GAME_OUTFITS::ACTION_NAME actionName, const std::string& outfitName) {
    Feature_GAME_OUTFITS e;
    e.action_name = actionName;
    e.outfit_name = outfitName;
    Tracker::LogEvent(e);
}

// The three numbers are always set, so a zero score or duration is sent as "0".
void Extension::Tracking::Puzzle(Feature_GAME_PUZZLE::ACTION_NAME actionName, std::int32_t level,
                                 std::int32_t highscore, std::int32_t duration) {
    Feature_GAME_PUZZLE e;
    e.action_name = actionName;
    e.level = std::to_string(level);
    e.highscore = std::to_string(highscore);
    e.duration = std::to_string(duration);
    Tracker::LogEvent(e);
}

// Sets a property of the user instead of logging an event. Like the records above, it is dropped
// until the dependency check has succeeded.
void Extension::Tracking::Properties(USER_PROPERTIES_TYPE propertiesType, const std::string& value) {
    USER_PROPERTIES e;
    e.user_properties = propertiesType;
    e.value = value;
    Tracker::SetUserProperties(e);
}

}  // namespace zedu
