/*
 * Owns the node tree of a running game and drives it frame by frame. Frame delivers input and
 * services, then runs Start, pointer events, fixed steps, Update and sequences in that order;
 * EndFrame finishes sequences, frees what was destroyed, switches scenes and works out when the
 * next frame is needed. Callbacks may change the tree at nearly any point, so components are
 * walked by snapshots of ids, and destruction and scene switches are queued until the frame's end.
 * Flags on each component keep its Awake, OnEnable, Start, OnDisable and OnDestroy calls paired
 * and in order.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "platform/ads/FirstAdNetwork.h"
#include "engine/core/BackgroundLoad.h"
#include "engine/physics/ContactSystem.h"
#include "engine/core/FrameServices.h"
#include "engine/ui/PointerRouter.h"
#include "engine/render/TreeRenderer.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RawImage.h"

namespace wd {
namespace {
World* g_current = nullptr;

void CollectComponents(const Node& node, std::vector<Component*>& out, bool activeOnly) {
  // An inactive node hides its whole subtree, so nothing below it is visited. Otherwise a node's
  // components come before those of its children.
  if (activeOnly && !node.activeSelf()) return;
  for (const auto& c : node.components()) out.push_back(c.get());
  for (const auto& child : node.children()) CollectComponents(*child, out, activeOnly);
}
// The picture a graphic shows; null for other components and graphics without one.
TexturePtr PictureOf(const Component& component) {
  const auto ofSprite = [](const SpritePtr& sprite) { return sprite ? sprite->texture : nullptr; };
  if (const auto* image = dynamic_cast<const Image*>(&component)) return ofSprite(image->sprite);
  if (const auto* particles = dynamic_cast<const ParticleEffect*>(&component)) return ofSprite(particles->sprite);
  if (const auto* raw = dynamic_cast<const RawImage*>(&component)) return raw->texture;
  if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&component)) return mesh->mainTexture;
  return nullptr;
}

// The pictures the graphics of the subtree show, active or not.
void CollectShownPictures(const Node& node, std::vector<TexturePtr>& out) {
  std::vector<Component*> components;
  CollectComponents(node, components, false);
  for (const Component* component : components)
    if (TexturePtr picture = PictureOf(*component)) out.push_back(std::move(picture));
}
}  // namespace

World::World()
    : pointer_(std::make_unique<PointerRouter>()), contacts_(std::make_unique<ContactSystem>()) {
  // Worlds can nest: each remembers the one it replaced and puts it back when destroyed, so they
  // must be destroyed in the reverse order of their creation.
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  sequences_.Clear();
  // Free the tree while this world is still current: OnDestroy may reach it.
  std::vector<std::unique_ptr<Node>> roots;
  roots.swap(roots_);
  for (auto& root : roots) root->InvalidateTree();
  for (auto& root : roots) DestroyNodeNow(std::move(root));
  FlushDestroyed();
  // OnDestroy callbacks may have started sequences after the first Clear.
  sequences_.Clear();
  g_current = previous_;
}

World* World::Current() { return g_current; }

template <class F>
void World::ForEachActiveComponent(F&& f) {
  // A snapshot with ids: callbacks may add, remove or destroy anything.
  snapshot_.clear();
  for (const auto& root : roots_) CollectComponents(*root, snapshot_, true);
  snapshotIds_.clear();
  for (Component* c : snapshot_) snapshotIds_.push_back(c->id());
  for (std::size_t i = 0; i < snapshotIds_.size(); ++i) {
    auto* c = static_cast<Component*>(Object::Resolve(snapshotIds_[i]));
    // An earlier callback may have disabled this component or destroyed it, so its state is read
    // just before the call and not when the snapshot was taken.
    if (c && c->awoken_ && c->isActiveAndEnabled()) f(*c);
  }
}

void World::Frame(double deltaSeconds) {
  ++frame_;
  deltaTime_ = static_cast<float>(deltaSeconds);
  time_ += deltaSeconds;
  // Presses queued since the last frame become this frame's; those nobody took last frame are
  // dropped.
  keysDown_.swap(keysQueued_);
  keysQueued_.clear();
  wake_.Reset();
  FrameServices::Deliver(time_);
  for (auto& load : backgroundLoads_) load->Advance();
  RunStarts();
  // Comes after RunStarts because the report is about what the scene shows once its Start methods
  // have run.
  if (sceneStarting_) TellSceneStarted();
  pointer_->Dispatch(*this);
  RunFixedSteps(deltaSeconds);
  RunUpdates();
  sequences_.ResumeFrame(frame_, time_);
}

void World::EndFrame() {
  sequences_.ResumeEndOfFrame(frame_);
  // Freed only here, after the frame's last sequences, so nodes destroyed during the frame keep
  // their memory until its end.
  FlushDestroyed();
  ApplyPendingLoad();
  // Comes last so that it sees the sequences, loads and starts left by the steps above, including
  // those of a scene just switched in.
  AddWakes();
}

void World::AddWakes() {
  sequences_.AddWakes(wake_);
  // New components start next frame; a held pointer may be painting or scrolling.
  if (startsDue_ || !backgroundLoads_.empty() || !pendingLoad_.empty() || pointer_->down() || !keysQueued_.empty())
    wake_.RequestNextFrame();
}

void World::SetPaused(bool paused) {
  ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
  AppStateNotifier::Report(paused ? AppVisibility::Background : AppVisibility::Foreground);
}

void World::RunStarts() {
  // Cleared before the pass: a component awoken by another's Start is not in the snapshot, and its
  // Awake sets the flag again for the next frame.
  startsDue_ = false;
  ForEachActiveComponent([](Component& c) {
    if (c.started_) return;
    c.started_ = true;
    c.Start();
  });
}

void World::RunFixedSteps(double deltaSeconds) {
  fixedAccumulator_ += deltaSeconds;
  // Time left over carries into the next frame: if the step were 0.02 s, a frame of 0.05 s would
  // run two steps and keep 0.01 s. The tolerance lets a step run when rounding leaves the sum a
  // hair short.
  while (fixedAccumulator_ >= kFixedStep - 1e-9) {
    fixedAccumulator_ -= kFixedStep;
    fixedTime_ += kFixedStep;
    inFixedStep_ = true;
    ForEachActiveComponent([](Component& c) {
      // A component awoken after this frame's RunStarts is active but not yet started; it gets no
      // updates until its Start has run.
      if (c.started_) c.FixedUpdate();
    });
    contacts_->Step(*this);
    inFixedStep_ = false;
    sequences_.ResumeFixedStep(frame_);
  }
}

void World::RunUpdates() {
  ForEachActiveComponent([](Component& c) {
    if (c.started_) c.Update();
  });
}

void World::AddRoot(std::unique_ptr<Node> node) {
  Node* raw = node.get();
  raw->parent_ = nullptr;
  raw->worldRoot_ = true;
  // The node joins the list before its components awake, so their Awake already finds it among the
  // roots.
  roots_.push_back(std::move(node));
  OnAttached(*raw);
}

// Hands ownership to the caller without destroying anything; null when the node is not a root of
// this world.
std::unique_ptr<Node> World::TakeRoot(Node* node) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [node](const auto& r) { return r.get() == node; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Node> taken = std::move(*it);
  roots_.erase(it);
  taken->worldRoot_ = false;
  return taken;
}

void World::MakePersistent(Node* node) {
  if (!node || node->destroyed()) return;
  if (node->parent()) node->SetParent(nullptr, true);
  node->persistent_ = true;
  // Persistent roots come first, in the order they were marked.
  auto it = std::find_if(roots_.begin(), roots_.end(), [node](const auto& r) { return r.get() == node; });
  if (it == roots_.end()) return;
  std::unique_ptr<Node> moving = std::move(*it);
  roots_.erase(it);
  // The node is out of the list during this search, so it lands behind the other persistent roots:
  // marking C in [P, A, B, C] gives [P, C, A, B].
  auto firstScene = std::find_if(roots_.begin(), roots_.end(), [](const auto& r) { return !r->persistent_; });
  roots_.insert(firstScene, std::move(moving));
}

void World::OnAttached(Node& node) {
  if (node.activeInHierarchy()) AwakeSubtree(node);
}

void World::AwakeSubtree(Node& node) {
  std::vector<Component*> list;
  CollectComponents(node, list, true);
  // Awake and OnEnable may destroy components further down the list, so the pointers are exchanged
  // for ids before the first call.
  std::vector<ObjectId> ids;
  for (Component* c : list) ids.push_back(c->id());
  for (ObjectId id : ids)
    if (auto* c = static_cast<Component*>(Object::Resolve(id))) AwakeComponent(*c);
}

void World::AwakeComponent(Component& c) {
  if (!c.node_ || !c.node_->activeInHierarchy() || !c.node_->inWorld()) return;
  const ObjectId id = c.id();
  if (!c.awoken_) {
    // Set before the call, so that Awake runs once even if it causes this method to be entered
    // again for the same component.
    c.awoken_ = true;
    startsDue_ = true;
    c.Awake();
    // Awake may have destroyed its own component, in which case `c` must not be touched.
    if (!Object::Resolve(id)) return;
  }
  // The activity is asked again because Awake may have deactivated the node; OnEnable then waits
  // until it is activated.
  if (c.enabled_ && !c.enabledCalled_ && c.node_->activeInHierarchy()) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
}

void World::DisableSubtree(Node& node) {
  std::vector<Component*> list;
  // Inactive nodes have to be included: the node has just been switched off, and an active-only
  // walk would stop at it.
  CollectComponents(node, list, false);
  std::vector<ObjectId> ids;
  for (Component* c : list) ids.push_back(c->id());
  for (ObjectId id : ids) {
    auto* c = static_cast<Component*>(Object::Resolve(id));
    // Only components that had OnEnable get OnDisable, which keeps the two paired; those that were
    // disabled already are left alone.
    if (c && c->enabledCalled_ && !c->isActiveAndEnabled()) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void World::ActivationChanged(Node& node, bool nowActive) {
  if (nowActive) AwakeSubtree(node);
  else DisableSubtree(node);
}

void World::ComponentEnabledChanged(Component& c) {
  if (c.enabled_) {
    // A component enabled for the first time also gets its Awake here, provided its node is active
    // in the world.
    AwakeComponent(c);
  } else if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void World::QueueDestroy(std::unique_ptr<Node> node) { destroyedNodes_.push_back(std::move(node)); }
void World::QueueDestroy(std::unique_ptr<Component> component) {
  destroyedComponents_.push_back(std::move(component));
}

// Only queues the node, as QueueDestroy does; the callbacks and the freeing happen in
// FlushDestroyed.
void World::DestroyNodeNow(std::unique_ptr<Node> node) { destroyedNodes_.push_back(std::move(node)); }

void World::FlushDestroyed() {
  // OnDestroy may destroy more; loop until nothing is left.
  while (!destroyedComponents_.empty() || !destroyedNodes_.empty()) {
    std::vector<std::unique_ptr<Component>> components;
    // Swapped out so that a callback can queue more without changing the list being walked; the
    // outer loop picks up the additions.
    components.swap(destroyedComponents_);
    for (auto& c : components) {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // A component that never awoke, such as one on a node that was never active, is freed
      // without OnDestroy.
      if (c->awoken_) c->OnDestroy();
    }
    components.clear();
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.swap(destroyedNodes_);
    for (auto& n : nodes) {
      std::vector<Component*> list;
      CollectComponents(*n, list, false);
      for (Component* c : list) {
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
      }
    }
    nodes.clear();
  }
}

// Builds the scene at the request, so that a failure is reported at once; the
// switch to it happens later (at the end of the frame, or after a background load).
bool World::BuildRequested(const std::string& name, std::vector<std::unique_ptr<Node>>& roots,
                           std::string* error) {
  // Reported as it stands when no source is set; otherwise the source can replace it with its own
  // reason.
  std::string message = "no scene source";
  if (!sceneSource_ || !sceneSource_(name, roots, &message)) {
    Log::Error("Scene \"" + name + "\" cannot load: " + message);
    if (error) *error = message;
    return false;
  }
  return true;
}

void World::PrepareScene(const std::string& name) {
  if (scenePreparer_) scenePreparer_(name);
}

bool World::RequestLoad(const std::string& name, std::string* error) {
  std::vector<std::unique_ptr<Node>> roots;
  // A failed build returns before the pending load is touched, so an earlier request stays in
  // force. A successful one replaces it, and the last request in a frame wins.
  if (!BuildRequested(name, roots, error)) return false;
  pendingLoad_ = name;
  pendingRoots_ = std::move(roots);
  return true;
}

SceneLoadPtr World::RequestBackgroundLoad(const std::string& name, std::string* error) {
  std::vector<std::unique_ptr<Node>> roots;
  if (!BuildRequested(name, roots, error)) return nullptr;
  // The scene is ready; it replaces the current one after a frame of "loading".
  auto load = std::make_shared<BackgroundLoad>(name, std::move(roots));
  backgroundLoads_.push_back(load);
  return load;
}

bool World::LoadNow(const std::string& name, std::string* error) {
  // For callers that cannot wait for the frame's end; background loads that are ready switch now
  // as well.
  if (!RequestLoad(name, error)) return false;
  ApplyPendingLoad();
  return true;
}

void World::ApplyPendingLoad() {
  // Background loads go first, so a direct request made in the same frame has the last word on
  // which scene stays.
  for (auto& load : backgroundLoads_) {
    if (load->ReadyToSwitch()) {
      std::vector<std::unique_ptr<Node>> roots = load->TakeRoots();
      ReplaceScene(std::move(roots), load->sceneName());
      load->MarkDone();
    }
  }
  std::erase_if(backgroundLoads_, [](const auto& load) { return load->done(); });
  if (pendingLoad_.empty()) return;
  const std::string name = std::exchange(pendingLoad_, {});
  ReplaceScene(std::move(pendingRoots_), name);
  pendingRoots_.clear();
}

void World::ReplaceScene(std::vector<std::unique_ptr<Node>> newRoots, const std::string& name) {
  // Collected before any is destroyed, because destroying a root may change roots_ during the
  // walk.
  std::vector<Node*> old;
  for (const auto& root : roots_)
    if (!root->persistent_) old.push_back(root.get());
  for (Node* root : old) root->Destroy();
  // The old scene's callbacks run and its nodes are freed before the new roots join, so the two
  // scenes are not in the tree together.
  FlushDestroyed();
  pointer_->Reset();
  contacts_->Reset();
  sceneName_ = name;
  builtPictures_.clear();  // a scene switched away before it started
  if (sceneReleaser_) sceneReleaser_(name);
  std::vector<Node*> added;
  for (auto& root : newRoots) {
    added.push_back(root.get());
    root->parent_ = nullptr;
    root->worldRoot_ = true;
    roots_.push_back(std::move(root));
  }
  // Taken before Awake, so the list holds the pictures as the scene was built, before its
  // components change any.
  for (Node* root : added) CollectShownPictures(*root, builtPictures_);
  sceneStarting_ = static_cast<bool>(sceneStarted_);
  // Every component of the new scene gets Awake before any scene-loaded listener runs.
  for (Node* root : added)
    if (!root->destroyed() && root->activeInHierarchy()) AwakeSubtree(*root);
  // The line tells a watcher (the browser tests, a developer) which scene is up.
  Log::Info("Scene loaded: " + name);
  // A copy, so a listener may add or remove listeners. One removed during this round may still be
  // called, and one added hears of the next scene.
  const auto listeners = loadedListeners_;
  for (const auto& [id, listener] : listeners) listener(name);
}

void World::TellSceneStarted() {
  sceneStarting_ = false;
  std::vector<TexturePtr> worn;
  // Walks all roots, so pictures on persistent nodes count as worn too, though they are not among
  // the built ones.
  for (const auto& root : roots_) CollectShownPictures(*root, worn);
  std::vector<TexturePtr> built;
  built.swap(builtPictures_);
  sceneStarted_(built, worn);
}

std::uint64_t World::AddLoadedListener(Scene::LoadedListener listener) {
  // Ids start at 1, which leaves 0 for Scene to return when there is no world.
  loadedListeners_.emplace_back(++lastListenerId_, std::move(listener));
  return lastListenerId_;
}

void World::RemoveLoadedListener(std::uint64_t id) {
  std::erase_if(loadedListeners_, [id](const auto& entry) { return entry.first == id; });
}

void World::QueueKeyDown(const std::string& key) { keysQueued_.push_back(key); }

bool World::TakeKeyDown(const std::string& key) {
  const auto it = std::find(keysDown_.begin(), keysDown_.end(), key);
  if (it == keysDown_.end()) return false;
  // Takes a single press: a key queued twice can be taken twice in the frame. KeyDownThisFrame
  // only looks, and no longer sees a press that was taken.
  keysDown_.erase(it);
  return true;
}

bool World::KeyDownThisFrame(const std::string& key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void World::Draw(DrawList& list) const { TreeRenderer::Draw(roots_, list); }

}  // namespace wd
