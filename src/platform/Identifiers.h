#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace VantorStudios::VantorSDK {

/// A string that names one kind of thing, and cannot be taken for the name of another kind.
template <class Kind>
struct Identifier {
  Identifier() = default;
  Identifier(std::string id) : id(std::move(id)) {}
  Identifier(const char* id) : id(id) {}

  explicit operator std::string() const { return id; }
  std::string ToString() const { return std::string(Kind::name) + "(" + id + ")"; }
  auto operator<=>(const Identifier&) const = default;

  std::string id;
};

// clang-format off
struct ContainerKind { static constexpr std::string_view name = "ContainerID"; };
struct AchievementKind { static constexpr std::string_view name = "AchievementID"; };
struct StatKind { static constexpr std::string_view name = "StatID"; };
struct RichPresenceKind { static constexpr std::string_view name = "RichPresenceID"; };
struct TextKind {};
// clang-format on

using ContainerID = Identifier<ContainerKind>;
using AchievementID = Identifier<AchievementKind>;
using StatID = Identifier<StatKind>;
using RichPresenceID = Identifier<RichPresenceKind>;
using TextID = Identifier<TextKind>;

/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == text.npos; }

}  // namespace VantorStudios::VantorSDK
