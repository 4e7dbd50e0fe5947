/*
 * Drives a small world frame by frame and checks when script hooks run, when destroyed objects
 * disappear and what cloning copies. Probe scripts append "tag:hook" entries through the global
 * journal pointer, which the Lifecycle fixture aims at its events vector. A typical test builds
 * objects, clears the entries made by the setup, then acts or calls Step and compares what was
 * logged. Since Awake and OnEnable can run inside AddComponent, the moment a tag is set decides
 * how those entries read.
 */
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Not owned. It is null outside a Lifecycle test, so Note has to check it before writing.
std::vector<std::string>* journal = nullptr;

class Probe : public Behaviour {
  GORSAN_CLONEABLE(Probe)
 public:
  std::string tag;
  Ref<GameObject> buddy;  // a reference into the same tree
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  bool OnMessage(std::string_view name, const MessageArg& arg) override {
    // Returning false marks the message as not handled, which the "Nobody" case relies on. For
    // "Ping" the cast throws unless the argument holds exactly a std::string, so a sender must not
    // pass a bare literal.
    if (name != "Ping") return false;
    Note("Ping " + std::any_cast<std::string>(arg));
    return true;
  }
  // The copied buddy still refers to the original tree at this point, so it is looked up in the
  // map and replaced by its counterpart in the copy.
  void OnCloned(const CloneMap& map) override { buddy = map.Find(buddy.get()); }
  void Note(const std::string& what) {
    if (journal) journal->push_back(tag + ":" + what);
  }
};

class Lifecycle : public gorsan_test::WorldFixture {
 protected:
  Lifecycle() { journal = &events; }
  // The base fixture is destroyed after events, so the pointer is cleared first; a hook that ran
  // during that teardown would otherwise write to a dead vector.
  ~Lifecycle() override { journal = nullptr; }
  std::vector<std::string> events;
};

TEST_F(Lifecycle, HooksRunInTheEngineOrder) {
  GameObject* go = world->CreateObject("A");
  go->AddComponent<Probe>()->tag = "a";
  // Awake and OnEnable run inside AddComponent, before the tag is set.
  events.clear();
  Step(1, 0.02f);
  EXPECT_EQ(events, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
  events.clear();
  go->SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"a:OnDisable"}));
  events.clear();
  Step(2);
  EXPECT_TRUE(events.empty());
  go->SetActive(true);
  world->Destroy(go);
  // Destroy is deferred, so clearing here loses none of its hooks: OnDisable and OnDestroy come
  // during the next Step. Only the last two entries are compared, as the frame may log others
  // before them.
  events.clear();
  Step(1);
  // Stops the test on a short journal, where size() - 2 would wrap around to a huge index.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "a:OnDisable");
  EXPECT_EQ(events.back(), "a:OnDestroy");
}

