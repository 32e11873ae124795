#pragma once
// What a frame shows, object by object, read from its draw list: for every object drawn (and
// every picture that stands on its own in a skeleton slot, such as something held in a hand)
// its path, its picture, its rectangle in output pixels and how much of that rectangle the
// canvas drawn in front of it (the HUD) covers. Made on demand, not every frame: a scenario
// prints it (`shown`), the level checker measures with it what a clip puts on stage.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gfx/draw_list.h"

namespace zedu {

class GameObject;
class Scene;
class Transform;

struct StageEntry {
    const GameObject* object = nullptr;
    int piece = -1;             // >= 0: a picture of its own in this slot of the object's skeleton
    std::string_view name;      // the object's name, or the slot's for a piece
    std::string_view picture;   // resource path of the sprite, the skeleton's data, the held picture
    PixelRect rect;             // the union of its draw items' bounds, output pixels
    float covered = 0;          // the share (0..1) of `rect` that the canvas drawn in front covers

    // Names from the scene root, '/'-separated, as `tap PATH` takes them; a piece adds "/slot".
    std::string Path() const;
};

class StageReport {
public:
    // Reads `list`, made from the trees under `roots` (the scene's roots, or a tree drawn on
    // its own); items of objects outside them are left out. Storage is reused.
    void Read(const DrawList& list, std::span<Transform* const> roots);
    void Read(const DrawList& list, const Scene& scene);

    // Back to front, by each one's first draw.
    const std::vector<StageEntry>& entries() const { return entries_; }

    // `path picture x,y WxH N%` (picture "-" when it draws none).
    static std::string Line(const StageEntry& e);
    // The area of the union of `rects` within `within`, in pixels.
    static long long UnionArea(const PixelRect& within, std::span<const PixelRect> rects);

private:
    void Index(Transform* t);
    GameObject* Object(std::uint64_t id) const;

    std::vector<std::pair<std::uint64_t, GameObject*>> objects_;  // by id
    std::vector<StageEntry> entries_;
    std::vector<std::size_t> last_;  // each entry's last item
    std::vector<int> owner_;         // each item's entry, -1 for none
    std::vector<PixelRect> scratch_;
};

}  // namespace zedu
