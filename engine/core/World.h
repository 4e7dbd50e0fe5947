#pragma once
// The world: every live scene object, the frame loop's lists of scripts, destruction at the end
// of the frame, sequences, delayed calls, scenes and the engine modules (physics, render, audio,
// input) that hook into the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace engine {

// An engine layer that takes part in the frame (physics, rendering, sound, input).
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void PollInput() {}
  virtual void BeforeFixedStep() {}
  virtual void FixedStep(float /*dt*/) {}    // after every FixedUpdate of this step
  virtual void AfterUpdate() {}              // after Update and sequences, before LateUpdate
  virtual void AfterLateUpdate() {}
  virtual void Render() {}
  virtual void EndFrame() {}
  virtual void ObjectDestroyed(GameObject*) {}
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current() { return current_; }

  // Objects
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Copies a whole tree with its components; the copy is placed at the root (or under parent).
  GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                          GameObject* parent = nullptr);
  void Destroy(GameObject* obj, float delay = 0.0f);
  void Destroy(Component* c, float delay = 0.0f);
  // Destroyed at once, with OnDisable and OnDestroy; for tests and scene unloads.
  void DestroyImmediate(GameObject* obj);
  // Every object at once (the end of a run: before the modules go).
  void DestroyAllObjects();
  // Template objects: built once, never active, copied by Instantiate. A scene load takes those
  // the last scene built with it; a template whose root is marked dontDestroyOnLoad stays.
  GameObject* CreateTemplate(std::string name);

  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& o : objects_)
      if (o->activeInHierarchy())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) const {
    for (const auto& o : objects_)
      if (o->activeInHierarchy()) o->GetComponents(out);
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t ObjectCount() const { return objects_.size(); }

  // The frame: input, fixed steps, Start and Update, sequences and delayed calls, LateUpdate,
  // render, end of frame. `dt` is the real time since the last frame.
  void RunFrame(float dt);
  // Just the fixed part (tests).
  void RunFixedStep();

  // Modules, called in the order added. A module added while the world walks them takes part
  // from the next hook on.
  void AddModule(EngineModule* m) { modules_.push_back(m); }
  // The same, owned by the world: freed after every object is gone.
  EngineModule* AddOwnedModule(std::unique_ptr<EngineModule> m);
  // Owned by the world but not added: for a module that joins the turns by itself.
  void KeepModule(std::unique_ptr<EngineModule> m) { ownedModules_.push_back(std::move(m)); }
  template <class T>
  T* FindModule() const {
    for (EngineModule* m : modules_)
      if (auto* t = dynamic_cast<T*>(m)) return t;
    return nullptr;
  }
  void RemoveModule(EngineModule* m);
  const std::vector<EngineModule*>& modules() const { return modules_; }

  // Scenes: builders registered by name and build index; a load happens at the end of the frame.
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
  bool IsSceneRegistered(std::string_view name) const;
  bool IsSceneRegistered(int buildIndex) const;
  int SceneCount() const { return int(scenes_.size()); }
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  bool IsLoadPending() const { return pendingScene_ >= 0; }
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneIndex() const { return activeSceneIndex_; }
  int SceneIndexOf(std::string_view name) const;
  // Loads the requested scene now (outside a frame), e.g. the first scene at start.
  void LoadPendingSceneNow();

  // Application state
  void SendApplicationFocus(bool focus);
  void SendApplicationPause(bool pause);
  bool quitRequested = false;

  // Sequences and delayed calls (used through Behaviour).
  SequenceHandle StartSequence(Behaviour* owner, Sequence seq);
  void StopSequence(SequenceHandle h);
  void StopSequencesOf(const Behaviour* owner);
  size_t RunningSequenceCount() const;
  void AddInvoke(Behaviour* owner, const std::string& name, float delay, float repeat,
                 std::function<void()> fn);
  void CancelInvoke(const Behaviour* owner, const std::string* name);
  bool IsInvoking(const Behaviour* owner, const std::string* name) const;

  // Internal: the object model tells the world about lifecycle changes.
  void ListBehaviour(Behaviour* b);
  void UnlistBehaviour(Behaviour* b);
  void StopSequencesOfObject(const GameObject* go);

 private:
  struct SeqEntry;
  struct InvokeEntry;
  struct PendingDestroy;
  struct SceneEntry {
    std::string name;
    int index;
    SceneBuilder builder;
  };

  GameObject* NewObject(std::string name);
  template <class F>
  void ForEachModule(F&& f) {
    for (size_t i = 0; i < modules_.size(); ++i) f(modules_[i]);
  }
  void RunPendingStarts();
  template <class F>
  void ForEachListed(F&& f);
  void Compact();
  void ResumeSequences(WaitKind phase);
  bool Resume(SeqEntry& e);
  void RunInvokes();
  void EndOfFrame();
  void ProcessDestroyQueue(bool all);
  void ReallyDestroy(GameObject* obj);
  void RemoveFromRoots(GameObject* obj);
  void DoLoadScene(int index);
  void DropSceneTemplates();
  void CloneTree(const GameObject* src, GameObject* parent, CloneMap& map,
                 std::vector<GameObject*>& made);
  GameObject* CloneForInstantiate(const GameObject* original, GameObject* parent);

  static inline World* current_ = nullptr;
  World* previous_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<Behaviour*> listed_;      // active and enabled behaviours
  std::vector<Behaviour*> pendingStart_;
  bool listDirty_ = false;
  int iterating_ = 0;
  std::vector<std::unique_ptr<SeqEntry>> sequences_;
  unsigned long long nextSeqId_ = 1;
  std::vector<InvokeEntry> invokes_;
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<EngineModule*> modules_;
  std::vector<std::unique_ptr<EngineModule>> ownedModules_;
  std::vector<SceneEntry> scenes_;
  std::string activeScene_;
  int activeSceneIndex_ = -1;
  int pendingScene_ = -1;
  float fixedAccumulator_ = 0.0f;
  bool inFrame_ = false;
};

// Free helpers on the current world, as scripts expect them.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        GameObject* parent = nullptr);
void Destroy(GameObject* obj, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);

}  // namespace engine
