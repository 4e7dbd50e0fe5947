#include "engine/render/GLFrameFences.h"

#include <cstdint>

namespace engine::gl_detail {

void FrameFences::Wait(GLsync fence) {
  // Flush once, then wait in slices; a lost context fails rather than hanging the game.
  GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;
  constexpr GLuint64 kSlice = 100'000'000;  // 0.1 s
  for (;;) {
    GLenum r = glClientWaitSync(fence, flags, kSlice);
    if (r != GL_TIMEOUT_EXPIRED) return;  // signalled, or the wait failed
    flags = 0;
  }
}

void FrameFences::BeforeFrame() {
  GLsync& oldest = fences_[next_];
  if (!oldest) return;
  Wait(oldest);
  glDeleteSync(oldest);
  oldest = nullptr;
}

void FrameFences::AfterFrame() {
  GLsync& slot = fences_[next_];
  if (slot) {  // AfterFrame without BeforeFrame: keep the bound all the same
    Wait(slot);
    glDeleteSync(slot);
  }
  slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  next_ = (next_ + 1) % kMaxInFlight;
}

void FrameFences::WaitAll() {
  for (int i = 0; i < kMaxInFlight; ++i) {
    GLsync& f = fences_[(next_ + i) % kMaxInFlight];
    if (!f) continue;
    Wait(f);
    glDeleteSync(f);
    f = nullptr;
  }
}

void FrameFences::Release() {
  for (GLsync& f : fences_) {
    if (f) glDeleteSync(f);
    f = nullptr;
  }
}

}  // namespace engine::gl_detail
