/*
 * Builds the wave shooter's ships, shots, barrels and explosions out of primitive meshes and
 * registers a builder for each under a resource path. RegisterShooterPrefabs hands the builders to
 * Resources, and both the builders and the scene then fetch templates by path. Shared helpers do
 * the repeated work: Touchable gives a root its tag and trigger body, EnemyBase adds the enemy
 * component with its death effect, and LightFrames and Propeller supply the animation frames.
 * Templates refer to one another by text, so a path must match its registered spelling exactly.
 */
#include "content/side/shooter/ShooterPrefabs.h"

#include <string>

#include "content/side/SideBuild.h"
#include "content/side/SideSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Resources.h"
#include "game/side/common/DestroyAfterSeconds.h"
#include "game/side/common/ObjectAnimator.h"
#include "game/side/common/Scenery.h"
#include "game/side/shooter/Airplane.h"
#include "game/side/shooter/Enemies.h"
#include "game/side/shooter/ShooterProps.h"
#include "game/side/shooter/Shots.h"

namespace content::side {

using namespace engine;
using namespace gorsan;

namespace {

// Path puts this prefix before a short name and "_Prefab" after it: Path("Tnt") gives
// "Prefabs/Side/Shooter/Tnt_Prefab", the same text as kTntPrefab in the header. The header
// constants and the table in EnemyPrefab spell out whole paths, so a change to the prefix or
// suffix has to be made there too.
constexpr const char* kRoot = "Prefabs/Side/Shooter/";

std::string Path(const char* name) { return std::string(kRoot) + name + "_Prefab"; }
// The lookup happens when the calling builder runs. RegisterShooterPrefabs therefore registers
// each template after the ones it refers to; keep that order when adding one.
GameObject* Template(const char* name) { return Resources::Load(Path(name)); }

MeshPtr Cube() { return Primitives::Shared(PrimitiveType::Cube); }
MeshPtr Ball() { return Primitives::Shared(PrimitiveType::Sphere); }
MeshPtr Cyl() { return Primitives::Shared(PrimitiveType::Cylinder); }
MeshPtr ConeMesh() { return Primitives::Shared(PrimitiveType::Cone); }
MeshPtr Caps() { return Primitives::Shared(PrimitiveType::Capsule); }

// Moving things touch by trigger volumes on kinematic bodies; tags decide what a touch means.
void Touchable(GameObject* go, const char* tag, float radius) {
  go->tag = tag;
  auto* rb = go->AddComponent<Rigidbody>();
  // Kinematic and free of gravity, the body goes where scripts move it. BuildRinger later undoes
  // the kinematic half for its ring shots.
  rb->set_isKinematic(true);
  rb->set_useGravity(false);
  auto* c = go->AddComponent<SphereCollider>();
  c->set_radius(radius);
  // A trigger reports the overlap without pushing either object away.
  c->set_isTrigger(true);
}

// A one-shot effect: the continuous rate is zero, so all particles come from the single burst at
// time 0. The size argument scales particles and flash together. BigExplosion passes 1.6 with big
// set, which gives particles of 1.92 to 3.84 and a flash of 1.6 * 4 = 6.4. The big flag changes
// just the flash and the sound, not the particles.
void Explosion(GameObject* root, Color hot, Color cold, int count, float speed, float size, bool big) {
  auto* ps = root->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.2f;
  ps->rateOverTime = 0.0f;
  ps->bursts.push_back({0.0f, count});
  ps->shape = ParticleShape::Sphere;
  ps->shapeRadius = 0.3f;
  ps->startSpeed = MinMax(speed * 0.4f, speed);
  ps->startLifetime = MinMax(0.35f, 0.8f);
  ps->startSize = MinMax(size * 1.2f, size * 2.4f);
  ps->startColor = hot;
  ps->startColor2 = cold;
  ps->drag = 0.6f;
  ps->sizeOverLifetimeEnd = 0.1f;
  ps->colorOverLifetime = true;
  // White to clear white differs in alpha alone, so particles fade out without drifting away from
  // their hot and cold start colors.
  ps->colorOverLifetimeStart = Color::White();
  ps->colorOverLifetimeEnd = Color(1, 1, 1, 0);
  auto flashMat = Glow(hot);
  // Additive light brightens what is behind it. Without depth writes the flash ball can't hide
  // particles drawn after it, and without fog no fog color is mixed into the glow.
  flashMat->blendMode = BlendMode::Additive;
  flashMat->depthWrite = false;
  flashMat->fog = false;
  // The ball starts almost invisible at a scale of 0.01; the full size is handed to FlashOut
  // instead.
  GameObject* flash = Part(root, "Flash", Ball(), flashMat, Vec3::zero, Vector3(0.01f));
  auto* f = flash->AddComponent<FlashOut>();
  f->size = size * (big ? 4.0f : 2.6f);
  f->lifetime = big ? 0.35f : 0.22f;
  AddSound(root, big ? SideSound::BigBoom : SideSound::Boom, big ? 1.0f : 0.8f);
  // The last particle is gone after 0.8 seconds. The root also carries the sound, so the remaining
  // time lets the boom ring out before everything is destroyed.
  root->AddComponent<DestroyAfterSeconds>()->lifetime = 2.0f;
}

// A propeller or rotor: three frame objects of blades at other angles.
void Propeller(GameObject* parent, Vector3 at, float length, ObjectAnimator* anim, const MaterialPtr& mat) {
  GameObject* hub = Empty(parent, "Propeller", at);
  GameObject* frames[3];
  for (int i = 0; i < 3; ++i) {
    // The frames stand at 0, 40 and 80 degrees. Two crossed blades look the same again after 90,
    // so these are three different poses and switching between them reads as spinning.
    frames[i] = Empty(hub, "Blades", Vec3::zero, {0, 0, float(i) * 40.0f});
    Part(frames[i], "BladeA", Cube(), mat, Vec3::zero, {length, 0.12f, 0.05f});
    Part(frames[i], "BladeB", Cube(), mat, Vec3::zero, {0.12f, length, 0.05f});
    // Exactly one frame starts visible; otherwise all six blades would show at once until the
    // animator first switched.
    if (i) frames[i]->SetActive(false);
  }
  anim->frame01 = frames[0];
  anim->frame02 = frames[1];
  anim->frame03 = frames[2];
  anim->animTime = 0.03f;
}

// The plane faces +Z: nose, propeller and fire points all have positive Z, while the saucer and
// gunships fire from negative Z. Capsules and cylinders stand along Y, so a turn of 90 degrees
// about X lays them along the flight direction.
void BuildAirplane(GameObject* root) {
  Touchable(root, "Player", 0.9f);
  auto* plane = root->AddComponent<Airplane>();
  auto body = Flat(Color::FromBytes(245, 190, 40));
  auto stripe = Flat(Color::FromBytes(210, 40, 40));
  auto dark = Flat(Color::FromBytes(50, 50, 60));
  auto glass = Flat(Color::FromBytes(120, 200, 255), 0.4f);
  Part(root, "Fuselage", Caps(), body, {0, 0, 0}, {0.55f, 1.25f, 0.55f}, {90, 0, 0});
  Part(root, "Wing", Cube(), body, {0, -0.05f, 0.2f}, {4.2f, 0.14f, 0.9f});
  Part(root, "WingStripeL", Cube(), stripe, {-1.6f, -0.03f, 0.2f}, {0.4f, 0.16f, 0.92f});
  Part(root, "WingStripeR", Cube(), stripe, {1.6f, -0.03f, 0.2f}, {0.4f, 0.16f, 0.92f});
  Part(root, "Tailplane", Cube(), body, {0, 0.05f, -1.1f}, {1.7f, 0.12f, 0.5f});
  Part(root, "Fin", Cube(), stripe, {0, 0.4f, -1.1f}, {0.12f, 0.7f, 0.5f});
  Part(root, "Cockpit", Ball(), glass, {0, 0.32f, 0.25f}, {0.42f, 0.38f, 0.7f});
  Part(root, "Nose", Cyl(), dark, {0, 0, 1.2f}, {0.35f, 0.08f, 0.35f}, {90, 0, 0});
  Propeller(root, {0, 0, 1.32f}, 1.3f, root->AddComponent<ObjectAnimator>(), dark);
  // The fire points lie outside the plane's own 0.9 trigger. The nose shot has radius 0.42 and
  // starts at 1.6, so its near edge is at 1.18. Moving a point inward can make a new shot overlap
  // the plane.
  plane->weaponFirePoint = Empty(root, "WeaponFirePoint", {0, 0, 1.6f})->transform();
  plane->firePointLeft = Empty(root, "FirePointLeft", {-1.7f, 0, 0.7f})->transform();
  plane->firePointRight = Empty(root, "FirePointRight", {1.7f, 0, 0.7f})->transform();
  plane->playerCenter = root->transform();
  plane->weaponFireBall = Template("Fireball");
  plane->leftFire = Template("WingFireball");
  plane->rightFire = Template("WingFireball");
  plane->deathParticle = Template("BigExplosion");
  plane->fireRate = 7.0f;
  plane->moveSpeed = 20.0f;
  // Equal limits leave no room for vertical movement. The scene puts the respawn point and the
  // barrels at the same height of 12, so change them together.
  plane->minY = plane->maxY = 12.0f;
}

void BuildFireball(GameObject* root, Color c, float speed, float size, SideSound sound) {
  Touchable(root, "Fireball", size * 0.6f);
  root->AddComponent<AirplaneFireball>()->speed = speed;
  Part(root, "Glow", Caps(), Glow(c), Vec3::zero, {size * 0.5f, size, size * 0.5f}, {90, 0, 0});
  AddSound(root, sound, 0.35f);
  // Limits the range of a shot that hits nothing: at a steady 34 units a second it covers about 54
  // units.
  root->AddComponent<DestroyAfterSeconds>()->lifetime = 1.6f;
}

// Shot must have a destroyParticle field. The typed pointer is returned because the speed fields
// differ: EnemyFireball has one speed, WaitEnemyFireball has poseSpeed and turboSpeed, and the
// caller fills them in.
template <class Shot>
Shot* EnemyShot(GameObject* root, Color c, float size, float life) {
  Touchable(root, "EnemyFireball", size * 0.5f);
  auto* shot = root->AddComponent<Shot>();
  shot->destroyParticle = Template("Spark");
  Part(root, "Core", Ball(), Glow(Color::White()), Vec3::zero, Vector3(size * 0.55f));
  Part(root, "Glow", Ball(), Glow(c), Vec3::zero, Vector3(size));
  root->AddComponent<DestroyAfterSeconds>()->lifetime = life;
  return shot;
}

// The frame objects of an enemy: three glowing light sets, one at a time.
void LightFrames(ShooterEnemy* e, GameObject* root, int lamps, float radius, float y, Color c) {
  auto mat = Glow(c);
  GameObject* frames[3];
  for (int f = 0; f < 3; ++f) {
    frames[f] = Empty(root, "Frame", Vec3::zero);
    // Lamps are dealt out in turn. With 9 lamps, frame 0 takes 0, 3 and 6, at 0, 120 and 240
    // degrees, and frame 1 takes 1, 4 and 7, one step further round. Showing the frames in order
    // makes the lights run around the hull.
    for (int i = f; i < lamps; i += 3) {
      float a = float(i) / float(lamps) * 2.0f * Mathf::PI;
      Part(frames[f], "Lamp", Ball(), mat, {std::cos(a) * radius, y, std::sin(a) * radius}, Vector3(0.28f));
    }
    if (f) frames[f]->SetActive(false);
  }
  e->frame1 = frames[0];
  e->frame2 = frames[1];
  e->frame3 = frames[2];
  // The fourth frame is an empty object, so the field points at something real that has no lamps
  // to show.
  e->frame4 = Empty(root, "Frame4", Vec3::zero);
  e->frame4->SetActive(false);
  e->animTime = 0.12f;
}

// E must derive from ShooterEnemy if it is to be passed on to LightFrames, and needs the three
// fields set here. Returning E rather than the base lets each builder set its own extra fields
// without a cast.
template <class E>
E* EnemyBase(GameObject* root, float radius, int points) {
  Touchable(root, "Enemy", radius);
  auto* e = root->AddComponent<E>();
  e->enemyCenter = root->transform();
  e->deathParticle = Template("Explosion");
  e->points = points;
  return e;
}

// A saucer that circles the field.
void BuildSaucer(GameObject* root, float speed, float width, float height, Color hull) {
  // Its orbit is lower than the plane flies, so its shield reaches up to the shots.
  auto* e = EnemyBase<Enemy_01>(root, 2.2f, 150);
  Part(root, "Disc", Cyl(), Flat(hull), Vec3::zero, {2.8f, 0.18f, 2.8f});
  Part(root, "Rim", Cyl(), Flat(Color::FromBytes(70, 70, 90)), {0, -0.12f, 0}, {2.2f, 0.12f, 2.2f});
  Part(root, "Dome", Ball(), Flat(Color::FromBytes(120, 255, 170), 0.5f), {0, 0.25f, 0}, {1.1f, 0.7f, 1.1f});
  LightFrames(e, root, 9, 1.25f, 0.05f, Color::FromBytes(255, 230, 90));
  e->firePointLeft = Empty(root, "FirePointLeft", {-1.0f, 0, -0.8f})->transform();
  e->firePointRight = Empty(root, "FirePointRight", {1.0f, 0, -0.8f})->transform();
  e->leftFire = e->rightFire = Template("EnemyFireball");
  e->explodeParticle = Template("Debris");
  e->speed = speed;
  // The field is spelled widht in Enemy_01, so it has to be spelled that way here.
  e->widht = width;
  e->height = height;
  e->shootTime = 1.4f;
}

// A gunship that hovers and shoots from its nose.
template <class E>
void BuildGunship(GameObject* root, Color hull, const char* shot, float shootTime) {
  auto* e = EnemyBase<E>(root, 1.3f, 100);
  // One hull material serves body and nose, so a change to it recolors both.
  auto hullMat = Flat(hull);
  auto dark = Flat(Color::FromBytes(40, 40, 50));
  Part(root, "Body", Cube(), hullMat, Vec3::zero, {1.5f, 0.6f, 2.0f});
  // A turn of -90 degrees points the cone's tip toward -Z, the side the gunship shoots from.
  Part(root, "Nose", ConeMesh(), hullMat, {0, 0, -1.3f}, {1.0f, 0.8f, 0.6f}, {-90, 0, 0});
  Part(root, "PodL", Cyl(), dark, {-1.1f, 0, 0}, {0.5f, 0.9f, 0.5f}, {90, 0, 0});
  Part(root, "PodR", Cyl(), dark, {1.1f, 0, 0}, {0.5f, 0.9f, 0.5f}, {90, 0, 0});
  Part(root, "Canopy", Ball(), Flat(Color::FromBytes(255, 90, 90), 0.6f), {0, 0.35f, -0.3f}, {0.6f, 0.4f, 0.8f});
  LightFrames(e, root, 6, 1.15f, 0.0f, Color::FromBytes(120, 220, 255));
  e->firePoint = Empty(root, "FirePoint", {0, 0, -1.7f})->transform();
  // The shot argument is a short name such as "EnemyFireball"; Template adds the prefix and
  // suffix, so a full path would not be found.
  e->fireball = Template(shot);
  e->shootTime = shootTime;
}

// A spiked mine that throws rings of fireballs.
void BuildRinger(GameObject* root) {
  auto* e = EnemyBase<Enemy_03>(root, 1.3f, 200);
  auto hull = Flat(Color::FromBytes(150, 70, 200));
  Part(root, "Core", Ball(), hull, Vec3::zero, Vector3(1.8f));
  auto spike = Flat(Color::FromBytes(230, 230, 240));
  // Each spike hangs from a holder at the center that is turned by 45 degrees more than the last.
  // The cone keeps the same local offset of 1.1 along Z, and the holder's turn carries it round:
  // number 2, at 90 degrees, ends up on the X axis.
  for (int i = 0; i < 8; ++i) {
    float a = float(i) * 45.0f;
    GameObject* s = Empty(root, "Spike", Vec3::zero, {0, a, 0});
    Part(s, "Cone", ConeMesh(), spike, {0, 0, 1.1f}, {0.4f, 0.7f, 0.4f}, {90, 0, 0});
  }
  LightFrames(e, root, 6, 0.7f, 0.75f, Color::FromBytes(255, 120, 240));
  // The ring's fireball waits inside the ship.
  GameObject* ring = World::Current()->CreateObject("RingFireball", root);
  // Switched off before the shot's components are added, so neither its movement nor its 4 second
  // lifetime runs while it waits as a pattern for copies.
  ring->SetActive(false);
  auto* shot = EnemyShot<EnemyFireball>(ring, Color::FromBytes(255, 90, 220), 0.55f, 4.0f);
  shot->speed = 0.0f;
  auto* rb = ring->GetComponent<Rigidbody>();
  // Touchable made the body kinematic, and such a body ignores forces. These shots have a speed of
  // zero and need a push, so the body becomes dynamic, light and free of drag. Gravity stays off,
  // as Touchable set it, so the ring doesn't sink.
  rb->set_isKinematic(false);
  rb->set_mass(0.05f);
  rb->set_drag(0.0f);
  // About half the volume of the single enemy shots, since a ring has eight fireballs.
  AddSound(ring, SideSound::EnemyShot, 0.12f);
  e->fireballTemplate = ring;
  e->numberOfFireballs = 8;
  e->power = 15.0f;
  e->shootTime = 2.6f;
}

// A dart that sweeps across and leaves.
void BuildDart(GameObject* root, float speed, float amplitude, float depth, float scale, Color hull, int points) {
  auto* e = EnemyBase<Enemy_04>(root, 1.0f, points);
  auto hullMat = Flat(hull);
  // Rolled about Z, the capsule lies along X. With the eye at negative X and the tail at positive
  // X, the dart faces -X, not -Z like the gunships.
  Part(root, "Body", Caps(), hullMat, Vec3::zero, {0.5f, 1.1f, 0.5f}, {0, 0, 90});
  Part(root, "Wing", Cube(), hullMat, {0.3f, 0, 0}, {0.9f, 0.1f, 2.6f});
  Part(root, "Tail", Cube(), Flat(Color::FromBytes(240, 240, 240)), {0.9f, 0.3f, 0}, {0.5f, 0.5f, 0.1f});
  Part(root, "Eye", Ball(), Flat(Color::FromBytes(255, 200, 60), 0.8f), {-0.8f, 0.15f, 0}, Vector3(0.35f));
  // At radius 0 the three lamps share one spot under the belly, one in each frame.
  LightFrames(e, root, 3, 0.0f, -0.25f, Color::FromBytes(255, 140, 40));
  e->speed = speed;
  e->amplitude = amplitude;
  // Equal limits fix the depth, so each dart keeps to the lane its registration chose.
  e->minZ = e->maxZ = depth;
  e->maxScale = scale;
}

// Takes a short name. EnemyPrefab already returns full paths, so the enemies below go straight to
// Resources::RegisterTemplate; through here they would get the prefix twice.
void Register(const char* name, Resources::TemplateBuilder b) { Resources::RegisterTemplate(Path(name), std::move(b)); }

}  // namespace

// Numbers start at 1 to match enemyOne to enemyTen; slot 0 is a filler. The strings are literals,
// so the returned pointer stays valid for the whole run.
const char* EnemyPrefab(int n) {
  static const char* names[] = {"",
                                "Prefabs/Side/Shooter/Saucer_Prefab",
                                "Prefabs/Side/Shooter/Gunship_Prefab",
                                "Prefabs/Side/Shooter/Ringer_Prefab",
                                "Prefabs/Side/Shooter/HeavyGunship_Prefab",
                                "Prefabs/Side/Shooter/Bomber_Prefab",
                                "Prefabs/Side/Shooter/DartA_Prefab",
                                "Prefabs/Side/Shooter/DartB_Prefab",
                                "Prefabs/Side/Shooter/DartC_Prefab",
                                "Prefabs/Side/Shooter/DartD_Prefab",
                                "Prefabs/Side/Shooter/DartE_Prefab"};
  // Anything outside 1 to 10, such as 0 or 11, gets slot 0. The result is never null, but it is
  // not a usable path either.
  return (n >= 1 && n <= 10) ? names[n] : names[0];
}

// Has to run before BuildWaveShooterScene, which loads the plane, the barrels and all ten enemies
// by path.
void RegisterShooterPrefabs() {
  Register("Explosion", [](GameObject* r) {
    Explosion(r, Color::FromBytes(255, 220, 80), Color::FromBytes(255, 90, 20), 40, 9.0f, 1.0f, false);
  });
  Register("BigExplosion", [](GameObject* r) {
    Explosion(r, Color::FromBytes(255, 255, 160), Color::FromBytes(255, 60, 10), 90, 14.0f, 1.6f, true);
  });
  Register("Debris", [](GameObject* r) {
    Explosion(r, Color::FromBytes(120, 120, 130), Color::FromBytes(60, 60, 70), 16, 6.0f, 0.7f, false);
    // Explosion has just put a sound on this object, which is why the component can be used
    // directly. Debris is silenced because the saucer also carries the Explosion effect with its
    // own boom.
    r->GetComponent<AudioSource>()->volume = 0.0f;
  });
  Register("Spark", [](GameObject* r) {
    Explosion(r, Color::FromBytes(255, 160, 255), Color::FromBytes(160, 80, 255), 12, 5.0f, 0.5f, false);
    r->GetComponent<AudioSource>()->volume = 0.2f;
  });
  Register("Fireball", [](GameObject* r) {
    BuildFireball(r, Color::FromBytes(255, 240, 120), 34.0f, 0.7f, SideSound::PlayerShot);
  });
  Register("WingFireball", [](GameObject* r) {
    BuildFireball(r, Color::FromBytes(120, 255, 200), 28.0f, 0.9f, SideSound::WingShot);
  });
  Register("EnemyFireball", [](GameObject* r) {
    EnemyShot<EnemyFireball>(r, Color::FromBytes(255, 70, 120), 0.6f, 5.0f)->speed = 9.0f;
    AddSound(r, SideSound::EnemyShot, 0.25f);
  });
  Register("WaitEnemyFireball", [](GameObject* r) {
    auto* s = EnemyShot<WaitEnemyFireball>(r, Color::FromBytes(255, 150, 40), 0.8f, 3.0f);
    s->poseSpeed = 3.0f;
    s->turboSpeed = 18.0f;
    AddSound(r, SideSound::EnemyShot, 0.25f);
  });
  Register("Airplane", BuildAirplane);
  Register("Tnt", [](GameObject* r) {
    // Barrels carry neither the Player nor the Enemy tag, so code that goes by those tags passes
    // them over.
    Touchable(r, "Untagged", 0.8f);
    auto* tnt = r->AddComponent<Tnt>();
    tnt->explodeParticle = Template("BigExplosion");
    tnt->objectCenter = r->transform();
    Part(r, "Barrel", Cyl(), Flat(Color::FromBytes(200, 40, 30)), Vec3::zero, {1.0f, 0.6f, 1.0f});
    Part(r, "Band", Cyl(), Flat(Color::FromBytes(240, 210, 60)), Vec3::zero, {1.05f, 0.12f, 1.05f});
  });
  // Wave 1: a circling saucer, a gunship, a ring-thrower.
  Resources::RegisterTemplate(EnemyPrefab(1), [](GameObject* r) {
    BuildSaucer(r, 0.9f, 9.0f, 3.0f, Color::FromBytes(150, 150, 175));
  });
  Resources::RegisterTemplate(EnemyPrefab(2), [](GameObject* r) {
    BuildGunship<Enemy_02>(r, Color::FromBytes(190, 50, 50), "EnemyFireball", 1.3f);
  });
  Resources::RegisterTemplate(EnemyPrefab(3), BuildRinger);
  // Wave 2: a heavy gunship and a fleet of darts sweeping across.
  Resources::RegisterTemplate(EnemyPrefab(4), [](GameObject* r) {
    BuildGunship<Enemy_07>(r, Color::FromBytes(60, 150, 70), "WaitEnemyFireball", 1.6f);
  });
  // The number is captured by value, because the builder may run after the loop has moved on or
  // ended; a reference would then be dangling.
  for (int n = 6; n <= 10; ++n)
    Resources::RegisterTemplate(EnemyPrefab(n), [n](GameObject* r) {
      // Odd numbers fly at depth 9 and even ones at depth 5, so the fleet splits into two lanes: 7
      // and 9 in the far one, 6, 8 and 10 in the near one.
      BuildDart(r, 9.0f, 1.2f, n % 2 ? 9.0f : 5.0f, 1.0f, Color::FromBytes(70, 110, 200), 50);
    });
  // Wave 3: the big bomber that crosses once.
  Resources::RegisterTemplate(EnemyPrefab(5), [](GameObject* r) {
    // The bomber is a dart with other numbers: half the speed, 2.4 times the scale and ten times
    // the points. A change to BuildDart therefore changes both.
    BuildDart(r, 4.5f, 0.6f, 10.0f, 2.4f, Color::FromBytes(90, 90, 100), 500);
  });
}

}  // namespace content::side
