#include "platform/scene/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "platform/core/Log.h"

namespace wd {
namespace {
struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::map<std::string, TypeInfo*, std::less<>> byName;
  std::map<std::type_index, TypeInfo*> byType;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

template <class List>
std::string Names(const List& list) {
  std::string names;
  for (const auto& item : list) names += (names.empty() ? "" : ", ") + item.name;
  return names.empty() ? "none" : names;
}

// The C++ name of a type, readable ("wd::Graphic") where the compiler can say it.
std::string CppName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

// The registry is filled once at start-up from code: a fault in it is the same at
// every start, and a game built on it would lose fields or build the wrong type,
// so it ends the start here, logged even where logging is off or not echoed.
[[noreturn]] void RegistryFault(const std::string& message) {
  Log::SetEnabled(true);
  Log::SetEcho(true);
  Log::Error("Component registry: " + message);
  std::abort();
}
}  // namespace

const TypeMembers& TypeInfo::members() const {
  std::call_once(bound_->once, [this] {
    if (bind) bind(bound_->members);
  });
  return bound_->members;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields())
    if (f.name == field) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view op) const {
  // Later entries (the type's own) win over inherited ones of the same name.
  for (auto it = ops().rbegin(); it != ops().rend(); ++it)
    if (it->name == op) return &*it;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::string TypeInfo::FieldNames() const { return Names(fields()); }
std::string TypeInfo::OpNames() const { return Names(ops()); }

TypeInfo& ComponentRegistry::Add(std::unique_ptr<TypeInfo> info) {
  Registry& r = TheRegistry();
  if (auto it = r.byName.find(info->name); it != r.byName.end()) {
    // The same registration again (a second engine in one process) keeps the first.
    if (it->second->type == info->type) return *it->second;
    RegistryFault("\"" + info->name + "\" is registered for " + CppName(it->second->type) +
                  " and again for " + CppName(info->type) + "; each type needs its own name");
  }
  if (auto it = r.byType.find(info->type); it != r.byType.end())
    RegistryFault(CppName(info->type) + " is registered as \"" + it->second->name + "\" and again as \"" +
                  info->name + "\"; a type has one name");
  TypeInfo* raw = info.get();
  r.byName[raw->name] = raw;
  r.byType[raw->type] = raw;
  r.types.push_back(std::move(info));
  return *raw;
}

const TypeInfo& ComponentRegistry::RegisteredBase(std::type_index base, const std::string& derived) {
  const TypeInfo* info = FindByType(base);
  if (!info)
    RegistryFault("\"" + derived + "\" is registered before its base " + CppName(base) +
                  ", which would lose the base's fields and operations; register the base first");
  return *info;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) {
  Registry& r = TheRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::FindByType(std::type_index type) {
  Registry& r = TheRegistry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> ComponentRegistry::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& t : TheRegistry().types) all.push_back(t.get());
  return all;
}

}  // namespace wd
