#pragma once
#include <nlohmann/json.hpp>

namespace wd {
// Scene data, catalogue data and remote documents are read with insertion order kept,
// so that components are created in the order a scene file lists them.
using Json = nlohmann::ordered_json;
}  // namespace wd
