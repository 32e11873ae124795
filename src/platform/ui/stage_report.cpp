/*
 * Reads a finished draw list back into entries, one for each object or named piece that drew
 * something, with its pixel rectangle, its picture and the share covered by later canvas draws.
 * Read first indexes the tree by instance id, then groups the items into entries, and finally
 * measures the cover with UnionArea. Entries point at the scene's objects, so Path and Line must
 * be called while those objects still exist. The working vectors are members, kept from one
 * reading to the next.
 */
#include "platform/ui/stage_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/gfx/draw_list_builder.h"
#include "platform/gfx/drawable.h"
#include "platform/gfx/sprite.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"

namespace zedu {
namespace {

// What an item itself covers: a text's own rectangle rather than the room the builder
// leaves it for culling.
PixelRect Shape(const DrawItem& item) {
    return item.kind == DrawKind::Text ? DrawListBuilder::Bounds(item.toPixels, item.local) : item.bounds;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle must not count, or its position would stretch the result.
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::string StageEntry::Path() const {
    if (!object) return {};
    std::string path = Scene::PathOf(object);
    if (piece >= 0) {
        path += '/';
        path += name;
    }
    return path;
}

// Adds the whole subtree in hierarchy order, inactive objects included; Read sorts the index
// afterwards.
void StageReport::Index(Transform* t) {
    objects_.emplace_back(t->gameObject()->GetInstanceID(), t->gameObject());
    for (Transform* c : t->children()) Index(c);
}

// A binary search, valid only once Read has sorted objects_ by id. An id outside the indexed trees
// gives null, and Read skips such items.
GameObject* StageReport::Object(std::uint64_t id) const {
    auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                               [](const std::pair<std::uint64_t, GameObject*>& p, std::uint64_t v) { return p.first < v; });
    return it != objects_.end() && it->first == id ? it->second : nullptr;
}

void StageReport::Read(const DrawList& list, const Scene& scene) { Read(list, scene.roots()); }

void StageReport::Read(const DrawList& list, std::span<Transform* const> roots) {
    objects_.clear();
    entries_.clear();
    last_.clear();
    for (Transform* r : roots) Index(r);
    std::sort(objects_.begin(), objects_.end());

    // Which entry each item belongs to (-1: none), in scratch so that a reading allocates
    // nothing once warm.
    std::vector<int>& owner = owner_;
    owner.assign(list.items.size(), -1);
    std::size_t hint = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        GameObject* go = item.object ? Object(item.object) : nullptr;
        if (!go) continue;
        int piece = -1;
        std::string_view pieceName;
        if (item.piece >= 0)
            for (const auto& c : go->components())
                if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && c->enabled()) {
                    // The first enabled drawable that has a name for the piece claims it. If none
                    // does, piece stays -1 and the item counts towards the object's own entry.
                    pieceName = d->StagePiece(item.piece);
                    if (!pieceName.empty()) {
                        piece = item.piece;
                        break;
                    }
                }
        // The same object's items mostly come one after another.
        std::size_t e = entries_.size();
        // Tries the entry of the previous matched item before searching them all.
        if (hint < entries_.size() && entries_[hint].object == go && entries_[hint].piece == piece) {
            e = hint;
        } else {
            for (std::size_t k = 0; k < entries_.size(); ++k)
                if (entries_[k].object == go && entries_[k].piece == piece) {
                    e = k;
                    break;
                }
        }
        if (e == entries_.size()) {
            StageEntry entry;
            entry.object = go;
            entry.piece = piece;
            if (piece >= 0) {
                entry.name = pieceName;
                // A piece is pictured by its sprite, while a whole object prefers the first
                // non-empty StageName among its enabled drawables.
                if (item.sprite) entry.picture = item.sprite->name;
            } else {
                entry.name = go->name();
                for (const auto& c : go->components())
                    if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && c->enabled() && !d->StageName().empty()) {
                        entry.picture = d->StageName();
                        break;
                    }
            }
            entries_.push_back(entry);
            last_.push_back(i);
        }
        StageEntry& entry = entries_[e];
        // Failing that, the first item with a named sprite supplies the picture.
        if (entry.picture.empty() && item.sprite) entry.picture = item.sprite->name;
        entry.rect = Union(entry.rect, Shape(item));
        // Items are visited in draw order, so this ends up as the entry's last one.
        last_[e] = i;
        owner[i] = static_cast<int>(e);
        hint = e;
    }

    // The HUD of an entry: what the canvas draws after its last item, of anything else.
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        StageEntry& entry = entries_[e];
        entry.covered = 0;
        if (entry.rect.empty()) continue;
        scratch_.clear();
        // Starts behind the entry's last item, so anything drawn between its own items does not
        // count as cover.
        for (std::size_t j = last_[e] + 1; j < list.items.size(); ++j) {
            const DrawItem& item = list.items[j];
            if (!item.canvas || owner[j] == static_cast<int>(e)) continue;
            // Only the part that survives the item's clip and lies over the entry can cover it.
            PixelRect r = PixelRect::Intersect(PixelRect::Intersect(Shape(item), item.clip), entry.rect);
            if (!r.empty()) scratch_.push_back(r);
        }
        if (scratch_.empty()) continue;
        // Overlapping covers are counted once by UnionArea, so the share stays within 0..1. A 100
        // by 50 entry with 1250 pixels covered gives 0.25.
        double area = static_cast<double>(entry.rect.w) * entry.rect.h;
        entry.covered = static_cast<float>(static_cast<double>(UnionArea(entry.rect, scratch_)) / area);
    }
}

