#pragma once

#include <span>
#include <string>

#include "engine/tween/TweenEnums.h"

namespace engine {
class Text;
}

namespace game {

// The bouncing message of the gauge and of the Defense overlay: a word drawn from a list
// fades in high on the screen in its text's own colour, bounces up and fades out.
class MessagePop {
 public:
  static void Reset(engine::Text& text);
  // The fade-in, the bounce and the fade-out all run in `time`.
  static void Show(engine::Text& text, std::span<const char* const> entries,
                   engine::TweenTime time);
};

}  // namespace game
