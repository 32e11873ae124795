/*
 * Keeps a tree of 2D transforms and turns position, rotation and scale into cached matrices.
 * Setters only mark caches dirty, from the changed transform down through its children; a matrix
 * is remade when next asked for, pulling the parent's first. Moves in the tree edit the child
 * lists, or the scene's root list for top-level objects, and bump the parent's children version so
 * a layout can notice. Z stays out of the matrices and is summed separately along the parent
 * chain.
 */
#include "platform/object/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/rect_transform.h"

namespace zedu {

// Scales first, then rotates, then translates. With 90 degrees and scale (2, 1), the point (1, 0)
// becomes (2, 0), then (0, 2), and t is added last.
Affine Affine::TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A scale of 0 on either axis gives a zero determinant and no inverse. The identity stands in,
    // which avoids a division by zero.
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// A top-level rect lives on the canvas, whose origin is its lower-left corner.
static Affine RootOffset(const Transform* t) {
    if (!t->parent() && t->isRect()) return {1, 0, 0, 1, kCanvasWidth * 0.5f, kCanvasHeight * 0.5f};
    return {};
}

void Transform::RefreshLocal() const {
    local_ = Affine::TRS({localPosition_.x, localPosition_.y}, localRotation_, {localScale_.x, localScale_.y});
    localDirty_ = false;
}

void Transform::RefreshWorld() const {
    const Affine& local = LocalMatrix();
    float z = localPosition().z;
    if (parent_) {
        world_ = parent_->WorldMatrix() * local;
        // Reading the parent's worldZ_ directly is valid only because WorldMatrix() on the line
        // above has just refreshed it.
        worldZ_ = parent_->worldZ_ + z;
    } else {
        world_ = RootOffset(this) * local;
        worldZ_ = z;
    }
    worldDirty_ = false;
}

// A clean transform has a clean parent (making one asks its parent first), so marking can
// stop at the first transform that is already marked: everything below it is marked too.
void Transform::WorldChanged() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* ch : children_) ch->WorldChanged();
}

void Transform::LocalChanged() {
    localDirty_ = true;
    WorldChanged();
}

// Moved under another parent (or to the top): a rectangle is laid out in a new one.
void Transform::ParentChanged() {
    if (isRect_) static_cast<RectTransform*>(this)->SizeChanged();
    else LocalChanged();
}

void Transform::SetLocalPosition(Vec3 p) {
    // An unchanged value returns early, so setting the same position every frame does not dirty
    // the whole subtree.
    if (p.x == localPosition_.x && p.y == localPosition_.y && p.z == localPosition_.z) return;
    localPosition_ = p;
    LocalChanged();
}

void Transform::SetLocalScale(Vec3 s) {
    if (s.x == localScale_.x && s.y == localScale_.y && s.z == localScale_.z) return;
    localScale_ = s;
    LocalChanged();
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    LocalChanged();
}

Vec3 Transform::position() const {
    // Fetch the matrix before reading worldZ_: this call is what brings worldZ_ up to date.
    const Affine& m = WorldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Transform::SetPosition(Vec3 world) {
    Affine parentWorld;
    if (parent_) parentWorld = parent_->WorldMatrix();
    else parentWorld = RootOffset(this);
    // Takes the world point back into the parent's space. Under an unrotated parent at (10, 0)
    // with scale 2, world (14, 0) becomes local (2, 0).
    Vec2 local = parentWorld.Inverse().Apply(world.xy());
    float parentZ = parent_ ? parent_->position().z : 0;
    SetLocalPosition({local.x, local.y, world.z - parentZ});
}

Vec3 Transform::lossyScale() const {
    // Multiplies the scales axis by axis and ignores rotation, so under a turned parent with
    // uneven scale it can differ from what the world matrix does.
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject()->scene()->roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // roots keep creation order
    auto& list = parent_->children_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The clamp comes after the erase: with three siblings two remain, so SetAsLastSibling's huge
    // index becomes 2, the end of the list.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    parent_->ChildrenChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // An empty path gives this transform itself. At each level the first child with the name wins
    // and there is no going back: if the first "a" has no "b", "a/b" fails even when a second "a"
    // has one.
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* ch : cur->children_)
            if (ch->gameObject()->name() == part) { next = ch; break; }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a move under itself or one of its own descendants, which would make a cycle that the
    // walks up the parents never leave.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    Scene* scene = gameObject()->scene();
    // World position and active state both depend on the old parent, so they are taken before the
    // lists change.
    Vec3 world = position();
    bool wasActive = gameObject()->activeInHierarchy();
    auto& oldList = parent_ ? parent_->children_ : const_cast<std::vector<Transform*>&>(scene->roots());
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    if (parent_) parent_->ChildrenChanged();
    parent_ = parent;
    GameObject::ActivationChanged();
    auto& newList = parent_ ? parent_->children_ : const_cast<std::vector<Transform*>&>(scene->roots());
    newList.push_back(this);
    if (parent_) parent_->ChildrenChanged();
    ParentChanged();
    // Only the position is kept; local rotation and scale stay as they are and may look different
    // under the new parent.
    if (worldPositionStays) SetPosition(world);
    scene->OnActiveChanged(gameObject(), wasActive);
}

}  // namespace zedu
