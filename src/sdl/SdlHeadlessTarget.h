#pragma once
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/PictureDrawer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace wd {

class SdlRenderer;
class World;

// An off-screen picture of the canvas, one pixel a canvas unit, drawn by SDL's
// software renderer: no window, no display and no audio device are needed.
// Headless runs take their screenshots through it (FrameCapture), scenes their
// pictures (PictureDrawer, in the window too), tests and benchmarks draw into it.
class SdlHeadlessTarget : public FrameCapture, public PictureDrawer {
 public:
  SdlHeadlessTarget();
  ~SdlHeadlessTarget() override;
  SdlHeadlessTarget(const SdlHeadlessTarget&) = delete;
  SdlHeadlessTarget& operator=(const SdlHeadlessTarget&) = delete;

  // False when SDL could not make the surface or renderer (logged); drawing then does
  // nothing. Both are made when first needed (a window's start need not wait for them).
  bool ready() { return Made(); }
  // Null when not ready.
  SdlRenderer* renderer() { return Made() ? renderer_.get() : nullptr; }

  // Draws the world as it stands into the picture.
  void Draw(const World& world);
  // FrameCapture: draws the world and writes the picture as a PNG file.
  bool Save(World& world, const std::string& path) override;
  // PictureDrawer: draws `list` and reads the picture back.
  TexturePtr DrawPicture(const DrawList& list) override;
  void FreeReleasedCopies() override;

 private:
  bool Made();

  bool tried_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  DrawList list_;
};

}  // namespace wd
