/*
 * Mirrors colliders and rigid bodies into a Bullet world and turns the contacts Bullet finds into
 * trigger and collision callbacks. PushTransforms has to run before Step, because it brings in
 * moved poses, layers and gravity and records the velocities that callbacks report; PullTransforms
 * then writes the simulated poses back. SendCallbacks gathers the current touches and merges them
 * with those of the previous call to choose enter, stay or exit. Each collider or body owns its
 * binding, while the scene's lists and Bullet's user pointers refer to it by raw address, so a
 * binding must leave both before it is freed.
 */
#include "engine/physics/detail/BulletScene.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/QueryBroadphase.h"

namespace engine::physics_detail {
namespace {

// Contacts farther apart than this do not count as touching.
constexpr float kContactOffset = 0.01f;

// What the pair filter needs to know about one Bullet object, whichever kind of binding stands
// behind it.
struct Traits {
  const Rigidbody* body = nullptr;
  bool trigger = false;
  bool movable = false;  // has a body (either kind) or is a character
  bool dynamic = false;  // pushed by the solver
};

Traits TraitsOf(const btCollisionObject* o) {
  Traits t;
  if (o->getUserIndex() == KindBody) {
    auto* bb = static_cast<BodyBinding*>(o->getUserPointer());
    t.body = bb->body;
    t.movable = true;
    t.dynamic = !bb->body->isKinematic();
  } else if (o->getUserIndex() == KindCollider) {
    auto* cb = static_cast<ColliderBinding*>(o->getUserPointer());
    t.body = cb->body;
    t.trigger = cb->role == ColliderRole::Trigger;
    // A trigger attached to a body counts as movable even though its own object is not dynamic.
    // Characters have no body here, so their role is tested as well.
    t.movable = cb->body != nullptr || cb->role == ColliderRole::Character;
  }
  return t;
}

// The layer matrix, and only pairs that can push or report: solid pairs need a dynamic body,
// trigger pairs a body or a character; never two parts of one body.
struct LayerFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Both directions must agree: each object's group bit has to be in the other's mask. A group
    // or mask of 0 therefore blocks every pair.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    Traits a = TraitsOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    Traits b = TraitsOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    // This also keeps a trigger from reporting the body it is attached to, since both sides carry
    // the same body pointer.
    if (a.body && a.body == b.body) return false;
    if (a.trigger || b.trigger) return a.movable || b.movable;
    // Two kinematic bodies, or a character and a static collider, make no pair here.
    return a.dynamic || b.dynamic;
  }
};

// One shape shared by the bodies' compounds, which hold it by raw pointer and never free it.
btEmptyShape& Placeholder() {
  static btEmptyShape shape;
  return shape;
}

Transform* Tr(const Component* c) { return c->transform(); }

// Walks by index and rereads the size each turn, so a callback may add components to the object
// without breaking the loop. Behaviours that are not awake or are about to be destroyed are
// skipped.
template <class F>
void ForEachBehaviour(GameObject* go, F&& f) {
  if (!go || !go->IsAlive()) return;
  const auto& comps = go->components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (auto* b = comps[i]->AsBehaviour();
        b && b->IsAwake() && !b->IsPendingDestroy())
      f(b);
}

float DampingFor(float drag, float dt) {
  // Our drag divides velocity by (1 + drag·dt) each step; Bullet multiplies by (1 − d)^dt.
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  // Solves (1 − d)^dt = 1 / (1 + drag·dt) for d. With drag 1 and dt 0.02 that is 1 − (1/1.02)^50,
  // about 0.63, and Bullet's step then multiplies velocity by 1/1.02. The result holds for this dt
  // alone.
  float d = 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
  return std::clamp(d, 0.0f, 1.0f);
}

}  // namespace

// Returns the collider behind a Bullet hit. For a body, childIndex is the compound slot; slot 0 is
// the placeholder, so an index of 0, below it or past the end falls back to the first real
// collider. A body without colliders gives null.
Collider* ResolveCollider(const btCollisionObject* obj, int childIndex) {
  if (!obj) return nullptr;
  if (obj->getUserIndex() == KindCollider)
    return static_cast<ColliderBinding*>(obj->getUserPointer())->collider;
  if (obj->getUserIndex() == KindBody) {
    auto* bb = static_cast<BodyBinding*>(obj->getUserPointer());
    if (childIndex > 0 && childIndex < int(bb->children.size())) return bb->children[size_t(childIndex)];
    for (Collider* c : bb->children)
      if (c) return c;
  }
  return nullptr;
}

