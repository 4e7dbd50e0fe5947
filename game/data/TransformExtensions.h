/*
 * Puts a transform's local values back to neutral, optionally under a new parent or with its scale
 * kept.
 */
#pragma once
#include "engine/core/Transform.h"

namespace gorsan {

class TransformExtensions {
 public:
  static void Reset(engine::Transform* t) {
    t->set_localPosition(engine::Vec3::zero);
    t->set_localRotation(engine::Quat::identity);
    t->set_localScale(engine::Vec3::one);
  }
  static void ResetToParent(engine::Transform* t, engine::Transform* parent) {
    // Parenting comes first, so the reset values are relative to the new parent.
    t->SetParent(parent, false);
    Reset(t);
  }
  static void ResetExcludeScale(engine::Transform* t) {
    t->set_localPosition(engine::Vec3::zero);
    t->set_localRotation(engine::Quat::identity);
  }
};

}  // namespace gorsan
