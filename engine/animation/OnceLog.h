#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

// Debug lines written once per key, so a recurring fault (an unknown name asked for every
// frame) shows without flooding the log. Looking up a seen key allocates nothing.
class OnceLog {
 public:
  enum class Topic : std::uint32_t { Controller = 1, Parameter, Event, Path };

  template <class MakeMessage>
  void Debug(Topic topic, int hash, MakeMessage&& makeMessage) {
    const std::uint64_t key =
        (std::uint64_t{static_cast<std::uint32_t>(topic)} << 32) | static_cast<std::uint32_t>(hash);
    if (seen_.contains(key)) return;
    seen_.insert(key);
    Log::Debug(makeMessage());
  }

 private:
  std::unordered_set<std::uint64_t> seen_;
};

}  // namespace engine
