/*
 * Builds road vehicles from simple shapes and registers one template for each. RegisterCarModels
 * walks the Entries table, and each template runs BuildModel on its root object. BuildModel lets
 * the entry's function fill a Model with body and lamp geometry, wheel layout and smoke position,
 * then turns that into child objects with renderers and box colliders. Models face +z, are centred
 * on their length, and stand with their wheel bottoms at y = 0.
 */
#include "content/vehicles/CarModels.h"

#include <cmath>
#include <functional>

#include "content/city/CityMaterials.h"
#include "content/city/CityMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"

namespace content {

using namespace engine;
using city::MeshBuilder;

namespace {

const Color kGlass{0.14f, 0.19f, 0.25f}, kTyre{0.07f, 0.07f, 0.08f}, kHub{0.62f, 0.63f, 0.66f};
// kHead and kTail go into the unlit lights mesh, while the other colours are used on the body and
// wheels.
const Color kTrim{0.1f, 0.1f, 0.11f}, kChrome{0.75f, 0.76f, 0.78f}, kHead{1.0f, 0.96f, 0.82f}, kTail{0.95f, 0.08f, 0.06f};

// What one model is made of.
struct Wheels {
  // The model functions assign Wheels by position as radius, width, front, rear, so the field
  // order matters. They leave out track, which therefore stays 0.
  float radius = 0.36f;
  float width = 0.26f;
  float front = 1.35f;             // axle z
  std::vector<float> rear{-1.35f}; // rear axle z, one pair each (at most three)
  float track = 0.0f;              // wheel centre x; 0: just inside the body's side
};

// Working data for one vehicle, filled by its model function and then read by BuildModel. Length
// must be set before Trim or HeadAndTail, which place their boxes from it.
struct Model {
  MeshBuilder body;
  // Kept apart from the body because it is drawn with a different material.
  MeshBuilder lights;
  Wheels wheels;
  // Also decides how far apart the wheels stand when track is 0.
  float width = 1.8f;
  float length = 4.4f;
  // Position of the smoke object relative to the root.
  Vector3 smoke{0.0f, 1.0f, 1.4f};
  explicit Model(const char* name) : body(name), lights("Lights") {}
};

city::FaceUV W() { return city::AtlasWhite(); }

// A cabin or hood: a box whose top is pulled in at the front and back (windscreen, rear window).
void Cabin(MeshBuilder& m, float zBack, float zFront, float yBase, float yTop, float halfWidth, float frontSlant,
           float backSlant, float topInset, Color roof, Color sides, Color front, Color back) {
  // The base keeps the full half width and the roof loses topInset on each side. There is no
  // bottom face, so the shape has to stand on something.
  const float w = halfWidth, wt = halfWidth - topInset;
  // Slants shorten the roof only. The sedan's cabin runs from z -1.45 to 0.55 at its base, and
  // with slants of 0.35 and 0.55 its roof runs from -1.1 to 0.
  const float zt0 = zBack + backSlant, zt1 = zFront - frontSlant;
  const Vector3 b0{-w, yBase, zBack}, b1{w, yBase, zBack}, b2{w, yBase, zFront}, b3{-w, yBase, zFront};
  const Vector3 t0{-wt, yTop, zt0}, t1{wt, yTop, zt0}, t2{wt, yTop, zt1}, t3{-wt, yTop, zt1};
  m.Quad(b3, b2, t2, t3, front, W());  // +z, seen from the front: left is +x... corners clockwise
  m.Quad(b1, b0, t0, t1, back, W());
  m.Quad(b2, b1, t1, t2, sides, W());
  m.Quad(b0, b3, t3, t0, sides, W());
  m.Quad(t0, t3, t2, t1, roof, W());
}

// A cylinder lying along z (tanks, the bus's rounded roof is not needed).
void CylinderZ(MeshBuilder& m, Vector3 centre, float radius, float length, int sides, Color color) {
  // The cylinder extends half its length each way from the centre, and is capped at both ends.
  const float h = length * 0.5f;
  for (int i = 0; i < sides; ++i) {
    const float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
    const Vector3 p0 = centre + Vector3(std::cos(a0) * radius, std::sin(a0) * radius, 0.0f);
    const Vector3 p1 = centre + Vector3(std::cos(a1) * radius, std::sin(a1) * radius, 0.0f);
    m.Quad(p1 + Vector3(0, 0, -h), p0 + Vector3(0, 0, -h), p0 + Vector3(0, 0, h), p1 + Vector3(0, 0, h), color, W());
    m.Tri(centre + Vector3(0, 0, h), p1 + Vector3(0, 0, h), p0 + Vector3(0, 0, h), color * 0.9f);
    // The rim points swap places compared with the +z cap so that this one faces -z.
    m.Tri(centre + Vector3(0, 0, -h), p0 + Vector3(0, 0, -h), p1 + Vector3(0, 0, -h), color * 0.9f);
  }
}

// A tyre with its hub, centred on the origin, axle along x.
MeshPtr WheelMesh(float radius, float width) {
  MeshBuilder m("Wheel");
  constexpr int sides = 14;
  // The hub takes the inner 55 percent of the radius, and the tyre wall the rest.
  const float h = width * 0.5f, hub = radius * 0.55f;
  for (int i = 0; i < sides; ++i) {
    const float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
    const Vector3 d0{0.0f, std::cos(a0), std::sin(a0)}, d1{0.0f, std::cos(a1), std::sin(a1)};
    const Vector3 r0 = d0 * radius, r1 = d1 * radius, c0 = d0 * hub, c1 = d1 * hub;
    m.Quad(r0 + Vector3(-h, 0, 0), r1 + Vector3(-h, 0, 0), r1 + Vector3(h, 0, 0), r0 + Vector3(h, 0, 0), kTyre, W());
    // Both sides get a face, so one mesh serves left and right wheels alike. The corner order is
    // mirrored between the branches to make each face look outwards.
    for (float side : {-1.0f, 1.0f}) {
      const Vector3 o{side * h, 0.0f, 0.0f};
      // Tread ring, then the hub (with a darker spoke every other step so the roll shows).
      if (side > 0) {
        m.Quad(o + r0, o + c0, o + c1, o + r1, kTyre * 1.3f, W());
        // With 14 steps, an even number, light and dark spokes alternate all the way round.
        m.Tri(o, o + c1, o + c0, (i % 2) ? kHub : kHub * 0.6f);
      } else {
        m.Quad(o + r1, o + c1, o + c0, o + r0, kTyre * 1.3f, W());
        m.Tri(o, o + c0, o + c1, (i % 2) ? kHub : kHub * 0.6f);
      }
    }
  }
  return m.Finish();
}

void HeadAndTail(Model& m, float yHead, float yTail, float halfWidth, float inset = 0.12f, float size = 0.32f) {
  const float zf = m.length * 0.5f, zb = -m.length * 0.5f;
  for (float s : {-1.0f, 1.0f}) {
    // Lamps reach 0.03 beyond the end of the body so they are not buried in it. With a half width
    // of 0.925 and the defaults, the headlamp centre is at x 0.645.
    m.lights.Box({s * (halfWidth - inset - size * 0.5f), yHead, zf + 0.01f}, {size, 0.14f, 0.04f}, kHead, W());
    // The tail lamp is 0.8 of the size, and 0.4 is half of that, so its outer edge lines up with
    // the headlamp's.
    m.lights.Box({s * (halfWidth - inset - size * 0.4f), yTail, zb - 0.01f}, {size * 0.8f, 0.14f, 0.04f}, kTail, W());
  }
}

// Bumpers and a dark sill, which every car has.
void Trim(Model& m, float yBumper, float halfWidth) {
  const float zf = m.length * 0.5f, zb = -m.length * 0.5f;
  // The bumper stands 0.02 past the nose and 0.01 past each side, which keeps its faces from
  // coinciding with the paint.
  m.body.Box({0, yBumper, zf - 0.04f}, {halfWidth * 2.0f + 0.02f, 0.16f, 0.12f}, kTrim, W());
  m.body.Box({0, yBumper, zb + 0.04f}, {halfWidth * 2.0f + 0.02f, 0.16f, 0.12f}, kTrim, W());
}

// The common car: chassis, hood-cabin-boot profile.
void Saloon(Model& m, Color paint, float length, float width, float chassisTop, float cabinTop, float cabinBack,
            float cabinFront, bool hatch) {
  // Stored first because Trim and HeadAndTail below read the length from the model.
  m.length = length;
  m.width = width;
  const float hw = width * 0.5f, zf = length * 0.5f, zb = -length * 0.5f;
  const float floor = 0.3f;
  // Fills the height from the floor to chassisTop; the cabin and hood stand on its top face.
  m.body.Box({0, (floor + chassisTop) * 0.5f, 0}, {width, chassisTop - floor, length}, paint, W());
  // A hatch ignores cabinBack: its cabin runs to 0.05 from the tail and has a steeper rear window.
  Cabin(m.body, hatch ? zb + 0.05f : cabinBack, cabinFront, chassisTop, cabinTop, hw - 0.06f, 0.55f, hatch ? 0.15f : 0.35f,
        0.12f, paint, kGlass, kGlass, kGlass);
  // Hood slope: a thin wedge so the front reads lower than the cabin.
  Cabin(m.body, cabinFront - 0.05f, zf, chassisTop, chassisTop + 0.06f, hw - 0.02f, 0.3f, 0.0f, 0.02f, paint * 0.97f,
        paint * 0.9f, paint * 0.9f, paint);
  Trim(m, floor + 0.12f, hw);
  m.body.Box({0, chassisTop - 0.12f, zf - 0.02f}, {width * 0.45f, 0.14f, 0.06f}, kChrome, W());  // grille
  HeadAndTail(m, chassisTop - 0.12f, chassisTop - 0.1f, hw);
  // Above the hood, 0.7 behind the nose; for the sedan that is y 1.02, z 1.6.
  m.smoke = {0.0f, chassisTop + 0.1f, zf - 0.7f};
}

void SportsCar(Model& m) {
  const Color red{0.78f, 0.08f, 0.06f};
  Saloon(m, red, 4.4f, 1.95f, 0.78f, 1.18f, -1.35f, 0.45f, false);
  // Side stripe and the rear wing.
  m.body.Box({0, 0.62f, 0}, {1.97f, 0.07f, 4.0f}, Color(0.95f, 0.9f, 0.85f), W());
  // The wing's underside is at 0.99 and the struts below reach 1.0, so they overlap and leave no
  // gap.
  m.body.Box({0, 1.02f, -2.0f}, {1.8f, 0.06f, 0.32f}, kTrim, W());
  for (float x : {-0.7f, 0.7f}) m.body.Box({x, 0.9f, -2.0f}, {0.06f, 0.2f, 0.16f}, kTrim, W());
  m.wheels = {0.34f, 0.3f, 1.38f, {-1.32f}};
}

// Paint is a parameter because the taxi uses the same body.
void Sedan(Model& m, Color paint) {
  Saloon(m, paint, 4.6f, 1.85f, 0.92f, 1.45f, -1.45f, 0.55f, false);
  m.wheels = {0.36f, 0.26f, 1.45f, {-1.4f}};
}

void Hatchback(Model& m) {
  Saloon(m, Color(0.2f, 0.55f, 0.32f), 3.8f, 1.75f, 0.92f, 1.5f, -1.85f, 0.4f, true);
  m.wheels = {0.34f, 0.24f, 1.2f, {-1.2f}};
}

void Taxi(Model& m) {
  // Sets the size, wheels and smoke point too, so the rest only adds decoration. The checker
  // blocks run through the whole car and are 0.02 wider than it, so one row of boxes shows on both
  // sides.
  Sedan(m, Color(0.96f, 0.76f, 0.1f));
  // Checker band and the roof sign.
  for (int i = 0; i < 12; ++i)
    m.body.Box({0, 0.74f, -1.9f + float(i) * 0.34f}, {1.87f, 0.1f, 0.17f}, (i % 2) ? kTrim : Color::White(), W());
  m.body.Box({0, 1.55f, -0.5f}, {0.7f, 0.2f, 0.3f}, Color(0.95f, 0.92f, 0.7f), W());
  // Deeper than the sign but narrower and lower, so the glow shows only on its front and back
  // faces.
  m.lights.Box({0, 1.55f, -0.5f}, {0.6f, 0.12f, 0.32f}, Color(1.0f, 0.85f, 0.3f), W());
}

void Police(Model& m) {
  Saloon(m, Color(0.93f, 0.93f, 0.94f), 4.7f, 1.88f, 0.92f, 1.45f, -1.45f, 0.55f, false);
  // Dark doors and the light bar.
  m.body.Box({0, 0.66f, -0.2f}, {1.9f, 0.44f, 2.1f}, Color(0.08f, 0.1f, 0.18f), W());
  m.body.Box({0, 1.5f, -0.4f}, {1.2f, 0.12f, 0.28f}, kTrim, W());
  // Red on the -x side and blue on the +x side, with a gap of 0.14 between them.
  m.lights.Box({-0.32f, 1.6f, -0.4f}, {0.5f, 0.12f, 0.26f}, Color(0.95f, 0.1f, 0.08f), W());
  m.lights.Box({0.32f, 1.6f, -0.4f}, {0.5f, 0.12f, 0.26f}, Color(0.15f, 0.3f, 1.0f), W());
  m.wheels = {0.36f, 0.27f, 1.45f, {-1.4f}};
}

void Van(Model& m) {
  // Saloon is not used here, so the size has to be set by hand before the helpers run.
  m.length = 5.0f;
  m.width = 2.0f;
  const Color white{0.92f, 0.92f, 0.9f};
  m.body.Box({0, 0.72f, -0.3f}, {2.0f, 0.84f, 4.4f}, white, W());
  // One cabin covers the full length with an upright back; the windscreen leans from z 2.5 at its
  // foot to 1.4 at the roof.
  Cabin(m.body, -2.5f, 2.5f, 1.14f, 2.25f, 0.98f, 1.1f, 0.0f, 0.04f, white, white, kGlass, white);
  // The lower body ends at z 1.9, and this box carries the nose on to 2.5.
  m.body.Box({0, 0.7f, 2.2f}, {2.0f, 0.8f, 0.6f}, white, W());
  m.body.Box({0, 1.55f, 0.6f}, {2.02f, 0.45f, 1.2f}, kGlass, W());  // side windows of the cab
  // A stripe is a box slightly wider than the body, here 0.01 on each side. Equal widths would put
  // two faces in the same plane and make them flicker.
  m.body.Box({0, 0.9f, -0.8f}, {2.02f, 0.14f, 3.0f}, Color(0.15f, 0.45f, 0.8f), W());
  Trim(m, 0.42f, 1.0f);
  HeadAndTail(m, 0.85f, 0.95f, 1.0f);
  m.smoke = {0.0f, 1.3f, 1.9f};
  m.wheels = {0.38f, 0.28f, 1.7f, {-1.6f}};
}

// A truck cab standing at the front of a long chassis.
void TruckCab(Model& m, Color paint, float zFront) {
  // The cab is 2.2 deep, so it fills zFront - 2.2 to zFront. The callers pass half their length,
  // which puts the cab at the very front.
  const float zc = zFront - 1.1f;
  m.body.Box({0, 1.35f, zc}, {2.3f, 1.9f, 2.2f}, paint, W());
  m.body.Box({0, 1.9f, zFront + 0.01f}, {2.0f, 0.75f, 0.04f}, kGlass, W());
  for (float x : {-1.16f, 1.16f}) m.body.Box({x, 1.9f, zc + 0.4f}, {0.04f, 0.6f, 0.9f}, kGlass, W());
  m.body.Box({0, 0.75f, zFront - 0.02f}, {1.6f, 0.5f, 0.06f}, kChrome, W());
  m.body.Box({0, 2.42f, zc - 0.2f}, {2.0f, 0.14f, 1.4f}, paint * 0.85f, W());
  for (float x : {-1.25f, 1.25f}) m.body.Box({x, 1.9f, zFront - 0.3f}, {0.1f, 0.3f, 0.08f}, kTrim, W());  // mirrors
}

void Chassis(Model& m, float zBack, float zFront) {
  // Narrower than the cabs and beds above it, so it stays tucked underneath.
  m.body.Box({0, 0.55f, (zBack + zFront) * 0.5f}, {1.9f, 0.36f, zFront - zBack}, kTrim, W());
}

void DeliveryTruck(Model& m) {
  m.length = 6.6f;
  m.width = 2.4f;
  TruckCab(m, Color(0.85f, 0.3f, 0.12f), 3.3f);
  Chassis(m, -3.3f, 3.3f);
  // The cargo box runs from z -3.3 to 1.0, leaving 0.1 free behind the cab, which ends at 1.1.
  m.body.Box({0, 1.95f, -1.15f}, {2.4f, 2.5f, 4.3f}, Color(0.9f, 0.88f, 0.82f), W());
  m.body.Box({0, 2.0f, -1.15f}, {2.42f, 0.5f, 3.6f}, Color(0.85f, 0.3f, 0.12f), W());
  HeadAndTail(m, 0.8f, 0.9f, 1.15f);
  m.smoke = {0.0f, 2.2f, 2.2f};
  m.wheels = {0.46f, 0.34f, 2.4f, {-2.0f}};
}

void Truck(Model& m) {
  m.length = 7.2f;
  m.width = 2.4f;
  const Color blue{0.16f, 0.3f, 0.62f};
  TruckCab(m, blue, 3.6f);
  Chassis(m, -3.6f, 3.6f);
  // An open bed with a low load of crates.
  m.body.Box({0, 0.9f, -1.3f}, {2.4f, 0.3f, 4.6f}, Color(0.45f, 0.33f, 0.2f), W());
  for (float x : {-1.17f, 1.17f}) m.body.Box({x, 1.3f, -1.3f}, {0.06f, 0.5f, 4.6f}, blue * 0.8f, W());
  m.body.Box({0, 1.3f, -3.57f}, {2.4f, 0.5f, 0.06f}, blue * 0.8f, W());
  // The bed's floor is at y 1.05 and both crates start exactly there: 1.45 - 0.4 here and 1.35 -
  // 0.3 for the next. Move a crate's centre if you change its height.
  m.body.Box({-0.4f, 1.45f, -1.6f}, {1.0f, 0.8f, 1.0f}, Color(0.6f, 0.45f, 0.25f), W());
  m.body.Box({0.5f, 1.35f, -2.7f}, {0.9f, 0.6f, 0.9f}, Color(0.55f, 0.4f, 0.22f), W());
  HeadAndTail(m, 0.8f, 0.8f, 1.15f);
  m.smoke = {0.0f, 2.2f, 2.5f};
  // Two rear values give two rear axles, named with the suffixes 1 and 2.
  m.wheels = {0.46f, 0.34f, 2.6f, {-1.6f, -2.8f}};
}

// Cab, chassis, lamps and wheels are common to both versions; gas selects the cab's colour and a
// tank instead of a box.
void TruckTrailer(Model& m, bool gas) {
  m.length = 12.0f;
  m.width = 2.5f;
  const Color cab = gas ? Color(0.8f, 0.1f, 0.08f) : Color(0.2f, 0.22f, 0.25f);
  TruckCab(m, cab, 6.0f);
  Chassis(m, -6.0f, 6.0f);
  if (gas) {
    CylinderZ(m.body, {0, 2.0f, -1.4f}, 1.2f, 8.6f, 14, Color(0.85f, 0.86f, 0.88f));
    // The tank is 2.4 across at this height, so the band shows by 0.02 on each side.
    m.body.Box({0, 2.0f, -1.4f}, {2.44f, 0.3f, 8.0f}, Color(0.85f, 0.1f, 0.08f), W());  // warning band
    m.body.Box({0, 3.25f, -1.4f}, {0.5f, 0.12f, 7.0f}, kChrome, W());                    // walkway
  } else {
    m.body.Box({0, 2.2f, -1.5f}, {2.5f, 2.8f, 9.0f}, Color(0.88f, 0.88f, 0.86f), W());
    m.body.Box({0, 2.2f, -1.5f}, {2.52f, 0.6f, 7.0f}, Color(0.1f, 0.35f, 0.7f), W());
  }
  HeadAndTail(m, 0.8f, 0.8f, 1.2f);
  m.smoke = {0.0f, 2.2f, 5.0f};
  // Three rear axles are the most that BuildModel places.
  m.wheels = {0.48f, 0.36f, 5.0f, {-3.2f, -4.3f, -5.2f}};
}

void Bus(Model& m, bool school) {
  const Color paint = school ? Color(0.97f, 0.72f, 0.08f) : Color(0.15f, 0.5f, 0.78f);
  m.length = school ? 10.5f : 11.5f;
  m.width = 2.5f;
  const float zf = m.length * 0.5f, zb = -zf;
  // The school bus keeps 1.4 at the front for its hood: with a length of 10.5 the body ends at z
  // 3.85 and the hood fills the rest up to 5.25.
  const float bodyFront = school ? zf - 1.4f : zf;
  m.body.Box({0, 1.75f, (zb + bodyFront) * 0.5f}, {2.5f, 2.7f, bodyFront - zb}, paint, W());
  // The window band along both sides and the windscreen.
  m.body.Box({0, 2.3f, (zb + bodyFront) * 0.5f - 0.2f}, {2.52f, 0.85f, bodyFront - zb - 1.2f}, kGlass, W());
  m.body.Box({0, 2.2f, bodyFront + 0.01f}, {2.2f, 1.2f, 0.04f}, kGlass, W());
  if (school) {
    // The hood in front of the body, and the black rub rails.
    m.body.Box({0, 1.05f, zf - 0.7f}, {2.2f, 1.1f, 1.4f}, paint, W());
    // Centred on the body, not on the whole bus: the rails run from z -5.15 to 3.75, ending 0.1
    // inside the body at both ends.
    for (float y : {1.2f, 1.55f}) m.body.Box({0, y, -0.7f}, {2.54f, 0.07f, m.length - 1.6f}, kTrim, W());
    m.body.Box({0, 3.2f, -0.7f}, {2.3f, 0.2f, m.length - 1.6f}, paint * 0.95f, W());
  } else {
    m.body.Box({0, 3.15f, 0.0f}, {2.3f, 0.2f, m.length - 1.0f}, Color(0.85f, 0.86f, 0.88f), W());
    m.body.Box({0, 0.95f, 0.0f}, {2.52f, 0.3f, m.length - 0.2f}, Color(0.9f, 0.9f, 0.9f), W());
  }
  Trim(m, 0.45f, 1.25f);
  HeadAndTail(m, 0.85f, 1.0f, 1.25f);
  // Smoke rises from the hood of the school bus but from above the roof of the other one.
  m.smoke = {0.0f, school ? 1.8f : 3.3f, zf - 1.0f};
  // Axles are measured from the ends so they follow the length: 3.25 and -2.85 for the school bus,
  // 3.75 and -3.35 for the other.
  m.wheels = {0.5f, 0.34f, zf - 2.0f, {zb + 2.4f}};
}

// The army's truck: an olive cab and a canvas cover over the bed.
void ArmyTruck(Model& m) {
  m.length = 7.4f;
  m.width = 2.5f;
  const Color olive{0.3f, 0.34f, 0.2f}, canvas{0.42f, 0.42f, 0.28f};
  TruckCab(m, olive, 3.7f);
  Chassis(m, -3.7f, 3.7f);
  m.body.Box({0, 1.0f, -1.3f}, {2.5f, 0.3f, 4.8f}, olive * 0.85f, W());
  // Starts on the bed at y 1.15 and ends at 2.55, where the ridge begins.
  m.body.Box({0, 1.85f, -1.3f}, {2.5f, 1.4f, 4.8f}, canvas, W());
  // The cover's ridge and its hoops.
  Cabin(m.body, -3.7f, 1.1f, 2.55f, 3.0f, 1.25f, 0.0f, 0.0f, 0.55f, canvas * 1.05f, canvas * 0.95f, canvas, canvas);
  // The four hoops stand at z -3.2, -1.8, -0.4 and 1.0, each 0.02 proud of the canvas on both
  // sides.
  for (int i = 0; i < 4; ++i) m.body.Box({0, 2.2f, -3.2f + float(i) * 1.4f}, {2.54f, 0.7f, 0.08f}, canvas * 0.8f, W());
  m.body.Box({0, 1.5f, 3.72f}, {0.5f, 0.3f, 0.02f}, Color(0.9f, 0.88f, 0.8f), W());  // unit plate
  HeadAndTail(m, 0.8f, 0.85f, 1.2f);
  m.smoke = {0.0f, 2.2f, 2.6f};
  m.wheels = {0.5f, 0.36f, 2.6f, {-1.6f, -2.8f}};
}

// The riot police van: dark blue, a white band, the light bar and a ram at the front.
void SwatVan(Model& m) {
  m.length = 5.4f;
  m.width = 2.1f;
  const Color navy{0.1f, 0.13f, 0.22f};
  // Same layout as Van: a lower body, one long cabin over it and a separate nose box, all somewhat
  // larger.
  m.body.Box({0, 0.78f, -0.3f}, {2.1f, 0.96f, 4.8f}, navy, W());
  Cabin(m.body, -2.7f, 2.7f, 1.26f, 2.45f, 1.03f, 1.1f, 0.0f, 0.04f, navy, navy, kGlass, navy);
  m.body.Box({0, 0.72f, 2.4f}, {2.1f, 0.84f, 0.6f}, navy, W());
  m.body.Box({0, 1.7f, 0.7f}, {2.12f, 0.4f, 1.2f}, kGlass, W());
  m.body.Box({0, 1.15f, -0.8f}, {2.12f, 0.22f, 3.2f}, Color(0.92f, 0.92f, 0.9f), W());
  // Reaches z 2.85, past the 2.7 nose, so the mesh bounds and the colliders built from them extend
  // further forward than back.
  m.body.Box({0, 0.55f, 2.78f}, {1.9f, 0.28f, 0.14f}, kTrim, W());  // the ram
  m.body.Box({0, 2.5f, 0.4f}, {1.3f, 0.12f, 0.3f}, kTrim, W());
  m.lights.Box({-0.34f, 2.6f, 0.4f}, {0.55f, 0.12f, 0.28f}, Color(0.15f, 0.3f, 1.0f), W());
  m.lights.Box({0.34f, 2.6f, 0.4f}, {0.55f, 0.12f, 0.28f}, Color(0.95f, 0.1f, 0.08f), W());
  Trim(m, 0.42f, 1.05f);
  HeadAndTail(m, 0.9f, 1.0f, 1.05f);
  m.smoke = {0.0f, 1.4f, 2.0f};
  m.wheels = {0.4f, 0.3f, 1.8f, {-1.75f}};
}

// Lamps shine in their own colours, lit or not.
const MaterialPtr& LightsMaterial() {
  // Created on the first call and then shared by all vehicles, so changing it changes every lamp.
  static const MaterialPtr material = [] {
    MaterialPtr m = Material::Create("CarLights", Color::White());
    // Unlit, so scene lighting does not darken the lamps.
    m->lit = false;
    return m;
  }();
  return material;
}

using ModelBuilder = std::function<void(Model&)>;

// The name labels the mesh, prefixes the child objects and forms the template path, so renaming an
// entry changes all three.
struct Entry {
  const char* name;
  ModelBuilder build;
};

const std::vector<Entry>& Entries() {
  // Built once and const, so its elements never move. The registered templates keep references to
  // them and depend on that.
  static const std::vector<Entry> entries = {
      {"TrafficSportsCar", SportsCar},
      {"TrafficSedan", [](Model& m) { Sedan(m, Color(0.2f, 0.3f, 0.55f)); }},
      {"TrafficHatchback", Hatchback},
      {"TrafficTaxi", Taxi},
      {"TrafficPolice", Police},
      {"TrafficVan", Van},
      {"TrafficDeliveryTruck", DeliveryTruck},
      {"TrafficTruck", Truck},
      {"TrafficTruckTrailer", [](Model& m) { TruckTrailer(m, false); }},
      {"TrafficTruckGasTrailer", [](Model& m) { TruckTrailer(m, true); }},
      {"TrafficBus", [](Model& m) { Bus(m, false); }},
      {"TrafficSchoolBus", [](Model& m) { Bus(m, true); }},
      {"ArmyTruck", ArmyTruck},
      {"SwatVan", SwatVan},
  };
  return entries;
}

GameObject* Child(const std::string& name, GameObject* parent, Vector3 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetParent(parent->transform(), false);
  // Set after parenting, so the position is relative to the parent.
  go->transform()->set_localPosition(at);
  return go;
}

void BuildModel(GameObject* root, const Entry& entry) {
  const auto& materials = city::Materials();
  Model m(entry.name);
  // Must run before anything below, since the meshes, colliders and wheels are all read from the
  // filled model.
  entry.build(m);
  const std::string name = entry.name;
  GameObject* body = Child(name, root, Vec3::zero);
  MeshPtr bodyMesh = m.body.Finish();
  body->AddComponent<MeshRenderer>(bodyMesh, materials.atlas);
  // Two boxes: the lower body the whole length, the upper part (cabin, box, tank) a little shorter.
  // They stop above the wheel bottoms, so only the wheel rays touch the road.
  const Bounds b = bodyMesh->bounds();
  // The sedan's body starts at y 0.3, so bottom becomes 0.35. With a top of 1.45 the waist is 0.35
  // + 1.1 * 0.55 = 0.955.
  const float bottom = std::max(b.min().y, 0.35f);
  const float waist = bottom + (b.max().y - bottom) * 0.55f;
  auto* lower = body->AddComponent<BoxCollider>();
  // Uses the centre of the bounds, not zero, because a body may reach further at one end.
  lower->set_center({b.center.x, (bottom + waist) * 0.5f, b.center.z});
  lower->set_size({b.size().x, waist - bottom, b.size().z});
  auto* upper = body->AddComponent<BoxCollider>();
  // Starts exactly at the waist, so the two boxes meet without a gap or overlap.
  upper->set_center({b.center.x, (waist + b.max().y) * 0.5f, b.center.z});
  upper->set_size({b.size().x * 0.94f, b.max().y - waist, b.size().z * 0.8f});

  GameObject* lights = Child(name + "Lights", body, Vec3::zero);
  lights->AddComponent<MeshRenderer>(m.lights.Finish(), LightsMaterial());

  const Wheels& w = m.wheels;
  // All wheels of the vehicle share this one mesh.
  MeshPtr wheel = WheelMesh(w.radius, w.width);
  // Without a track the outer face of the wheel stands 0.04 outside the body's side. For the sedan
  // x is 0.925 - 0.13 + 0.04 = 0.835.
  const float x = w.track > 0.0f ? w.track : m.width * 0.5f - w.width * 0.5f + 0.04f;
  auto addWheel = [&](const std::string& suffix, float wx, float z) {
    // A height equal to the radius puts the tread at y 0. Wheels hang under the body, so they move
    // with it.
    GameObject* go = Child(name + suffix, body, {wx, w.radius, z});
    go->AddComponent<MeshRenderer>(wheel, materials.atlas);
  };
  addWheel("WheelLF", -x, w.front);
  addWheel("WheelRF", x, w.front);
  // Axles past the third are ignored, and an empty list gives no rear wheels. Suffixes count from
  // 1, as in WheelLB1.
  for (size_t i = 0; i < w.rear.size() && i < 3; ++i) {
    addWheel("WheelLB" + std::to_string(i + 1), -x, w.rear[i]);
    addWheel("WheelRB" + std::to_string(i + 1), x, w.rear[i]);
  }
  // An empty marker under the root, not under the body.
  Child(name + "Smoke", root, m.smoke);
}

}  // namespace

const std::vector<std::string>& CarModelNames() {
  // Filled once from Entries and in the same order, so the list matches the registered templates.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Entry& e : Entries()) n.emplace_back(e.name);
    return n;
  }();
  return names;
}

void RegisterCarModels() {
  // The lambda captures e by reference, which is sound only because Entries returns a static table
  // and the loop variable refers to its elements. No geometry is built here, only when a
  // template's function runs. The path for ArmyTruck is Prefabs/Vehicles/ArmyTruck_Prefab.
  for (const Entry& e : Entries())
    Resources::RegisterTemplate("Prefabs/Vehicles/" + std::string(e.name) + "_Prefab",
                                [&e](GameObject* root) { BuildModel(root, e); });
}

}  // namespace content
