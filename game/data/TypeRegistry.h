#pragma once
// Classes chosen at run time by a name from the data (weapons, controllers, gadgets...).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace gorsan {

class TypeRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index base;
    std::function<void*()> create;  // a new instance, owned by the caller
  };

  template <class Base, class T>
  static void Register(const std::string& name) {
    Table().insert_or_assign(
        name, Entry{name, typeid(Base), [] { return static_cast<void*>(static_cast<Base*>(new T())); }});
  }
  static const Entry* Find(std::string_view name);
  template <class Base>
  static std::unique_ptr<Base> Create(std::string_view name) {
    const Entry* e = Find(name);
    if (!e || e->base != typeid(Base)) return nullptr;
    return std::unique_ptr<Base>(static_cast<Base*>(e->create()));
  }
  static std::unordered_map<std::string, Entry>& Table();
};

}  // namespace gorsan
