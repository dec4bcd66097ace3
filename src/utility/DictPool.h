#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/AtShutdown.h"

namespace Brenn::Utils {

/// Spare dictionaries that keep their buckets; the last one handed back is the first handed out. Main thread only.
template <class Key, class Value, class Hash = std::hash<Key>>
class DictPool {
 public:
  using Dict = std::unordered_map<Key, Value, Hash>;

  /// `capacity` matters only when there is no spare.
  static Dict Get(size_t capacity) {
    if (pool().empty()) return Dict(capacity);
    Dict dict = std::move(pool().back());
    pool().pop_back();
    return dict;
  }

  static void Return(Dict& dict) {
    dict.clear();
    pool().push_back(std::exchange(dict, Dict()));
  }

 private:
  static std::vector<Dict>& pool() {
    static std::vector<Dict> spares;
    static const Engine::AtShutdown reset([] { spares.clear(); });
    return spares;
  }
};

/// A dictionary that comes from the pool and goes back to it at the end of its scope.
template <class Key, class Value, class Hash = std::hash<Key>>
class PooledDict : public std::unordered_map<Key, Value, Hash> {
  using Pool = DictPool<Key, Value, Hash>;

 public:
  explicit PooledDict(size_t capacity) : Pool::Dict(Pool::Get(capacity)) {}
  PooledDict(const PooledDict&) = delete;
  ~PooledDict() { Pool::Return(*this); }
};

namespace DictPoolExtension {

template <class Key, class Value, class Hash>
void ReturnToPool(std::unordered_map<Key, Value, Hash>& dict) {
  DictPool<Key, Value, Hash>::Return(dict);
}

}  // namespace DictPoolExtension
}  // namespace Brenn::Utils
