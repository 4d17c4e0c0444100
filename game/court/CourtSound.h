#pragma once

#include <string>
#include <string_view>

namespace game {

// The court's sound effects through the toolkit: most play at a pitch drawn from
// [0.8, 1.2], and variants are a base name plus a number drawn from 1..count.
class CourtSound {
 public:
  static void Play(const std::string& song, float volume = 1, bool varyPitch = true);
  static void PlayVariant(std::string_view base, int count, float volume = 1);
};

}  // namespace game
