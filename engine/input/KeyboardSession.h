#pragma once

#include <string>

namespace engine {

// One opening of the on-screen keyboard, as its opener sees it.
class KeyboardSession {
 public:
  enum class Status { Visible, Done, Canceled, LostFocus };

  explicit KeyboardSession(std::string text) : text_(std::move(text)) {}

  bool active() const { return status_ == Status::Visible; }
  Status status() const { return status_; }
  const std::string& text() const { return text_; }

 private:
  friend class KeyboardService;
  Status status_ = Status::Visible;
  std::string text_;
};

}  // namespace engine
