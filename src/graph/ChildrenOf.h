#pragma once

#include "engine/scene/SceneObject.h"
#include "world/Isleforge.h"

namespace Isleforge::Graphs {

/// The children of a scene object, each of which carries a `T`, seen as a list of those components. It is a view: it
/// follows the hierarchy, so walk it by index and from the end to remove children on the way.
template <class T>
class ChildrenOf {
 public:
  struct Iterator {
    T& operator*() const { return ChildrenOf(*parent)[index]; }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;

    const SceneObject* parent;
    int index;
  };

  explicit ChildrenOf(const SceneObject& parent) : parent(&parent) {}

  int size() const { return parent->childCount(); }
  bool empty() const { return size() == 0; }
  T& operator[](int index) const { return *parent->child(index).template Get<T>(); }
  T& back() const { return (*this)[size() - 1]; }
  /// Null outside the list.
  T* Find(int index) const { return index >= 0 && index < size() ? &(*this)[index] : nullptr; }

  Iterator begin() const { return {parent, 0}; }
  Iterator end() const { return {parent, size()}; }

 private:
  const SceneObject* parent;
};

}  // namespace Isleforge::Graphs
