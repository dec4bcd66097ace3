#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/Isleforge.h"

namespace Isleforge::Modules {

/// The shapes of a module's six faces, as ids. Faces 0 to 3 are the sides, 4 the bottom and 5 the top. Two modules fit
/// when the own id of each is the id that the other requires. A face outside 0 to 5 throws `std::out_of_range`.
struct SideProfile {
  static constexpr uint16_t openId = 0;
  static constexpr uint16_t closedId = 1;

  /// The module's own id on a face.
  uint16_t Get0(int face) const { return this->*own.at(face); }
  /// The id that the neighbour must show on that face.
  uint16_t Get1(int face) const { return this->*required.at(face); }
  /// The bottom and the top have one id, and ignore `value1`.
  void Set(int face, uint16_t value0, uint16_t value1);
  void Add(const SideProfile& other);

  bool IsEmtpy() const { return (v00 | v10 | v20 | v30 | v4 | v5) == 0; }
  int32_t GetHashCode() const;
  std::string ToString() const;
  auto operator<=>(const SideProfile&) const = default;

  uint16_t v00 = 0, v01 = 0, v10 = 0, v11 = 0, v20 = 0, v21 = 0, v30 = 0, v31 = 0, v4 = 0, v5 = 0;

 private:
  using Fields = std::array<uint16_t SideProfile::*, 6>;

  static constexpr Fields own{&SideProfile::v00, &SideProfile::v10, &SideProfile::v20,
                              &SideProfile::v30, &SideProfile::v4,  &SideProfile::v5};
  static constexpr Fields required{&SideProfile::v01, &SideProfile::v11, &SideProfile::v21,
                                   &SideProfile::v31, &SideProfile::v4,  &SideProfile::v5};
};

}  // namespace Isleforge::Modules
