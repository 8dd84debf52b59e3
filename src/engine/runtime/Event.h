#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of handlers. Handlers added or removed while the event is being invoked
// take effect from the next invocation.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) {
        Token token = nextToken_++;
        handlers_.emplace_back(token, std::move(handler));
        return token;
    }
    void Remove(Token token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
        }
    }
    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& entry : snapshot) {
            entry.second(args...);
        }
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token nextToken_ = 1;
};

}  // namespace engine
