#include "modules/kit/SideProfile.h"

#include <fmt/core.h>

namespace Isleforge::Modules {

void SideProfile::Set(int face, uint16_t value0, uint16_t value1) {
  // In this order, because both are one field on the bottom and the top.
  this->*required.at(face) = value1;
  this->*own.at(face) = value0;
}

void SideProfile::Add(const SideProfile& other) {
  for (int face = 0; face < 6; face++) Set(face, Get0(face) + other.Get0(face), Get1(face) + other.Get1(face));
}

int32_t SideProfile::GetHashCode() const {
  return (v00 * 7841) ^ (v01 * 7853) ^ (v10 * 7867) ^ (v11 * 7873) ^ (v20 * 7877) ^ (v21 * 7879) ^ (v30 * 7883) ^
         (v31 * 7901) ^ (v4 * 7907 + v5 * 7919);
}

std::string SideProfile::ToString() const {
  return fmt::format("Ushort6 ({} {} {} {} {} {})", v00, v10, v20, v30, v4, v5);
}

}  // namespace Isleforge::Modules