bool HitTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide ||
         (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

bool QueryAccepts(const Collider* c, int layerMask, bool hitTriggers) {
  if (!c) return false;
  if (c->isTrigger() && !hitTriggers) return false;
  int layer = c->gameObject()->layer;
  // The range test comes first because shifting by a negative amount or by 32 and more is
  // undefined. Layer 3 passes when bit 8 is set in the mask.
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

// Built in dependency order: the dispatcher, the world and the pair cache keep raw pointers to the
// parts passed to them, so those parts must outlive them.
BulletScene::BulletScene() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<QueryBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
  filter_ = std::make_unique<LayerFilter>();
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Bullet now refreshes the boxes of active objects only, which is why PlaceOwnObject and
  // PlaceBody update the box themselves after a move.
  world_->setForceUpdateAllAabbs(false);
  appliedGravity_ = Physics::gravity;
  world_->setGravity(ToBt(appliedGravity_));
  appliedMatrixVersion_ = Physics::MatrixVersion();
  raw_.reserve(256);
  touches_.reserve(128);
  previous_.reserve(128);
  scratchContacts_.reserve(16);
}

BulletScene::~BulletScene() { DetachAll(); }

// Colliders go first. If bodies went first, RemoveBody would add their enabled colliders back to
// the scene.
void BulletScene::DetachAll() {
  while (!colliders_.empty()) RemoveCollider(colliders_.back()->collider);
  while (!bodies_.empty()) RemoveBody(bodies_.back()->body);
  touches_.clear();
  previous_.clear();
}

// Finds the nearest body at or above the collider. A Rigidbody without a binding is passed over,
// so the search goes on to the next one up; AddBody and RemoveBody rely on this when they hand
// colliders over.
Rigidbody* BulletScene::FindBodyFor(const Collider* c) const {
  for (Transform* t = Tr(c); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->binding()) return rb;
  return nullptr;
}

// Sets the group and mask of an object, inserting it into the world if it is not there yet.
void BulletScene::RefreshFilter(btCollisionObject* obj, int layer) {
  // Layer 5 gives group 32. A layer outside 0 to 31 gives group 0, which LayerFilter rejects
  // against everything.
  int group = (layer >= 0 && layer < 32) ? (1 << layer) : 0;
  int mask = Physics::GetLayerCollisionMask(layer);
  if (obj->getUserIndex() == KindCollider) {
    auto* cb = static_cast<ColliderBinding*>(obj->getUserPointer());
    if (auto* cc = dynamic_cast<CharacterController*>(cb->collider); cc && !cc->detectCollisions)
      mask = 0;
  }
  if (obj->getBroadphaseHandle()) {
    // Re-inserting makes the broadphase test every current overlap against the new filter.
    if (auto* rb = btRigidBody::upcast(obj)) {
      world_->removeRigidBody(rb);
      world_->addRigidBody(rb, group, mask);
    } else {
      world_->removeCollisionObject(obj);
      world_->addCollisionObject(obj, group, mask);
    }
  } else if (auto* rb = btRigidBody::upcast(obj)) {
    world_->addRigidBody(rb, group, mask);
  } else {
    world_->addCollisionObject(obj, group, mask);
  }
}

// Needs cb.object, and syncedScale must already be current. The shape is built around its own
// origin, so the collider's centre is scaled, rotated and added here: centre (0, 1, 0) at scale 2
// without rotation moves the object up by 2.
void BulletScene::PlaceOwnObject(ColliderBinding& cb) {
  Transform* t = Tr(cb.collider);
  cb.syncedPosition = t->position();
  cb.syncedRotation = t->rotation();
  Vector3 offset = cb.syncedRotation * (cb.syncedScale * cb.collider->shapeCenter());
  cb.object->setWorldTransform(ToBt(cb.syncedPosition + offset, cb.syncedRotation));
  cb.object->setInterpolationWorldTransform(cb.object->getWorldTransform());
  // AddCollider calls this before the object is in the world, when there is no box to update.
  if (cb.object->getBroadphaseHandle()) world_->updateSingleAabb(cb.object.get());
}

// Does nothing for a collider that is already bound. One whose shape cannot be built stays unbound
// and out of the list, so a later call can try again.
void BulletScene::AddCollider(Collider* c, PhysicsModule* module) {
  if (c->binding_) return;
  auto cb = std::make_unique<ColliderBinding>();
  cb->collider = c;
  cb->module = module;
  cb->transform = Tr(c);
  cb->gameObject = c->gameObject();
  cb->syncedScale = Tr(c)->lossyScale();
  cb->shape = c->BuildShape(cb->syncedScale);
  cb->syncedLayer = c->gameObject()->layer;
  if (!cb->shape) return;  // nothing to simulate yet (a mesh collider without a mesh)
  Rigidbody* body = FindBodyFor(c);
  bool character = dynamic_cast<CharacterController*>(c) != nullptr;
  // The order decides: a character is never part of a body, and a trigger under a body keeps its
  // own object instead of joining the compound.
  cb->role = character      ? ColliderRole::Character
             : c->isTrigger() ? ColliderRole::Trigger
             : body           ? ColliderRole::BodyChild
                              : ColliderRole::Static;
  cb->body = character ? nullptr : body;
  // The reference stays valid after the move below, because only ownership of the binding changes
  // hands, not its address.
  ColliderBinding& ref = *cb;
  cb->listIndex = int(colliders_.size());
  colliders_.push_back(cb.get());
  c->binding_ = std::move(cb);
  if (ref.role == ColliderRole::BodyChild) {
    AttachToBody(ref, body);
    return;
  }
  ref.object = std::make_unique<btCollisionObject>();
  btCollisionObject* o = ref.object.get();
  o->setCollisionShape(ref.shape.get());
  o->setUserPointer(&ref);
  o->setUserIndex(KindCollider);
  o->setFriction(c->material().dynamicFriction);
  o->setRestitution(c->material().bounciness);
  int flags = o->getCollisionFlags();
  if (ref.role == ColliderRole::Static) {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  } else {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Triggers still produce contacts for CollectTouches, but the solver does not push on them.
    if (ref.role == ColliderRole::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  o->setCollisionFlags(flags);
  // The pose is set before RefreshFilter inserts the object, so the broadphase starts with the
  // right box.
  PlaceOwnObject(ref);
  RefreshFilter(o, ref.syncedLayer);
  // Static objects never need their boxes refreshed by Bullet; we do it when they move.
  if (ref.role == ColliderRole::Static)
    o->forceActivationState(ISLAND_SLEEPING);
  else
    o->forceActivationState(DISABLE_DEACTIVATION);
}

void BulletScene::RemoveCollider(Collider* c) {
  if (!c->binding_) return;
  ColliderBinding& cb = *c->binding_;
  // The compound and the world point at the shape and the object that the binding owns, so both
  // must let go before the reset below frees them.
  if (cb.role == ColliderRole::BodyChild) DetachFromBody(cb);
  if (cb.object) world_->removeCollisionObject(cb.object.get());
  int idx = cb.listIndex;
  if (idx >= 0 && idx < int(colliders_.size()) && colliders_[size_t(idx)] == &cb) {
    // Swap and pop: the last binding takes the free slot and learns its new index. List order is
    // therefore not stable, which PushTransforms allows for.
    colliders_[size_t(idx)] = colliders_.back();
    colliders_[size_t(idx)]->listIndex = idx;
    colliders_.pop_back();
  }
  c->binding_.reset();
}

// Compound slots and `children` must stay in step. Since slot 0 holds the placeholder and a null,
// a body's first collider gets index 1 in both.
void BulletScene::AttachToBody(ColliderBinding& cb, Rigidbody* body) {
  BodyBinding& bb = *body->binding();
  cb.body = body;
  cb.childIndex = bb.compound->getNumChildShapes();
  bb.children.push_back(cb.collider);
  // Placed properly (relative to the centre of mass) by RebuildMass.
  bb.compound->addChildShape(btTransform::getIdentity(), cb.shape.get());
  RebuildMass(bb);
}

void BulletScene::DetachFromBody(ColliderBinding& cb) {
  if (!cb.body || !cb.body->binding()) return;
  BodyBinding& bb = *cb.body->binding();
  int i = cb.childIndex;
  // Mirrors the swap Bullet does in the compound. With children {null, A, B, C}, removing A puts C
  // into slot 1, so C's childIndex becomes 1; removing C moves nothing.
  if (i > 0 && i < int(bb.children.size()) && bb.children[size_t(i)] == cb.collider) {
    bb.compound->removeChildShapeByIndex(i);  // moves the last child into slot i
    bb.children[size_t(i)] = bb.children.back();
    bb.children.pop_back();
    if (i < int(bb.children.size())) bb.children[size_t(i)]->binding()->childIndex = i;
  }
  cb.childIndex = -1;
  cb.body = nullptr;
  RebuildMass(bb);
}

// Recomputes where each child sits in the compound, and the centre of mass unless one was set. It
// must run whenever the set of children changes, and it ends by placing the body and applying its
// settings again, since both depend on the result.
void BulletScene::RebuildMass(BodyBinding& b) {
  Rigidbody* r = b.body;
  Transform* bt = Tr(r);
  Vector3 bodyPos = bt->position();
  Quaternion bodyRot = bt->rotation();
  Quaternion inv = Quat::Inverse(bodyRot);
  // Children in the body's frame, and the centre of their bounds.
  Bounds box;
  bool any = false;
  std::vector<btTransform> locals(b.children.size(), btTransform::getIdentity());
  for (size_t i = 1; i < b.children.size(); ++i) {
    Collider* c = b.children[i];
    ColliderBinding& cb = *c->binding();
    Transform* ct = Tr(c);
    Vector3 p = ct->position() + ct->rotation() * (cb.syncedScale * c->shapeCenter());
    Quaternion q = inv * ct->rotation();
    // Position and rotation are taken relative to the body, but without dividing by its scale:
    // scale is already in the child shapes.
    Vector3 lp = inv * (p - bodyPos);
    locals[i] = ToBt(lp, q);
    btVector3 mn, mx;
    cb.shape->getAabb(locals[i], mn, mx);
    Bounds cbounds((FromBt(mn) + FromBt(mx)) * 0.5f, FromBt(mx) - FromBt(mn));
    if (!any) box = cbounds; else box.Encapsulate(cbounds);
    any = true;
  }
  // Two unit boxes centred at x = 0 and x = 3 span −0.5 to 3.5, so the automatic centre is 1.5. It
  // is the centre of the bounds, not an average weighted by volume.
  if (!r->centerOfMassSet_) r->centerOfMass_ = any ? box.center : Vec3::zero;
  b.com = r->centerOfMass_;
  // Bullet takes the origin of a body's shape as its centre of mass, so the children move the
  // opposite way: with a centre of 1.5, a box at 0 goes to −1.5.
  btTransform shift(btQuaternion::getIdentity(), ToBt(-b.com));
  for (size_t i = 1; i < b.children.size(); ++i)
    b.compound->updateChildTransform(int(i), shift * locals[i], false);
  // The updates above pass false to put off this work, so the compound's box is computed once for
  // all children.
  b.compound->recalculateLocalAabb();
  PlaceBody(b);
  b.massDirty = false;
  ApplyBodySettings(b, b.dampingDt > 0.0f ? b.dampingDt : 0.02f);
}

void BulletScene::PlaceBody(BodyBinding& b) {
  Transform* t = Tr(b.body);
  b.syncedPosition = t->position();
  b.syncedRotation = t->rotation();
  // The Bullet pose sits at the centre of mass, not at the object's origin. PullTransforms undoes
  // this offset.
  btTransform pose = ToBt(b.syncedPosition + b.syncedRotation * b.com, b.syncedRotation);
  b.rigid->setWorldTransform(pose);
  // For a kinematic body Bullet works out velocity from the gap between the interpolation pose and
  // the world pose. Setting both here would make the move look like a standstill, and the body
  // would not push what it meets.
  if (!b.body->isKinematic()) b.rigid->setInterpolationWorldTransform(pose);
  // A sleeping body must wake after being moved, or it would hang where it was put.
  b.rigid->activate(true);
  if (b.rigid->getBroadphaseHandle()) world_->updateSingleAabb(b.rigid.get());
}

void BulletScene::ApplyBodySettings(BodyBinding& b, float dt) {
  Rigidbody* r = b.body;
  btRigidBody& rb = *b.rigid;
  int flags = rb.getCollisionFlags();
  if (r->isKinematic()) {
    rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet treats zero mass as immovable, so forces and contacts do not move a kinematic body.
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // The floor keeps a dynamic body with mass 0 from being taken as immovable.
    float mass = std::max(r->mass(), 1e-7f);
    btVector3 inertia(0, 0, 0);
    if (b.children.size() > 1) b.compound->calculateLocalInertia(mass, inertia);
    else inertia = btVector3(mass, mass, mass) * 0.1f;
    rb.setMassProps(mass, inertia);
    // Leaving kinematic mode gives the body back its ability to fall asleep.
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
  }
  // Bullet caches the world-space inertia, so it is refreshed after the mass properties change.
  rb.updateInertiaTensor();
  int f = rb.getFlags();
  if (r->useGravity()) {
    rb.setFlags(f & ~BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(ToBt(appliedGravity_));
  } else {
    rb.setFlags(f | BT_DISABLE_WORLD_GRAVITY);
    // The flag alone stops later world gravity changes from reaching the body; the value already
    // stored on it has to be cleared too.
    rb.setGravity(btVector3(0, 0, 0));
  }
  rb.setDamping(DampingFor(r->drag(), dt), DampingFor(r->angularDrag(), dt));
  // Remembers the step length so that Step can tell when the damping needs converting again.
  b.dampingDt = dt;
  int c = r->constraints();
  // A factor of 0 removes motion along that world axis and 1 leaves it alone.
  rb.setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1,
                               (c & FreezePositionZ) ? 0 : 1));
  rb.setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1,
                                (c & FreezeRotationZ) ? 0 : 1));
  float mat = 0.6f, bounce = 0.0f;
  // A body has a single friction and bounciness, so the first collider's material stands for all
  // of them. A body without colliders keeps the defaults above.
  for (size_t i = 1; i < b.children.size(); ++i) {
    mat = b.children[i]->material().dynamicFriction;
    bounce = b.children[i]->material().bounciness;
    break;
  }
  rb.setFriction(mat);
  rb.setRestitution(bounce);
}

