/*
 * Loads game assets by their path relative to one root folder and shares each result through a
 * single process-wide cache. The Load functions look the path up first; on a miss they check it,
 * read what they need and keep the result. A null result is not kept, so a later call tries the
 * file again. A new texture knows only its size, and its pixels come later through
 * BackgroundDecoder. Sprites are built on cached textures and prefabs on JSON from ReadJson.
 * Changing the root empties the cache.
 */
#include "platform/assets/Assets.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/assets/BackgroundDecoder.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/storage/AtomicFile.h"
#include "platform/scene/JsonLimits.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Font.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/assets/Png.h"
#include "platform/render/Sprite.h"

namespace wd {
namespace {

// Keys are asset paths as the caller wrote them, not full paths. Each entry shares ownership with
// whoever loaded it, so dropping an entry never destroys an object still in use. The maps have no
// lock; the decoder's jobs work on file paths and do not touch them.
struct Cache {
  std::string root = ".";
  std::map<std::string, TexturePtr, std::less<>> textures;
  std::map<std::string, SpritePtr, std::less<>> sprites;
  std::map<std::string, AudioClipPtr, std::less<>> clips;
  std::map<std::string, FontPtr, std::less<>> fonts;
  std::map<std::string, PrefabPtr, std::less<>> prefabs;
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Sounds are short effects and music loops.
constexpr std::size_t kMaxAudioBytes = std::size_t{32} << 20;

// Path check and caching for clips, fonts and prefabs; `make` gets the full path and does the
// loading. Checking after the lookup is enough, because a refused path never enters the map.
template <class T, class Make>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& map,
                                const std::string& path, Make make) {
  if (auto it = map.find(path); it != map.end()) return it->second;
  if (!Assets::IsAssetPath(path)) {
    Log::Error("Asset path \"" + path + "\" is not a relative path inside the asset folder");
    return nullptr;
  }
  std::shared_ptr<const T> made = make(Assets::FullPath(path));
  if (made) map[path] = made;
  return made;
}

// Starts at the highest byte, p[7], and shifts the others in below it: bytes 01 02 followed by six
// zeros give 0x0201, which is 513.
std::uint64_t ReadLE64(const unsigned char* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
// Only p[3] needs the cast: shifted by 24 as an int, a byte of 128 or more would reach the sign
// bit.
std::uint32_t ReadLE32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

}  // namespace

Prefab::Prefab(std::string path, std::unique_ptr<Node> root) : path_(std::move(path)), root_(std::move(root)) {}
// Defined here, where Node is a complete type, as deleting the root through its unique_ptr
// requires.
Prefab::~Prefab() = default;

// The keys do not include the root, so entries from the old folder would otherwise answer for
// files of the new one.
void AssetCache::SetRoot(std::string root) {
  Clear();
  TheCache().root = std::move(root);
}
const std::string& AssetCache::Root() { return TheCache().root; }
void AssetCache::Clear() {
  Cache& c = TheCache();
  c.textures.clear();
  c.sprites.clear();
  c.clips.clear();
  c.fonts.clear();
  c.prefabs.clear();
}

// Length in seconds, found by scanning the bytes without decoding any sound. 0 means unknown: no
// data, no page found or no sample rate.
double AssetCache::OggLength(const std::string& fullPath) {
  const std::optional<std::vector<std::uint8_t>> bytes = AtomicFile::Read(fullPath, kMaxAudioBytes);
  if (!bytes) return 0;
  const std::vector<std::uint8_t>& data = *bytes;
  // Sample rate: the Vorbis identification header ("\x01vorbis", then version, channels, rate).
  std::uint32_t rate = 0;
  // Looks only near the start, where the header belongs. The bound keeps all 16 bytes up to the
  // end of the rate inside the data.
  for (std::size_t i = 0; i + 16 < data.size() && i < 4096; ++i)
    if (data[i] == 1 && std::memcmp(&data[i + 1], "vorbis", 6) == 0) {
      // The rate follows 1 type byte, 6 of "vorbis", 4 of version and 1 of channels, hence offset
      // 12.
      rate = ReadLE32(&data[i + 12]);
      break;
    }
  // Length: the granule position of the last page ("OggS" capture pattern).
  for (std::size_t i = data.size() >= 27 ? data.size() - 27 : 0; i-- > 0;)
    if (std::memcmp(&data[i], "OggS", 4) == 0 && i + 14 <= data.size()) {
      // The granule position follows the 4-byte pattern, a version byte and a flags byte, hence
      // offset 6. Searching backwards makes the first match the last page, whose position counts
      // the samples of the whole stream.
      const std::uint64_t granule = ReadLE64(&data[i + 6]);
      // With a granule of 441000 and a rate of 44100 this gives 10 seconds.
      return rate ? static_cast<double>(granule) / rate : 0;
    }
  return 0;
}

// Joins without checking, so test the path with IsAssetPath first.
std::string Assets::FullPath(const std::string& path) { return AssetCache::Root() + "/" + path; }

bool Assets::IsAssetPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos)
    return false;
  // Compares whole components: "art/../x.png" is refused though it would stay inside the folder,
  // while "a..b.png" passes. No file is touched.
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}

bool Assets::Exists(const std::string& path) {
  std::error_code error;
  // The path check comes first, so a refused path never reaches the disk. Passing `error` makes a
  // failed query return false instead of throwing.
  return IsAssetPath(path) && std::filesystem::is_regular_file(FullPath(path), error);
}

