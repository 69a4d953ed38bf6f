#include "common/CatalogueAsset.h"

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/scene/BoundCall.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

// Reads a catalogue's fields: asset paths become shared assets; a catalogue holds
// no nodes and no calls, so those are problems. Every problem names the file.
class CatalogueReader : public FieldReader {
 public:
  CatalogueReader(std::string path, std::vector<std::string>& problems) : path_(std::move(path)), problems_(problems) {}

  void Error(const std::string& message) override { problems_.push_back(path_ + ": " + message); }
  void ResolveNode(const std::string& path, std::function<void(Node*)> assign) override {
    Error("a catalogue refers to no nodes (\"" + path + "\")");
    assign(nullptr);
  }
  void ResolveCall(const std::string& text, BoundCall&) override {
    Error("a catalogue holds no calls (\"" + text + "\")");
  }
  SpritePtr Sprite(const std::string& path) override { return Checked(Assets::LoadSprite(path), "sprite", path); }
  TexturePtr Texture(const std::string& path) override { return Checked(Assets::LoadTexture(path), "texture", path); }
  AudioClipPtr AudioClip(const std::string& path) override {
    return Checked(Assets::LoadAudioClip(path), "audio clip", path);
  }
  FontPtr Font(const std::string& path) override { return Checked(Assets::LoadFont(path), "font", path); }
  PrefabPtr Prefab(const std::string& path) override { return Checked(Assets::LoadPrefab(path), "prefab", path); }

 private:
  template <class P>
  P Checked(P asset, const char* kind, const std::string& path) {
    if (!asset) Error(std::string("missing ") + kind + " \"" + path + "\"");
    return asset;
  }

  std::string path_;
  std::vector<std::string>& problems_;
};

bool ReadDocument(const std::string& path, Json& document, std::string& error) {
  std::ifstream in(Assets::FullPath(path), std::ios::binary);
  if (!in) {
    error = "missing catalogue file";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    document = Json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace

CatalogueAsset::Entry CatalogueAsset::Find(const std::string& path, std::type_index type, std::string_view typeName,
                                           const Build& build) {
  // Keyed by the full path, so that another asset folder (tests, the checker) reads its own files.
  static std::map<std::pair<std::string, std::type_index>, Entry> cache;
  const auto key = std::make_pair(Assets::FullPath(path), type);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  Entry entry;
  const std::string where = std::string(typeName) + " \"" + path + "\"";
  if (!Assets::Exists(path)) {
    entry.problems.push_back(where + ": missing catalogue file");
    return entry;  // not cached: the file may appear later
  }
  Json document;
  std::string error;
  if (!ReadDocument(path, document, error)) {
    entry.problems.push_back(where + ": " + error);
    return entry;
  }
  CatalogueReader reader(where, entry.problems);
  entry.data = build(document, reader);
  cache.emplace(key, entry);
  return entry;
}

}  // namespace wd