void BulletScene::AddBody(Rigidbody* r, PhysicsModule* module) {
  if (r->binding_) return;
  auto bb = std::make_unique<BodyBinding>();
  bb->body = r;
  bb->module = module;
  bb->transform = Tr(r);
  bb->gameObject = r->gameObject();
  bb->compound = std::make_unique<btCompoundShape>(true, 4);
  // Slot 0 keeps a body without colliders valid; collider slots start at 1.
  bb->compound->addChildShape(btTransform::getIdentity(), &Placeholder());
  bb->children.push_back(nullptr);
  btRigidBody::btRigidBodyConstructionInfo info(std::max(r->mass(), 1e-7f), nullptr,
                                                bb->compound.get());
  bb->rigid = std::make_unique<btRigidBody>(info);
  // The binding lives on the heap, so this pointer stays good when ownership moves to the
  // Rigidbody below.
  bb->rigid->setUserPointer(bb.get());
  bb->rigid->setUserIndex(KindBody);
  bb->syncedLayer = r->gameObject()->layer;
  BodyBinding& ref = *bb;
  ref.listIndex = int(bodies_.size());
  bodies_.push_back(bb.get());
  r->binding_ = std::move(bb);
  PlaceBody(ref);
  RefreshFilter(ref.rigid.get(), ref.syncedLayer);
  // Comes after insertion, because adding a body makes Bullet give it the world's gravity, which
  // has to be replaced when useGravity is off.
  ApplyBodySettings(ref, 0.02f);
  ref.rigid->setLinearVelocity(ToBt(r->velocity_));
  ref.rigid->setAngularVelocity(ToBt(r->angularVelocity_));
  // Colliders below that now belong to this body.
  std::vector<Collider*> below;
  r->gameObject()->GetComponentsInChildren(below, false);
  for (Collider* c : below) {
    ColliderBinding* cb = c->binding();
    // r already has its binding here, so FindBodyFor can return it. Colliders with a nearer body
    // of their own are left alone.
    if (!cb || FindBodyFor(c) != r) continue;
    if (cb->role == ColliderRole::Static) {
      // A static collider has to give up its own object and become a compound child, so it is
      // removed and added again. A trigger keeps its object and only needs its pairs tested
      // against the new body.
      RemoveCollider(c);
      AddCollider(c, module);
    } else if (cb->role == ColliderRole::Trigger) {
      cb->body = r;
      RefreshFilter(cb->object.get(), cb->syncedLayer);
    }
  }
}

