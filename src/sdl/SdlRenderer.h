#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/DamageRegion.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawnFrame.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "sdl/Letterbox.h"
#include "sdl/SdlTextCache.h"
#include "sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace wd {

// Draws a frame's DrawList with an SDL renderer (a window's or a software one).
// The canvas is letterboxed into the output: scaled to fit, centred, the spare
// sides filled with kBarColor and nothing drawn over them. Unrotated quads go
// through SDL's plain copy with whole-pixel rectangles: drawn at their source's
// size from the texture itself, otherwise (scaled or mirrored) from a finished
// copy once they are drawn the same way two frames running (SDL scales them until
// then). Rotated quads of pictures with soft edges (particles above all) become two
// textured triangles each, and a run of them with the same picture and clip is drawn
// by one SDL_RenderGeometry; other rotated quads take SDL's transforming copy. A
// quad of a plain white picture (Texture::plainWhite) is drawn as a rectangle of
// its colour, as a quad without a picture is.
//
// Update draws a frame only where it differs from the one it drew before: the
// output pixels of the commands that changed (DrawnFrame) are gathered into a few
// rectangles (DamageRegion), and each is cleared and drawn again from the commands
// that reach into it, clipped to it. A software renderer's output (its memory, or a
// window's surface) is kept from one present to the next and is drawn into as it
// is; an accelerated window's is not, so that renderer draws into a picture of its
// own and copies it to the output each frame.
class SdlRenderer {
 public:
  static constexpr Rgba8 kBarColor{0xF4, 0xE9, 0xF1, 0xFF};
  static constexpr Rgba8 kCanvasColor{0x00, 0x00, 0x00, 0xFF};

