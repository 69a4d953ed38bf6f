#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wd {

// The renderer's copies of engine textures, keyed by Texture::id(). A texture is
// uploaded whole the first time it is drawn and afterwards only by the rectangle
// that changed (Texture::TakeDirty), or whole again where another renderer (the
// window's and the photo's) took that rectangle first. Sweep frees the copies of textures that no
// longer exist or that released their pixels since the copy was made
// (Texture::ReleasePixels: the pictures a new scene does not use). Once a picture
// that can be decoded again is uploaded, its own pixels are freed
// (Texture::ReleasePixelsAfterUpload): the copy is all that drawing needs.
//
// In SDL's software renderer it also keeps finished copies of parts of textures at
// the size (and mirroring) they are drawn at, for quads drawn unrotated at a steady
// size other than their source's: SDL then blends them with a plain copy instead of
// stretching into a temporary picture every time (a graphics card scales as it draws,
// so other renderers make none). Such a copy is made when a quad
// is drawn the same way in two frames running, dropped when its texture's pixels
// change, and freed when its texture is gone or it was neither drawn nor kept (Keep)
// for kKeepFrames. Whole copies not drawn for kKeepFrames are freed too: a picture
// that gave its pixels away then decodes again when it is next drawn.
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
  // The finished copy of `source` of `texture` at `w` x `h` pixels, mirrored as asked,
  // with modulation `mod`; null when SDL is to scale it this time (not steady yet,
  // or too big to keep).
  SDL_Texture* Finished(const TexturePtr& texture, IntRect source, int w, int h, bool flipX, bool flipY,
                        Rgba8 mod);
  // The pixels of the up-to-date copy of `texture` (made now if need be), `stride`
  // pixels a row, for reading while drawing this frame; null unless the renderer is
  // SDL's software one, the only one whose copies can be read.
  const Rgba8* Pixels(const TexturePtr& texture, int& stride);
  // Whether a copy of the texture's current pixels is held (it is then not decoded ahead).
  bool HasCopy(const Texture& texture) const;
  // The renderer is SDL's software one: copies can be read and scaled copies are kept.
  bool software() const { return software_; }
  // A 1 x 1 white texture for solid quads that SDL cannot fill directly (rotated ones).
  SDL_Texture* White(Rgba8 mod);
  // The quad Finished would be asked for is shown as in the frame before, though
  // it may not be drawn (the frame is drawn only where it changed): its finished
  // copy stays, as steady as if it were asked for. True when the copy is not made
  // yet: drawn now, the quad is drawn from a new copy, which may differ a little
  // from SDL's scaling that drew it before.
  bool Keep(const Texture& texture, IntRect source, int w, int h, bool flipX, bool flipY);
  // Frees the copies whose texture is gone or released its pixels since.
  void FreeReleased();
  // Ends a frame: frees what FreeReleased frees and the copies not drawn for
  // kKeepFrames. The pictures of `shown` count as drawn: a frame drawn only where it
  // changed still shows the rest.
  void Sweep(const DrawList& shown);

  static constexpr int kKeepFrames = 60;
  // Finished copies larger than this are not kept (SDL scales those each time).
  static constexpr int kMaxFinishedPixels = 2048 * 2048;

  std::size_t size() const { return entries_.size(); }
  std::size_t finishedCount() const;
  // Texels sent to SDL since the cache was made.
  std::uint64_t uploadedTexels() const { return uploadedTexels_; }

 private:
  struct Entry {
    SDL_Texture* sdl = nullptr;
    std::weak_ptr<Texture> owner;
    std::uint64_t releases = 0;  // the owner's Texture::releases() when the copy was made
    Rgba8 mod{255, 255, 255, 255};
    bool opaque = false;   // the texture's pixels are all opaque
    bool blended = true;   // the SDL texture's blend mode is BLEND (else NONE)
    std::uint64_t version = 0;    // the texture version the copy holds
    std::uint64_t lastFrame = 0;  // finished copies: the render they were last asked for
    std::uint64_t lastUsed = 0;   // the Clock() when last drawn or read
  };
  struct FinishedKey {
    std::uint64_t id;
    IntRect source;
    int w, h;
    bool flipX, flipY;
    friend bool operator==(const FinishedKey&, const FinishedKey&) = default;
  };
  struct FinishedKeyHash {
    std::size_t operator()(const FinishedKey& k) const;
  };
  bool MakeFinished(Entry& entry, const TexturePtr& texture, const FinishedKey& key);
  // The entry of the texture's copy, made or brought up to date (its sdl null when SDL failed).
  Entry* EntryFor(const TexturePtr& texture);
  static const Rgba8* Pixels(const Entry& entry, int& stride);
  Entry* Create(const TexturePtr& texture);
  void Upload(Entry& entry, const Texture& texture, IntRect area);
  static void SetMod(Entry& entry, Rgba8 mod);
  // Frees the copies that are not current and those for which their kind's `unused` holds.
  void FreeWhere(const std::function<bool(const Entry&)>& wholeUnused,
                 const std::function<bool(const Entry&)>& finishedUnused);
  // Frames for ageing copies: renders, or the world's frames where more of those passed.
  std::uint64_t Clock() const;

  SDL_Renderer* renderer_;
  bool software_;  // SDL's software renderer: copies readable, finished copies made
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::unordered_map<FinishedKey, Entry, FinishedKeyHash> finished_;
  std::uint64_t frame_ = 1;
  std::uint64_t lastId_ = 0;
  Entry* last_ = nullptr;  // the previous lookup: runs of quads often share a texture
  Entry white_;
  std::uint64_t uploadedTexels_ = 0;
};

}  // namespace wd