void BulletScene::RemoveBody(Rigidbody* r) {
  if (!r->binding_) return;
  BodyBinding& bb = *r->binding_;
  // Saved so that AddBody can restore the motion if the body is simulated again.
  r->velocity_ = FromBt(bb.rigid->getLinearVelocity());
  r->angularVelocity_ = FromBt(bb.rigid->getAngularVelocity());
  // A copy without the placeholder, because RemoveCollider shrinks `children` while the loop runs.
  std::vector<Collider*> orphans(bb.children.begin() + 1, bb.children.end());
  for (Collider* c : orphans) RemoveCollider(c);
  std::vector<ColliderBinding*> triggers;
  for (ColliderBinding* cb : colliders_)
    if (cb->body == r) triggers.push_back(cb);
  world_->removeRigidBody(bb.rigid.get());
  int idx = bb.listIndex;
  if (idx >= 0 && idx < int(bodies_.size()) && bodies_[size_t(idx)] == &bb) {
    bodies_[size_t(idx)] = bodies_.back();
    bodies_[size_t(idx)]->listIndex = idx;
    bodies_.pop_back();
  }
  PhysicsModule* module = bb.module;
  // Must come before the colliders are added again, otherwise FindBodyFor would still find this
  // body. `module` was copied out above because bb dies here.
  r->binding_.reset();
  // What stays enabled falls back to the next body up, or becomes static.
  for (Collider* c : orphans)
    if (c->IsAlive() && c->isActiveAndEnabled()) AddCollider(c, module);
  for (ColliderBinding* cb : triggers) {
    cb->body = FindBodyFor(cb->collider);
    RefreshFilter(cb->object.get(), cb->syncedLayer);
  }
}

