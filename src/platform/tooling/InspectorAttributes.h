#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Markers that tell an authoring tool how to present a field. The running game does not read them.
namespace VantorStudios::VantorSDK::Utils::Attributes {

using Names = std::vector<std::string>;
/// Gives the object's bool field or property of a name, if it has one.
using Switches = std::function<std::optional<bool>(const std::string& name)>;

struct ShowIfAttribute {
  /// True unless a named switch is off.
  static bool Validate(const Switches& object, const Names& names) {
    return std::ranges::all_of(names, [&](const std::string& name) { return object(name).value_or(true); });
  }

  Names Variables;
};

struct HideIfAttribute {
  static bool Validate(const Switches& object, const Names& names) { return !ShowIfAttribute::Validate(object, names); }

  Names Variables;
};

enum class HelpType { None, Info, Warning, Error };

// clang-format off
struct EnableIfAttribute { Names Variables; };
struct DisableIfAttribute { Names Variables; };
struct ConditionalFieldAttribute { std::string referenceField, value; bool invert = false; };
struct EnumFlagsAttribute {};
struct EnumFlagsListAttribute { bool showCompositeFlags = false; };
struct EnumMaskPropertyAttribute {};
struct HideObsoleteEnumValuesAttribute {};
struct InlineAttribute {};
struct InlinePropertyAttribute {};
struct InfoboxAttribute { std::string message; HelpType type = HelpType::None; };
struct ListAssetsAttribute { std::string Folder; bool AllowNone = false; };
struct ListTemplatesAttribute { Names requiredComponents; };
struct ReadOnlyAttribute {};
struct ReadOnlyRuntimeAttribute { bool readOnlyWhilePaused = false; };
struct SwitchType { std::string ParentType; };
struct TableEditAttribute { std::string Owner; Names FieldNames; };
struct TableAlias { Names aliases; };
struct FieldValidatorAttribute {};
// clang-format on

/// What a tool knows of a class that it could offer for a `ClassTypeReference`.
struct ClassDescription {
  bool DerivesFrom(const std::string& name) const { return std::ranges::count(ancestors, name) > 0; }

  bool isAbstract = false;
  Names ancestors;  ///< All its base classes and interfaces.
};

enum class ClassGrouping { None, ByNamespace, ByNamespaceFlat, ByAddComponentMenu };

struct ClassTypeConstraintAttribute {
  bool IsConstraintSatisfied(const ClassDescription& type) const { return _allowAbstract || !type.isAbstract; }

  ClassGrouping _grouping = ClassGrouping::None;
  bool _allowAbstract = false;
};

struct ClassExtendsAttribute : ClassTypeConstraintAttribute {
  bool IsConstraintSatisfied(const ClassDescription& type) const {
    return ClassTypeConstraintAttribute::IsConstraintSatisfied(type) && type.DerivesFrom(BaseType);
  }

  std::string BaseType;
};

struct ClassImplementsAttribute : ClassTypeConstraintAttribute {
  bool IsConstraintSatisfied(const ClassDescription& type) const {
    return ClassTypeConstraintAttribute::IsConstraintSatisfied(type) && type.DerivesFrom(InterfaceType);
  }

  std::string InterfaceType;
};

}  // namespace VantorStudios::VantorSDK::Utils::Attributes
