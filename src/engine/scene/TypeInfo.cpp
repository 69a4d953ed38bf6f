#include "platform/scene/TypeInfo.h"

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
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view op) const {
  // Later entries (the type's own) win over inherited ones of the same name.
  for (auto it = ops.rbegin(); it != ops.rend(); ++it)
    if (it->name == op) return &*it;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::string TypeInfo::FieldNames() const { return Names(fields); }
std::string TypeInfo::OpNames() const { return Names(ops); }

TypeInfo& ComponentRegistry::Add(std::unique_ptr<TypeInfo> info) {
  Registry& r = TheRegistry();
  if (auto it = r.byName.find(info->name); it != r.byName.end()) {
    // Registering twice (a second engine in one process) keeps the first.
    return *it->second;
  }
  TypeInfo* raw = info.get();
  r.byName[raw->name] = raw;
  r.byType[raw->type] = raw;
  r.types.push_back(std::move(info));
  return *raw;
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
