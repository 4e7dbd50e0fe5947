#pragma once
// Keeps at most two frames in flight: a fence after each submitted frame, and a wait for the
// frame before last ahead of the next one, so a driver that queues work (Mesa's software
// rasteriser, a slow GPU) cannot pile up frames, memory and input lag without limit.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>  // WebGL2 is GL ES 3.0
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl_detail {

class FrameFences {
 public:
  static constexpr int kMaxInFlight = 2;

  FrameFences() = default;
  FrameFences(const FrameFences&) = delete;
  FrameFences& operator=(const FrameFences&) = delete;
  ~FrameFences() { Release(); }

  // Before submitting a frame: waits until the frame kMaxInFlight back is complete.
  void BeforeFrame();
  // After the frame's last command (its swap).
  void AfterFrame();
  // Waits for every submitted frame, so a measurement ends on completed frames.
  void WaitAll();
  // Deletes the fences without waiting (the context is going away).
  void Release();

 private:
  static void Wait(GLsync fence);
  GLsync fences_[kMaxInFlight] = {};
  int next_ = 0;  // slot of the oldest fence, overwritten by the next frame
};

}  // namespace engine::gl_detail
