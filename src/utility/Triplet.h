#pragma once

#include <stdexcept>

namespace Brenn::Utils {

/// Three values that can be reached by name or by index.
template <class T>
struct Triplet {
  T& operator[](int index) { return this->*Member(index); }
  const T& operator[](int index) const { return this->*Member(index); }

  T v0{}, v1{}, v2{};

 private:
  static T Triplet::*Member(int index) {
    if (index < 0 || index > 2) throw std::out_of_range("A triplet has three values");
    return index == 0 ? &Triplet::v0 : index == 1 ? &Triplet::v1 : &Triplet::v2;
  }
};

}  // namespace Brenn::Utils
