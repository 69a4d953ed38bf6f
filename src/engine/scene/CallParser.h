#pragma once
#include <functional>
#include <string>

#include "platform/scene/BoundCall.h"

namespace wd {

class Node;

// Parses a bound call, "node/path:Component.Operation(argument)", resolving the
// path with the caller's rules, and checks the operation and its argument kind.
class CallParser {
 public:
  using PathResolver = std::function<Node*(const std::string& path)>;
  static bool Parse(const std::string& text, const PathResolver& resolve, BoundCall& call, std::string* error);
};

}  // namespace wd
