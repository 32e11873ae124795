#pragma once
// Class-level helpers of the game that its Parts reach by one name: the ad placement policy
// and the analytics calls (Extension::Advertisement, Extension::Tracking).
namespace zedu {

struct Extension {
    class Advertisement;
    class Tracking;
};

}  // namespace zedu
