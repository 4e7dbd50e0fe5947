/*
 * Simulates particles on the CPU, in a list each system owns. Play starts a clock; Simulate first
 * ages and moves the living particles and then, while playing, turns elapsed time and due bursts
 * into new ones through Emit. Stop, or reaching the end without looping, halts only the clock, so
 * IsAlive stays true until the last particle dies.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {

// Effects have their own generator so showing particles never shifts the game's random
// sequence.
uint64_t g_state = 0x2545F4914F6CDD1Dull;
float Rand01() {
  g_state ^= g_state << 13;
  g_state ^= g_state >> 7;
  g_state ^= g_state << 17;
  // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
  return float(g_state >> 40) / float(1ull << 24);
}
float Pick(const MinMax& m) { return m.min + (m.max - m.min) * Rand01(); }
// An even z in -1..1 with an even angle spreads directions uniformly over the sphere; the max
// stops rounding from handing sqrt a negative number.
Vector3 RandomUnit() {
  float z = Rand01() * 2.0f - 1.0f, a = Rand01() * 2.0f * Mathf::PI;
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

// Only settings are copied. Particles, clock, play state and registry index start fresh, so a
// clone of a running effect can still play on awake.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o), duration(o.duration), loop(o.loop), playOnAwake(o.playOnAwake),
      startDelay(o.startDelay), startLifetime(o.startLifetime), startSpeed(o.startSpeed),
      startSize(o.startSize), startRotation(o.startRotation), angularVelocity(o.angularVelocity),
      startColor(o.startColor), startColor2(o.startColor2), gravityModifier(o.gravityModifier),
      drag(o.drag), maxParticles(o.maxParticles), simulationSpace(o.simulationSpace),
      useUnscaledTime(o.useUnscaledTime), emissionEnabled(o.emissionEnabled),
      rateOverTime(o.rateOverTime), bursts(o.bursts), shape(o.shape), shapeRadius(o.shapeRadius),
      shapeAngle(o.shapeAngle), shapeBoxSize(o.shapeBoxSize),
      sizeOverLifetimeStart(o.sizeOverLifetimeStart), sizeOverLifetimeEnd(o.sizeOverLifetimeEnd),
      colorOverLifetime(o.colorOverLifetime), colorOverLifetimeStart(o.colorOverLifetimeStart),
      colorOverLifetimeEnd(o.colorOverLifetimeEnd), material(o.material),
      sortingOrder(o.sortingOrder), enabled_(o.enabled_) {}

ParticleSystem::~ParticleSystem() {
  RenderRegistry::Remove(RenderRegistry::particleSystems, this, registryIndex);
}

void ParticleSystem::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  EnabledChanged();
}

void ParticleSystem::OnEnable() {
  RenderRegistry::Add(RenderRegistry::particleSystems, this, registryIndex);
  // Automatic play happens on the first enable only. Play and Stop set the flag too, so a Stop
  // before that enable keeps the system silent.
  if (playOnAwake && !startedOnce_) Play(false);
  startedOnce_ = true;
}

void ParticleSystem::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::particleSystems, this, registryIndex);
}

template <class F>
static void ForChildren(ParticleSystem* self, bool withChildren, F&& f) {
  f(self);
  if (!withChildren || !self->gameObject()) return;
  std::vector<ParticleSystem*> all;
  self->gameObject()->GetComponentsInChildren(all, true);
  for (ParticleSystem* p : all)
    if (p != self) f(p);
}

void ParticleSystem::Play(bool withChildren) {
  ForChildren(this, withChildren, [](ParticleSystem* p) {
    if (!p->playing_ || p->paused_) {
      // A paused system resumes where it was; a stopped one rewinds. A startDelay of 2 sets the
      // clock to -2, and Simulate emits nothing until it reaches 0.
      if (!p->paused_) {
        p->time_ = -p->startDelay;
        p->nextBurst_ = 0;
        p->emitAccumulator_ = 0.0f;
      }
      p->playing_ = true;
      p->paused_ = false;
    }
    p->startedOnce_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForChildren(this, withChildren, [](ParticleSystem* p) {
    p->playing_ = false;
    // Simulate skips paused systems, so the flag must go for the remaining particles to age and
    // die.
    p->paused_ = false;
    p->startedOnce_ = true;
  });
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
  ForChildren(this, withChildren, [](ParticleSystem* p) { p->particles_.clear(); });
}

// Walks the tree without collecting: effects ask this every frame until they are done.
static bool AnyAliveBelow(const Transform* t) {
  for (Transform* ch : t->children()) {
    // Asks each system about itself alone, since the recursion below already visits its
    // descendants.
    for (const auto& c : ch->gameObject()->components())
      if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()); p && p->IsAlive(false)) return true;
    if (AnyAliveBelow(ch)) return true;
  }
  return false;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  // Pausing leaves playing_ set, so a paused system counts as alive, and a looping one does until
  // it is stopped.
  bool alive = playing_ || !particles_.empty();
  if (alive || !withChildren || !transform()) return alive;
  return AnyAliveBelow(transform());
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped, not queued; bursts lose the excess as well.
  if (int(particles_.size()) >= maxParticles) return;
  Vector3 pos{0}, dir{0, 0, 1};
  switch (shape) {
    case ParticleShape::Point: dir = RandomUnit(); break;
    case ParticleShape::Sphere:
      dir = RandomUnit();
      // The cube root fills the ball evenly by volume: a draw of 0.125 lands at half the radius.
      pos = dir * shapeRadius * std::cbrt(Rand01());
      break;
    case ParticleShape::Hemisphere:
      dir = RandomUnit();
      dir.z = std::fabs(dir.z);
      pos = dir * shapeRadius * std::cbrt(Rand01());
      break;
    case ParticleShape::Cone: {
      // The square root spreads points evenly over the disc's area: a draw of 0.25 lands at half
      // the radius.
      float a = Rand01() * 2.0f * Mathf::PI, r = std::sqrt(Rand01());
      Vector2 disc{std::cos(a) * r, std::sin(a) * r};
      pos = Vector3(disc * shapeRadius, 0.0f);
      // The same disc point sets place and tilt, so particles at the centre go straight and those
      // at the rim lean by the full angle. The clamp stays below 90 degrees, where the tangent
      // blows up.
      float spread = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
      dir = Vec3::Normalized(Vector3(disc * spread, 1.0f));
      break;
    }
    case ParticleShape::Box:
      pos = (Vector3(Rand01(), Rand01(), Rand01()) - 0.5f) * shapeBoxSize;
      dir = {0, 0, 1};
      break;
  }
  Particle p;
  // The floor keeps the lifetime above zero, so age divided by lifetime stays finite.
  p.lifetime = std::max(0.01f, Pick(startLifetime));
  p.startSize = Pick(startSize);
  p.rotation = Pick(startRotation);
  p.angularVelocity = Pick(angularVelocity);
  p.startColor = Color::Lerp(startColor, startColor2, Rand01());
  Vector3 vel = dir * Pick(startSpeed);
  Transform* t = transform();
  // World particles are fixed in the world at birth and stay behind when the object moves; local
  // ones are stored relative to it and follow.
  if (simulationSpace == ParticleSimulationSpace::World && t) {
    p.position = t->TransformPoint(pos);
    p.velocity = t->TransformDirection(vel);
  } else {
    p.position = pos;
    p.velocity = vel;
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0.0f) return;
  // Age and move; dead particles are swapped out (order does not matter for additive effects).
  Vector3 gravity{0, -9.81f * gravityModifier, 0};
  // Local velocities need gravity in local axes, or a tilted emitter's particles would fall
  // sideways.
  if (simulationSpace == ParticleSimulationSpace::Local && transform())
    gravity = transform()->InverseTransformDirection(gravity);
  // Drag 0.5 over a 0.02 s step keeps 0.99 of the speed; the clamp stops a long step from
  // reversing it.
  float keep = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = particles_.back();
      particles_.pop_back();
      // The index stays put because this slot now holds the former last particle, which has not
      // been moved yet.
      continue;
    }
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    ++i;
  }
  if (!playing_) return;
  float before = time_;
  time_ += dt;
  if (time_ < 0.0f) return;
  // Counts only time after the delay: a step from -0.1 to 0.2 emits for 0.2 s.
  float from = std::max(0.0f, before);
  if (emissionEnabled) {
    // Fractions carry over: at 10 per second and 0.016 s steps each adds 0.16, so the first
    // particle comes on the seventh step.
    emitAccumulator_ += rateOverTime * (time_ - from);
    int n = int(emitAccumulator_);
    emitAccumulator_ -= float(n);
    Emit(n);
    // Stops at the first burst not yet due, so bursts must be sorted by time.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
      Emit(bursts[nextBurst_].count);
      ++nextBurst_;
    }
  }
  if (time_ >= duration) {
    if (loop) {
      // The overshoot is kept, so 5.02 with a duration of 5 continues at 0.02. Bursts at time 0
      // fire on the next step.
      time_ = std::fmod(time_, std::max(0.01f, duration));
      nextBurst_ = 0;
    } else {
      playing_ = false;
    }
  }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  if (simulationSpace == ParticleSimulationSpace::Local && transform())
    return transform()->TransformPoint(p.position);
  return p.position;
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) {
    Vector3 c = transform() ? transform()->position() : Vec3::zero;
    return Bounds(c, Vec3::zero);
  }
  Bounds b(WorldPosition(particles_[0]), Vec3::zero);
  float maxSize = 0.0f;
  for (const auto& p : particles_) {
    b.Encapsulate(WorldPosition(p));
    maxSize = std::max(maxSize, p.startSize);
  }
  // The box so far holds only particle centres, so it grows on each side by the largest start
  // size.
  b.extents += Vector3(maxSize);
  return b;
}

}  // namespace engine
