#pragma once
// Position, rotation and scale in a parent hierarchy. World values are cached and recomputed
// only after something above changed.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Transform final : public Component {
  GORSAN_CLONEABLE(Transform)
 public:
  Transform() = default;
  Transform(const Transform& o);

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  void set_localPosition(Vector3 p);
  void set_localRotation(Quaternion q);
  void set_localScale(Vector3 s);
  Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
  void set_localEulerAngles(Vector3 e) { set_localRotation(Quat::Euler(e)); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void set_position(Vector3 p);
  void set_rotation(Quaternion q);
  Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
  void set_eulerAngles(Vector3 e) { set_rotation(Quat::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }
  void set_forward(Vector3 f) { set_rotation(Quat::LookRotation(f)); }

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quat::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;

  enum class Space { Self, World };
  void Translate(Vector3 d, Space space = Space::Self);
  void Rotate(Vector3 eulers, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 up = Vec3::up);
  void LookAt(const Transform* target, Vector3 up = Vec3::up) { LookAt(target->position(), up); }

  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void set_parent(Transform* p) { SetParent(p, true); }
  Transform* root();
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const { return children_[size_t(i)]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(int(1 << 30)); }
  void DetachChildren();
  bool IsChildOf(const Transform* other) const;
  // A direct child by name, or a path of names separated by "/"; inactive children count.
  Transform* Find(std::string_view path) const;

  // Set whenever the world pose changes; engine layers clear it after syncing.
  bool hasChanged = true;
  // Counts changes of the world pose (own or a parent's), so each engine layer keeps its own
  // copy of the value it last synced instead of sharing one flag. A layer reads the pose when
  // it stores the count: a transform whose pose has not been read since it changed does not
  // count again for its parents' changes.
  uint32_t poseVersion() const { return poseVersion_; }

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void AddChild(Transform* c) { children_.push_back(c); }
  void RemoveChild(Transform* c);

  Vector3 localPosition_{0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4x4 world_{1};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  mutable bool dirty_ = true;
  uint32_t poseVersion_ = 1;
};

}  // namespace engine
