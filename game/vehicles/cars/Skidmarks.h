#pragma once
// One wheel's skid trail: a ring of mark sections, drawn as one mesh of quads between each mark
// and the previous mark of its trail. Each new mark writes its own quad into its ring slot, and
// the mesh is handed to the renderer again after the frame's updates when marks were added.
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace gorsan {

struct markSection {
  engine::Vector3 pos{0.0f};
  engine::Vector3 normal{0.0f};
  engine::Vector4 tangent{0.0f};
  engine::Vector3 posl{0.0f};
  engine::Vector3 posr{0.0f};
  float intensity = 0.0f;
  int lastIndex = -1;
};

class Skidmarks final : public engine::Behaviour {
  GORSAN_CLONEABLE(Skidmarks)
 public:
  static constexpr int maxMarks = 1024;
  float markWidth = 0.5f;
  float groundOffset = 0.02f;
  float minDistance = 0.1f;
  int indexShift = 0;
  int numMarks = 0;
  std::shared_ptr<std::array<markSection, maxMarks>> skidmarks = std::make_shared<std::array<markSection, maxMarks>>();
  bool updated = false;
  engine::MeshPtr mesh;

  Skidmarks() = default;
  Skidmarks(const Skidmarks& o);

  // Returns the new mark's index (the running count), or -1 for a negative intensity.
  int AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity, int lastIndex);
  const markSection& Section(int index) const { return (*skidmarks)[size_t(index % maxMarks)]; }
  void LateUpdate() override;

 private:
  // The quad of the mark in ring slot `index`: from the previous mark of its trail to it, or
  // nothing for a mark that starts a trail.
  void WriteQuad(int index);
  bool boundsStarted_ = false;
};

}  // namespace gorsan
