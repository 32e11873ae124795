/*
 * Keeps two tables from verb to callback, one for finders that name a single object and one for
 * steppers that drive a series. Lookups that find no callback answer with a problem text instead
 * of failing hard.
 */
#include "platform/headless/scenario_targets.h"

#include <map>

namespace zedu {
namespace {

// Built on first use, so registration from another static initialiser does not depend on
// initialisation order. std::less<> allows lookup by string_view without making a string.
std::map<std::string, ScenarioTargets::Finder, std::less<>>& Registry() {
    static std::map<std::string, ScenarioTargets::Finder, std::less<>> registry;
    return registry;
}

std::map<std::string, ScenarioTargets::Stepper, std::less<>>& Steppers() {
    static std::map<std::string, ScenarioTargets::Stepper, std::less<>> registry;
    return registry;
}

}  // namespace

void ScenarioTargets::Register(const std::string& verb, Finder finder) { Registry()[verb] = std::move(finder); }

bool ScenarioTargets::Has(std::string_view verb) { return Registry().find(verb) != Registry().end(); }

GameObject* ScenarioTargets::Find(std::string_view verb, Scene& scene, std::string_view argument, std::string& problem) {
    auto it = Registry().find(verb);
    // An empty function stored under a verb is refused like an unknown one, since calling it would
    // throw.
    if (it == Registry().end() || !it->second) {
        problem = "nothing in this game answers \"" + std::string(verb) + "\"";
        return nullptr;
    }
    return it->second(scene, argument, problem);
}

void ScenarioTargets::RegisterSteps(const std::string& verb, Stepper stepper) { Steppers()[verb] = std::move(stepper); }

bool ScenarioTargets::HasSteps(std::string_view verb) { return Steppers().find(verb) != Steppers().end(); }

ScenarioTargets::Step ScenarioTargets::NextStep(std::string_view verb, Scene& scene, std::string_view argument,
                                                bool first, std::string& problem) {
    auto it = Steppers().find(verb);
    if (it == Steppers().end() || !it->second) {
        problem = "nothing in this game answers \"" + std::string(verb) + "\"";
        // A default Step has kind Fail, so the series ends with this problem.
        return {};
    }
    return it->second(scene, argument, first, problem);
}

}  // namespace zedu
