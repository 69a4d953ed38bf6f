/*
 * Draws a world or a draw list into plain memory through SDL's software renderer, then saves the
 * picture or reads it back. The surface, the SDL renderer and the wrapper around them are made
 * together by the first call that needs them.
 */
#include "sdl/SdlHeadlessTarget.h"

#include <SDL.h>

#include "engine/core/World.h"
#include "platform/core/Canvas.h"
#include "platform/core/Log.h"
#include "sdl/SdlRenderer.h"

namespace wd {

SdlHeadlessTarget::SdlHeadlessTarget() = default;

bool SdlHeadlessTarget::Made() {
  // Making is tried once: after a failure later calls return false at once, without repeating
  // SDL's error.
  if (tried_) return renderer_ != nullptr;
  tried_ = true;
  // The software renderer needs no SDL subsystem: it draws into plain memory. The
  // picture has the textures' own format, for SDL's fastest blending copies.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, Canvas::kWidth, Canvas::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log::Error(std::string("The off-screen picture cannot be made: ") + SDL_GetError());
    return false;
  }
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) {
    Log::Error(std::string("The off-screen renderer cannot be made: ") + SDL_GetError());
    return false;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, surface_);
  return true;
}

SdlHeadlessTarget::~SdlHeadlessTarget() {
  // Reverse order of making: the wrapper destroys textures that belong to the SDL renderer, and
  // that renderer draws into the surface.
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlHeadlessTarget::Draw(const World& world) {
  if (!Made()) return;
  list_.Clear();
  world.Draw(list_);
  renderer_->Render(list_);
  renderer_->UploadAhead();
}

bool SdlHeadlessTarget::Save(World& world, const std::string& path) {
  if (!Made()) {
    Log::Error("Screenshot '" + path + "' cannot be taken: no off-screen renderer");
    return false;
  }
  Draw(world);
  if (!renderer_->SaveScreenshot(path)) {
    Log::Error("Screenshot '" + path + "' cannot be written");
    return false;
  }
  return true;
}

TexturePtr SdlHeadlessTarget::DrawPicture(const DrawList& list) {
  if (!Made()) {
    Log::Error("No picture can be drawn: no off-screen renderer");
    return nullptr;
  }
  renderer_->Render(list);
  return renderer_->ReadPixels();
}

void SdlHeadlessTarget::FreeReleasedCopies() {
  // Does not go through Made(): when nothing was made yet there is nothing to free.
  if (renderer_) renderer_->FreeReleasedCopies();
}

}  // namespace wd
