/*
 * Checks the shape of animation JSON: permitted keys, numbers and colours. Colours go through the
 * scene-data reader, which reports problems to a FieldReader; the one here merely collects the
 * message, and an empty message counts as success.
 */
#include "engine/anim/AnimationJson.h"

#include "platform/scene/FieldTraits.h"

namespace wd {
namespace {

// Lends the scene-data colour reader to animation files: only its error matters.
class ColorReader : public FieldReader {
 public:
  std::string error;
  void Error(const std::string& message) override {
    // The first message is kept, so a later one cannot hide where the trouble began.
    if (error.empty()) error = message;
  }
  // A colour refers to no node, call or asset, so these have nothing to look up.
  void ResolveNode(const std::string&, std::function<void(Node*)>) override {}
  void ResolveCall(const std::string&, BoundCall&) override {}
  SpritePtr Sprite(const std::string&) override { return nullptr; }
  TexturePtr Texture(const std::string&) override { return nullptr; }
  AudioClipPtr AudioClip(const std::string&) override { return nullptr; }
  FontPtr Font(const std::string&) override { return nullptr; }
  PrefabPtr Prefab(const std::string&) override { return nullptr; }
};

}  // namespace

// Stops at the first unknown key and lists the permitted ones. Absent keys are not an error here;
// callers test for those they require.
bool CheckAnimationKeys(const Json& json, std::initializer_list<std::string_view> allowed, std::string* error) {
  if (!json.is_object()) {
    *error = detail::KindMismatch(json, "an object");
    return false;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    bool known = false;
    for (std::string_view key : allowed) known = known || key == it.key();
    if (known) continue;
    std::string names;
    for (std::string_view key : allowed) names += (names.empty() ? "" : ", ") + std::string(key);
    *error = "unknown key \"" + it.key() + "\" (keys: " + names + ")";
    return false;
  }
  return true;
}

bool ReadAnimationNumber(const Json& json, float& out, std::string* error) {
  if (!json.is_number()) {
    *error = detail::KindMismatch(json, "a number");
    return false;
  }
  out = json.get<float>();
  return true;
}

bool ReadAnimationColor(const Json& json, Color& out, std::string* error) {
  ColorReader reader;
  detail::ReadColor(json, out, reader);
  if (reader.error.empty()) return true;
  *error = reader.error;
  return false;
}

}  // namespace wd
