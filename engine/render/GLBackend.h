#pragma once
// The OpenGL back end: turns the culled lists of one camera and the 2D list into GL calls.
// Everything used here exists in OpenGL ES 3.0 / WebGL2 too.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Camera;
class Renderer;
class ParticleSystem;
class DrawList2D;
struct RenderStats;

struct TransparentItem {
  float distance;
  int order;
  Renderer* renderer;      // or
  ParticleSystem* particles;
};

struct CameraDrawList {
  std::vector<Renderer*> opaque;           // mesh renderers, sorted by material then mesh
  std::vector<TransparentItem> transparent;  // sorted back to front
  bool batching = true;
};

class RenderBackendImpl {
 public:
  RenderBackendImpl();
  ~RenderBackendImpl();
  bool Init(std::string* error);
  // Waits, if need be, until at most one earlier frame is still being drawn.
  void BeginFrame(int width, int height);
  void DrawCamera(const Camera& camera, const CameraDrawList& list, RenderStats& stats);
  void Draw2D(const DrawList2D& list, int width, int height, RenderStats& stats);
  // After the frame's swap.
  void EndFrame();
  // Until every submitted frame is drawn.
  void WaitForFrames();
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace engine
