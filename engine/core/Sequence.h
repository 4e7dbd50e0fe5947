#pragma once
// Timed sequences as C++20 coroutines. A sequence belongs to a behaviour and is resumed by the
// frame loop between frames:
//   Sequence Blink() { while (true) { Toggle(); co_await Wait(0.5f); } }
//   StartCoroutine(Blink());
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

enum class WaitKind { None, NextFrame, Scaled, Unscaled, Until, While, FixedStep, Child };

class Sequence {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::function<bool()> condition;
    std::coroutine_handle<promise_type> child;   // awaited inner sequence
    std::coroutine_handle<promise_type> parent;  // who awaits this one
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return bool(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// A handle to a running sequence, for StopCoroutine. Id 0 is none.
struct SequenceHandle {
  unsigned long long id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0.0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

struct RunAwaiter {
  Sequence::Handle child;
  bool await_ready() const noexcept { return !child || child.done(); }
  void await_suspend(Sequence::Handle h) noexcept;
  void await_resume() const;
};
}  // namespace detail

// Wait this many seconds of scaled time.
inline detail::WaitAwaiter Wait(float seconds) { return {WaitKind::Scaled, seconds, {}}; }
// Wait this many seconds of real (unscaled) time.
inline detail::WaitAwaiter WaitRealtime(float seconds) { return {WaitKind::Unscaled, seconds, {}}; }
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
inline detail::WaitAwaiter NextFixedStep() { return {WaitKind::FixedStep, 0.0, {}}; }
inline detail::WaitAwaiter Until(std::function<bool()> cond) {
  return {WaitKind::Until, 0.0, std::move(cond)};
}
inline detail::WaitAwaiter While(std::function<bool()> cond) {
  return {WaitKind::While, 0.0, std::move(cond)};
}
// Run another sequence to its end, then go on.
inline detail::RunAwaiter Run(Sequence inner) { return {inner.Release()}; }

}  // namespace engine