// Two 10 by 10 squares at (0,0) and (5,5) give the x edges 0, 5, 10 and 15. The strips hold merged
// heights of 10, 15 and 10, so the area is 50 + 75 + 50 = 175, with the shared 25 counted once.
long long StageReport::UnionArea(const PixelRect& within, std::span<const PixelRect> rects) {
    // Strips between every pair of neighbouring x edges; in each, the merged y spans.
    std::vector<int> xs;
    xs.reserve(rects.size() * 2);
    for (const PixelRect& raw : rects) {
        PixelRect r = PixelRect::Intersect(raw, within);
        if (r.empty()) continue;
        xs.push_back(r.x);
        xs.push_back(r.x + r.w);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    long long total = 0;
    std::vector<std::pair<int, int>> spans;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        int x0 = xs[i], x1 = xs[i + 1];
        spans.clear();
        for (const PixelRect& raw : rects) {
            PixelRect r = PixelRect::Intersect(raw, within);
            // Strips end at every rectangle edge, so a rectangle either crosses a strip's full
            // width or misses it.
            if (!r.empty() && r.x <= x0 && r.x + r.w >= x1) spans.emplace_back(r.y, r.y + r.h);
        }
        std::sort(spans.begin(), spans.end());
        long long length = 0;
        int from = 0, to = 0;
        bool open = false;
        for (const auto& [y0, y1] : spans) {
            // With the spans sorted by start, one beginning beyond the current end closes the
            // merged span and opens another; touching or overlapping spans extend it.
            if (!open || y0 > to) {
                if (open) length += to - from;
                from = y0;
                to = y1;
                open = true;
            } else {
                to = std::max(to, y1);
            }
        }
        // The last span has no successor to close it.
        if (open) length += to - from;
        total += length * (x1 - x0);
    }
    return total;
}

// Path, picture, position, size and covered percentage, with "-" holding the place of a missing
// picture. Only the numbers go through the fixed buffer; the names can be of any length and are
// appended to the string.
std::string StageReport::Line(const StageEntry& e) {
    char tail[96];
    std::snprintf(tail, sizeof tail, " %d,%d %dx%d %ld%%", e.rect.x, e.rect.y, e.rect.w, e.rect.h,
                  std::lround(static_cast<double>(e.covered) * 100));
    std::string line = e.Path();
    line += ' ';
    line += e.picture.empty() ? std::string_view("-") : e.picture;
    line += tail;
    return line;
}

}  // namespace zedu
