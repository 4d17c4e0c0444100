#pragma once

#include <deque>
#include <vector>

#include "game/services/AdProvider.h"

namespace Vantor::GameUtils {

// Adverts for tests and headless runs: each readiness check or show takes the next queued
// outcome. With an empty queue nothing is ready.
class ScriptedAdProvider : public AdProvider {
 public:
  enum class Result { Reward, CloseEarly, Unavailable };
  struct Outcome {
    Result result = Result::Reward;
    float seconds = 0;  // how long the advert shows, in real seconds
  };

  void Queue(Outcome outcome) { queue_.push_back(outcome); }
  std::size_t queued() const { return queue_.size(); }
  // The kinds shown so far, oldest first.
  const std::vector<AdKind>& shown() const { return shown_; }
  bool showing() const { return static_cast<bool>(onClosed_); }

  // An Unavailable outcome answers exactly one check.
  bool IsReady(AdKind kind) override;
  void Show(AdKind kind, ClosedHandler onClosed) override;
  void Tick(float realSeconds) override;
  void Cancel() override { onClosed_ = nullptr; }

 private:
  std::deque<Outcome> queue_;
  std::vector<AdKind> shown_;
  ClosedHandler onClosed_;
  Outcome current_;
  float elapsed_ = 0;
};

}  // namespace Vantor::GameUtils