TEST_F(Lifecycle, InactiveObjectAwakesWhenFirstActivated) {
  GameObject* go = world->CreateObject("A");
  // Switched off before the script is added, so AddComponent runs no hooks and the tag is in place
  // by the time Awake logs.
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  p->tag = "a";
  EXPECT_TRUE(events.empty());
  go->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredAndHandlesReadNullAfterwards) {
  GameObject* go = world->CreateObject("Hero");
  auto* p = go->AddComponent<Probe>();
  // The raw pointers dangle once the object is freed in Step; after that only these handles may be
  // asked.
  Ref<GameObject> ref(go);
  Ref<Probe> pref(p);
  world->Destroy(go);
  // Later code in the same frame still finds it.
  EXPECT_TRUE(ref);
  EXPECT_EQ(world->Find("Hero"), go);
  EXPECT_EQ(go->GetComponent<Probe>(), p);
  Step(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(pref);
  EXPECT_EQ(world->Find("Hero"), nullptr);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsForScaledTime) {
  GameObject* go = world->CreateObject("Later");
  Ref<GameObject> ref(go);
  world->Destroy(go, 0.5f);
  Step(20, 0.02f);  // 0.4 s
  EXPECT_TRUE(ref);
  // Six more steps bring the total to 0.52 s, just past the 0.5 s delay.
  Step(6, 0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
  GameObject* go = world->CreateObject("A");
  auto* p = go->AddComponent<Probe>();
  p->tag = "a";
  world->Destroy(p);
  EXPECT_EQ(go->GetComponent<Probe>(), p);  // still found this frame
  Step(1);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
}

TEST_F(Lifecycle, DestroyTakesTheWholeTree) {
  GameObject* root = world->CreateObject("Root");
  GameObject* child = world->CreateObject("Child", root);
  Ref<GameObject> c(child);
  world->Destroy(root);
  Step(1);
  EXPECT_FALSE(c);
  // A count of zero shows that the root went along with its child.
  EXPECT_EQ(world->ObjectCount(), 0u);
}

TEST_F(Lifecycle, InstantiateCopiesTheTreeAndRepointsInnerReferences) {
  GameObject* root = world->CreateObject("Gun");
  GameObject* muzzle = world->CreateObject("Muzzle", root);
  // With the copy's root placed at (10, 0, 0) and not rotated, this offset puts the copied muzzle
  // at (10, 0, 1), which the position checks below expect.
  muzzle->transform()->set_localPosition({0, 0, 1});
  auto* p = root->AddComponent<Probe>();
  p->tag = "orig";
  p->buddy = muzzle;
  root->layer = 11;
  events.clear();
  GameObject* copy = world->Instantiate(root, Vector3(10, 0, 0), Quat::identity);
  EXPECT_EQ(copy->name, "Gun(Clone)");
  EXPECT_EQ(copy->layer, 11);
  auto* cp = copy->GetComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_NE(cp, p);
  EXPECT_EQ(cp->tag, "orig");
  ASSERT_TRUE(cp->buddy);
  EXPECT_NE(cp->buddy.get(), muzzle);
  EXPECT_EQ(cp->buddy->transform()->parent(), copy->transform());
  EXPECT_NEAR(cp->buddy->transform()->position().x, 10.0f, 1e-5f);
  EXPECT_NEAR(cp->buddy->transform()->position().z, 1.0f, 1e-5f);
  // The "orig" prefix proves that fields are copied before Awake runs on the clone.
  EXPECT_EQ(events, (std::vector<std::string>{"orig:Awake", "orig:OnEnable"}));
}

TEST_F(Lifecycle, TemplatesNeverWakeAndCopiesDo) {
  GameObject* tpl = world->CreateTemplate("Bullet");
  tpl->AddComponent<Probe>()->tag = "t";
  // A child created under a template belongs to it, so it stays out of play too and is copied
  // along by Instantiate.
  world->CreateObject("Tracer", tpl);
  Step(2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(world->Find("Bullet"), nullptr);
  GameObject* copy = world->Instantiate(tpl);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_NE(copy->transform()->Find("Tracer"), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
}

TEST_F(Lifecycle, MessagesReachEnabledScriptsOnly) {
  GameObject* go = world->CreateObject("A");
  auto* a = go->AddComponent<Probe>();
  a->tag = "a";
  auto* b = go->AddComponent<Probe>();
  b->tag = "b";
  b->set_enabled(false);
  // Drops the setup entries, including the OnDisable that switching b off may log.
  events.clear();
  go->SendMessage("Ping", std::string("x"));
  EXPECT_EQ(events, (std::vector<std::string>{"a:Ping x"}));
  // The last argument asks for a log entry when no script handles the message; a is enabled but
  // returns false for this name.
  go->SendMessage("Nobody", {}, true);
  EXPECT_TRUE(log.Contains("SendMessage Nobody has no receiver"));
}

TEST_F(Lifecycle, ScriptsAddedDuringUpdateStartNextFrame) {
  struct Spawner : Behaviour {
    GORSAN_CLONEABLE(Spawner)
    void Update() override {
      // The done flag limits this to one Probe, which would otherwise be added every frame. Its
      // Awake and OnEnable run at once, still without a tag, and are cleared before the second
      // Step.
      if (!done) gameObject()->AddComponent<Probe>()->tag = "late";
      done = true;
    }
    bool done = false;
  };
  world->CreateObject("S")->AddComponent<Spawner>();
  Step(1);
  events.clear();
  Step(1);
  EXPECT_EQ(events.front(), "late:Start");
}

TEST_F(Lifecycle, FindSeesActiveObjectsAndChildSearchSeesAll) {
  GameObject* root = world->CreateObject("Menu");
  GameObject* panel = world->CreateObject("Panel", root);
  panel->tag = "Respawn";
  panel->SetActive(false);
  EXPECT_EQ(world->Find("Panel"), nullptr);
  EXPECT_EQ(world->FindWithTag("Respawn"), nullptr);
  // The search through the parent's transform ignores the active state, unlike the two world
  // lookups above.
  EXPECT_EQ(root->transform()->Find("Panel"), panel->transform());
  panel->SetActive(true);
  EXPECT_EQ(world->Find("Menu/Panel"), panel);
  EXPECT_EQ(world->FindWithTag("Respawn"), panel);
}

}  // namespace

namespace {

// A script that switches its own object off in Awake (as a scene started out of order does),
// then the object is destroyed: nothing may still call it.
class SelfDisabling : public Behaviour {
  GORSAN_CLONEABLE(SelfDisabling)
 public:
  // Awake runs inside AddComponent, so the object is already inactive when that call returns to
  // the test.
  void Awake() override { gameObject()->SetActive(false); }
  void Update() override { ++updates; }
  int updates = 0;
};

class Lifecycle2 : public gorsan_test::WorldFixture {};

TEST_F(Lifecycle2, ObjectSwitchedOffInAwakeIsNotUpdatedNorKeptAfterDestroy) {
  GameObject* go = world->CreateObject("Loading");
  auto* s = go->AddComponent<SelfDisabling>();
  Step(2);
  // Read before Destroy, because s no longer points to a live script after the steps that follow
  // it.
  EXPECT_EQ(s->updates, 0);
  world->Destroy(go);
  Step(3);  // would touch freed memory if the script were still listed
  EXPECT_EQ(world->ObjectCount(), 0u);
}

}  // namespace
