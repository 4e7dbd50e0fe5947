/*
 * Owns the game objects, templates, sequences, delayed calls and scenes, and drives them one frame
 * at a time. RunFrame advances the clocks, runs the fixed steps that are due, then starts,
 * updates, sequences, delayed calls, late updates and rendering. Callbacks may change nearly any
 * list while it is being walked, so removal mostly means marking an entry or nulling its slot,
 * with a sweep later. Queued destruction and requested scene loads wait for the end of the frame,
 * after the script passes. Copies and new objects are linked and posed before they are activated.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// One running sequence. The entry owns the chain of coroutine frames that begins at root, until
// DestroyChain frees it. The raw owner serves for comparison; ownerRef tells whether it may still
// be followed.
struct World::SeqEntry {
  unsigned long long id;
  Behaviour* owner;
  Ref<Behaviour> ownerRef;
  Sequence::Handle root;
  // Set while a frame of this sequence is on the call stack, when it must not be destroyed.
  bool running = false;
  // Only a mark; ResumeSequences frees the frames later.
  bool stopped = false;
};

struct World::InvokeEntry {
  Behaviour* owner;
  Ref<Behaviour> ownerRef;
  std::string name;
  double due;
  // Seconds between calls; zero or less means the call happens once.
  float repeat;
  std::function<void()> fn;
  bool cancelled = false;
};

struct World::PendingDestroy {
  // A weak handle, so a target queued twice, or destroyed along with its parent, simply reads as
  // null.
  Ref<Object> target;
  bool isComponent;
  double due;
};

namespace {
// Frame deltas are floats: 5 x 0.02f falls a hair short of 0.1f, which must still count.
constexpr double kTimeSlack = 1e-5;

// Follows the awaited sequences down to the one that is really waiting; its parents cannot go on
// before it ends.
Sequence::Handle Innermost(Sequence::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

void DestroyChain(Sequence::Handle root) {
  // Destroy from the innermost out; each frame owns nothing of the others.
  std::vector<Sequence::Handle> chain;
  // The child links live in the frames themselves, so the whole chain is read before the first
  // frame is destroyed.
  for (Sequence::Handle h = root; h; h = h.promise().child) chain.push_back(h);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

int currentFrameForWaits() { return Time::frameCount; }
}  // namespace

namespace detail {

// Moves the wait into the promise, where ResumeSequences looks for it. The deadline is fixed at
// this moment: Wait(0.5f) begun at scaled time 2.0 is due at 2.5, whatever the frame rate.
void WaitAwaiter::await_suspend(Sequence::Handle h) {
  auto& p = h.promise();
  p.wait = kind;
  p.condition = std::move(condition);
  if (kind == WaitKind::Scaled) p.until = Time::timeExact + seconds;
  else if (kind == WaitKind::Unscaled) p.until = Time::unscaledTimeExact + seconds;
  else p.until = 0.0;
  // A frame wait records its frame, so it never resumes in the frame it began in.
  if (kind == WaitKind::NextFrame) p.until = double(currentFrameForWaits());
}

// Only links the two frames and returns control to Resume, which finds the child as the new
// innermost frame with no wait set and runs it at once.
void RunAwaiter::await_suspend(Sequence::Handle h) noexcept {
  h.promise().child = child;
  h.promise().wait = WaitKind::Child;
  child.promise().parent = h;
}

// There is no error to rethrow here: Resume logs a failing inner sequence and stops the whole
// chain without resuming its parent.
void RunAwaiter::await_resume() const {}
}  // namespace detail

// Worlds nest: the newest becomes current and remembers the one before, to which the destructor
// hands the place back.
World::World() {
  previous_ = current_;
  current_ = this;
}

World::~World() {
  // Objects go first, while the modules can still be told of each loss. Destroying them only marks
  // their sequences as stopped, so the frames are freed next.
  DestroyAllObjects();
  for (auto& e : sequences_)
    if (e->root) DestroyChain(e->root);
  sequences_.clear();
  while (!templates_.empty()) templates_.pop_back();
  modules_.clear();
  // The last module added goes first, so each module outlives those built on top of it.
  while (!ownedModules_.empty()) ownedModules_.pop_back();
  if (current_ == this) current_ = previous_;
}

GameObject* World::NewObject(std::string name) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  raw->world_ = this;
  // The object's slot in objects_, which lets ReallyDestroy remove it without a search. It must be
  // kept up to date whenever the object moves in the list.
  raw->worldIndex_ = int(objects_.size());
  objects_.push_back(std::move(obj));
  return raw;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  // A child of a template becomes a template too: it goes into templates_, gets no slot in
  // objects_ and is not activated.
  if (parent && parent->isTemplate_) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = obj.get();
    raw->world_ = this;
    raw->isTemplate_ = true;
    templates_.push_back(std::move(obj));
    raw->transform()->parent_ = parent->transform();
    parent->transform()->AddChild(raw->transform());
    return raw;
  }
  GameObject* raw = NewObject(std::move(name));
  if (parent) {
    // Linked by hand, the object keeps its default local pose and so appears at the parent's.
    // SetParent would by default keep the world pose instead.
    raw->transform()->parent_ = parent->transform();
    parent->transform()->AddChild(raw->transform());
  }
  raw->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
  return raw;
}

// Templates have a list of their own, so Find, the tag searches and DestroyAllObjects, which walk
// objects_, pass them by.
GameObject* World::CreateTemplate(std::string name) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  raw->world_ = this;
  raw->isTemplate_ = true;
  templates_.push_back(std::move(obj));
  return raw;
}

// Copies depth first, so a parent comes before its children in made. The map pairs each original
// object, transform and component with its copy, for OnCloned to use later.
void World::CloneTree(const GameObject* src, GameObject* parent, CloneMap& map,
                      std::vector<GameObject*>& made) {
  GameObject* copy = NewObject(src->name);
  copy->layer = src->layer;
  copy->tag = src->tag;
  // Written straight to the field, so no activation happens while the tree is half built.
  copy->activeSelf_ = src->activeSelf_;
  map.Add(src, copy);
  map.Add(src->transform(), copy->transform());
  Transform* t = copy->transform();
  const Transform* st = src->transform();
  t->localPosition_ = st->localPosition_;
  t->localRotation_ = st->localRotation_;
  t->localScale_ = st->localScale_;
  if (parent) {
    t->parent_ = parent->transform();
    parent->transform()->AddChild(t);
  }
  for (const auto& c : src->components_) {
    // The new object already has its transform, filled in above, and a component about to be
    // destroyed is not worth copying.
    if (c.get() == st || c->pendingDestroy_) continue;
    std::unique_ptr<Component> cc = c->Clone();
    cc->gameObject_ = copy;
    map.Add(c.get(), cc.get());
    copy->components_.push_back(std::move(cc));
  }
  made.push_back(copy);
  for (Transform* ch : st->children_) CloneTree(ch->gameObject(), copy, map, made);
}

// The copied tree, named, re-pointed and hung under `parent`, still inactive.
GameObject* World::CloneForInstantiate(const GameObject* original, GameObject* parent) {
  CloneMap map;
  std::vector<GameObject*> made;
  // Cloned without a parent and hung up afterwards. If the parent lies inside the original's own
  // tree, linking first would make the walk meet its own copy.
  CloneTree(original, nullptr, map, made);
  GameObject* root = made.front();
  root->name += "(Clone)";
  // Runs only when the map is complete, so a component can also find the copy of something that
  // comes later in the tree.
  for (GameObject* g : made)
    for (auto& c : g->components_) c->OnCloned(map);
  if (parent) {
    root->transform()->parent_ = parent->transform();
    parent->transform()->AddChild(root->transform());
  }
  return root;
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent) {
  if (!original) return nullptr;
  GameObject* root = CloneForInstantiate(original, parent);
  // Only position and rotation are carried over from the world pose; the scale stays the
  // original's local one.
  if (original->transform()->parent_ && !parent) {
    // Keep the world pose of an original that had a parent.
    root->transform()->localPosition_ = original->transform()->position();
    root->transform()->localRotation_ = original->transform()->rotation();
  }
  // The local fields were written directly, so the cached pose has to be marked by hand.
  root->transform()->MarkDirty();
  // Activation comes last, so whatever it sets off finds the finished tree with its pose and
  // parent.
  root->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
  return root;
}

GameObject* World::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                               GameObject* parent) {
  if (!original) return nullptr;
  GameObject* root = CloneForInstantiate(original, parent);
  // The parent is already linked, so position and rotation are taken as world values and converted
  // to local ones.
  root->transform()->set_position(position);
  root->transform()->set_rotation(rotation);
  root->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
  return root;
}

// Null, dead objects and templates are ignored. Without a delay the object is marked at once but
// lives on until the end of the frame; with one, it stays unmarked until its time comes, counted
// in scaled seconds.
void World::Destroy(GameObject* obj, float delay) {
  if (!obj || !obj->IsAlive() || obj->isTemplate_) return;
  if (delay <= 0.0f) obj->pendingDestroy_ = true;
  destroyQueue_.push_back({Ref<Object>(obj), false, Time::timeExact + std::max(0.0f, delay)});
}

void World::Destroy(Component* c, float delay) {
  // A transform cannot be removed alone, since the rest of the engine code reads it from every
  // object; destroy the object instead.
  if (!c || !c->IsAlive() || dynamic_cast<Transform*>(c)) return;
  destroyQueue_.push_back({Ref<Object>(c), true, Time::timeExact + std::max(0.0f, delay)});
}

// Takes the last object's root again and again instead of walking the list, because each round
// reorders it and OnDestroy hooks may add to it.
void World::DestroyAllObjects() {
  // Roots first; children go with them.
  while (!objects_.empty()) {
    GameObject* root = objects_.back()->transform()->root()->gameObject();
    ReallyDestroy(root);
  }
  destroyQueue_.clear();
}

// The teardown is finished on return, so the caller must not use raw pointers into the subtree
// afterwards.
void World::DestroyImmediate(GameObject* obj) {
  if (obj && obj->IsAlive()) ReallyDestroy(obj);
}

// Works in strict phases over the whole subtree: mark, deactivate, OnDestroy, tell the modules,
// unlink, mark dead, free. Hooks and modules therefore still find the tree linked and its objects
// alive, and nothing is freed until all weak handles into it read null.
void World::ReallyDestroy(GameObject* obj) {
  if (!obj->IsAlive()) return;
  // Collect the subtree, parents before children.
  std::vector<GameObject*> tree{obj};
  // The list grows while it is walked, which reaches every depth: A with children B and C, and D
  // under B, gives A, B, C, D.
  for (size_t i = 0; i < tree.size(); ++i)
    for (Transform* ch : tree[i]->transform()->children()) tree.push_back(ch->gameObject());
  for (GameObject* g : tree) g->pendingDestroy_ = true;
  // OnDisable for what was active; deactivation also stops their sequences.
  if (obj->activeInHierarchy_) {
    obj->activeSelf_ = false;
    obj->UpdateActiveInHierarchy(false);
  }
  // Components are visited by index with the size read anew, since a hook may add one and move the
  // vector's storage.
  for (GameObject* g : tree)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      c->SetEffectiveEnabled(false);  // whatever state a hook left it in, it leaves every list
      if (auto* b = c->AsBehaviour()) {
        StopSequencesOf(b);
        CancelInvoke(b, nullptr);
      }
      // OnDestroy answers an earlier awake; a component that never got that far is not called.
      if (c->awake_ && c != g->transform()) c->OnDestroy();
    }
  ForEachModule([&](EngineModule* m) {
    for (GameObject* g : tree) m->ObjectDestroyed(g);
  });
  if (Transform* p = obj->transform()->parent_) p->RemoveChild(obj->transform());
  obj->transform()->parent_ = nullptr;
  // All are marked before the first is freed, so a destructor that follows a Ref to another member
  // of the tree gets null.
  for (GameObject* g : tree) {
    g->MarkDead();
    for (auto& c : g->components_) c->MarkDead();
  }
  for (GameObject* g : tree) {
    int idx = g->worldIndex_;
    if (idx < 0 || idx >= int(objects_.size()) || objects_[size_t(idx)].get() != g) continue;
    std::unique_ptr<GameObject> dead = std::move(objects_[size_t(idx)]);
    // The last object fills the gap: removing slot 1 of five moves slot 4 there and corrects its
    // index. If the dead one is itself last, its slot is already empty and there is nothing to
    // move. List order is therefore not creation order.
    if (size_t(idx) != objects_.size() - 1) {
      objects_[size_t(idx)] = std::move(objects_.back());
      objects_[size_t(idx)]->worldIndex_ = idx;
    }
    objects_.pop_back();
    // Parents are freed before their children here, so these links may point at freed objects and
    // must not be followed any more.
    dead->transform()->children_.clear();
    dead->transform()->parent_ = nullptr;
  }
}

// A plain name matches an active object at any depth. With "Car/Wheel", Car must be a root and
// Transform::Find looks up the rest; if that fails, the search goes on to the next root named Car.
GameObject* World::Find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  if (!first.empty() && nameOrPath.front() == '/') first = {};
  for (const auto& o : objects_) {
    if (!o->activeInHierarchy_ || o->name != (slash == std::string_view::npos ? nameOrPath : first))
      continue;
    if (slash == std::string_view::npos) return o.get();
    if (o->transform()->parent_) continue;
    Transform* t = o->transform()->Find(nameOrPath.substr(slash + 1));
    // Transform::Find also returns inactive children, so the target's state is tested here.
    if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && o->tag == tag) return o.get();
  return nullptr;
}

// Appends to out without clearing it, so a caller that reuses the vector must empty it first.
void World::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
}

// ---- Lists of scripts ----

void World::ListBehaviour(Behaviour* b) {
  // Only started scripts are in the update list, so its walk needs no further test.
  if (!b->started_) {
    // An index of zero or more means already listed, so listing a script twice changes nothing.
    if (b->startIndex_ < 0) {
      b->startIndex_ = int(pendingStart_.size());
      pendingStart_.push_back(b);
    }
    return;
  }
  if (b->updateIndex_ < 0) {
    b->updateIndex_ = int(listed_.size());
    listed_.push_back(b);
  }
}

// Nulls the slot instead of erasing it, because a pass may be walking the list by index; Compact
// closes the gaps later.
void World::UnlistBehaviour(Behaviour* b) {
  if (b->updateIndex_ >= 0) {
    listed_[size_t(b->updateIndex_)] = nullptr;
    b->updateIndex_ = -1;
    listDirty_ = true;
  }
  if (b->startIndex_ >= 0) {
    pendingStart_[size_t(b->startIndex_)] = nullptr;
    b->startIndex_ = -1;
    listDirty_ = true;
  }
}

void World::Compact() {
  // Moving entries during a pass would make it skip or repeat scripts, so the work waits until the
  // outermost pass has ended.
  if (!listDirty_ || iterating_ > 0) return;
  // Closes gaps in place and keeps the order: a, null, b becomes a, b, and the index stored in b
  // drops from 2 to 1.
  auto squeeze = [](std::vector<Behaviour*>& v, int Behaviour::*index) {
    size_t w = 0;
    for (size_t r = 0; r < v.size(); ++r)
      if (v[r]) {
        v[r]->*index = int(w);
        v[w++] = v[r];
      }
    v.resize(w);
  };
  squeeze(listed_, &Behaviour::updateIndex_);
  squeeze(pendingStart_, &Behaviour::startIndex_);
  listDirty_ = false;
}

void World::RunPendingStarts() {
  // Start may enable further scripts; they start in this same pass.
  ++iterating_;
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    if (!b) continue;
    // Taken off the list and flagged as started before Start runs. If Start switches the script
    // off and on again, it then goes to the update list and is not started twice.
    pendingStart_[i] = nullptr;
    b->startIndex_ = -1;
    b->started_ = true;
    b->Start();
    // Start may have switched it off again.
    if (b->isActiveAndEnabled()) ListBehaviour(b);
  }
  pendingStart_.clear();
  --iterating_;
  Compact();
}

template <class F>
void World::ForEachListed(F&& f) {
  // A counter rather than a flag, since a callback may set off another pass inside this one.
  ++iterating_;
  const size_t n = listed_.size();  // scripts enabled during the pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    // A script switched off during the pass has left null in its slot.
    if (Behaviour* b = listed_[i]) f(b);
  }
  --iterating_;
  Compact();
}

// ---- The frame ----

void World::RunFixedStep() {
  World* prev = current_;
  current_ = this;
  float savedDelta = Time::deltaTime;
  // Scripts that read deltaTime inside a fixed step get the step length; the frame's own value
  // comes back at the end.
  Time::deltaTime = Time::fixedDeltaTime;
  Time::inFixedTimeStep = true;
  Time::fixedTime += Time::fixedDeltaTime;
  // Scripts made since the last pass get Start before their first FixedUpdate.
  RunPendingStarts();
  ForEachModule([&](EngineModule* m) { m->BeforeFixedStep(); });
  ForEachListed([](Behaviour* b) { b->FixedUpdate(); });
  ForEachModule([&](EngineModule* m) { m->FixedStep(Time::fixedDeltaTime); });
  ResumeSequences(WaitKind::FixedStep);
  Time::inFixedTimeStep = false;
  Time::deltaTime = savedDelta;
  current_ = prev;
}

void World::RunFrame(float dt) {
  World* prev = current_;
  current_ = this;
  inFrame_ = true;
  dt = std::max(0.0f, dt);
  // The cap applies before the time scale: a frame of 1 s at scale 1 moves the game by only 1/3 s
  // at the default cap, while unscaled time gets the full second.
  float capped = std::min(dt, Time::maximumDeltaTime);
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = capped * Time::timeScale;
  Time::time += Time::deltaTime;
  // The double sums lose far less to rounding than the float ones in a long session, so deadlines
  // are compared with these.
  Time::timeExact += double(Time::deltaTime);
  Time::unscaledTime += dt;
  Time::unscaledTimeExact += double(dt);
  Time::realtimeSinceStartup = Time::unscaledTime;
  ++Time::frameCount;

  ForEachModule([&](EngineModule* m) { m->PollInput(); });

  // The fixed step follows scaled time; a changed fixedDeltaTime takes effect at once.
  fixedAccumulator_ += Time::deltaTime;
  int steps = 0;
  // The remainder carries over: with steps of 0.02, a frame of 0.05 runs two and leaves 0.01, so
  // the next such frame runs three. The small slack accepts a sum that rounding left just short.
  // At most 200 steps run per frame, and a step length of zero or less runs none.
  while (Time::fixedDeltaTime > 0.0f && fixedAccumulator_ + 1e-6f >= Time::fixedDeltaTime &&
         steps < 200) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    RunFixedStep();
    current_ = this;
    ++steps;
  }

  // A second pass, for scripts that were enabled by the fixed steps; it finds nothing if there
  // were none.
  RunPendingStarts();
  ForEachListed([](Behaviour* b) { b->Update(); });
  // Any phase other than FixedStep checks the frame, time and condition waits.
  ResumeSequences(WaitKind::None);
  RunInvokes();
  ForEachModule([&](EngineModule* m) { m->AfterUpdate(); });
  ForEachListed([](Behaviour* b) { b->LateUpdate(); });
  ForEachModule([&](EngineModule* m) { m->AfterLateUpdate(); });
  ForEachModule([&](EngineModule* m) { m->Render(); });
  EndOfFrame();
  inFrame_ = false;
  // Gives the place back to the world that was current before; if there was none, this one stays
  // current.
  current_ = prev ? prev : this;
  if (prev == nullptr) current_ = this;
}

void World::EndOfFrame() {
  // Destruction comes first, so the modules end the frame without the dead objects, and a scene
  // load comes last.
  ProcessDestroyQueue(false);
  ForEachModule([&](EngineModule* m) { m->EndFrame(); });
  if (pendingScene_ >= 0) {
    int idx = pendingScene_;
    // Cleared before loading, so a LoadScene call made by the builder is kept for the next frame.
    pendingScene_ = -1;
    DoLoadScene(idx);
  }
}

// Splits off the entries that are due, or the entire queue when all is set, and keeps the others
// in order. Whatever the hooks queue meanwhile waits for the next call.
void World::ProcessDestroyQueue(bool all) {
  // Destroying may queue more; take what is due now.
  std::vector<PendingDestroy> due;
  auto keep = destroyQueue_.begin();
  for (auto it = destroyQueue_.begin(); it != destroyQueue_.end(); ++it) {
    if (all || it->due <= Time::timeExact + kTimeSlack)
      due.push_back(std::move(*it));
    else
      *keep++ = std::move(*it);
  }
  destroyQueue_.erase(keep, destroyQueue_.end());
  for (auto& d : due) {
    Object* o = d.target.get();
    if (!o) continue;
    if (!d.isComponent) {
      ReallyDestroy(static_cast<GameObject*>(o));
      continue;
    }
    auto* c = static_cast<Component*>(o);
    GameObject* g = c->gameObject();
    c->pendingDestroy_ = true;
    // The same order as for a whole object: switched off first, then sequences and delayed calls
    // stopped, then OnDestroy, and only then marked dead and freed.
    c->SetEffectiveEnabled(false);
    if (auto* b = c->AsBehaviour()) {
      StopSequencesOf(b);
      CancelInvoke(b, nullptr);
    }
    if (c->awake_) c->OnDestroy();
    c->MarkDead();
    auto& comps = g->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
      if (it->get() == c) {
        comps.erase(it);
        break;
      }
  }
}

// ---- Sequences ----

SequenceHandle World::StartSequence(Behaviour* owner, Sequence seq) {
  // Takes over the coroutine frame; from here on the entry must see to its destruction. An empty
  // sequence gives handle 0.
  Sequence::Handle h = seq.Release();
  if (!h) return {};
  // Entries live on the heap, so the reference passed to Resume stays good when the sequence
  // starts others and the vector grows.
  auto e = std::make_unique<SeqEntry>();
  e->id = nextSeqId_++;
  e->owner = owner;
  e->ownerRef = Ref<Behaviour>(owner);
  e->root = h;
  SeqEntry* raw = e.get();
  sequences_.push_back(std::move(e));
  SequenceHandle handle{raw->id};
  // Runs at once up to its first wait. The vector may grow meanwhile; find it again after.
  Resume(*raw);
  return handle;
}

// Resumes the innermost frame; returns false when the whole sequence ended.
bool World::Resume(SeqEntry& e) {
  e.running = true;
  // Example: A awaits Run(B). Resuming A links B, which has no wait yet, so the loop runs B; when
  // B ends it is unlinked and destroyed, and the loop resumes A, all in one call.
  while (true) {
    Sequence::Handle inner = Innermost(e.root);
    // Cleared first, so a wait found after the resume is a new one.
    inner.promise().wait = WaitKind::None;
    inner.resume();
    // The sequence stopped itself or its owner was switched off; its frames are left for
    // ResumeSequences to free.
    if (e.stopped) break;
    Sequence::Handle now = Innermost(e.root);
    // An exception in any frame ends the whole chain, so an outer sequence cannot catch what an
    // inner one throws.
    if (now.promise().error) {
      try {
        std::rethrow_exception(now.promise().error);
      } catch (const std::exception& ex) {
        Debug::LogError(std::string("Exception in a sequence: ") + ex.what());
      } catch (...) {
        Debug::LogError("Exception in a sequence");
      }
      e.stopped = true;
      break;
    }
    if (!now.done()) {
      // A sequence just awaited with Run starts at once.
      if (now != inner && now.promise().wait == WaitKind::None) continue;
      break;  // waiting again
    }
    if (now == e.root) {              // the whole sequence ended
      e.stopped = true;
      break;
    }
    // An inner sequence ended: its parent goes on at once.
    Sequence::Handle parent = now.promise().parent;
    // Unlinked before it is destroyed, or Innermost would walk into the freed frame.
    parent.promise().child = {};
    now.destroy();
  }
  e.running = false;
  return !e.stopped;
}

// Called after each fixed step for the sequences waiting on one, and once per frame after Update
// for the other waits.
void World::ResumeSequences(WaitKind phase) {
  // Sequences started during the pass have already run to their first wait and are not looked at
  // until the next pass.
  const size_t n = sequences_.size();
  for (size_t i = 0; i < n && i < sequences_.size(); ++i) {
    SeqEntry* e = sequences_[i].get();
    if (e->stopped || e->running) continue;
    // With the owner destroyed, the coroutine body may hold pointers to it, so it must not run
    // again.
    if (!e->ownerRef) {
      e->stopped = true;
      continue;
    }
    auto& p = Innermost(e->root).promise();
    bool ready = false;
    if (phase == WaitKind::FixedStep) {
      ready = p.wait == WaitKind::FixedStep;
    } else {
      switch (p.wait) {
        // A wait begun in frame 7 stores 7, so it is ready from frame 8 on.
        case WaitKind::NextFrame: ready = Time::frameCount > int(p.until); break;
        case WaitKind::Scaled: ready = Time::timeExact + kTimeSlack >= p.until; break;
        case WaitKind::Unscaled: ready = Time::unscaledTimeExact + kTimeSlack >= p.until; break;
        // A missing condition counts as met; calling an empty std::function would throw.
        case WaitKind::Until: ready = !p.condition || p.condition(); break;
        case WaitKind::While: ready = !p.condition || !p.condition(); break;
        case WaitKind::None: ready = true; break;
        default: break;
      }
    }
    if (ready) Resume(*sequences_[i]);
  }
  // Free what ended or was stopped (never while one of them runs).
  auto it = std::remove_if(sequences_.begin(), sequences_.end(), [](const auto& e) {
    // A running entry is in use further up the call stack, so it stays until a later pass.
    if (!e->stopped || e->running) return false;
    DestroyChain(e->root);
    return true;
  });
  sequences_.erase(it, sequences_.end());
}

// Only marks the entry, so a sequence may stop itself; an unknown id changes nothing.
void World::StopSequence(SequenceHandle h) {
  for (auto& e : sequences_)
    if (e->id == h.id) e->stopped = true;
}

void World::StopSequencesOf(const Behaviour* owner) {
  for (auto& e : sequences_)
    if (e->owner == owner) e->stopped = true;
}

void World::StopSequencesOfObject(const GameObject* go) {
  // The owner pointer may only be followed while its weak handle says it is alive.
  for (auto& e : sequences_)
    if (!e->stopped && e->ownerRef && e->owner->gameObject() == go) e->stopped = true;
}

size_t World::RunningSequenceCount() const {
  size_t n = 0;
  for (const auto& e : sequences_)
    if (!e->stopped) ++n;
  return n;
}

// ---- Delayed calls ----

void World::AddInvoke(Behaviour* owner, const std::string& name, float delay, float repeat,
                      std::function<void()> fn) {
  // A negative delay counts as zero. The call still waits for RunInvokes, even when it is due at
  // once.
  invokes_.push_back({owner, Ref<Behaviour>(owner), name, Time::timeExact + std::max(0.0f, delay),
                      repeat, std::move(fn)});
}

// A null name cancels all calls of the owner. Entries are only marked, so a delayed call can
// cancel others, or itself, while RunInvokes walks the list.
void World::CancelInvoke(const Behaviour* owner, const std::string* name) {
  for (auto& i : invokes_)
    if (i.owner == owner && (!name || i.name == *name)) i.cancelled = true;
}

bool World::IsInvoking(const Behaviour* owner, const std::string* name) const {
  for (const auto& i : invokes_)
    if (!i.cancelled && i.owner == owner && (!name || i.name == *name)) return true;
  return false;
}

void World::RunInvokes() {
  // Calls added during the pass wait for the next one. Entries are reached by index each time,
  // because adding one may move the vector.
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled) continue;
    if (!invokes_[i].ownerRef) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (Time::timeExact + kTimeSlack < invokes_[i].due) continue;
    std::function<void()> fn = invokes_[i].fn;  // the call may add invokes
    // The next due time counts from the last due time, not from now: due at 1.0 with repeat 0.5
    // but run at 1.03, it is next due at 1.5 and does not drift. This is settled before the call,
    // so the call can cancel its own repeat.
    if (invokes_[i].repeat > 0.0f)
      invokes_[i].due += invokes_[i].repeat;
    else
      invokes_[i].cancelled = true;
    fn();
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [](const InvokeEntry& e) { return e.cancelled; }),
                 invokes_.end());
}

// ---- Scenes ----

void World::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
  // A match on either name or index replaces the earlier entry.
  for (auto& s : scenes_)
    if (s.name == name || s.index == buildIndex) {
      s = {std::move(name), buildIndex, std::move(builder)};
      return;
    }
  scenes_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool World::IsSceneRegistered(std::string_view name) const { return SceneIndexOf(name) >= 0; }

bool World::IsSceneRegistered(int buildIndex) const {
  for (const auto& s : scenes_)
    if (s.index == buildIndex) return true;
  return false;
}

int World::SceneIndexOf(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s.name == name) return s.index;
  return -1;
}

// Only notes the request; the load happens at the end of the frame, and the last request wins. An
// unknown name is logged and leaves an earlier request in place.
void World::LoadScene(std::string_view name) {
  int idx = SceneIndexOf(name);
  if (idx < 0) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
    return;
  }
  pendingScene_ = idx;
}

void World::LoadScene(int buildIndex) {
  if (!IsSceneRegistered(buildIndex)) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  pendingScene_ = buildIndex;
}

// Loads without waiting for the end of a frame. It destroys objects on the spot, so call it
// between frames and not from a script callback.
void World::LoadPendingSceneNow() {
  if (pendingScene_ < 0) return;
  World* prev = current_;
  current_ = this;
  int idx = pendingScene_;
  pendingScene_ = -1;
  DoLoadScene(idx);
  current_ = prev ? prev : this;
}

void World::DoLoadScene(int index) {
  const SceneEntry* entry = nullptr;
  for (const auto& s : scenes_)
    if (s.index == index) entry = &s;
  if (!entry) return;
  // Everything that does not survive loads goes, roots with their trees.
  std::vector<Ref<GameObject>> doomed;
  // Only roots are asked, so dontDestroyOnLoad on a child has no effect. Weak handles are kept, as
  // one root's OnDestroy may destroy another.
  for (const auto& o : objects_)
    if (!o->transform()->parent_ && !o->dontDestroyOnLoad) doomed.emplace_back(o.get());
  for (auto& r : doomed)
    if (GameObject* g = r.get()) ReallyDestroy(g);
  // Survivors keep their pending timed destruction; only entries whose target is gone are dropped.
  destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                     [](const PendingDestroy& d) { return !d.target; }),
                      destroyQueue_.end());
  // Must come before the builder runs, or the new scene's own templates would be dropped as well.
  DropSceneTemplates();
  activeScene_ = entry->name;
  activeSceneIndex_ = entry->index;
  SceneBuilder build = entry->builder;  // the builder may register scenes
  build(*this);
}

void World::DropSceneTemplates() {
  // Sorted out first, whole trees by their roots; then the gone ones are freed, children first.
  std::vector<std::unique_ptr<GameObject>> kept, gone;
  // The root decides for its whole tree. Sorting finishes before anything is freed, because
  // finding a root follows parent links that would otherwise lead to freed templates.
  for (auto& t : templates_)
    (t->transform()->root()->gameObject()->dontDestroyOnLoad ? kept : gone).push_back(std::move(t));
  templates_ = std::move(kept);
  while (!gone.empty()) gone.pop_back();
}

// ---- Application ----

void World::SendApplicationFocus(bool focus) {
  // Only scripts in the update list hear of it, so those not yet started or switched off miss the
  // change.
  ForEachListed([focus](Behaviour* b) { b->OnApplicationFocus(focus); });
}

void World::SendApplicationPause(bool pause) {
  ForEachListed([pause](Behaviour* b) { b->OnApplicationPause(pause); });
}

void World::RemoveModule(EngineModule* m) {
  // Only stops the calls to the module; one that the world owns stays alive until the world is
  // destroyed.
  modules_.erase(std::remove(modules_.begin(), modules_.end(), m), modules_.end());
}

// One list owns the module, the other decides who is called; both keep the order in which modules
// were added.
EngineModule* World::AddOwnedModule(std::unique_ptr<EngineModule> m) {
  EngineModule* raw = m.get();
  ownedModules_.push_back(std::move(m));
  modules_.push_back(raw);
  return raw;
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
  // These free functions act on the current world. Without one, Instantiate returns null and
  // Destroy does nothing.
  return World::Current() ? World::Current()->Instantiate(original, parent) : nullptr;
}
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        GameObject* parent) {
  return World::Current() ? World::Current()->Instantiate(original, position, rotation, parent)
                          : nullptr;
}
void Destroy(GameObject* obj, float delay) {
  if (World::Current()) World::Current()->Destroy(obj, delay);
}
void Destroy(Component* c, float delay) {
  if (World::Current()) World::Current()->Destroy(c, delay);
}

}  // namespace engine
