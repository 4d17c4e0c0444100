#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/RoutineFramePool.h"

namespace engine {

// What a suspended routine waits for; filled by the awaiters below.
struct RoutineWait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, Until };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  double startTime = 0;
  std::int64_t startFrame = 0;
  std::function<bool()> condition;

  // Starts a new wait in place (cheaper than assigning a whole new one every frame). The
  // scheduler stamps its start once the routine is back with it.
  void Begin(Kind newKind, double newSeconds, std::function<bool()>&& newCondition = nullptr) {
    kind = newKind;
    seconds = newSeconds;
    if (condition || newCondition) condition = std::move(newCondition);
  }
};

// A C++20 coroutine owned by a behaviour. Nothing of its body runs until
// Behaviour::StartRoutine, which runs it up to the first co_await. Coroutine lambdas must take what
// they need as parameters: a lambda's captures die with the lambda object, before the routine
// resumes.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      RoutineFramePool::Free(frame, size);
    }

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitAwaiterBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds : WaitAwaiterBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const {
    h.promise().wait.Begin(RoutineWait::Kind::GameSeconds, seconds);
  }
};

struct WaitForSecondsRealtime : WaitAwaiterBase {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const {
    h.promise().wait.Begin(RoutineWait::Kind::RealSeconds, seconds);
  }
};

struct NextFrame : WaitAwaiterBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait.Begin(RoutineWait::Kind::NextFrame, 0);
  }
};

struct WaitUntil : WaitAwaiterBase {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  void await_suspend(Routine::Handle h) {
    h.promise().wait.Begin(RoutineWait::Kind::Until, 0, std::move(condition));
  }
};

}  // namespace engine
