#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace wd {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// An RGBA8 picture held in memory. Pixel (0, 0) is the top-left corner and rows run
// downwards, the order PNG files store them in. Every change of pixels widens the
// dirty rectangle, so that the renderer uploads only the part that changed.
class Texture {
 public:
  Texture(int width, int height, Rgba8 fill = {});
  Texture(int width, int height, std::vector<Rgba8> pixels);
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
  std::span<const Rgba8> pixels() const { return pixels_; }
  // Direct write access; the caller reports what it changed with MarkDirty.
  std::span<Rgba8> MutablePixels() { return pixels_; }
  void SetPixels(std::span<const Rgba8> pixels);  // size must match, else logged and ignored

  void MarkDirty(IntRect area);
  void MarkAllDirty();
  // Returns the area changed since the previous call and clears it (empty when nothing changed).
  IntRect TakeDirty();
  bool dirty() const { return !dirty_.Empty(); }

  // Copies of this picture.
  TexturePtr Clone() const;
  TexturePtr ResizedBilinear(int width, int height) const;

 private:
  int width_;
  int height_;
  std::vector<Rgba8> pixels_;
  std::string name_;
  std::uint64_t id_;
  IntRect dirty_;
};

}  // namespace wd
