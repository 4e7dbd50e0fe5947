#pragma once
// The one registry of classes chosen at run time by a name from the data: weapons, explosives,
// gadgets, powers, character kinds, controllers, projectiles, effect components. Each subsystem
// registers its own classes (see GameTypes); a name maps to one class.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gorsan {

class TypeRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index base;
    std::function<void*()> create;  // a new instance as a Base*, owned by the caller
  };

  // `name` makes a T, handed out as a Base. A second registration of a name replaces the first.
  template <class Base, class T>
  static void Register(const std::string& name) {
    static_assert(std::is_base_of_v<Base, T>, "a registered class derives from its base");
    Table().insert_or_assign(
        name, Entry{name, typeid(Base), [] { return static_cast<void*>(static_cast<Base*>(new T())); }});
  }

  static const Entry* Find(std::string_view name);

  // A new instance of the class named `name`, or null when the name has no class of that base.
  // A component class may be asked for as any component base it derives from.
  template <class Base>
  static std::unique_ptr<Base> Create(std::string_view name) {
    const Entry* e = Find(name);
    if (!e) return nullptr;
    if (e->base == typeid(Base)) return std::unique_ptr<Base>(static_cast<Base*>(e->create()));
    if constexpr (std::is_base_of_v<engine::Component, Base>) {
      if (e->base == typeid(engine::Component)) {
        std::unique_ptr<engine::Component> made(static_cast<engine::Component*>(e->create()));
        if (auto* wanted = dynamic_cast<Base*>(made.get())) {
          made.release();
          return std::unique_ptr<Base>(wanted);
        }
      }
    }
    return nullptr;
  }

  // Adds the component class named `name` to `anObject`; null when there is no such class.
  template <class Base = engine::Component>
  static Base* AddComponent(engine::GameObject* anObject, std::string_view name) {
    std::unique_ptr<Base> made = Create<Base>(name);
    if (!made) return nullptr;
    Base* raw = made.get();
    anObject->AddComponent(std::unique_ptr<engine::Component>(std::move(made)));
    return raw;
  }

  // Forgets every class (the process reset registers the game's own again).
  static void Reset();

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using EntryTable = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;
  static EntryTable& Table();
};

}  // namespace gorsan
