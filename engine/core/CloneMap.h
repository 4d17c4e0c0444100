#pragma once

#include <unordered_map>

namespace engine {

class Object;

// Original -> copy for every object and component of a cloned tree, so references inside
// the tree point into the copy and references outside it stay as they are.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  template <class T>
  T* Map(T* original) const {
    auto found = map_.find(original);
    return found == map_.end() ? original : static_cast<T*>(found->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
