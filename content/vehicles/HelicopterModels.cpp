/*
 * Builds two helicopters out of plain geometry and offers them to the resource system as object
 * templates. Each builder fills one mesh with the body shapes, hangs it under the root with box
 * colliders, then adds rotors and guns as children with their own meshes, so they can turn apart
 * from the body. Empty named parts mark where muzzle flashes and spawned things go. The nose
 * points along +z and x runs across. Positions are relative to the parent part, so moving a gun
 * carries its muzzle anchors along.
 */
#include "content/vehicles/HelicopterModels.h"

#include "content/city/CityMesh.h"
#include "content/vehicles/AircraftParts.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace content {

using namespace engine;
using aircraft::AddBox;
using aircraft::Hull;
using aircraft::Part;
using aircraft::Plate;
using aircraft::Section;
using aircraft::TubeZ;
using city::MeshBuilder;

namespace {

const Color kGlass{0.12f, 0.2f, 0.28f}, kBlade{0.1f, 0.1f, 0.11f}, kMetal{0.2f, 0.21f, 0.22f};
const Color kSkid{0.28f, 0.29f, 0.3f}, kWarhead{0.85f, 0.12f, 0.08f}, kBeacon{0.95f, 0.1f, 0.05f};

// Four blades about the hub, in the x-z plane (a main rotor) or the y-z plane (a tail rotor).
void Blades(MeshBuilder& m, float length, float chord, bool tail) {
  // A box passes right through the hub and forms two opposite blades, so length is the full rotor
  // diameter: 10 gives blades reaching 5 from the centre. The tail rotor is thin along x, which
  // lets it turn beside the fin.
  if (tail) {
    m.Box({0, 0, 0}, {0.05f, length, chord}, kBlade);
    m.Box({0, 0, 0}, {0.05f, chord, length}, kBlade);
  } else {
    m.Box({0, 0, 0}, {length, 0.05f, chord}, 0.0f, kBlade);
    m.Box({0, 0, 0}, {length, 0.05f, chord}, 90.0f, kBlade);
  }
  // Cylinder counts from its base, so starting at -0.15 with height 0.3 centres the hub on the
  // rotor's origin.
  m.Cylinder({0, -0.15f, 0}, 0.18f, 0.12f, 0.3f, 8, kMetal);
}

// The light helicopter: a round blue-and-white cabin with a big glass nose, skids and a twin gun.
void BuildHelicopter(GameObject* root) {
  const Color blue{0.12f, 0.25f, 0.55f}, white{0.9f, 0.9f, 0.88f}, belly{0.2f, 0.22f, 0.26f};
  MeshBuilder b("Helicopter");
  // A section reads as z, half-width, bottom y and top y, rear end first: the nose runs from z 1.3
  // to 2.4 while its half-width shrinks from 0.75 to 0.45.
  Hull(b, {1.3f, 0.75f, 0.45f, 1.9f}, {2.4f, 0.45f, 0.6f, 1.3f}, kGlass, kGlass, belly);   // glass nose
  Hull(b, {-1.3f, 0.8f, 0.4f, 2.0f}, {1.3f, 0.8f, 0.4f, 2.0f}, blue, blue, belly);         // cabin
  // Half-width 0.82 against the cabin's 0.8 makes the band stand slightly proud, so the two
  // surfaces do not flicker through each other. The side windows do the same with 0.81.
  Hull(b, {-0.2f, 0.82f, 1.05f, 1.3f}, {1.0f, 0.82f, 1.05f, 1.3f}, white, white, white);   // band
  Hull(b, {0.2f, 0.81f, 1.35f, 1.8f}, {1.25f, 0.81f, 1.35f, 1.8f}, kGlass, blue, blue);    // side windows
  Hull(b, {-1.9f, 0.55f, 1.95f, 2.2f}, {0.8f, 0.5f, 1.95f, 2.25f}, blue, blue, blue);     // engine cowl
  Hull(b, {-6.2f, 0.14f, 1.35f, 1.6f}, {-1.3f, 0.45f, 0.9f, 1.8f}, blue, blue, belly);     // tail boom
  Hull(b, {-6.5f, 0.06f, 1.3f, 3.0f}, {-5.8f, 0.06f, 1.45f, 2.1f}, white, white, white);   // fin
  Plate(b, {-1.2f, 1.5f, -5.0f}, {1.2f, 1.5f, -5.0f}, {1.2f, 1.5f, -4.5f}, {-1.2f, 1.5f, -4.5f}, blue);  // tail plane
  b.Box({0, 2.3f, -0.4f}, {0.12f, 0.1f, 0.12f}, kBeacon);
  for (float x : {-0.95f, 0.95f}) {
    b.Box({x, 0.05f, 0.2f}, {0.1f, 0.1f, 3.6f}, kSkid);
    for (float z : {-0.7f, 1.0f}) b.Box({x * 0.9f, 0.25f, z}, {0.08f, 0.4f, 0.08f}, kSkid);
  }
  GameObject* body = Part("Helicopter", root, Vec3::zero, &b);
  // The first box covers cabin and nose, z -1.7 to 2.5, the second the tail boom, z -6.2 to -1.4,
  // so they overlap a little. Both start above the skids.
  AddBox(body, {0, 1.15f, 0.4f}, {1.7f, 1.7f, 4.2f});
  AddBox(body, {0, 1.5f, -3.8f}, {0.6f, 0.8f, 4.8f});

  MeshBuilder main("HelicopterMainRotor");
  Blades(main, 10.0f, 0.32f, false);
  Part("HelicopterMainRotor", body, {0, 2.5f, -0.2f}, &main);
  MeshBuilder tail("HelicopterTailRotor");
  Blades(tail, 1.6f, 0.16f, true);
  // Set out to x 0.18 to clear the fin, whose half-width is 0.06.
  Part("HelicopterTailRotor", body, {0.18f, 2.3f, -6.2f}, &tail);

  MeshBuilder g("HelicopterGuns");
  for (float x : {-0.22f, 0.22f}) {
    g.Box({x, 0, 0.1f}, {0.16f, 0.18f, 0.5f}, kMetal);
    TubeZ(g, {x, 0, 0}, 0.05f, 0.3f, 1.2f, kMetal);
  }
  GameObject* guns = Part("HelicopterGuns", body, {0, 0.35f, 1.9f}, &g);
  // The barrels end at z 1.2 and these empty parts sit 0.1 beyond, at the same x as their barrels;
  // keep them in step when the guns change.
  Part("HelicopterMuzzleFlash1", guns, {-0.22f, 0, 1.3f}, nullptr);
  Part("HelicopterMuzzleFlash2", guns, {0.22f, 0, 1.3f}, nullptr);
  Part("Spawners", root, {0, 0.5f, 0}, nullptr);
}

// The attack helicopter: narrow and dark, a stepped tandem canopy, stub wings with four rocket
// pods, a chin gun.
void BuildApache(GameObject* root) {
  const Color olive{0.2f, 0.23f, 0.17f}, dark{0.13f, 0.15f, 0.12f}, belly{0.16f, 0.17f, 0.15f};
  MeshBuilder b("Apache");
  // Neighbouring hulls repeat the same end section, such as {1.6, 0.5, 0.5, 1.3} for nose and
  // fuselage, so no gap shows. Change both copies together.
  Hull(b, {1.6f, 0.5f, 0.5f, 1.3f}, {3.4f, 0.28f, 0.7f, 1.05f}, olive, olive, belly);      // nose
  Hull(b, {2.0f, 0.42f, 1.3f, 1.75f}, {3.0f, 0.3f, 1.05f, 1.3f}, kGlass, kGlass, kGlass);  // gunner's canopy
  Hull(b, {0.7f, 0.45f, 1.3f, 2.05f}, {2.0f, 0.42f, 1.3f, 1.75f}, kGlass, kGlass, kGlass); // pilot's canopy, higher
  Hull(b, {-1.6f, 0.55f, 0.4f, 1.6f}, {1.6f, 0.5f, 0.5f, 1.3f}, olive, olive, belly);      // fuselage
  Hull(b, {-1.5f, 0.6f, 1.3f, 2.0f}, {0.7f, 0.55f, 1.3f, 2.05f}, dark, dark, dark);        // engine hump
  // The last argument shifts the hull sideways, so the same sections serve left and right.
  for (float x : {-0.7f, 0.7f}) Hull(b, {-1.8f, 0.22f, 1.35f, 1.8f}, {0.2f, 0.22f, 1.35f, 1.8f}, dark, dark, dark, x);
  Hull(b, {-7.2f, 0.12f, 1.2f, 1.5f}, {-1.6f, 0.4f, 0.8f, 1.5f}, olive, olive, belly);     // tail boom
  Hull(b, {-7.6f, 0.06f, 1.2f, 3.1f}, {-6.8f, 0.06f, 1.35f, 2.0f}, olive, olive, olive);   // fin
  Plate(b, {-1.4f, 1.3f, -7.0f}, {1.4f, 1.3f, -7.0f}, {1.4f, 1.3f, -6.4f}, {-1.4f, 1.3f, -6.4f}, dark);  // stabiliser
  Hull(b, {-0.5f, 2.0f, 0.95f, 1.07f}, {0.4f, 1.8f, 0.95f, 1.07f}, dark, olive, dark);      // stub wings
  for (float x : {-1.0f, 1.0f}) b.Box({x * 0.55f, 0.05f, 0.2f}, {0.15f, 0.5f, 0.3f}, dark);  // wheels' legs
  b.Box({0, 0.05f, -6.6f}, {0.12f, 0.4f, 0.2f}, dark);
  GameObject* body = Part("Apache", root, Vec3::zero, &b);
  AddBox(body, {0, 1.1f, 0.8f}, {1.2f, 1.6f, 5.2f});
  AddBox(body, {0, 1.35f, -4.3f}, {0.5f, 0.7f, 5.8f});
  // This box spans the stub wings, 4.0 wide to match their half-width of 2.0.
  AddBox(body, {0, 1.0f, 0.0f}, {4.0f, 0.4f, 1.0f});

  MeshBuilder main("ApacheMainRotor");
  Blades(main, 12.0f, 0.4f, false);
  Part("ApacheMainRotor", body, {0, 2.75f, -0.3f}, &main);
  MeshBuilder tail("ApacheTailRotor");
  Blades(tail, 2.0f, 0.2f, true);
  Part("ApacheTailRotor", body, {0.2f, 2.5f, -7.4f}, &tail);

  MeshBuilder g("ApacheGun");
  g.Box({0, 0, 0}, {0.35f, 0.3f, 0.4f}, dark);
  TubeZ(g, {0, -0.02f, 0}, 0.05f, 0.2f, 1.5f, kMetal);
  GameObject* gun = Part("ApacheGun", body, {0, 0.35f, 2.6f}, &g);
  // Number 5, because the four pod anchors made below take 1 to 4.
  Part("ApacheMuzzleFlash5", gun, {0, -0.02f, 1.6f}, nullptr);

  // Pods 1 and 2 outboard, 3 and 4 inboard: each salvo leaves both wings at once.
  const float podX[4] = {-1.85f, 1.85f, -1.25f, 1.25f};
  MeshBuilder p("ApacheMissilePods");
  for (float x : podX) {
    TubeZ(p, {x, 0, 0}, 0.2f, -0.8f, 0.8f, dark);
    // Centred at 0.81 and 0.02 thick, the warhead starts just where the tube ends at 0.8, so the
    // tube's cap does not hide it.
    p.Box({x, 0, 0.81f}, {0.16f, 0.16f, 0.02f}, kWarhead);
    // With the part's own height of 0.75 added, this strut spans 0.90 to 1.00 and so enters the
    // stub wing, whose underside is at 0.95.
    p.Box({x, 0.2f, 0}, {0.06f, 0.1f, 0.6f}, dark);
  }
  GameObject* pods = Part("ApacheMissilePods", body, {0, 0.75f, 0.0f}, &p);
  // podX sets both the pod's place and the anchor's number: index 0 at x -1.85 becomes
  // ApacheMuzzleFlash1, index 1 at 1.85 becomes 2. Reordering the array changes which pods are
  // paired.
  for (int i = 0; i < 4; ++i) Part("ApacheMuzzleFlash" + std::to_string(i + 1), pods, {podX[i], 0, 0.95f}, nullptr);
  Part("Spawners", root, {0, 0.5f, 0}, nullptr);
}

}  // namespace

void RegisterHelicopterModels() {
  Resources::RegisterTemplate("Prefabs/Vehicles/Helicopter_Prefab", BuildHelicopter);
  Resources::RegisterTemplate("Prefabs/Vehicles/Apache_Prefab", BuildApache);
}

}  // namespace content
