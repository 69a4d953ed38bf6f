/*
 * Prints the component registry as one Markdown table, with a row for each type that lists its
 * base, fields, operations and required paths.
 */
#include "engine/scene/ComponentReference.h"

#include <algorithm>
#include <vector>

#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

std::string Join(const std::vector<std::string>& parts) {
  std::string joined;
  // The separator depends on the text so far, so the first part gets none.
  for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
  return joined.empty() ? "-" : joined;
}

}  // namespace

void ComponentReference::Write(std::ostream& out) {
  std::vector<const TypeInfo*> types = ComponentRegistry::All();
  // Sorted by name, so the output does not depend on the order in which the registry returns its
  // types.
  std::sort(types.begin(), types.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
  out << "# Component types\n\n"
      << "Made by `weddingday --list-components`. Fields are set in scene data under the type's\n"
      << "name; operations can be bound as `path:Type.Operation(argument)`.\n\n"
      << "| type | base | fields | operations | required paths |\n|---|---|---|---|---|\n";
  for (const TypeInfo* type : types) {
    std::vector<std::string> fields, ops;
    for (const FieldInfo& f : type->fields()) fields.push_back("`" + f.name + "` " + f.kind);
    for (const OpInfo& op : type->ops())
      ops.push_back("`" + op.name + "`" + (op.arg == ArgKind::None ? "" : std::string(" (") + ArgKindName(op.arg) + ")"));
    std::vector<std::string> paths;
    for (const std::string& p : type->requiredPaths()) paths.push_back("\"" + p + "\"");
    // A type without a create function is one that scene data cannot instantiate, hence the
    // abstract mark. Empty lists show as a dash through Join.
    out << "| `" << type->name << "`" << (type->create ? "" : " (abstract)") << " | "
        << (type->base ? "`" + type->base->name + "`" : "-") << " | " << Join(fields) << " | " << Join(ops) << " | "
        << Join(paths) << " |\n";
  }
}

}  // namespace wd
