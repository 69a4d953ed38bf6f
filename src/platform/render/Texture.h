#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace wd {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// Pixels that arrive later, such as a picture file decoded in the background. A
// texture made from one knows its size at once and takes the pixels the first time
// they are needed, waiting for them when they are still being made.
class PendingPixels {
 public:
  virtual ~PendingPixels() = default;
  // The finished picture; null when it cannot be made (the source logs why).
  virtual TexturePtr Take() = 0;
  // The pixels are wanted soon: make them before other pending pictures.
  virtual void Hurry() = 0;
  // The picture is made: Take() returns at once.
  virtual bool Ready() const { return false; }
  // Pending pixels of the same picture made afresh (a file read again), for a texture
  // that frees its pixels while unused; null when the source cannot make them twice.
  virtual std::shared_ptr<PendingPixels> Again() const { return nullptr; }
};

// An RGBA8 picture held in memory. Pixel (0, 0) is the top-left corner and rows run
// downwards, the order PNG files store them in. Every change of pixels widens the
// dirty rectangle, so that the renderer uploads only the part that changed.
class Texture {
 public:
  // Pixels in one block from std::malloc, freed by std::free, so that a decoder's own
  // block becomes a texture's pixels without a copy.
  struct FreeBlock {
    void operator()(Rgba8* pixels) const { std::free(pixels); }
  };
  using PixelBlock = std::unique_ptr<Rgba8[], FreeBlock>;
  // A block for `count` pixels, not yet set; throws std::bad_alloc when memory is out.
  static PixelBlock NewBlock(std::size_t count);

  Texture(int width, int height, Rgba8 fill = {});
  Texture(int width, int height, std::vector<Rgba8> pixels);
  // Takes over `pixels`, which holds width * height pixels.
  Texture(int width, int height, PixelBlock pixels);
  // Pixels from `pending` on first need; a picture that fails or has another size is transparent.
  Texture(int width, int height, std::shared_ptr<PendingPixels> pending);
  // A copy would share the id and so the renderer's cached upload; use Clone().
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Unique for the life of the process; the renderer keys its upload cache on it.
  std::uint64_t id() const { return id_; }

  Rgba8 GetPixel(int x, int y) const;          // outside the picture: transparent black
  void SetPixel(int x, int y, Rgba8 pixel);    // outside the picture: ignored
  std::span<const Rgba8> pixels() const {
    Resolve();
    return {pixels_.get(), count_};
  }
  // Direct write access; the caller reports what it changed with MarkDirty.
  std::span<Rgba8> MutablePixels();
  void SetPixels(std::span<const Rgba8> pixels);  // size must match, else logged and ignored
  // Whether the pixels are still to come (see PendingPixels); RequestPixels hurries them.
  bool pending() const { return pending_ != nullptr; }
  // The pixels can be had without waiting for (or doing) a decode.
  bool pixelsReady() const { return !pending_ || pending_->Ready(); }
  void RequestPixels() const;
  // Frees the pixels of a picture that its source can make again (a bundled file) and
  // that was never written, also pixels still pending (made ahead but not taken);
  // they come back from the source on next need. False, with
  // nothing freed, for any other texture: painted pictures and copies are never lost.
  bool ReleasePixels();
  // Whether ReleasePixels may free this texture's pixels.
  bool releasable() const { return source_ != nullptr && version_ == 0; }
  // Frees the pixels of a releasable picture once the renderer holds its own copy of
  // them: copies made from the pixels stay current (releases() is unchanged), and the
  // picture is not decoded ahead again by a scene's prefetch. Should anything
  // read the pixels later, they decode once more and are kept from then on, so a
  // picture read on the CPU is never decoded over and over. False, with nothing
  // freed, when the picture is not releasable, still pending or kept so.
  bool ReleasePixelsAfterUpload();
  // Whether the pixels were freed that way and not needed since: decoding them ahead is no use.
  bool pixelsWithRenderer() const { return uploadedAway_; }
  // The renderer freed its copy (not drawn lately): pixels freed after their upload
  // are to be decoded, ahead or when needed, as a picture's that was never drawn.
  void RendererCopyFreed() { uploadedAway_ = false; }
  // Counts the times the pixels were freed, so that copies made from them (the
  // renderer's) can be freed with them.
  std::uint64_t releases() const { return releases_; }
  // Bytes of pixels held in memory now (0 while pending).
  std::size_t heldBytes() const { return count_ * sizeof(Rgba8); }

  // Every pixel has full alpha. Found once by looking at the pixels; a texture whose
  // pixels were written since counts as not opaque.
  bool opaque() const;
  // Every pixel is opaque white, so the picture drawn in a colour is that colour's
  // plain rectangle. Found with the opacity, once.
  bool plainWhite() const;
  // Counts the changes of pixels, so that copies made from them can tell they are stale.
  std::uint64_t version() const { return version_; }

  void MarkDirty(IntRect area);
  void MarkAllDirty();
  // Returns the area changed since the previous call and clears it (empty when nothing changed).
  IntRect TakeDirty();
  // The version at the previous TakeDirty: a copy made at this version or later needs
  // only the dirty area; an older one (another renderer took the changes in between)
  // needs the whole picture.
  std::uint64_t cleanAt() const { return cleanAt_; }
  bool dirty() const { return !dirty_.Empty(); }

  // Copies of this picture.
  TexturePtr Clone() const;
  TexturePtr ResizedBilinear(int width, int height) const;
  // The same shape in the flat colour `c`: every pixel takes c's red, green and blue,
  // and its own alpha times c's alpha.
  TexturePtr Tinted(Color c) const;

 private:
  enum class Opacity : std::uint8_t { Unknown, PlainWhite, Opaque, Translucent };
  void FindOpacity() const;
  void Resolve() const {
    if (pending_) TakePending();
  }
  void TakePending() const;
  void HoldPixels(PixelBlock pixels) const;
  void FreePixels() const;
  void Written();

  int width_;
  int height_;
  // Filled from pending_ on first need, hence mutable.
  mutable PixelBlock pixels_;
  mutable std::size_t count_ = 0;  // pixels in pixels_: width_ * height_, or 0 while freed
  mutable std::shared_ptr<PendingPixels> pending_;
  // Makes the pixels again after ReleasePixels (an unstarted copy of the first
  // pending pixels, holding no picture); null for textures that cannot be remade.
  std::shared_ptr<const PendingPixels> source_;
  std::uint64_t releases_ = 0;
  // The pixels were freed by ReleasePixelsAfterUpload; then, once they were needed
  // again, they are kept until the next ReleasePixels.
  mutable bool uploadedAway_ = false;
  mutable bool keptOnCpu_ = false;
  mutable Opacity opacity_ = Opacity::Unknown;
  std::uint64_t version_ = 0;
  std::uint64_t cleanAt_ = 0;
  std::string name_;
  std::uint64_t id_;
  IntRect dirty_;
};

}  // namespace wd
