#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of handlers. Handlers added or removed while the event is being invoked
// take effect from the next invocation. An invocation walks the list in place: the list is
// shared with it, and a change made meanwhile goes to a copy (so only a change pays for one).
// Copies of an event share the list the same way until one of them changes.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) {
        Token token = nextToken_++;
        Own().emplace_back(token, std::move(handler));
        return token;
    }
    void Remove(Token token) {
        if (handlers_ == nullptr) {
            return;
        }
        for (size_t i = 0; i < handlers_->size(); ++i) {
            if ((*handlers_)[i].first == token) {
                std::vector<Entry>& own = Own();
                own.erase(own.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void Invoke(Args... args) const {
        if (handlers_ == nullptr || handlers_->empty()) {
            return;
        }
        const std::shared_ptr<std::vector<Entry>> walking = handlers_;  // kept as it is while walked
        for (const Entry& entry : *walking) {
            entry.second(args...);
        }
    }
    void Clear() { handlers_.reset(); }
    bool Empty() const { return handlers_ == nullptr || handlers_->empty(); }
    size_t Count() const { return handlers_ == nullptr ? 0 : handlers_->size(); }

private:
    using Entry = std::pair<Token, Handler>;

    // The list to change: a copy when an invocation (or another event) shares it.
    std::vector<Entry>& Own() {
        if (handlers_ == nullptr) {
            handlers_ = std::make_shared<std::vector<Entry>>();
        } else if (handlers_.use_count() > 1) {
            handlers_ = std::make_shared<std::vector<Entry>>(*handlers_);
        }
        return *handlers_;
    }

    std::shared_ptr<std::vector<Entry>> handlers_;
    Token nextToken_ = 1;
};

}  // namespace engine
