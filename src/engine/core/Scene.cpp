/*
 * Passes scene requests and node lookups on to whichever world is current at the call; the only
 * state kept here is a static table of picture namers, which works without a world. With no world
 * the lookups find nothing, and loading or adding a listener also logs an error. The three
 * searches differ in reach: FindActive looks at active nodes of any depth, FindAnywhere takes
 * inactive ones too, and FindPath starts at the roots alone. Each returns the first match it
 * meets, so tree order settles duplicate names.
 */
#include "platform/core/Scene.h"

#include <deque>
#include <map>

#include "engine/core/World.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

// Used where the caller expects a result: the error is logged here, and the caller turns the null
// into its own failure value. Calls that may be dropped without a world test World::Current()
// themselves.
World* Require(const char* what) {
  World* world = World::Current();
  if (!world) Log::Error(std::string("Scene::") + what + ": no running world");
  return world;
}

Node* ActiveChild(const Node& node, std::string_view name) {
  for (const auto& c : node.children())
    if (c->activeSelf() && c->name() == name) return c.get();
  return nullptr;
}

// By scene name, then by what they name.
std::map<std::string, std::map<std::string, Scene::PictureNamer>>& PictureNamers() {
  static std::map<std::string, std::map<std::string, Scene::PictureNamer>> namers;
  return namers;
}

// Takes one segment per turn: for "a/b" it moves to the active child "a", then to that child's
// "b". An empty path returns the start node itself, and a missing child ends the loop with null.
Node* FollowActive(Node& start, std::string_view path) {
  Node* current = &start;
  while (current && !path.empty()) {
    const std::size_t next = path.find('/');
    current = ActiveChild(*current, path.substr(0, next));
    path = next == std::string_view::npos ? std::string_view{} : path.substr(next + 1);
  }
  return current;
}

}  // namespace

const std::string& Scene::name() {
  // The method returns a reference, so the empty name has to outlive the call.
  static const std::string none;
  World* world = World::Current();
  return world ? world->sceneName() : none;
}

bool Scene::Load(const std::string& sceneName, std::string* error) {
  World* world = Require("Load");
  return world && world->RequestLoad(sceneName, error);
}

SceneLoadPtr Scene::LoadInBackground(const std::string& sceneName, std::string* error) {
  World* world = Require("LoadInBackground");
  return world ? world->RequestBackgroundLoad(sceneName, error) : nullptr;
}

void Scene::Prepare(const std::string& sceneName) {
  if (World* world = World::Current()) world->PrepareScene(sceneName);
}

void Scene::AddPictures(const std::string& sceneName, const std::string& what, PictureNamer pictures) {
  // A second namer under the same scene and `what` replaces the first, so registering again adds
  // no duplicates.
  PictureNamers()[sceneName][what] = std::move(pictures);
}

std::vector<std::string> Scene::NamedPictures(const std::string& sceneName) {
  std::vector<std::string> pictures;
  const auto namers = PictureNamers().find(sceneName);
  if (namers == PictureNamers().end()) return pictures;
  // The namers run at each call, so the list reflects what they answer now, in the sorted order of
  // their `what` keys.
  for (const auto& [what, namer] : namers->second)
    for (std::string& picture : namer()) pictures.push_back(std::move(picture));
  return pictures;
}

std::uint64_t Scene::AddLoadedListener(LoadedListener listener) {
  World* world = Require("AddLoadedListener");
  return world ? world->AddLoadedListener(std::move(listener)) : 0;
}

void Scene::RemoveLoadedListener(std::uint64_t id) {
  if (World* world = World::Current()) world->RemoveLoadedListener(id);
}

std::vector<Node*> Scene::Roots() {
  std::vector<Node*> roots;
  if (World* world = World::Current())
    for (const auto& r : world->roots()) roots.push_back(r.get());
  return roots;
}

Node* Scene::Root(std::string_view rootName) {
  for (Node* r : Roots())
    if (r->name() == rootName) return r;
  return nullptr;
}

Node* Scene::FindActive(std::string_view nameOrPath) {
  const std::size_t slash = nameOrPath.find('/');
  // Without a slash the position is npos, and substr(0, npos) is the whole name.
  const std::string_view first = nameOrPath.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  // Breadth-first over the active tree; each node named like the first segment is a
  // candidate start for the rest of the path, which follows active children only.
  std::deque<Node*> queue;
  for (Node* root : Roots())
    if (root->activeSelf()) queue.push_back(root);
  while (!queue.empty()) {
    Node* n = queue.front();
    queue.pop_front();
    // When the rest of the path fails below this node the search goes on: with two active nodes
    // "Panel", "Panel/Ok" finds the one that has an active "Ok".
    if (n->name() == first)
      if (Node* found = FollowActive(*n, rest)) return found;
    for (const auto& c : n->children())
      if (c->activeSelf()) queue.push_back(c.get());
  }
  return nullptr;
}

// Breadth-first, so a shallower node wins over a deeper one of the same name. The name is compared
// whole; a slash in it is not a path.
Node* Scene::FindAnywhere(std::string_view nodeName) {
  std::deque<Node*> queue;
  for (Node* root : Roots()) queue.push_back(root);
  while (!queue.empty()) {
    Node* n = queue.front();
    queue.pop_front();
    if (n->name() == nodeName) return n;
    for (const auto& c : n->children()) queue.push_back(c.get());
  }
  return nullptr;
}

Node* Scene::FindPath(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Node* root : Roots()) {
    // Roots may share a name: one that lacks the rest of the path is passed over for the next.
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root;
    if (Node* found = root->FindOrNull(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace wd
