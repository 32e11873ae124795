#pragma once
// Every analytics record of the game.
#include "analytics/feature_ad_status.h"
#include "analytics/feature_app_remove.h"
#include "analytics/feature_game_outfits.h"
#include "analytics/feature_game_puzzle.h"
#include "analytics/feature_level_process.h"
#include "analytics/feature_level_status.h"
#include "analytics/feature_session_start.h"
#include "analytics/ml_event_type.h"
#include "analytics/user_properties.h"
