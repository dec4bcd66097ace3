#pragma once

#include <utility>
#include <vector>

#include "engine/core/AtShutdown.h"
#include "engine/scene/SceneObject.h"

namespace Brenn::Utils {

/// Spare lists that keep the capacity they have grown to, so that rebuilding the town allocates nothing once it is
/// warm. Main thread only. Prefer `PooledList`, which cannot forget to hand its list back.
template <class T>
class ListPool {
 public:
  using List = std::vector<T>;

  /// The largest spare.
  static List Get() { return pool().empty() ? List() : Take(pool().size() - 1); }

  /// The smallest spare that is large enough, or else the largest.
  static List Get(size_t capacity) {
    const std::vector<List>& spares = pool();
    if (spares.empty()) {
      List list;
      list.reserve(capacity);
      return list;
    }
    size_t index = 0;
    while (index + 1 < spares.size() && spares[index].capacity() < capacity) ++index;
    return Take(index);
  }

  /// Leaves the caller with an empty list of no capacity.
  static void Return(List& list) {
    if (list.capacity() == 0) return;
    List carried = std::exchange(list, List());
    carried.clear();
    for (List& spare : pool()) {
      if (carried.capacity() < spare.capacity()) carried.swap(spare);
    }
    pool().push_back(std::move(carried));
  }

 private:
  /// In ascending order of capacity.
  static std::vector<List>& pool() {
    static std::vector<List> spares;
    static const Engine::AtShutdown reset([] { spares.clear(); });
    return spares;
  }

  static List Take(size_t index) {
    List list = std::move(pool()[index]);
    pool().erase(pool().begin() + index);
    return list;
  }
};

/// A vector that comes from the pool and goes back to it at the end of its scope.
template <class T>
class PooledList : public std::vector<T> {
 public:
  PooledList() : std::vector<T>(ListPool<T>::Get()) {}
  explicit PooledList(size_t capacity) : std::vector<T>(ListPool<T>::Get(capacity)) {}
  PooledList(PooledList&&) = default;
  ~PooledList() { ListPool<T>::Return(*this); }
};

namespace ListPoolExtension {

template <class T>
void ReturnToPool(std::vector<T>& list) {
  ListPool<T>::Return(list);
}

template <class T>
T Pop(std::vector<T>& list, size_t index) {
  T element = std::move(list.at(index));
  list.erase(list.begin() + index);
  return element;
}

/// Inactive ones included.
template <class T>
PooledList<T*> GetListOfComponentsInChildren(const Engine::SceneObject& object) {
  PooledList<T*> list;
  object.ForEachInChildren<T>(Engine::Inactive::Include, [&](T& component) { list.push_back(&component); });
  return list;
}

}  // namespace ListPoolExtension
}  // namespace Brenn::Utils
