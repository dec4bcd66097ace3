#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

// Each search gives the index of a match, or else the bitwise complement of the index at which the key belongs.
namespace Brenn::Utils::ExtraMath {

/// `compareAt(index)` is negative, zero or positive as the element is below, at or above the key; -1 for no range.
template <class CompareAt>
int BinarySearchRange(int first, int last, CompareAt compareAt) {
  if (last < first) return -1;
  while (first <= last) {
    const int middle = (first + last) / 2;
    const auto order = compareAt(middle);
    if (order == 0) return middle;
    order > 0 ? last = middle - 1 : first = middle + 1;
  }
  return ~first;
}

/// Elements, or what they point to, compare through `CompareTo(key)` if they have it.
template <class T, class Y>
int BinarySearch(const std::vector<T>& list, const Y& key) {
  return BinarySearchRange(0, static_cast<int>(list.size()) - 1, [&](int index) {
    const T& element = list[index];
    if constexpr (requires { element->CompareTo(key); }) {
      return element->CompareTo(key);
    } else if constexpr (requires { element.CompareTo(key); }) {
      return element.CompareTo(key);
    } else {
      return element <=> key;
    }
  });
}

/// Over the `T` of each child, leaving out `marginMin` children at the start and `marginMax` at the end.
template <class T>
int BinarySearchComponent(const Engine::SceneObject& parent, const T& item, int marginMin = 0, int marginMax = 0) {
  return BinarySearchRange(marginMin, parent.childCount() - 1 - marginMax,
                           [&](int index) { return parent.child(index).Get<T>()->CompareTo(item); });
}

/// Over the children's local x; a position that is not a number sorts first.
inline int BinarySearchTransformX(const Engine::SceneObject& parent, float x, int marginMin = 0, int marginMax = 0) {
  return BinarySearchRange(marginMin, parent.childCount() - 1 - marginMax, [&](int index) {
    const float childX = parent.child(index).localPosition().x;
    return childX == x ? 0 : childX > x ? 1 : -1;
  });
}

}  // namespace Brenn::Utils::ExtraMath
