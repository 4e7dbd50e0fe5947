/*
 * Drives a car along points sampled from a list of nodes. Start gathers the nodes and their
 * speeds, tunes the following to the average speed, builds the points and starts Follow, a
 * coroutine that moves the car once per physics step. The vectors points, pointNode_ and
 * passesNode_ run in parallel, so they must grow and be reversed together; pointNode_ holds
 * indices into Nodes as they stood when BuildPoints ran.
 */
#include "game/side/hub/CarPath.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gorsan {

using namespace engine;

void NodeScript::Start() {
  ThisNodeClass.Node = gameObject();
  ThisNodeClass.Speed = Speed;
  if (!Car) return;
  // A node the car already lists is part of the path; only a newcomer rewires its neighbours and
  // has the list read again.
  const bool listed = std::find(Car->Nodes.begin(), Car->Nodes.end(), gameObject()) != Car->Nodes.end();
  if (listed) return;
  // A node dropped into the path links itself between its neighbours.
  if (BefNode)
    if (auto* b = BefNode->GetComponent<NodeScript>()) b->AftNode = gameObject();
  if (AftNode)
    if (auto* a = AftNode->GetComponent<NodeScript>()) a->BefNode = gameObject();
  Car->ReadNodes();
}

void CarPath::ReadNodes() {
  // Leaving before the clear keeps a hand-filled list when there is no parent to read from.
  if (!NodeParent) return;
  Nodes.clear();
  for (Transform* c : NodeParent->transform()->children()) Nodes.push_back(c->gameObject());
}

void CarPath::BuildPoints() {
  points.clear();
  pointNode_.clear();
  passesNode_.clear();
  for (size_t n = 0; n < Nodes.size(); ++n) {
    GameObject* node = Nodes[n];
    // A null entry yields no point, but n still counts it, so the stored indices keep matching
    // Nodes.
    if (!node) continue;
    NodeScript* ns = node->GetComponent<NodeScript>();
    const Vector3 at = node->transform()->position();
    if (!ns || !ns->CurvePoint) {
      points.push_back(at);
      pointNode_.push_back(int(n));
      passesNode_.push_back(1);
      continue;
    }
    // One turn point would divide by zero below; it is the node itself.
    if (NumberOfTurnPoints <= 1) {
      points.push_back(at);
      pointNode_.push_back(int(n));
      passesNode_.push_back(1);
      continue;
    }
    for (int i = 0; i < NumberOfTurnPoints; ++i) {
      // Dividing by one less than the count makes the last sample land on exactly 1: with 100
      // points, 99 / 99.
      const float t = float(i) / float(NumberOfTurnPoints - 1);
      const float u = 1.0f - t;
      // This is a quadratic Bezier curve with the node as its control point. It begins at
      // CurveStartPoint and finishes at CurveEndPoint, and the node only pulls it: at t = 0.5 the
      // weights are 0.25, 0.5 and 0.25.
      points.push_back(ns->CurveStartPoint * (u * u) + at * (2.0f * t * u) + ns->CurveEndPoint * (t * t));
      pointNode_.push_back(int(n));
      // One sample per bend carries the mark, so a stop node holds the car once and not at every
      // sample.
      passesNode_.push_back(i == NumberOfTurnPoints - 1 ? 1 : 0);
    }
  }
  if (ReverseDirections) {
    std::reverse(points.begin(), points.end());
    std::reverse(pointNode_.begin(), pointNode_.end());
    std::reverse(passesNode_.begin(), passesNode_.end());
  }
}

void CarPath::Start() {
  if (Nodes.empty()) ReadNodes();
  if (NodesProperties.empty())
    for (GameObject* n : Nodes)
      if (NodeScript* ns = n ? n->GetComponent<NodeScript>() : nullptr) {
        ns->ThisNodeClass.Node = n;
        ns->ThisNodeClass.Speed = ns->Speed;
        NodesProperties.push_back(ns->ThisNodeClass);
      }
  float sum = 0.0f;
  for (const NodeListClass& p : NodesProperties) sum += p.Speed;
  const float average = NodesProperties.empty() ? 0.0f : sum / float(NodesProperties.size());
  struct Band {
    float from, to, threshold, rotation;
  };
  // An average of 60 gives a threshold of 1.35 and a rotation of 120. An average from 12 up to 20
  // matches no band and keeps the values already set.
  const Band bands[] = {{-1e9f, 12, 0.35f, 30},  {20, 50, 0.95f, 100},   {50, 100, 1.35f, 120},
                        {100, 200, 1.55f, 150}, {200, 300, 2.75f, 250}, {300, 1e9f, 2.5f, 350}};
  for (const Band& b : bands)
    if (average >= b.from && average < b.to) {
      NodeThreshold = b.threshold;
      RotationSpeed = b.rotation;
    }
  BuildPoints();
  if (Nodes.size() < 2) {
    Debug::LogWarning("Too few nodes to follow");
    return;
  }
  StartCoroutine(Follow());
}

Sequence CarPath::Follow() {
  while (true) {
    for (size_t i = 0; i < points.size(); ++i) {
      const Vector3 point = points[i];
      // With no properties at all this is -1, but pastLast is then true and SingleSpeed is used
      // without reading the array.
      const int node = std::min(pointNode_[i], int(NodesProperties.size()) - 1);
      const bool pastLast = pointNode_[i] >= int(NodesProperties.size());
      NodeScript* ns = Nodes[size_t(pointNode_[i])]->GetComponent<NodeScript>();
      const float nodeSpeed = pastLast || SingleSpeedForAllNodes ? SingleSpeed : NodesProperties[size_t(node)].Speed;
      OriginalSpeed = nodeSpeed;
      while (Vec3::Distance(transform()->position(), point) > NodeThreshold) {
        // The loop resumes once per physics step, so the fixed step is the time that has passed.
        const float dt = Time::fixedDeltaTime;
        float speed = nodeSpeed;
        // Slow into a stop node, down to a crawl, and pick up again after it.
        if (ns && ns->StopPoint && ns->SmoothStopping && passesNode_[i]) {
          const float d = Vec3::Distance(transform()->position(), point);
          // With a node speed of 10 and an EntryDistance of 6, the car does 5 at distance 3. Below
          // 1.2 the floor of 2 takes over, without which it would creep ever more slowly.
          if (d < ns->EntryDistance) speed = std::max(2.0f, nodeSpeed * d / ns->EntryDistance);
        }
        Transform* t = transform();
        t->set_position(Vec3::MoveTowards(t->position(), point, dt * speed));
        Vector3 look = point - t->position();
        // A car that has landed on the point has no direction left towards it, so it looks to the
        // next one. The height is then dropped to keep the car level, and the length is tested
        // again because a zero vector gives no heading.
        if (Vec3::SqrMagnitude(look) < 1e-6f && i + 1 < points.size()) look = points[i + 1] - t->position();
        look.y = 0.0f;
        if (Vec3::SqrMagnitude(look) > 1e-6f)
          t->set_rotation(Quat::Slerp(t->rotation(), Quat::LookRotation(look), dt * RotationSpeed));
        co_await NextFixedStep();
      }
      if (passesNode_[i] && ns && ns->StopPoint) co_await Wait(ns->StopTime);
    }
    ++laps;
    Debug::Log("[CarPath] " + gameObject()->name + " lap " + std::to_string(laps));
    if (!Repeat) co_return;
  }
}

}  // namespace gorsan
