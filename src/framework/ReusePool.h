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
    int32_t Count() const { return static_cast<int32_t>(items.size()); }

private:
    std::vector<std::unique_ptr<T>> items;
    int32_t cursor = 0;
    Callback onReuse;
    Callback onCreate;
};

template <class T>
ReusePool<T>::ReusePool(int32_t capacity, Callback onReuse, Callback onCreate)
    : onReuse(std::move(onReuse)), onCreate(std::move(onCreate)) {
    if (capacity > 0) {
        items.reserve(static_cast<size_t>(capacity));
    }
}

template <class T>
T& ReusePool<T>::Get() {
    if (cursor < Count()) {
        T& item = *items[static_cast<size_t>(cursor)];
        ++cursor;
        if (onReuse) {
            onReuse(item);
        }
        return item;
    }
    items.push_back(std::make_unique<T>());
    T& item = *items.back();
    ++cursor;
    if (onCreate) {
        onCreate(item);
    }
    return item;
}

template <class T>
void ReusePool<T>::Reset() {
    cursor = 0;
}

}  // namespace game