// Brings in what game code changed since the last step. Pose versions are compared first, and
// actual poses only when a version differs.
void BulletScene::PushTransforms() {
  if (Physics::gravity != appliedGravity_) {
    appliedGravity_ = Physics::gravity;
    world_->setGravity(ToBt(appliedGravity_));
  }
  bool refilterAll = Physics::MatrixVersion() != appliedMatrixVersion_;
  appliedMatrixVersion_ = Physics::MatrixVersion();
  // Only what moved since the last step is placed again; the city's static colliders cost a
  // version compare each.
  for (size_t i = 0; i < colliders_.size(); ++i) {
    ColliderBinding& cb = *colliders_[i];
    // Compound children have no object of their own and follow their body's pose.
    if (!cb.object) continue;
    Transform* t = cb.transform;
    if (t->poseVersion() != cb.syncedPose) {
      cb.syncedPose = t->poseVersion();
      if (t->position() != cb.syncedPosition || t->rotation() != cb.syncedRotation)
        PlaceOwnObject(cb);
      if (t->lossyScale() != cb.syncedScale) {
        // A new size: rebuild this collider (it keeps its list slot).
        Collider* c = cb.collider;
        PhysicsModule* m = cb.module;
        RemoveCollider(c);
        AddCollider(c, m);
        // RemoveCollider moves the last entry into slot i and AddCollider appends the rebuilt one,
        // so slot i must be visited again. At i = 0 the unsigned value wraps and ++i brings it
        // back to 0.
        --i;
        continue;
      }
    }
    int layer = cb.gameObject->layer;
    if (layer != cb.syncedLayer || refilterAll) {
      cb.syncedLayer = layer;
      RefreshFilter(cb.object.get(), layer);
    }
  }
  for (BodyBinding* bp : bodies_) {
    BodyBinding& b = *bp;
    Transform* t = b.transform;
    if (t->poseVersion() != b.syncedPose) {
      b.syncedPose = t->poseVersion();
      if (t->position() != b.syncedPosition || t->rotation() != b.syncedRotation) PlaceBody(b);
    }
    int layer = b.gameObject->layer;
    if (layer != b.syncedLayer || refilterAll) {
      b.syncedLayer = layer;
      RefreshFilter(b.rigid.get(), layer);
    }
    // The solver changes these during the step, so VelocityAt needs the values from before the
    // impact.
    b.preStepVelocity = FromBt(b.rigid->getLinearVelocity());
    b.preStepAngular = FromBt(b.rigid->getAngularVelocity());
  }
}

