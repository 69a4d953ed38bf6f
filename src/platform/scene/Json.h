#pragma once
#include <nlohmann/json.hpp>

namespace wd {
// Scene data, catalogue data and remote documents are read with insertion order kept,
// so that components are created in the order a scene file lists them.
using Json = nlohmann::ordered_json;

// Calls `f` with every string in `value`, in document order (the parser bounds the
// nesting): how the asset paths a document names are found.
template <class F>
void ForEachString(const Json& value, F&& f) {
  if (value.is_string()) {
    f(value.get_ref<const std::string&>());
    return;
  }
  if (value.is_structured())
    for (const Json& item : value) ForEachString(item, f);
}
}  // namespace wd
