/*
 * Keeps local position, rotation and scale as the real data and derives the world pose from them
 * through the parents. Setters write local values and mark the subtree dirty; the next read of a
 * world value rebuilds the cached matrix and rotation, parents first. World setters convert
 * through the parent into local values. Code that writes the local fields directly must call
 * MarkDirty itself, or readers may get the old pose.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// A copy starts unparented; the cloner re-parents it.
Transform::Transform(const Transform& o)
    : Component(o),
      localPosition_(o.localPosition_),
      localRotation_(o.localRotation_),
      localScale_(o.localScale_) {}

void Transform::MarkDirty() {
  hasChanged = true;
  ++poseVersion_;
  // Below a dirty transform everything is dirty: reading a transform cleans it and all above
  // it, and marking one marks all below. So a second change before the next read stops here,
  // without touching the children (an animated skeleton sets every bone, parents first).
  if (dirty_) return;
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

// Const, yet it writes the cache, here and in the parents above; two threads must not read a dirty
// transform at once.
const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    // translate * rotate * scale, built directly: the same numbers without two full products.
    Matrix4x4 local = glm::mat4_cast(localRotation_);
    // Scaling the three columns equals multiplying by a scale matrix on the right, so scale
    // applies before rotation.
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = Vector4(localPosition_, 1.0f);
    if (parent_) {
      world_ = parent_->localToWorldMatrix() * local;
      // Rotation is cached apart from the matrix, whose columns also carry scale. Normalizing
      // keeps rounding errors from building up down a deep tree.
      worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
      world_ = local;
      worldRotation_ = localRotation_;
    }
    dirty_ = false;
  }
  return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

Quaternion Transform::rotation() const {
  localToWorldMatrix();
  return worldRotation_;
}

// Multiplies the scales axis by axis and ignores rotations in between, so under a rotated,
// unevenly scaled parent it is only an approximation.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::set_localPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::set_localRotation(Quaternion q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

void Transform::set_localScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::set_position(Vector3 p) {
  localPosition_ = parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.0f)) : p;
  MarkDirty();
}

void Transform::set_rotation(Quaternion q) {
  localRotation_ = glm::normalize(parent_ ? Quat::Inverse(parent_->rotation()) * q : q);
  MarkDirty();
}

// Each setter converts through the parent alone, so the order of the two does not affect the
// result.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  set_position(p);
  set_rotation(q);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformVector(Vector3 v) const {
  return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(Vector3 d, Space space) {
  // The direction is rotated but not scaled, so the distance moved is in world units even under a
  // scaled parent.
  set_position(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(Vector3 eulers, Space space) {
  Quaternion q = Quat::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    set_localRotation(localRotation_ * q);
  else
    set_rotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  if (space == Space::Self)
    set_localRotation(localRotation_ * q);
  else
    set_rotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  // Turns the offset from the point: half a turn about y takes (2,0,0) round (1,0,0) to (0,0,0).
  set_position(point + q * (position() - point));
  set_rotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  Vector3 d = target - position();
  // A target at practically the same place gives no direction, so the rotation stays.
  if (glm::dot(d, d) > 1e-12f) set_rotation(Quat::LookRotation(d, up));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_ || p == this) return;
  if (p && p->IsChildOf(this)) return;  // would make a cycle
  // The world pose must be read before the links change; afterwards it would come from the new
  // parent.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) parent_->RemoveChild(this);
  parent_ = p;
  if (p) p->AddChild(this);
  if (worldPositionStays) {
    localPosition_ = p ? Vector3(p->worldToLocalMatrix() * Vector4(wp, 1.0f)) : wp;
    localRotation_ = glm::normalize(p ? Quat::Inverse(p->rotation()) * wr : wr);
    Vector3 ps = p ? p->lossyScale() : Vector3(1);
    // Divides out the new parent's scale: world scale 6 under a parent of 2 becomes local 3. A
    // zero parent axis cannot be divided out, so the world value is kept there.
    localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                          ps.z != 0 ? ws.z / ps.z : ws.z);
  }
  MarkDirty();
  GameObject* go = gameObject();
  // The new parent's active state now decides whether this object is active; a root depends on no
  // parent.
  go->UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  // Taken out first, so the index counts among the remaining siblings: moving A to 2 in A, B, C
  // gives B, C, A. Clamping lets SetAsLastSibling pass a huge index.
  s.erase(std::find(s.begin(), s.end(), this));
  index = std::clamp(index, 0, int(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::DetachChildren() {
  // Works on a copy, since each SetParent call removes an entry from children_.
  std::vector<Transform*> kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::RemoveChild(Transform* c) {
  auto it = std::find(children_.begin(), children_.end(), c);
  if (it != children_.end()) children_.erase(it);
}

// An empty path returns this transform. The first match at each level is final: with two children
// named A, "A/B" searches only the first for B.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject()->name == part && !c->gameObject()->IsPendingDestroy()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

}  // namespace engine
