#pragma once
// An analytics service for tests: keeps what was logged as short lines,
//   "ad_status(action_name=_force_ads,status_Ad_position=NextStage,...)"   an event
//   "fs_level_up_8_d0()"                                                  no parameters
//   "unlock_level:=7"                                                      a user property
// and answers the dependency check with `status` at the start of the next frame.
#include <string>
#include <vector>

#include "platform/base/main_thread_queue.h"
#include "platform/services/analytics_service.h"

namespace zedu::test {

class RecordingAnalytics : public IAnalyticsService {
public:
    DependencyStatus status = DependencyStatus::Available;
    std::vector<std::string> lines;
    std::string userId;
    int userIdSets = 0;
    int checks = 0;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        ++checks;
        DependencyStatus s = status;
        MainThreadQueue::Post([done = std::move(done), s] { done(s); });
    }
    void SetUserId(const std::string& id) override {
        userId = id;
        ++userIdSets;
    }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        std::string line = std::string(name) + "(";
        for (std::size_t i = 0; i < parameters.size(); ++i)
            line += (i ? "," : "") + parameters[i].name + "=" + parameters[i].value;
        lines.push_back(line + ")");
    }
    void LogEvent(std::string_view name) override { lines.push_back(std::string(name) + "()"); }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        lines.push_back(std::string(name) + ":=" + std::string(value));
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

}  // namespace zedu::test