void BulletScene::Step(float dt) {
  for (BodyBinding* b : bodies_)
    if (b->dampingDt != dt) ApplyBodySettings(*b, dt);
  // With zero substeps allowed, Bullet runs one step of exactly dt and keeps no leftover time.
  world_->stepSimulation(dt, 0, dt);
}

void BulletScene::PullTransforms() {
  for (BodyBinding* bp : bodies_) {
    BodyBinding& b = *bp;
    // Kinematic bodies are driven by their transform, and sleeping ones have not moved.
    if (b.body->isKinematic() || !b.rigid->isActive()) continue;
    const btTransform& w = b.rigid->getWorldTransform();
    Quaternion q = FromBt(w.getRotation());
    // Reverses PlaceBody: with com (0, 1, 0), no rotation and a Bullet origin at height 5, the
    // object goes to height 4.
    Vector3 p = FromBt(w.getOrigin()) - q * b.com;
    Transform* t = Tr(b.body);
    t->SetPositionAndRotation(p, q);
    // Read back from the transform along with its version, so that the next PushTransforms does
    // not take the simulation's own move for one made by game code.
    b.syncedPosition = t->position();
    b.syncedRotation = t->rotation();
    b.syncedPose = t->poseVersion();
  }
}

// Rebuilds raw_ and touches_ from Bullet's manifolds, with one touch per collider pair.
void BulletScene::CollectTouches() {
  raw_.clear();
  int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    int count = m->getNumContacts();
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // Manifolds also hold points that are near but not touching; a negative distance means
      // overlap and passes.
      if (pt.getDistance() > kContactOffset) continue;
      Collider* a = ResolveCollider(m->getBody0(), pt.m_index0);
      Collider* b = ResolveCollider(m->getBody1(), pt.m_index1);
      if (!a || !b || a == b) continue;
      Vector3 normal = FromBt(pt.m_normalWorldOnB);
      // Bullet may list a pair in either order. Putting the lower instance ID first gives a pair
      // the same key at each call, and the normal flips so that it still points from b to a.
      if (b->GetInstanceID() < a->GetInstanceID()) {
        std::swap(a, b);
        normal = -normal;
      }
      Vector3 point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
      raw_.push_back({{a, b, a->GetInstanceID(), b->GetInstanceID()}, point, normal, pt.getDistance(), pt.getAppliedImpulse()});
    }
  }
  // A pair's points may come from several manifolds; sorting puts them side by side for the
  // grouping below, and puts touches_ in the key order that SendCallbacks merges by.
  std::sort(raw_.begin(), raw_.end(),
            [](const RawContact& x, const RawContact& y) { return x.key < y.key; });
  touches_.clear();
  for (int i = 0; i < int(raw_.size());) {
    int j = i;
    while (j < int(raw_.size()) && raw_[size_t(j)].key == raw_[size_t(i)].key) ++j;
    Touch t;
    t.key = raw_[size_t(i)].key;
    t.a = Ref<Collider>(const_cast<Collider*>(t.key.a));
    t.b = Ref<Collider>(const_cast<Collider*>(t.key.b));
    t.trigger = t.key.a->isTrigger() || t.key.b->isTrigger();
    // A slice of raw_: keys P, P, Q give P start 0 count 2, and Q start 2 count 1. The slice is
    // good only until raw_ is rebuilt.
    t.firstContact = i;
    t.contactCount = j - i;
    touches_.push_back(std::move(t));
    i = j;
  }
}

