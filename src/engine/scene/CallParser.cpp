/*
 * Parses a textual call into a BoundCall. Parse splits the text, finds node, component and
 * operation in turn, and lets the operation's declared argument kind decide how the argument is
 * read. Target, op and argument are stored only after every step has succeeded. The text is stored
 * at once, so BoundCall::Invoke can name a call that did not resolve.
 */
#include "engine/scene/CallParser.h"

#include <cctype>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

std::string Unquote(std::string s) {
  s = Trim(std::move(s));
  // Removes one outer pair of quotes and does no unescaping. Trimming happens before this, so
  // spaces inside the quotes survive.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  try {
    std::size_t used = 0;
    if constexpr (std::is_same_v<T, int>) out = std::stoi(text, &used);
    else out = std::stof(text, &used);
    // The whole text has to be consumed: stoi stops after the 1 in "1.5", so that is refused as an
    // int. Text without a number or out of range throws and ends up in the catch.
    return used == text.size();
  } catch (...) {
    return false;
  }
}

bool ParseArgument(ArgKind kind, const std::string& text, const CallParser::PathResolver& resolve, BoundArg& arg) {
  switch (kind) {
    case ArgKind::None:
      // Both "Op" and "Op()" arrive here as empty text; anything else between the parentheses is
      // refused.
      return text.empty();
    case ArgKind::Bool:
      if (text != "true" && text != "false") return false;
      arg = text == "true";
      return true;
    case ArgKind::Int: {
      int value = 0;
      if (!ParseNumber(text, value)) return false;
      arg = value;
      return true;
    }
    case ArgKind::Float: {
      float value = 0;
      if (!ParseNumber(text, value)) return false;
      arg = value;
      return true;
    }
    case ArgKind::String:
      arg = Unquote(text);
      return true;
    case ArgKind::Node: {
      Node* node = resolve(Unquote(text));
      // A path that finds no node fails the parse, so a node argument is not null at the time of
      // parsing.
      if (!node) return false;
      arg = Ref<Node>(node);
      return true;
    }
    case ArgKind::Sprite:
      arg = Assets::LoadSprite(Unquote(text));
      // The argument is assigned before this test. That does no harm on failure, because Parse
      // passes in a local variable and drops it.
      return std::get<SpritePtr>(arg) != nullptr;
    case ArgKind::Texture:
      arg = Assets::LoadTexture(Unquote(text));
      return std::get<TexturePtr>(arg) != nullptr;
    case ArgKind::AudioClip:
      arg = Assets::LoadAudioClip(Unquote(text));
      return std::get<AudioClipPtr>(arg) != nullptr;
  }
  return false;
}

}  // namespace

bool CallParser::Parse(const std::string& text, const PathResolver& resolve, BoundCall& call, std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error) *error = "\"" + text + "\": " + message;
    return false;
  };
  call.text = text;
  const std::size_t colon = text.find(':');
  // Searched from the colon on, so dots in the node path do not count. In "./A:Type.Op(1.5)" the
  // dot before Op is found, and the one in the number stays in the argument.
  const std::size_t dot = colon == std::string::npos ? std::string::npos : text.find('.', colon);
  if (colon == std::string::npos || dot == std::string::npos)
    return fail("a bound call is written \"node/path:Component.Operation(argument)\"");
  const std::string path = Trim(text.substr(0, colon));
  const std::string typeName = Trim(text.substr(colon + 1, dot - colon - 1));
  std::string opName = text.substr(dot + 1);
  std::string argText;
  if (const std::size_t open = opName.find('('); open != std::string::npos) {
    // Takes the last closing parenthesis, so an argument may contain its own pairs: "Say(a (b))"
    // yields "a (b)".
    const std::size_t close = opName.rfind(')');
    if (close == std::string::npos || close < open) return fail("unbalanced parentheses");
    argText = Trim(opName.substr(open + 1, close - open - 1));
    opName = opName.substr(0, open);
  }
  opName = Trim(opName);
  Node* target = resolve(path);
  if (!target) return fail("no node at path \"" + path + "\"");
  // Looked up by type name on this node; the operation is then sought in the component's own type.
  Component* component = target->GetComponent(typeName);
  if (!component) return fail("node \"" + target->Path() + "\" has no " + typeName);
  const OpInfo* op = component->type().FindOp(opName);
  if (!op)
    return fail(component->typeName() + " has no bindable operation \"" + opName + "\" (it has: " +
                component->type().OpNames() + ")");
  BoundArg arg;
  // Node paths in the argument go through the same resolver as the target, so both are relative to
  // the same node.
  if (!ParseArgument(op->arg, argText, resolve, arg))
    return fail(opName + " takes " + ArgKindName(op->arg) + ", not \"" + argText + "\"");
  // Nothing below can fail, so a call is never left with a new target and an old operation.
  call.target = component;
  call.op = op;
  call.arg = std::move(arg);
  return true;
}

}  // namespace wd
