#pragma once
// Base of everything that lives in the world, and the weak handle that reads as null once its
// target is destroyed.
#include <memory>
#include <string>

namespace engine {

struct LifeBlock {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  std::string name;

  int GetInstanceID() const { return instanceId_; }
  // False once the world has really destroyed this object (end of frame, after OnDestroy).
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<LifeBlock>& Life() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  friend class World;
  std::shared_ptr<LifeBlock> life_;
  int instanceId_;
};

// A handle that may outlive its target. Reads as null after the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->Life() : nullptr) {}

  T* get() const { return (ptr_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeBlock> life_;
};

}  // namespace engine