namespace {
enum Phase { Enter, Stay, Exit };

// Velocity of a collider at a world point, for relativeVelocity. A character reports its own
// velocity, and a collider without a simulated body counts as still.
Vector3 VelocityAt(const Collider* c, Vector3 point) {
  // A bound collider's role says whether it is a character, without a cast.
  const ColliderBinding* cb = c->binding();
  if (cb ? cb->role == ColliderRole::Character : dynamic_cast<const CharacterController*>(c) != nullptr)
    return static_cast<const CharacterController*>(c)->velocity();
  Rigidbody* rb = c->attachedRigidbody();
  if (!rb || !rb->binding()) return Vec3::zero;
  BodyBinding& b = *rb->binding();
  if (rb->isKinematic()) return FromBt(b.rigid->getVelocityInLocalPoint(
                             ToBt(point) - b.rigid->getCenterOfMassPosition()));
  Vector3 com = FromBt(b.rigid->getCenterOfMassPosition());
  // Spin adds to the speed away from the centre: 2 rad/s about z, one unit out along x, adds 2
  // along y.
  return b.preStepVelocity + Vec3::Cross(b.preStepAngular, point - com);
}

void SendTrigger(GameObject* to, Collider* other, Phase phase) {
  ForEachBehaviour(to, [&](Behaviour* bh) {
    if (phase == Enter) bh->OnTriggerEnter(other);
    else if (phase == Stay) bh->OnTriggerStay(other);
    else bh->OnTriggerExit(other);
  });
}

void SendCollision(GameObject* to, const Collision& c, Phase phase) {
  ForEachBehaviour(to, [&](Behaviour* bh) {
    if (phase == Enter) bh->OnCollisionEnter(c);
    else if (phase == Stay) bh->OnCollisionStay(c);
    else bh->OnCollisionExit(c);
  });
}
}  // namespace

