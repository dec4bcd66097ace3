#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Calls its listeners in the order in which they were added. They may add and remove listeners meanwhile: a removed
/// one is not called any more, an added one is first called the next time. The event must outlive its own call.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  void Add(Callback callback) { Add(nullptr, std::move(callback)); }

  /// `key` is any address, usually the subscriber's own, by which the listener can be removed.
  void Add(const void* key, Callback callback) {
    listeners.push_back(std::make_unique<Listener>(Listener{key, std::move(callback)}));
  }

  /// Removes every listener that was added with `key`.
  void Remove(const void* key) {
    for (auto& listener : listeners) listener->removed |= listener->key == key;
    Sweep();
  }

  void Clear() {
    for (auto& listener : listeners) listener->removed = true;
    Sweep();
  }

  void operator()(Args... args) {
    const Dispatch dispatch(*this);
    for (size_t i = 0, count = listeners.size(); i < count; ++i) {
      if (!listeners[i]->removed) listeners[i]->callback(args...);
    }
  }

 private:
  struct Listener {
    const void* key;
    Callback callback;
    bool removed = false;
  };

  struct Dispatch {
    explicit Dispatch(Event& event) : event(event) { ++event.depth; }
    ~Dispatch() {
      --event.depth;
      event.Sweep();
    }
    Event& event;
  };

  void Sweep() {
    if (depth == 0) std::erase_if(listeners, [](const auto& listener) { return listener->removed; });
  }

  std::vector<std::unique_ptr<Listener>> listeners;
  int depth = 0;
};

}  // namespace Engine
