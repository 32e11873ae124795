#pragma once
// Comparable callbacks. Two callbacks are equal when they would do the same thing:
// the same member function on the same object (however often the binding is made),
// the same plain function, or copies of the same lambda binding.
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace zedu {

template <class Sig>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // Plain function.
    Callback(R (*fn)(A...)) {
        if (!fn) return;
        invoke_ = &InvokeFree;
        std::memcpy(fn_, &fn, sizeof fn);
    }

    // Member function bound to an object, chosen at run time.
    template <class T>
    Callback(T* obj, R (T::*method)(A...)) {
        static_assert(sizeof method <= kFnBytes);
        if (!obj || !method) return;
        invoke_ = &InvokeMember<T>;
        obj_ = obj;
        std::memcpy(fn_, &method, sizeof method);
    }

    // Member function bound to an object, chosen at compile time: one indirect call per
    // invocation. Equal to the run-time binding of the same method and object.
    template <auto Method, class T>
    static Callback Bound(T* obj) {
        Callback c;
        if (!obj) return c;
        R (T::*method)(A...) = Method;
        c.invoke_ = &InvokeFixed<T, Method>;
        c.obj_ = obj;
        std::memcpy(c.fn_, &method, sizeof method);
        return c;
    }

    // Any other callable: equal only to its own copies.
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                       !std::is_convertible_v<F, R (*)(A...)> &&
                                       std::is_invocable_r_v<R, F&, A...>>>
    Callback(F&& f) {
        using Fn = std::decay_t<F>;
        auto holder = std::make_shared<Fn>(std::forward<F>(f));
        obj_ = holder.get();
        lambda_ = std::move(holder);
        invoke_ = &InvokeLambda<Fn>;
    }

    // A lambda-like callable that compares by its own identity.
    template <class F>
    static Callback Lambda(F&& f) { return Callback(std::forward<F>(f)); }

    R operator()(A... args) const { return invoke_(*this, std::forward<A>(args)...); }
    explicit operator bool() const { return invoke_ != nullptr; }

    // Identity is the bound object (or the lambda's own storage) plus the function: a member
    // function pointer or a plain function pointer is never all zero, a lambda's is.
    friend bool operator==(const Callback& a, const Callback& b) {
        return (a.invoke_ == nullptr) == (b.invoke_ == nullptr) && a.obj_ == b.obj_ &&
               std::memcmp(a.fn_, b.fn_, kFnBytes) == 0;
    }
    friend bool operator==(const Callback& a, std::nullptr_t) { return !a.invoke_; }

    // The object a member binding is bound to (for "drop everything of this object").
    const void* Target() const { return lambda_ ? nullptr : obj_; }

private:
    static constexpr std::size_t kFnBytes = 2 * sizeof(void*);
    using Invoker = R (*)(const Callback&, A...);

    static R InvokeFree(const Callback& c, A... args) {
        R (*fn)(A...);
        std::memcpy(&fn, c.fn_, sizeof fn);
        return fn(std::forward<A>(args)...);
    }
    // A run-time member pointer call may go through a virtual table, so the compiler looks at
    // the object's first word; for a small class without one it wrongly flags that read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    template <class T>
    static R InvokeMember(const Callback& c, A... args) {
        R (T::*method)(A...);
        std::memcpy(&method, c.fn_, sizeof method);
        return (static_cast<T*>(c.obj_)->*method)(std::forward<A>(args)...);
    }
#pragma GCC diagnostic pop
    template <class T, auto Method>
    static R InvokeFixed(const Callback& c, A... args) {
        return (static_cast<T*>(c.obj_)->*Method)(std::forward<A>(args)...);
    }
    template <class Fn>
    static R InvokeLambda(const Callback& c, A... args) {
        return (*static_cast<Fn*>(c.obj_))(std::forward<A>(args)...);
    }

    Invoker invoke_ = nullptr;
    void* obj_ = nullptr;
    alignas(void*) unsigned char fn_[kFnBytes] = {};
    std::shared_ptr<void> lambda_;
};

// Shorthand for binding a member function: Bind(this, &UIHome::OnStart).
template <class T, class R, class... A>
Callback<R(A...)> Bind(T* obj, R (T::*method)(A...)) {
    return Callback<R(A...)>(obj, method);
}

// Compile-time binding, the fastest to call: Bind<&UILoading::OnUpdate>(this).
template <auto Method, class T>
auto Bind(T* obj) {
    return [&]<class C, class R, class... A>(R (C::*)(A...)) {
        return Callback<R(A...)>::template Bound<Method>(obj);
    }(Method);
}

using Action = Callback<void()>;
using ActionBool = Callback<void(bool)>;
using ActionInt = Callback<void(int)>;
using ActionFloat = Callback<void(float)>;

}  // namespace zedu
