/*
 * Turns the text of a call into a component operation and runs it later. Resolve supplies the node
 * lookup and leaves the parsing to CallParser, which fills in target, op and argument. Invoke
 * tests target and op again each time, since the component may have been destroyed in the
 * meantime.
 */
#include "platform/scene/BoundCall.h"

#include "engine/scene/CallParser.h"
#include "platform/core/Node.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "a bool";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::String: return "a string";
    case ArgKind::Node: return "a node path";
    case ArgKind::Sprite: return "a sprite path";
    case ArgKind::Texture: return "a texture path";
    case ArgKind::AudioClip: return "an audio clip path";
  }
  return "?";
}

void BoundCall::Invoke() const {
  Component* component = target.get();
  if (!component || !op) {
    Log::Error("Bound call \"" + text + "\" has no target (destroyed, or it did not resolve when loaded)");
    return;
  }
  op->invoke(component->type().self(*component), arg);
}

bool BoundCall::Resolve(const std::string& text, Node& relativeTo, BoundCall& call, std::string* error) {
  const CallParser::PathResolver resolve = [&relativeTo](const std::string& path) -> Node* {
    // An empty path means the node itself, so a call may start with the colon.
    if (path.empty() || path == ".") return &relativeTo;
    // "./Panel" is looked up as "Panel"; other paths are passed on unchanged.
    return relativeTo.FindOrNull(path.rfind("./", 0) == 0 ? path.substr(2) : path);
  };
  return CallParser::Parse(text, resolve, call, error);
}

}  // namespace wd
