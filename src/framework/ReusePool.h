#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// Reusable items with a cursor: Get hands out the existing items in creation order and
// creates a new one when it runs out; Reset starts the next cycle. Items keep their address
// for the pool's life.
template <class T>
class ReusePool {
public:
    using Callback = std::function<void(T&)>;

    ReusePool(int32_t capacity, Callback onReuse,
              Callback onCreate);  // capacity is initial room, not a limit

    T& Get();      // the next item, existing (onReuse) or new (onCreate)
    void Reset();  // cursor back to 0; the items stay
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }

private:
    std::vector<std::unique_ptr<T>> items_;
    int32_t cursor_ = 0;
    Callback onReuse_;
    Callback onCreate_;
};

template <class T>
ReusePool<T>::ReusePool(int32_t capacity, Callback onReuse, Callback onCreate)
    : onReuse_(std::move(onReuse)), onCreate_(std::move(onCreate)) {
    if (capacity > 0) {
        items_.reserve(static_cast<size_t>(capacity));
    }
}

template <class T>
T& ReusePool<T>::Get() {
    if (cursor_ < Count()) {
        T& item = *items_[static_cast<size_t>(cursor_)];
        ++cursor_;
        if (onReuse_) {
            onReuse_(item);
        }
        return item;
    }
    items_.push_back(std::make_unique<T>());
    T& item = *items_.back();
    ++cursor_;
    if (onCreate_) {
        onCreate_(item);
    }
    return item;
}

template <class T>
void ReusePool<T>::Reset() {
    cursor_ = 0;
}

}  // namespace game
