#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"

namespace wd {

// Where assets are read from, and the cache behind Assets::Load*. Assets are shared
// and read-only; textures that a scene changes are copies (painting works on its own
// copy). A loaded picture is decoded when first needed; a prefetched one as soon as
// a worker thread is free. At a scene switch the pictures the new scene does not name
// give their pixels back (ReleaseAllBut): those nothing holds leave the cache, the
// others free their pixels and decode again if they are shown later.
class AssetCache {
 public:
  static void SetRoot(std::string root);
  static const std::string& Root();
  static void Clear();
  // Puts the picture at the asset path `path` in the cache, as Assets::LoadTexture
  // does, with its decoding queued for the worker threads; nothing is logged (a
  // picture that cannot be read is left for its loader to report).
  static void PrefetchTexture(const std::string& path);
  // The cached picture at `path`; null when it is not in the cache.
  static TexturePtr Cached(const std::string& path);
  // Drops the pictures and sprites that only the cache holds, and frees the pixels
  // of every other cached picture (Texture::ReleasePixels) but those at the paths
  // `kept`. Copies made from pictures (painted ones) are not the cache's and stay.
  static void ReleaseAllBut(const std::vector<std::string>& kept);
  // Bytes of decoded pixels the cached pictures hold now.
  static std::size_t HeldPictureBytes();
  // Length in seconds of an Ogg Vorbis file, from its headers and last page; 0 when unreadable.
  static double OggLength(const std::string& fullPath);
};

}  // namespace wd
