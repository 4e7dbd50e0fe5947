#pragma once
// The game camera: named settings applied to one rig.
class CameraManager {
 public:
  static void Initialize();
  static void AddCamera();
};
