#pragma once
// Frame time as scripts read it. Owned by the world's frame loop.
namespace engine {

struct Time {
  static inline float deltaTime = 0.0f;           // scaled, capped at maximumDeltaTime
  static inline float unscaledDeltaTime = 0.0f;
  static inline float time = 0.0f;                // scaled seconds since start
  static inline float unscaledTime = 0.0f;
  static inline float realtimeSinceStartup = 0.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline float fixedTime = 0.0f;
  static inline float timeScale = 1.0f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline int frameCount = 0;
  static inline bool inFixedTimeStep = false;
  static inline double timeExact = 0.0;           // sequences and delayed calls wait on these
  static inline double unscaledTimeExact = 0.0;

  static void Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0.0f;
    fixedDeltaTime = 0.02f;
    fixedTime = 0.0f;
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedTimeStep = false;
    timeExact = unscaledTimeExact = 0.0;
  }
};

}  // namespace engine
