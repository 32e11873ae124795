#pragma once
// Objects a scenario names by what they mean rather than by path. A scenario line such as
// `choose right` asks the game, through the finder it registered for "choose", which object
// stands for "right" at this moment; the runner then taps it as a player would.
#include <functional>
#include <string>
#include <string_view>

namespace zedu {

class GameObject;
class Scene;

class ScenarioTargets {
public:
    // The object for `argument`, or none with `problem` saying why (one line).
    using Finder = std::function<GameObject*(Scene& scene, std::string_view argument, std::string& problem)>;

    // Registered once per program, from static registrars; a later one replaces an earlier.
    static void Register(const std::string& verb, Finder finder);
    static bool Has(std::string_view verb);
    static GameObject* Find(std::string_view verb, Scene& scene, std::string_view argument, std::string& problem);
};

struct ScenarioTargetRegistrar {
    ScenarioTargetRegistrar(const std::string& verb, ScenarioTargets::Finder finder) {
        ScenarioTargets::Register(verb, std::move(finder));
    }
};

}  // namespace zedu
