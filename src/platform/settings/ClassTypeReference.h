#pragma once

#include <functional>
#include <memory>
#include <string>

namespace VantorStudios::VantorSDK::Utils {

/// The common base of the classes that settings can name.
class Instantiable {
 public:
  virtual ~Instantiable() = default;
};

/// Names a class in the settings.
class ClassTypeReference {
 public:
  using Factory = std::function<std::shared_ptr<Instantiable>()>;

  /// Makes the name resolve, until the game ends.
  template <class T>
  static void Register(std::string name) {
    Register(std::move(name), [] { return std::make_shared<T>(); });
  }

  ClassTypeReference() = default;
  /// An unknown name is warned of, and stands for no class.
  explicit ClassTypeReference(std::string name);

  const std::string& classRef() const { return _classRef; }

  /// Null if there is no class, or it is not a `T`.
  template <class T>
  std::shared_ptr<T> CreateInstance() const {
    return _type ? std::dynamic_pointer_cast<T>(_type()) : nullptr;
  }

 private:
  static void Register(std::string name, Factory factory);

  std::string _classRef;
  Factory _type;
};

}  // namespace VantorStudios::VantorSDK::Utils
