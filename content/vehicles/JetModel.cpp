/*
 * Builds a jet fighter and, as a separate template, the trail and flame behind it. The jet builder
 * gathers the airframe into one mesh with two box colliders, then hangs the missiles below it as a
 * second mesh with an empty muzzle anchor for each. The trail builder makes no mesh: it sets up a
 * trail renderer on its root and a looping particle flame on a child. Nothing here joins the two,
 * so the jet is built without a trail.
 */
#include "content/vehicles/JetModel.h"

#include "content/city/CityMesh.h"
#include "content/effects/CombatEffects.h"
#include "content/vehicles/AircraftParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"

namespace content {

using namespace engine;
using aircraft::AddBox;
using aircraft::Hull;
using aircraft::Part;
using aircraft::Plate;
using aircraft::TubeZ;
using city::MeshBuilder;

namespace {

const Color kGrey{0.48f, 0.5f, 0.53f}, kGreyDark{0.34f, 0.36f, 0.39f}, kBelly{0.58f, 0.6f, 0.62f};
const Color kCanopy{0.55f, 0.45f, 0.2f}, kNozzle{0.16f, 0.16f, 0.17f}, kMissile{0.9f, 0.9f, 0.88f};
const Color kTip{0.8f, 0.12f, 0.08f};

// A swept wing (or tail plane) from its root chord at x0 to its tip chord at x1; both faces.
void SweptWing(MeshBuilder& m, float x0, float x1, float y, float rootFront, float rootBack, float tipFront,
               float tipBack, Color color) {
  // The wing is one flat plate at height y. Negative x0 and x1 give the left wing; that mirrors
  // the corner order, which works because both faces are drawn.
  Plate(m, {x0, y, rootBack}, {x1, y, tipBack}, {x1, y, tipFront}, {x0, y, rootFront}, color);
}

// The fighter: a long faceted fuselage with a gold canopy, swept wings, twin canted fins and twin
// nozzles; four missiles under the wings.
void BuildJet(GameObject* root) {
  MeshBuilder b("F22");
  Hull(b, {4.8f, 0.55f, 0.75f, 1.35f}, {7.3f, 0.08f, 0.95f, 1.05f}, kGrey, kGreyDark, kBelly);    // nose
  Hull(b, {-1.0f, 0.85f, 0.5f, 1.5f}, {4.8f, 0.55f, 0.75f, 1.35f}, kGrey, kGreyDark, kBelly);      // forward body
  // The canopy's lower edge is sunk into the body: at z 2.4 the body's top is about 1.41 and the
  // canopy starts at 1.35, so no gap shows beneath it.
  Hull(b, {2.4f, 0.32f, 1.35f, 1.85f}, {4.6f, 0.2f, 1.3f, 1.45f}, kCanopy, kCanopy, kCanopy);    // canopy
  Hull(b, {-6.2f, 1.05f, 0.55f, 1.45f}, {-1.0f, 1.25f, 0.5f, 1.5f}, kGrey, kGreyDark, kBelly);    // engines
  for (float x : {-1.45f, 1.45f}) Hull(b, {-0.5f, 0.3f, 0.55f, 1.25f}, {2.6f, 0.2f, 0.7f, 1.15f}, kGreyDark, kGreyDark, kGreyDark, x);  // intakes
  // The engines end at z -6.2, so the nozzles start 0.1 inside them and stick out 0.4.
  for (float x : {-0.5f, 0.5f}) TubeZ(b, {x, 1.0f, 0.0f}, 0.42f, -6.6f, -6.1f, kNozzle);
  // The root chord runs from z 1.8 back to -4.2, 6.0 long, and the tip from -3.2 to -4.6, 1.4
  // long, which gives the sweep.
  SweptWing(b, 1.1f, 5.6f, 0.95f, 1.8f, -4.2f, -3.2f, -4.6f, kGrey);
  SweptWing(b, -1.1f, -5.6f, 0.95f, 1.8f, -4.2f, -3.2f, -4.6f, kGrey);
  SweptWing(b, 1.0f, 3.1f, 1.0f, -4.6f, -6.6f, -6.0f, -7.0f, kGreyDark);  // tail planes
  SweptWing(b, -1.0f, -3.1f, 1.0f, -4.6f, -6.6f, -6.0f, -7.0f, kGreyDark);
  for (float x : {-1.0f, 1.0f}) {
    // Canted fins, leaning out.
    const float lean = x * 0.5f;
    // With x = -1 the lean is -0.5, so the top edge lies at x -1.5; the sign of x makes either fin
    // lean away from the middle.
    Plate(b, {x, 1.45f, -4.4f}, {x, 1.45f, -6.6f}, {x + lean, 3.3f, -7.0f}, {x + lean, 3.3f, -6.0f}, kGreyDark);
  }
  GameObject* body = Part("F22", root, Vec3::zero, &b);
  AddBox(body, {0, 1.0f, 0.4f}, {2.6f, 1.1f, 13.8f});
  // The thin second box stands for the wings, 11.0 wide against tips at 5.6 either side. The fins
  // rise above both boxes.
  AddBox(body, {0, 0.95f, -2.4f}, {11.0f, 0.25f, 4.0f});

  MeshBuilder r("F22Missiles");
  const float rackX[4] = {-3.4f, 3.4f, -2.3f, 2.3f};
  for (float x : rackX) {
    TubeZ(r, {x, 0, 0}, 0.12f, -1.4f, 1.2f, kMissile);
    r.Box({x, 0, 1.25f}, {0.12f, 0.12f, 0.12f}, kTip);
    r.Box({x, 0.15f, 0}, {0.05f, 0.2f, 0.8f}, kGreyDark);  // pylon
  }
  GameObject* rack = Part("F22Missiles", body, {0, 0.65f, -1.8f}, &r);
  // Numbers follow rackX: 1 and 2 are the outer pair, 3 and 4 the inner. An anchor sits 0.3 below
  // its missile and ahead of the red tip, which ends at 1.31.
  for (int i = 0; i < 4; ++i) Part("F22MuzzleFlash" + std::to_string(i + 1), rack, {rackX[i], -0.3f, 1.6f}, nullptr);
  Part("Spawners", root, {0, 0.5f, 0}, nullptr);
}

// A long white contrail, and the afterburner flame ("MuzzleFlashRear") pointing back out of the
// nozzle (the trail object itself is turned a quarter round on the jet).
void BuildJetTrail(GameObject* root) {
  auto* trail = root->AddComponent<TrailRenderer>();
  trail->time = 2.5f;
  // The ribbon widens from 0.9 to 2.6 while its alpha falls from 0.8 to 0, so the old end melts
  // away instead of stopping at a hard edge.
  trail->startWidth = 0.9f;
  trail->endWidth = 2.6f;
  trail->minVertexDistance = 1.0f;
  trail->startColor = Color(0.97f, 0.97f, 1.0f, 0.8f);
  trail->endColor = Color(0.9f, 0.9f, 0.92f, 0.0f);
  trail->set_sharedMaterial(EffectParticleMaterial(false));

  GameObject* rear = GameObject::Create("MuzzleFlashRear", root);
  rear->transform()->SetParent(root->transform(), false);
  rear->transform()->set_localRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
  auto* flame = rear->AddComponent<ParticleSystem>();
  flame->loop = true;
  flame->rateOverTime = 90.0f;
  flame->shape = ParticleShape::Cone;
  flame->shapeAngle = 6.0f;
  flame->shapeRadius = 0.25f;
  // Local space carries the particles along with the jet; in world space the flame would be left
  // behind in flight.
  flame->simulationSpace = ParticleSimulationSpace::Local;
  // Short lives keep the flame compact: 0.16 s at speed 16 reaches about 2.6, and 90 particles a
  // second leave roughly 11 alive at once.
  flame->startLifetime = {0.08f, 0.16f};
  flame->startSpeed = {10.0f, 16.0f};
  flame->startSize = {0.55f, 0.85f};
  flame->startColor = Color(1.0f, 0.75f, 0.35f, 1.0f);
  flame->startColor2 = Color(0.55f, 0.6f, 1.0f, 1.0f);
  flame->colorOverLifetime = true;
  flame->colorOverLifetimeStart = Color(1.0f, 0.8f, 0.45f, 1.0f);
  flame->colorOverLifetimeEnd = Color(1.0f, 0.3f, 0.05f, 0.0f);
  flame->sizeOverLifetimeEnd = 0.3f;
  flame->material = EffectParticleMaterial(true);
}

}  // namespace

void RegisterJetModel() {
  Resources::RegisterTemplate("Prefabs/Vehicles/F22_Prefab", BuildJet);
  Resources::RegisterTemplate("Prefabs/Effects/F22Trail_Prefab", BuildJetTrail);
}

}  // namespace content