bool Assets::ReadJson(const std::string& path, Json& out, std::string* error) {
  std::string why;
  if (!IsAssetPath(path)) {
    why = "\"" + path + "\" is not a relative path inside the asset folder";
  } else {
    const std::string full = FullPath(path);
    AtomicFile::Contents contents = AtomicFile::Load(full, kMaxJsonBytes);
    if (contents.outcome == AtomicFile::Outcome::Missing) {
      why = "cannot open " + full;
    } else if (contents.outcome != AtomicFile::Outcome::Read) {
      why = contents.why;
    } else {
      // A view, not a copy: `contents` must outlive the parse.
      const std::string_view text(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size());
      if (JsonLimits::Parse(text, out, why, /*comments=*/true)) return true;
      // Parse left its own reason in `why`; this puts the file name in front of it.
      why = full + " is not valid JSON: " + why;
    }
  }
  if (error) *error = why;
  return false;
}

namespace {

// The cached texture at `path`, or a new one: its size now, its pixels when first
// needed, or from a worker thread as soon as one is free when `queued`. Null, with the
// line to log in `error`, when unreadable.
TexturePtr CachedTexture(const std::string& path, bool queued, std::string& error) {
  Cache& c = TheCache();
  if (auto it = c.textures.find(path); it != c.textures.end()) {
    // A prefetch of a known texture still asks for its pixels, unless the renderer already has
    // them. A plain load leaves them as they are.
    if (queued && !it->second->pixelsWithRenderer()) it->second->RequestPixels();
    return it->second;
  }
  if (!Assets::IsAssetPath(path)) {
    error = "Asset path \"" + path + "\" is not a relative path inside the asset folder";
    return nullptr;
  }
  const std::string full = Assets::FullPath(path);
  int width = 0, height = 0;
  // Reads just the header, so a picture damaged further on still gets a texture here; its failure
  // shows when the pixels are taken.
  if (!Png::ReadSize(full, width, height, error)) {
    error = "Png: cannot load " + full + ": " + error;
    return nullptr;
  }
  auto pending = queued ? BackgroundDecoder::Queue(full) : BackgroundDecoder::Later(full);
  auto texture = std::make_shared<Texture>(width, height, std::move(pending));
  texture->SetName(path);
  c.textures[path] = texture;
  return texture;
}

}  // namespace

// The error is dropped on purpose: nothing was cached, so a later LoadTexture meets the same
// failure and logs it.
void AssetCache::PrefetchTexture(const std::string& path) {
  std::string error;
  CachedTexture(path, /*queued=*/true, error);
}

// A pure lookup that never loads; null means not in the cache.
TexturePtr AssetCache::Cached(const std::string& path) {
  const Cache& c = TheCache();
  const auto it = c.textures.find(path);
  return it == c.textures.end() ? nullptr : it->second;
}

// `kept` names textures only. An unused sprite goes even if its picture is kept, and clips, fonts
// and prefabs stay.
void AssetCache::ReleaseAllBut(const std::vector<std::string>& kept) {
  Cache& c = TheCache();
  // Entries that only the cache holds go whole (a sprite first: it holds its texture).
  std::erase_if(c.sprites, [](const auto& entry) { return entry.second.use_count() == 1; });
  const std::set<std::string_view> keep(kept.begin(), kept.end());
  std::erase_if(c.textures, [&keep](const auto& entry) {
    if (keep.contains(entry.first)) return false;
    if (entry.second.use_count() == 1) return true;
    // Someone still uses this texture, so it stays cached and shared, and only its pixels are
    // given up.
    entry.second->ReleasePixels();
    return false;
  });
}

std::size_t AssetCache::HeldPictureBytes() {
  std::size_t bytes = 0;
  for (const auto& [path, texture] : TheCache().textures) bytes += texture->heldBytes();
  return bytes;
}

TexturePtr Assets::LoadTexture(const std::string& path) {
  std::string error;
  TexturePtr texture = CachedTexture(path, /*queued=*/false, error);
  if (!texture) Log::Error(error);
  return texture;
}

// LoadTexture has already logged the reason when this returns null.
SpritePtr Assets::LoadSprite(const std::string& path) {
  Cache& c = TheCache();
  if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
  TexturePtr texture = LoadTexture(path);
  if (!texture) return nullptr;
  SpritePtr sprite = Sprite::FromTexture(texture, path);
  c.sprites[path] = sprite;
  return sprite;
}

AudioClipPtr Assets::LoadAudioClip(const std::string& path) {
  return Cached<AudioClip>(TheCache().clips, path, [&](const std::string& full) -> AudioClipPtr {
    if (!std::filesystem::is_regular_file(full)) return nullptr;
    const double length = AssetCache::OggLength(full);
    // The clip is still made and cached with length 0, so this is logged once, not on every load.
    if (length <= 0) Log::Error("Audio clip \"" + path + "\" has no readable Ogg Vorbis length");
    return std::make_shared<AudioClip>(path, length);
  });
}

FontPtr Assets::LoadFont(const std::string& path) {
  return Cached<Font>(TheCache().fonts, path, [&](const std::string& full) -> FontPtr {
    if (!std::filesystem::is_regular_file(full)) return nullptr;
    return std::make_shared<Font>(path);
  });
}

PrefabPtr Assets::LoadPrefab(const std::string& path) {
  // The full path is ignored because ReadJson adds the root itself.
  return Cached<Prefab>(TheCache().prefabs, path, [&](const std::string&) -> PrefabPtr {
    Json document;
    std::string error;
    if (!ReadJson(path, document, &error)) {
      Log::Error("Prefab \"" + path + "\": " + error);
      return nullptr;
    }
    SceneBuilder builder(path);
    return std::make_shared<Prefab>(path, builder.BuildPrefab(document));
  });
}

}  // namespace wd
