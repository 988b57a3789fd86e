#pragma once
// A list of C++ listeners of one UI event (a button's click, press or release).

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class UIEvent {
public:
    using Listener = std::function<void()>;

    // Returns an id for remove().
    int add(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void clear() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }
    // Listeners added or removed while it runs take effect next time.
    void invoke() const {
        auto copy = listeners_;
        for (auto& [id, fn] : copy)
            if (fn)
                fn();
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

} // namespace engine
