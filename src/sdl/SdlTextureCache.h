#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wd {

// The renderer's copies of engine textures, keyed by Texture::id(). A texture is
// uploaded whole the first time it is drawn and afterwards only by the rectangle
// that changed (Texture::TakeDirty). Copies of textures that no longer exist are
// freed by Sweep.
class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The up-to-date SDL copy of `texture`, blend mode BLEND (NONE when the texture
  // is opaque and `mod` has full alpha); null (logged once) when it cannot be made.
  // Colour and alpha modulation are set to `mod`.
  SDL_Texture* Get(const TexturePtr& texture, Rgba8 mod);
  // A 1 x 1 white texture for solid quads that SDL cannot fill directly (rotated ones).
  SDL_Texture* White(Rgba8 mod);
  // Frees the copies whose texture is gone.
  void Sweep();

  std::size_t size() const { return entries_.size(); }
  // Texels sent to SDL since the cache was made.
  std::uint64_t uploadedTexels() const { return uploadedTexels_; }

 private:
  struct Entry {
    SDL_Texture* sdl = nullptr;
    std::weak_ptr<Texture> owner;
    Rgba8 mod{255, 255, 255, 255};
    bool opaque = false;   // the texture's pixels are all opaque
    bool blended = true;   // the SDL texture's blend mode is BLEND (else NONE)
  };
  Entry* Create(const TexturePtr& texture);
  void Upload(Entry& entry, const Texture& texture, IntRect area);
  static void SetMod(Entry& entry, Rgba8 mod);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t lastId_ = 0;
  Entry* last_ = nullptr;  // the previous lookup: runs of quads often share a texture
  Entry white_;
  std::uint64_t uploadedTexels_ = 0;
};

}  // namespace wd
