#pragma once
#include <functional>
#include <string>
#include <variant>

#include "platform/assets/Assets.h"
#include "platform/core/Object.h"

namespace wd {

class Component;
class Node;

// The kinds of argument a bindable operation may take.
enum class ArgKind { None, Bool, Int, Float, String, Node, Sprite, Texture, AudioClip };
const char* ArgKindName(ArgKind kind);

using BoundArg = std::variant<std::monostate, bool, int, float, std::string, Ref<Node>, SpritePtr,
                              TexturePtr, AudioClipPtr>;

// A public operation of a component type that scene data may bind to.
struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(void* self, const BoundArg& arg)> invoke;  // self: the exact registered type
};

// One call bound in scene data: "Canvas/PopUps:MenuManager.ShowPopUpMenu(Canvas/PopUps/Dialog)".
// Resolved and checked when the scene loads; invoking it on a target that has been
// destroyed since logs an error and does nothing.
struct BoundCall {
  Ref<Component> target;
  const OpInfo* op = nullptr;
  BoundArg arg;
  std::string text;  // as written in scene data, for messages

  void Invoke() const;

  // Parses and resolves a call written as in scene data, with paths relative to
  // `relativeTo` (for calls made at run time, such as animation events). False,
  // with the reason in *error, when it does not resolve.
  static bool Resolve(const std::string& text, Node& relativeTo, BoundCall& call, std::string* error);
};

}  // namespace wd
