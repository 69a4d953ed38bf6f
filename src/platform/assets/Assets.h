#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Json.h"

namespace wd {

struct Sprite;
class AudioClip;
class Font;
class Node;
using SpritePtr = std::shared_ptr<const Sprite>;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
using FontPtr = std::shared_ptr<const Font>;

// A prefab: a node tree read from assets/prefabs/, never part of the running world.
// Copy it into a scene with Node::Instantiate(*prefab->root(), parent).
class Prefab {
 public:
  explicit Prefab(std::string path, std::unique_ptr<Node> root);
  ~Prefab();
  const std::string& path() const { return path_; }
  const Node* root() const { return root_.get(); }

 private:
  std::string path_;
  std::unique_ptr<Node> root_;
};
using PrefabPtr = std::shared_ptr<const Prefab>;

// Assets by path relative to the asset folder ("art/ui/panel.png",
// "audio/click.ogg", "fonts/Friendly.ttf", "prefabs/PopUp.json"). Loaded once and
// cached; a missing or broken asset logs an error and gives null.
class Assets {
 public:
  static SpritePtr LoadSprite(const std::string& path);
  static TexturePtr LoadTexture(const std::string& path);
  static AudioClipPtr LoadAudioClip(const std::string& path);
  static FontPtr LoadFont(const std::string& path);
  static PrefabPtr LoadPrefab(const std::string& path);
  static bool Exists(const std::string& path);
  static std::string FullPath(const std::string& path);
  // Whether the path is relative and stays inside the asset folder.
  static bool IsAssetPath(const std::string& path);
  // Reads a JSON data file (scene, prefab, catalogue, animation; comments
  // allowed) of at most kMaxJsonBytes, nested at most JsonLimits::kMaxDepth
  // deep. False with the reason, naming the file, otherwise. Not cached.
  static bool ReadJson(const std::string& path, Json& out, std::string* error);
  static constexpr std::size_t kMaxJsonBytes = std::size_t{4} << 20;
};

}  // namespace wd
