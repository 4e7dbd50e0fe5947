/*
 * Assembles a platform player: a root with the collider, body and movement components, and a child
 * holding the visible figure. The flag picks between two sets of input, controller and machine
 * components, and both machines are then filled in through their common base. The caller gets the
 * root and can fetch the machine from it by that base type. A current world must exist, because
 * the root is created there.
 */
#include "content/side/platform/PlatformPlayer.h"

#include "content/side/SideBuild.h"
#include "content/side/SideSounds.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "game/side/platform/CustomController.h"
#include "game/side/platform/PlayerMachine.h"
#include "game/side/platform/ColDetector.h"
#include "game/side/platform/PlayerAnim.h"
#include "game/side/platform/package/SuperCharacterController.h"

namespace content::side {

using namespace engine;
using namespace gorsan;

namespace {
MeshPtr Cube() { return Primitives::Shared(PrimitiveType::Cube); }
}  // namespace

GameObject* BuildPlatformPlayer(bool second, Color bodyColor, Color trimColor, Vector3 at) {
  GameObject* root = World::Current()->CreateObject(second ? "Tarlek" : "Nimbo");
  // The same layer whose bit the hub's vehicle activators are given as playerLayer and the cars
  // leave out of their obstacle mask.
  root->layer = kPlayerLayer;
  root->tag = "Player";
  root->transform()->set_position(at);
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->set_radius(0.4f);
  capsule->set_height(1.8f);
  // Half the height, so the capsule runs from 0 to 1.8 above the root and the position passed in
  // is where the feet stand.
  capsule->set_center({0, 0.9f, 0});
  auto* rb = root->AddComponent<Rigidbody>();  // for the trigger volumes it walks into
  rb->set_isKinematic(true);
  // The figure hangs on its own child, so the machine can turn it without turning the root and its
  // capsule.
  GameObject* mesh = Empty(root, "AnimatedMesh", Vec3::zero);
  auto body = Flat(bodyColor), trim = Flat(trimColor), skin = Flat(Color::FromBytes(250, 210, 170));
  Part(mesh, "Body", Primitives::Shared(PrimitiveType::Capsule), body, {0, 0.75f, 0}, {0.7f, 0.45f, 0.6f});
  Part(mesh, "Head", Primitives::Shared(PrimitiveType::Sphere), skin, {0, 1.45f, 0}, Vector3(0.55f));
  Part(mesh, "Cap", Primitives::Shared(PrimitiveType::Sphere), trim, {0, 1.6f, -0.02f}, {0.58f, 0.3f, 0.58f});
  // The peak, eyes and feet reach towards +z and the pack sits at -z, so the figure faces +z when
  // unturned.
  Part(mesh, "Peak", Cube(), trim, {0, 1.55f, 0.28f}, {0.4f, 0.06f, 0.25f});
  Part(mesh, "EyeL", Primitives::Shared(PrimitiveType::Sphere), Flat(Color::Black()), {-0.11f, 1.48f, 0.25f},
       Vector3(0.08f));
  Part(mesh, "EyeR", Primitives::Shared(PrimitiveType::Sphere), Flat(Color::Black()), {0.11f, 1.48f, 0.25f},
       Vector3(0.08f));
  Part(mesh, "Pack", Cube(), trim, {0, 0.85f, -0.32f}, {0.45f, 0.5f, 0.2f});
  Part(mesh, "FootL", Cube(), trim, {-0.16f, 0.08f, 0.05f}, {0.18f, 0.16f, 0.34f});
  Part(mesh, "FootR", Cube(), trim, {0.16f, 0.08f, 0.05f}, {0.18f, 0.16f, 0.34f});

  // Held by the base type so that the mesh and sounds can be set once for both players; each
  // branch must assign it.
  PlatformPlayerMachine* machine;
  if (second) {
    root->AddComponent<SuperPlayerInput>();
    root->AddComponent<CustomController>();
    machine = root->AddComponent<TarlekPlayerMachine>();
  } else {
    root->AddComponent<NimboPlayerInputController>();
    machine = root->AddComponent<NimboPlayerMachine>();
    root->AddComponent<SuperCharacterController>();
    root->AddComponent<PlayerAnim>();
  }
  machine->AnimatedMesh = mesh->transform();
  // Each sound gets a child of its own, so the two have separate sources and one can play over the
  // other.
  machine->jumpSound = AddSound(Empty(root, "JumpSound", Vec3::zero), SideSound::Jump, 0.6f, false, false);
  machine->landSound = AddSound(Empty(root, "LandSound", Vec3::zero), SideSound::Land, 0.7f, false, false);
  root->AddComponent<ColDetector>();
  return root;
}

}  // namespace content::side
