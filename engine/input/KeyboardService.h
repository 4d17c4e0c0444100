#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/frame/Engine.h"
#include "engine/input/KeyboardSession.h"

namespace engine {

// The platform's on-screen keyboard. Only one session is visible at a time: opening another
// takes the focus from the first. Without a window, tests (and the window host, from typed
// text) finish the visible session with Confirm or Cancel.
class KeyboardService : public EngineService {
 public:
  enum class Type { Default, Numeric, Email };
  struct Options {
    Type type = Type::Default;
    bool multiline = false;
    bool secure = false;
    std::string placeholder;
    std::size_t characterLimit = 0;  // 0: no limit
  };

  explicit KeyboardService(Engine&) {}
  static KeyboardService& Of(Engine& engine) { return engine.Service<KeyboardService>(); }

  std::shared_ptr<const KeyboardSession> Open(std::string text);
  std::shared_ptr<const KeyboardSession> Open(std::string text, Options options);

  bool visible() const { return current_ != nullptr; }
  // The options of the visible session (the defaults when none is).
  const Options& options() const { return options_; }

  // Ends the visible session with this text (cut to the character limit); false when no
  // session is visible.
  bool Confirm(std::string text);
  bool Cancel();
  bool LoseFocus();

 private:
  bool Finish(KeyboardSession::Status status);

  std::shared_ptr<KeyboardSession> current_;
  Options options_;
};

}  // namespace engine
