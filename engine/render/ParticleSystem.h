#pragma once
// CPU-simulated camera-facing particles. Simulated in the null back end too, so IsAlive and
// particleCount behave the same with or without a window.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

struct MinMax {
  float min = 1.0f, max = 1.0f;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}
  MinMax(float a, float b) : min(a), max(b) {}
};

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleSimulationSpace { Local, World };

struct Particle {
  Vector3 position{0};
  Vector3 velocity{0};
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 1.0f;
  float rotation = 0.0f;      // degrees, around the view axis
  float angularVelocity = 0.0f;
  Color startColor = Color::White();
};

class ParticleSystem : public Component {
  GORSAN_CLONEABLE(ParticleSystem)
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& o);
  ~ParticleSystem() override;

  // Main
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;
  MinMax startLifetime{1.0f};
  MinMax startSpeed{5.0f};
  MinMax startSize{1.0f};
  MinMax startRotation{0.0f};    // degrees
  MinMax angularVelocity{0.0f};  // degrees per second
  Color startColor = Color::White();
  Color startColor2 = Color::White();  // a random mix between the two
  float gravityModifier = 0.0f;  // times the world gravity (-9.81 on Y)
  float drag = 0.0f;             // velocity lost per second, 0..1
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
  bool useUnscaledTime = false;

  // Emission
  bool emissionEnabled = true;
  float rateOverTime = 10.0f;    // particles per second
  struct Burst {
    float time = 0.0f;
    int count = 10;
  };
  std::vector<Burst> bursts;

  // Shape (emits along the object's forward for Cone, outwards for Sphere)
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 0.5f;
  float shapeAngle = 25.0f;      // cone half angle, degrees
  Vector3 shapeBoxSize{1, 1, 1};

  // Over lifetime: size multiplier and colour from start to end (alpha too).
  float sizeOverLifetimeStart = 1.0f, sizeOverLifetimeEnd = 1.0f;
  bool colorOverLifetime = false;
  Color colorOverLifetimeStart = Color::White(), colorOverLifetimeEnd{1, 1, 1, 0};

  // Drawing. Null uses an additive soft dot.
  MaterialPtr material;
  int sortingOrder = 0;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);   // stops emitting; living particles finish
  void Pause();
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool IsAlive(bool withChildren = true) const;  // emitting or particles left
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances by dt (the render module calls this once a frame).
  void Simulate(float dt);
  // World-space bounds of the living particles.
  Bounds bounds() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool IsEnabledSelf() const override { return enabled_; }
  void OnEnable() override;
  void OnDisable() override;

  int registryIndex = -1;  // internal

 private:
  void EmitOne();
  Vector3 WorldPosition(const Particle& p) const;
  friend class ParticleBatcher;
  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float emitAccumulator_ = 0.0f;
  size_t nextBurst_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool enabled_ = true;
  bool startedOnce_ = false;
};

}  // namespace engine
