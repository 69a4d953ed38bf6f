#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameWake.h"
#include "engine/core/SequenceScheduler.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"

namespace wd {

class Node;
class Component;
class PointerRouter;
class ContactSystem;
class DrawList;
class BackgroundLoad;

// The running world: root nodes, lifecycle dispatch, timed sequences, deferred
// destroy and scene changes. There is one current world (World::Current()); the
// platform's static facades (Scene, Time, Input) reach it.
//
// A frame, in order (Frame() then, after drawing, EndFrame()):
//   1. web results and camera pictures are delivered; background loads advance;
//   2. Start for every component that is enabled and active and not started yet;
//   3. input: pointer and key events queued since the previous frame are routed;
//   4. fixed steps: while accumulated time >= 0.02 s: FixedUpdate, contacts
//      (enter/stay/exit), then sequences waiting for the fixed step;
//   5. Update of every enabled component on an active node, in tree order;
//   6. sequences waiting for the next frame, seconds or a condition;
//   -- the front end draws --
//   7. sequences waiting for the end of the frame;
//   8. destroyed nodes and components are freed (OnDestroy);
//   9. a scene load requested during the frame replaces the scene.
// Components added during a frame get Start at step 2 of the next frame.
class World {
 public:
  static constexpr double kFixedStep = 0.02;

  World();
  ~World();
  World(const World&) = delete;
  static World* Current();

  void Frame(double deltaSeconds);
  void EndFrame();
  void SetPaused(bool paused);

  // Scene management.
  using SceneSource = std::function<bool(const std::string& name, std::vector<std::unique_ptr<Node>>& roots,
                                         std::string* error)>;
  void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
  // Readies a scene that is about to load (Scene::Prepare); without one, preparing does nothing.
  using ScenePreparer = std::function<void(const std::string& name)>;
  void SetScenePreparer(ScenePreparer preparer) { scenePreparer_ = std::move(preparer); }
  // Frees what the old scene held that the new one does not use; called with the new
  // scene's name once the old scene is gone, before the new one wakes.
  using SceneReleaser = std::function<void(const std::string& name)>;
  void SetSceneReleaser(SceneReleaser releaser) { sceneReleaser_ = std::move(releaser); }
  // Told, once the new scene's components have had Start (at its first frame), which
  // pictures its graphics showed as built and which the world's graphics show now
  // (active or not): a figure dressed at the start no longer shows the pictures its
  // files put on it.
  using SceneStarted = std::function<void(const std::vector<TexturePtr>& built, const std::vector<TexturePtr>& worn)>;
  void SetSceneStarted(SceneStarted started) { sceneStarted_ = std::move(started); }
  void PrepareScene(const std::string& name);
  bool RequestLoad(const std::string& name, std::string* error);
  SceneLoadPtr RequestBackgroundLoad(const std::string& name, std::string* error);
  // Loads now (between frames): used for the first scene and by tests.
  bool LoadNow(const std::string& name, std::string* error = nullptr);
  const std::string& sceneName() const { return sceneName_; }
  std::uint64_t AddLoadedListener(Scene::LoadedListener listener);
  void RemoveLoadedListener(std::uint64_t id);

  // Tree.
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  void AddRoot(std::unique_ptr<Node> node);
  std::unique_ptr<Node> TakeRoot(Node* node);
  void MakePersistent(Node* node);

  // Lifecycle plumbing used by Node and Component.
  void OnAttached(Node& node);                  // a subtree entered the world
  void ActivationChanged(Node& node, bool nowActive);
  void ComponentEnabledChanged(Component& component);
  void AwakeComponent(Component& component);    // Awake (+ OnEnable) if due now
  void QueueDestroy(std::unique_ptr<Node> node);
  void QueueDestroy(std::unique_ptr<Component> component);

  SequenceScheduler& sequences() { return sequences_; }
  // What needs the next frame, gathered during the frame; complete after EndFrame.
  FrameWake& wake() { return wake_; }
  // Seconds after this frame until the world needs another one (0: at once;
  // FrameWake::kNever: not before input arrives).
  double SecondsUntilWake() const { return wake_.SecondsFrom(time_); }
  PointerRouter& pointer() { return *pointer_; }
  ContactSystem& contacts() { return *contacts_; }

  // Time.
  double time() const { return time_; }
  float deltaTime() const { return inFixedStep_ ? static_cast<float>(kFixedStep) : deltaTime_; }
  double fixedTime() const { return fixedTime_; }
  long frameCount() const { return frame_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Keys pressed since the previous frame, delivered at step 3.
  void QueueKeyDown(const std::string& key);
  bool KeyDownThisFrame(const std::string& key) const;
  // True when `key` went down this frame; from then on this frame it is not down
  // (an overlay that takes the key keeps it from the scene behind it).
  bool TakeKeyDown(const std::string& key);
  void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
  bool multiTouch() const { return multiTouch_; }

  // Collects the draw commands of the whole tree in draw order.
  void Draw(DrawList& list) const;

 private:
  bool BuildRequested(const std::string& name, std::vector<std::unique_ptr<Node>>& roots, std::string* error);
  void RunStarts();
  void RunFixedSteps(double deltaSeconds);
  void RunUpdates();
  void FlushDestroyed();
  void ApplyPendingLoad();
  void AddWakes();
  void ReplaceScene(std::vector<std::unique_ptr<Node>> newRoots, const std::string& name);
  void TellSceneStarted();
  void AwakeSubtree(Node& node);
  void DisableSubtree(Node& node);
  void DestroyNodeNow(std::unique_ptr<Node> node);
  template <class F>
  void ForEachActiveComponent(F&& f);

  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<std::unique_ptr<Node>> destroyedNodes_;
  std::vector<std::unique_ptr<Component>> destroyedComponents_;
  std::vector<Component*> snapshot_;
  std::vector<ObjectId> snapshotIds_;
  SequenceScheduler sequences_;
  FrameWake wake_;
  std::unique_ptr<PointerRouter> pointer_;
  std::unique_ptr<ContactSystem> contacts_;
  SceneSource sceneSource_;
  ScenePreparer scenePreparer_;
  SceneReleaser sceneReleaser_;
  SceneStarted sceneStarted_;
  // The pictures the new scene's graphics showed as built, until its first Start; empty
  // once told (SceneStarted).
  std::vector<TexturePtr> builtPictures_;
  bool sceneStarting_ = false;
  std::string sceneName_;
  std::string pendingLoad_;
  std::vector<std::unique_ptr<Node>> pendingRoots_;
  std::vector<std::shared_ptr<BackgroundLoad>> backgroundLoads_;
  std::vector<std::pair<std::uint64_t, Scene::LoadedListener>> loadedListeners_;
  std::uint64_t lastListenerId_ = 0;
  std::vector<std::string> keysQueued_;
  std::vector<std::string> keysDown_;
  double time_ = 0;
  double fixedTime_ = 0;
  double fixedAccumulator_ = 0;
  float deltaTime_ = 1.0f / 60;
  long frame_ = 0;
  bool inFixedStep_ = false;
  bool startsDue_ = false;  // a component was woken and has not had Start yet
  bool multiTouch_ = true;
  World* previous_ = nullptr;
};

}  // namespace wd
