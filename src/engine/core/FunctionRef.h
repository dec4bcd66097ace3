#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// A callable borrowed for the length of one call, without allocating. Use it for parameters, never for fields.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <class F>
  requires(std::is_object_v<F>&& std::is_invocable_r_v<Result, const F&, Args...>) FunctionRef(const F& callable)
      : target(std::addressof(callable)), call([](const void* target, Args... args) -> Result {
          return (*static_cast<const F*>(target))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

 private:
  const void* target;
  Result (*call)(const void*, Args...);
};

}  // namespace Engine
