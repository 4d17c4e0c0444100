#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The most recently constructed live T, for the static helpers that reach "the" engine, scene
// or clock from anywhere; instances nest (an engine made while another is alive is current
// until it goes).
template <class T>
class CurrentInstance {
 public:
  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

  static T* TryCurrent() { return current_; }
  static T& Current() {
    if (!current_) throw std::logic_error(std::string("no ") + T::kCurrentName + " is running");
    return *current_;
  }

 protected:
  CurrentInstance() : previous_(current_) { current_ = static_cast<T*>(this); }
  ~CurrentInstance() { current_ = previous_; }

 private:
  static inline T* current_ = nullptr;
  T* previous_;
};

}  // namespace engine
