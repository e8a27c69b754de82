// A callback list for reports delivered on a service's own thread (the ad service's). Adding,
// removing and invoking may happen on any thread. After `remove` returns, the callback is never
// called again: removal waits for a delivery in progress (unless it is called from inside that
// delivery), so a component can unsubscribe in onDestroy and be freed safely.
//
// Handlers run on the service thread: they should only record what happened (flags, a queue) for
// the main thread, never touch scene objects or Refs, and never log (the engine log is main-thread
// only).
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class ServiceEvent {
  public:
    using Callback = std::function<void(Args...)>;

    ServiceEvent() = default;
    ServiceEvent(const ServiceEvent&) = delete;
    ServiceEvent& operator=(const ServiceEvent&) = delete;

    // An id for `remove`; 0 (nothing added) for an empty callable.
    int add(Callback callback) {
        if (!callback) return 0;
        std::lock_guard lock(listMutex_);
        const int id = nextId_++;
        list_.emplace_back(id, std::make_shared<Callback>(std::move(callback)));
        return id;
    }

    bool remove(int id) {
        std::lock_guard delivery(deliveryMutex_);
        std::lock_guard lock(listMutex_);
        for (auto it = list_.begin(); it != list_.end(); ++it) {
            if (it->first != id) continue;
            list_.erase(it);
            return true;
        }
        return false;
    }

    void clear() {
        std::lock_guard delivery(deliveryMutex_);
        std::lock_guard lock(listMutex_);
        list_.clear();
    }

    std::size_t count() const {
        std::lock_guard lock(listMutex_);
        return list_.size();
    }

    // Calls the callbacks present when the call began, in the order they were added, skipping
    // any removed meanwhile.
    void invoke(const Args&... args) {
        std::lock_guard delivery(deliveryMutex_);
        std::vector<std::pair<int, std::shared_ptr<Callback>>> snapshot;
        {
            std::lock_guard lock(listMutex_);
            snapshot = list_;
        }
        for (auto& [id, callback] : snapshot) {
            if (!present(id)) continue;
            (*callback)(args...);
        }
    }

  private:
    bool present(int id) const {
        std::lock_guard lock(listMutex_);
        for (const auto& entry : list_)
            if (entry.first == id) return true;
        return false;
    }

    mutable std::mutex listMutex_;
    std::recursive_mutex deliveryMutex_;
    std::vector<std::pair<int, std::shared_ptr<Callback>>> list_;
    int nextId_ = 1;
};

}  // namespace engine
