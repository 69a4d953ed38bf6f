#pragma once
#include <map>
#include <string>

#include "platform/assets/Assets.h"

namespace wd {

// Where assets are read from, and the cache behind Assets::Load*. Assets stay
// cached for the life of the process (they are shared and read-only); textures
// that a scene changes are copies (painting works on its own copy).
class AssetCache {
 public:
  static void SetRoot(std::string root);
  static const std::string& Root();
  static void Clear();
  // Puts the picture at the asset path `path` in the cache, as Assets::LoadTexture
  // does, with its decoding queued for the worker threads; nothing is logged (a
  // picture that cannot be read is left for its loader to report).
  static void PrefetchTexture(const std::string& path);
  // Length in seconds of an Ogg Vorbis file, from its headers and last page; 0 when unreadable.
  static double OggLength(const std::string& fullPath);
};

}  // namespace wd
