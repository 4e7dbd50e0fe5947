#pragma once
// Cars that drive a path of nodes: plain nodes are passed through, curve nodes become a smooth
// quadratic bend, stop nodes hold the car for a while. Used by the hub's race.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace gorsan {

class CarPath;

struct NodeListClass {
  engine::GameObject* Node = nullptr;
  float Speed = 10.0f;
};

class NodeScript final : public engine::Behaviour {
  GORSAN_CLONEABLE(NodeScript)
 public:
  bool CurvePoint = false;
  bool StopPoint = false;
  bool SmoothStopping = true;
  float StopTime = 1.0f;
  float EntryDistance = 6.0f;
  float ExitDistance = 6.0f;
  float Speed = 10.0f;
  engine::GameObject* BefNode = nullptr;
  engine::GameObject* AftNode = nullptr;
  engine::Vector3 CurveStartPoint{0};
  engine::Vector3 CurveEndPoint{0};
  CarPath* Car = nullptr;
  NodeListClass ThisNodeClass;
  void Start() override;
};

class CarPath final : public engine::Behaviour {
  GORSAN_CLONEABLE(CarPath)
 public:
  std::vector<engine::GameObject*> Nodes;
  std::vector<NodeListClass> NodesProperties;
  float RotationSpeed = 50.0f;
  int NumberOfTurnPoints = 100;
  float NodeThreshold = 0.25f;
  bool Repeat = true;
  bool ReverseDirections = false;
  bool SingleSpeedForAllNodes = false;
  float SingleSpeed = 10.0f;
  engine::GameObject* NodeParent = nullptr;
  std::vector<engine::Vector3> points;
  float OriginalSpeed = 0.0f;
  int laps = 0;

  void Start() override;
  // Nodes again from the children of NodeParent, in child order.
  void ReadNodes();
  // The sampled path: node positions, and the curve points of curve nodes.
  void BuildPoints();

 private:
  engine::Sequence Follow();
  // Which node each point belongs to, and whether reaching it passes that node.
  std::vector<int> pointNode_;
  std::vector<char> passesNode_;
};

}  // namespace gorsan
