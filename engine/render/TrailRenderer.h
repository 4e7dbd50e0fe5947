#pragma once
// A ribbon behind a moving object: points dropped as it moves, each fading out after `time`.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  GORSAN_CLONEABLE(TrailRenderer)
 public:
  TrailRenderer();
  ~TrailRenderer() override;
  float time = 1.0f;             // seconds a point lives
  float startWidth = 0.5f, endWidth = 0.0f;
  Color startColor = Color::White(), endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;
  bool autodestruct = false;     // kept for game code

  void Clear() { points_.clear(); }
  int positionCount() const { return int(points_.size()); }
  Bounds bounds() const override;
  // Drops or ages points; the render module calls this once a frame.
  void Tick(float now);

  struct Point {
    Vector3 position;
    float time;
  };
  const std::vector<Point>& points() const { return points_; }

 protected:
  void Register() override;
  void Unregister() override;

 private:
  // A copy starts outside the list of trails, as every renderer starts unregistered.
  struct Slot {
    int index = -1;
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }
  };
  std::vector<Point> points_;
  float now_ = 0.0f;
  Slot trailSlot_;
};

// A polyline of camera-facing segments through given points.
class LineRenderer : public Renderer {
  GORSAN_CLONEABLE(LineRenderer)
 public:
  LineRenderer();
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();

  void SetPositions(const std::vector<Vector3>& p) { positions_ = p; }
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  int positionCount() const { return int(positions_.size()); }
  void set_positionCount(int n) { positions_.resize(size_t(std::max(0, n)), Vec3::zero); }
  // Points in world space.
  Vector3 WorldPoint(int index) const;
  Bounds bounds() const override;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
