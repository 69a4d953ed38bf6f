#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

class Node;

// A load started in the background. progress() runs from 0 to 1; done() when the
// new scene has replaced the old one.
class SceneLoad {
 public:
  virtual ~SceneLoad() = default;
  virtual float progress() const = 0;
  virtual bool done() const = 0;
  virtual const std::string& sceneName() const = 0;
};
using SceneLoadPtr = std::shared_ptr<SceneLoad>;

// The running scene: loading by name (assets/scenes/<Name>.json) and finding nodes.
// Loading replaces every root node that is not persistent. A load "at once" happens
// at the end of the current frame (the caller's component stays valid until then);
// a background load completes over the next frames. Unknown names fail at once
// with a message and change nothing.
class Scene {
 public:
  static const std::string& name();
  static bool Load(const std::string& sceneName, std::string* error = nullptr);
  static SceneLoadPtr LoadInBackground(const std::string& sceneName, std::string* error = nullptr);
  // Readies a scene that is about to load: the pictures its files name start decoding
  // on worker threads, so that its first frame does not wait for them. Changes nothing
  // else and says nothing: an unknown scene is reported by the load, as ever.
  static void Prepare(const std::string& sceneName);
  // Pictures a scene shows that its files do not name (the chosen items of a
  // catalogue): `pictures` names them by asset path each time the scene is prepared,
  // so that they decode ahead with the rest and are kept at the switch. Registered
  // once per program, as components are; registering `what` again for the scene
  // replaces it.
  using PictureNamer = std::function<std::vector<std::string>()>;
  static void AddPictures(const std::string& sceneName, const std::string& what, PictureNamer pictures);
  // What the namers registered for the scene name now.
  static std::vector<std::string> NamedPictures(const std::string& sceneName);

  using LoadedListener = std::function<void(const std::string& sceneName)>;
  // Runs after a scene has been built and its components have had Awake, before Start.
  static std::uint64_t AddLoadedListener(LoadedListener listener);
  static void RemoveLoadedListener(std::uint64_t id);

  // Root nodes, persistent ones first.
  static std::vector<Node*> Roots();
  // The first root node of that name (inactive included).
  static Node* Root(std::string_view name);
  // Search among active nodes: a plain name finds the first active node of that name
  // (breadth-first over the active tree); a slash path ("PopUps/PopUpRate") starts at
  // any active node named like its first segment and follows active children only.
  static Node* FindActive(std::string_view nameOrPath);
  // The first node of that name anywhere, inactive included (breadth-first).
  static Node* FindAnywhere(std::string_view name);
  // A slash path from the roots, inactive nodes included ("Canvas/PopUps/PopUpDialog").
  static Node* FindPath(std::string_view path);
};

}  // namespace wd
