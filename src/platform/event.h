#pragma once
// Ordered subscriber list. A dispatch calls exactly the subscribers present when it began:
// the list is copy-on-write, so changing it during a dispatch copies it once and the
// running dispatch keeps walking the old version. A steady-state dispatch allocates nothing.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/callback.h"

namespace zedu {

template <class Sig>
class Event;

template <class R, class... A>
class Event<R(A...)> {
public:
    using Cb = Callback<void(A...)>;

    // Appends; a callback already present is added again (use AddUnique to avoid it).
    void Add(const Cb& cb) {
        if (!cb) return;
        Mutable().push_back(cb);
    }
    bool AddUnique(const Cb& cb) {
        if (!cb || Contains(cb)) return false;
        Mutable().push_back(cb);
        return true;
    }
    // Removes the first equal callback.
    bool Remove(const Cb& cb) {
        if (!list_) return false;
        auto it = std::find(list_->begin(), list_->end(), cb);
        if (it == list_->end()) return false;
        auto idx = it - list_->begin();
        auto& l = Mutable();
        l.erase(l.begin() + idx);
        return true;
    }
    bool Contains(const Cb& cb) const {
        return list_ && std::find(list_->begin(), list_->end(), cb) != list_->end();
    }
    void Clear() {
        if (list_ && list_.use_count() > 1) list_.reset();
        else if (list_) list_->clear();
    }
    std::size_t Count() const { return list_ ? list_->size() : 0; }
    bool Empty() const { return Count() == 0; }
    const Cb& operator[](std::size_t i) const { return (*list_)[i]; }

    void Invoke(A... args) const {
        if (!list_ || list_->empty()) return;
        std::shared_ptr<std::vector<Cb>> snapshot = list_;
        for (const Cb& cb : *snapshot) cb(args...);
    }
    void operator()(A... args) const { Invoke(args...); }

private:
    std::vector<Cb>& Mutable() {
        if (!list_) list_ = std::make_shared<std::vector<Cb>>();
        else if (list_.use_count() > 1) list_ = std::make_shared<std::vector<Cb>>(*list_);
        return *list_;
    }
    std::shared_ptr<std::vector<Cb>> list_;
};

}  // namespace zedu
