/*
 * Checks a written node path once and finds its node on demand. Parse validates every segment,
 * then stores the first apart from the rest, because the first is looked up among scene roots or
 * active nodes while the rest goes to Node::FindOrNull. Resolve keeps no node between calls, so
 * each call searches the scene as it then stands.
 */
#include "engine/script/ScriptPath.h"

#include <charconv>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd {
namespace {

std::optional<int> ChildIndex(std::string_view segment) {
  if (segment.size() < 2 || segment[0] != '#') return std::nullopt;
  int index = 0;
  auto [ptr, ec] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
  // The number must fill the whole segment, so #1x is refused, as is a value too large for int;
  // from_chars accepts a minus sign but no plus.
  if (ec != std::errc() || ptr != segment.data() + segment.size()) return std::nullopt;
  return index;
}

bool CheckSegment(std::string_view segment, std::string_view path, std::string* error) {
  if (segment.empty()) {
    *error = "path \"" + std::string(path) + "\" has an empty segment";
    return false;
  }
  if (segment[0] == '#' && !ChildIndex(segment)) {
    *error = "path \"" + std::string(path) + "\": \"" + std::string(segment) + "\" is not a child index like #0 or #-1";
    return false;
  }
  return true;
}

Node* RootBySegment(const std::string& segment) {
  const std::vector<Node*> roots = Scene::Roots();
  if (std::optional<int> index = ChildIndex(segment)) {
    const int count = static_cast<int>(roots.size());
    // Negative indexes count from the end: with 3 roots, #-1 gives 2, while #-4 gives -1 and
    // selects nothing.
    const int i = *index < 0 ? count + *index : *index;
    return i >= 0 && i < count ? roots[i] : nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<ScriptPath> ScriptPath::Parse(std::string_view text, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  ScriptPath path;
  path.text_ = std::string(text);
  std::string_view body = text;
  if (body.starts_with('@')) {
    path.firstActive_ = true;
    body.remove_prefix(1);
  }
  if (body.empty()) {
    *error = text.empty() ? "empty node path" : "\"@\" needs a node name";
    return std::nullopt;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = body.find('/', start);
    const std::string_view segment = body.substr(start, slash == std::string_view::npos ? body.npos : slash - start);
    if (!CheckSegment(segment, text, error)) return std::nullopt;
    if (start == 0 && path.firstActive_ && segment[0] == '#') {
      *error = "path \"" + path.text_ + "\": \"@\" needs a node name, not a child index";
      return std::nullopt;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  const std::size_t slash = body.find('/');
  // Without a slash the length is npos, so first_ takes the whole body and rest_ stays empty.
  path.first_ = std::string(body.substr(0, slash));
  if (slash != std::string_view::npos) path.rest_ = std::string(body.substr(slash + 1));
  return path;
}

Node* ScriptPath::Resolve() const {
  if (firstActive_) {
    // Only the first active node of that name is tried: if the rest of the path is not found below
    // it, the result is null even when another node of the same name has it.
    Node* found = Scene::FindActive(first_);
    return found && !rest_.empty() ? found->FindOrNull(rest_) : found;
  }
  if (first_[0] == '#') {
    Node* root = RootBySegment(first_);
    return root && !rest_.empty() ? root->FindOrNull(rest_) : root;
  }
  // Several roots may share a name (a persistent "Canvas" beside the scene's).
  for (Node* root : Scene::Roots()) {
    if (root->name() != first_) continue;
    if (rest_.empty()) return root;
    if (Node* found = root->FindOrNull(rest_)) return found;
  }
  return nullptr;
}

}  // namespace wd