void BulletScene::DeliverCollision(const Collider* self, const Collider* other, const Touch& t,
                                   int phase, bool selfIsA) {
  scratchContacts_.clear();
  Vector3 impulse{0};
  // An exit comes from the previous call's touches, whose slice refers to contacts that raw_ no
  // longer holds. It is delivered without contacts or impulse.
  if (phase != Exit) {
    for (int i = 0; i < t.contactCount; ++i) {
      const RawContact& rc = raw_[size_t(t.firstContact + i)];
      ContactPoint cp;
      cp.point = rc.point;
      // Stored normals point from b to a, so they are flipped when b is the receiver; each side
      // sees normals pointing towards itself.
      cp.normal = selfIsA ? rc.normalOnB : -rc.normalOnB;
      cp.separation = rc.separation;
      cp.thisCollider = const_cast<Collider*>(self);
      cp.otherCollider = const_cast<Collider*>(other);
      scratchContacts_.push_back(cp);
      impulse += cp.normal * rc.impulse;
    }
  }
  Collision c;
  c.collider = const_cast<Collider*>(other);
  c.rigidbody = other->attachedRigidbody();
  c.gameObject = other->gameObject();
  c.transform = other->transform();
  Vector3 at = scratchContacts_.empty() ? Tr(self)->position() : scratchContacts_[0].point;
  c.relativeVelocity = VelocityAt(other, at) - VelocityAt(self, at);
  c.impulse = impulse;
  // Only a view of the scratch buffer, which the next DeliverCollision clears. A behaviour that
  // wants the contacts later must copy them.
  c.contacts = std::span<const ContactPoint>(scratchContacts_.data(), scratchContacts_.size());
  GameObject* own = self->gameObject();
  SendCollision(own, c, Phase(phase));
  Rigidbody* body = self->attachedRigidbody();
  // The body's object is told too when the collider sits on a child, unless a callback just made
  // has destroyed either collider.
  if (body && body->gameObject() != own && self->IsAlive() && other->IsAlive())
    SendCollision(body->gameObject(), c, Phase(phase));
}

void BulletScene::Deliver(const Touch& t, int phase) {
  Collider* a = t.a.get();
  Collider* b = t.b.get();
  // If either collider is gone, the touch is dropped for both sides, even an exit.
  if (!a || !b) return;
  if (t.trigger) {
    GameObject* ga = a->gameObject();
    GameObject* gb = b->gameObject();
    Rigidbody* ra = a->attachedRigidbody();
    Rigidbody* rb = b->attachedRigidbody();
    SendTrigger(ga, b, Phase(phase));
    // Callbacks can destroy colliders, so the references are tested again before each further
    // send.
    if (ra && ra->gameObject() != ga && t.b.get()) SendTrigger(ra->gameObject(), b, Phase(phase));
    if (!t.a.get() || !t.b.get()) return;
    SendTrigger(gb, a, Phase(phase));
    if (rb && rb->gameObject() != gb && t.a.get()) SendTrigger(rb->gameObject(), a, Phase(phase));
    return;
  }
  DeliverCollision(a, b, t, phase, true);
  if (t.a.get() && t.b.get()) DeliverCollision(b, a, t, phase, false);
}

void BulletScene::SendCallbacks() {
  // Stops a callback that leads back here from rebuilding the lists while they are being walked.
  if (delivering_) return;
  delivering_ = true;
  CollectTouches();
  size_t i = 0, j = 0;
  // Merges two lists sorted by key. With P, Q before and Q, R now, P gets an exit, Q a stay and R
  // an enter.
  while (i < touches_.size() || j < previous_.size()) {
    if (j >= previous_.size() || (i < touches_.size() && touches_[i].key < previous_[j].key)) {
      Deliver(touches_[i++], Enter);
    } else if (i >= touches_.size() || previous_[j].key < touches_[i].key) {
      Deliver(previous_[j++], Exit);
    } else {
      // A matching key whose old references no longer resolve is treated as a new touch.
      bool same = previous_[j].a.get() && previous_[j].b.get();
      Deliver(touches_[i++], same ? Stay : Enter);
      ++j;
    }
  }
  // The current touches become the baseline for the next call; CollectTouches clears the old list
  // before filling it again.
  std::swap(previous_, touches_);
  delivering_ = false;
}

}  // namespace engine::physics_detail
