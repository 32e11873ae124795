#pragma once
// Objects a scenario names by what they mean rather than by path. A scenario line such as
// `choose right` asks the game, through the finder it registered for "choose", which object
// stands for "right" at this moment; the runner then taps it as a player would. A line such
// as `puzzle solve` is a series of such taps: the runner asks the game's stepper for the next
// one, taps it, and asks again until the stepper says the work is done.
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

    // Registered at start-up by the game's register functions; a later one replaces an earlier.
    static void Register(const std::string& verb, Finder finder);
    static bool Has(std::string_view verb);
    static GameObject* Find(std::string_view verb, Scene& scene, std::string_view argument, std::string& problem);

    // One step of a series: tap `target`, run a frame and ask again, stop (done), or fail.
    struct Step {
        enum class Kind { Tap, Wait, Done, Fail };
        Kind kind = Kind::Fail;
        GameObject* target = nullptr;
    };
    // `first` is true on the first call of each scenario line; `problem` says why on Fail.
    using Stepper = std::function<Step(Scene& scene, std::string_view argument, bool first, std::string& problem)>;
    static void RegisterSteps(const std::string& verb, Stepper stepper);
    static bool HasSteps(std::string_view verb);
    static Step NextStep(std::string_view verb, Scene& scene, std::string_view argument, bool first,
                         std::string& problem);
};

}  // namespace zedu
