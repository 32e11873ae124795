/*
 * Every object shares a small heap flag with the references to it. The flag can outlive the
 * object, so a reference checks it before handing out its raw pointer, and holding one never keeps
 * the object itself in memory.
 */
#pragma once
// Base of scene objects and components, and Ref<T>: a reference that reads as empty
// once the object it points at has been destroyed.
#include <cstdint>
#include <memory>

namespace zedu {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }
    bool IsAlive() const { return *alive_; }

protected:
    // Lets a derived destructor or the scene lower the flag early, so references read empty before
    // the members are torn down.
    void MarkDead() { *alive_ = false; }

private:
    std::uint64_t id_;
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // The pointer must be null or a live object, since its flag is fetched here.
    Ref(T* p) : ptr_(p), alive_(p ? p->AliveFlag() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.Get()), alive_(o.Get() ? o.Get()->AliveFlag() : nullptr) {}

    T* Get() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& r, std::nullptr_t) { return r.Get() == nullptr; }
    // Two references whose objects are gone compare equal, as both read as null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace zedu
