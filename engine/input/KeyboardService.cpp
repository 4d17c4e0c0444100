/*
 * Tracks the one visible keyboard session; each way of ending it goes through Finish, which
 * records the status and lets go of the session. The opener's shared pointer still reads the
 * result.
 */
#include "engine/input/KeyboardService.h"

namespace engine {
namespace {
// Cuts after `limit` characters, counting UTF-8 sequences rather than bytes.
void CutToCharacters(std::string& text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes start with the bits 10. With limit 2, "aéb" is cut at byte 3,
    // before the b.
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > limit) {
      text.resize(i);
      return;
    }
  }
}
}  // namespace

std::shared_ptr<const KeyboardSession> KeyboardService::Open(std::string text) {
  return Open(std::move(text), Options{});
}

std::shared_ptr<const KeyboardSession> KeyboardService::Open(std::string text, Options options) {
  // Comes first because Finish resets options_, which would wipe the new ones.
  LoseFocus();
  options_ = std::move(options);
  current_ = std::make_shared<KeyboardSession>(std::move(text));
  return current_;
}

bool KeyboardService::Confirm(std::string text) {
  if (!current_) return false;
  // The limit is read before Finish clears it.
  if (options_.characterLimit > 0) CutToCharacters(text, options_.characterLimit);
  current_->text_ = std::move(text);
  return Finish(KeyboardSession::Status::Done);
}

bool KeyboardService::Cancel() {
  return Finish(KeyboardSession::Status::Canceled);
}

bool KeyboardService::LoseFocus() {
  return Finish(KeyboardSession::Status::LostFocus);
}

bool KeyboardService::Finish(KeyboardSession::Status status) {
  if (!current_) return false;
  current_->status_ = status;
  current_.reset();
  options_ = {};
  return true;
}

}  // namespace engine