  // The SDL renderer stays the caller's; it must outlive this object. `memory` is
  // the picture a software renderer draws into (RGBA32), when the caller has it:
  // quads faded by their alpha and translucent rectangles are then blended into it
  // directly (FadedBlend), many times faster than SDL's generic modulating copy and
  // blended fill, and to the same bits.
  explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* memory = nullptr);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears the output and draws `list` (presenting is the caller's). Copies of
  // pictures that released their pixels are freed first, before new ones are made.
  void Render(const DrawList& list);
  // Draws `list` where it looks different from the frame the last Update drew, and
  // keeps its commands (the list is left empty); false, drawing nothing, when it
  // looks the same. The whole frame is drawn when there is no frame before (the
  // first, or after Render or Forget) or the changes cover most of the canvas.
  // Presenting is the caller's.
  bool Update(DrawList& list);
  // The next Update draws the whole frame (the output was lost or resized).
  void Forget() { shown_.Forget(); }
  // The output pixels the last Update that drew drew again.
  long long updatedPixels() const { return updatedPixels_; }
  // After drawing the world: makes the copies of the pictures listed for the next scene
  // (PicturesAhead) whose pixels are ready, up to kAheadTexelsPerFrame texels a frame,
  // and marks those made as drawn, so that they outlast the scene change.
  void UploadAhead();
  static constexpr long long kAheadTexelsPerFrame = 1280 * 720;
  // Frees the copies of pictures that are gone or released their pixels (a scene switch).
  void FreeReleasedCopies() { textures_.FreeReleased(); }
  // The canvas placement for the renderer's current output size.
  Letterbox letterbox() const;

  // The output as drawn so far (call before presenting); null (logged) on failure.
  TexturePtr ReadPixels() const;
  bool SaveScreenshot(const std::filesystem::path& path) const;

  SDL_Renderer* sdl() const { return renderer_; }
  // Texels uploaded to SDL so far: first uploads whole, later ones by dirty rectangle.
  std::uint64_t uploadedTexels() const { return textures_.uploadedTexels(); }
  std::size_t cachedTextures() const { return textures_.size(); }
  // Copies kept at the size and mirroring they are drawn at (see SdlTextureCache).
  std::size_t finishedCopies() const { return textures_.finishedCount(); }
  std::size_t cachedTexts() const { return texts_.textCount(); }

 private:
  struct PlacedText {
    const SdlTextCache::Rendered* text = nullptr;  // null: nothing shows
    float x = 0, y = 0;  // its top-left output pixel, before it turns about its centre by the command's rotation
  };

  // Pictures still being decoded, and not held here already, are wanted now: they go to
  // the front of the decoders' queue.
  void HurryPictures(const DrawList& list) const;
  // Draws the commands of `list` into `area` of the output (the whole output, or a
  // part inside the canvas), leaving out those whose `bounds` miss it (when given).
  void DrawArea(const DrawList& list, IntRect area, const Letterbox& box, const std::vector<IntRect>* bounds);
  // Where Update draws: the output itself for a software renderer, else a picture
  // kept at the output's size. False when what it holds is no earlier frame: the
  // output changed size, or the picture was made anew (or cannot be: the output is
  // drawn instead).
  bool TargetKeptFrame(const Letterbox& box);
  // After Update has drawn into the kept picture: copies it to the output.
  void ShowKeptFrame();
  // The commands of `list` not `added` are drawn as in the frame before, whether
  // this frame draws them or not: their finished copies stay steady. Those whose
  // copy is to be made now are drawn again whole (their pixels change a little).
  void KeepFinishedCopies(const DrawList& list, const std::vector<std::size_t>& added, const Letterbox& box,
                          DamageRegion& damage);
  // The output pixels `command` can touch, inside its clip; empty when it draws
  // nothing. Keeps its rendered text (if any) for later frames.
  IntRect Bounds(const DrawCommand& command, const Letterbox& box);
  PlacedText PlaceText(const DrawCommand& command, const Letterbox& box);
  void Clear(const Letterbox& box, IntRect area);
  // Sets the clip of `command` (always inside the canvas); false when nothing of it can show.
  bool ApplyClip(const DrawCommand& command, const Letterbox& box);
  void DrawQuad(const DrawCommand& command, const Letterbox& box);
  // Blends a faded quad drawn at its source's size straight into memory_; false when it cannot.
  bool BlendFaded(const DrawCommand& command, IntRect dest, Rgba8 color);
  // Blends a translucent plain rectangle straight into memory_; false when it cannot.
  bool BlendFill(IntRect dest, Rgba8 color);
  // The part of `dest` inside the clip and memory_; when any shows, what SDL still
  // holds is drawn first, as it lies below.
  IntRect ShownInMemory(IntRect dest);
  int MemoryStride() const;
  Rgba8* MemoryAt(IntRect shown) const;
  void DrawTurned(const DrawCommand& command, const Letterbox& box, Rgba8 color);
  // Adds a rotated quad to the run of triangles; false when it is to be drawn otherwise.
  bool AddTurned(const DrawCommand& command, const Letterbox& box, Rgba8 color);
  // Draws the run of triangles gathered so far.
  void FlushTurned();
  void DrawSolid(const DrawCommand& command, const Letterbox& box, Rgba8 color);
  void DrawText(const DrawCommand& command, const Letterbox& box);
  void SetDrawColor(Rgba8 color);

  SDL_Renderer* renderer_;
  SDL_Surface* memory_;
  DrawnFrame shown_;               // what the last Update drew
  std::vector<IntRect> bounds_;    // the output pixels of each of its commands
  std::vector<IntRect> newBounds_;
  bool keepsOutput_ = false;       // a software renderer: its output is kept between presents
  SDL_Texture* kept_ = nullptr;    // else the frame, kept between presents
  bool keptFailed_ = false;        // the kept picture cannot be made (logged once)
  int keptWidth_ = 0, keptHeight_ = 0;  // the output's size at the last Update
  long long updatedPixels_ = 0;
  IntRect area_;                   // the part of the canvas being drawn
  SdlTextureCache textures_;
  SdlTextCache texts_;
  IntRect clip_;
  bool opaqueFill_ = true;  // the draw blend mode: NONE for opaque fills, else BLEND
  SDL_Texture* turnedTexture_ = nullptr;  // the picture of the run of triangles
  std::vector<SDL_Vertex> turned_;
  std::vector<int> turnedIndices_;
};

}  // namespace wd
