#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/BoundCall.h"

namespace wd {

// An event with two kinds of listeners:
// - bound calls set by scene data (persistent: copied with the node, never removed by code);
// - listeners added by code (AddListener), which RemoveAllListeners removes.
// Invoke calls the bound calls first, then the code listeners, each over a snapshot,
// so a listener may add or remove listeners (or destroy the event's node) safely.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  Event() = default;
  Event(const Event& other) : bound_(other.bound_) {}
  Event& operator=(const Event& other) {
    bound_ = other.bound_;
    listeners_.clear();
    return *this;
  }

  ListenerId AddListener(Listener listener) {
    const ListenerId id = ++lastId_;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  // Removes the listeners added by code; bound calls from scene data stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    const std::vector<BoundCall> bound = bound_;
    for (const BoundCall& call : bound) call.Invoke();
    const std::vector<Entry> listeners = listeners_;
    for (const Entry& entry : listeners) entry.listener(args...);
  }

  std::vector<BoundCall>& boundCalls() { return bound_; }
  const std::vector<BoundCall>& boundCalls() const { return bound_; }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  std::vector<BoundCall> bound_;
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace wd
