#include "sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace wd {
namespace {

// Whether Mesa is told to rasterise in software (it reads the variable as a yes or no).
bool SoftwareGlAsked() {
  const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (!value || !*value) return false;
  for (const char* no : {"0", "false", "no", "n", "f"})
    if (SDL_strcasecmp(value, no) == 0) return false;
  return true;
}

// Whether `renderer` draws through a GL whose rasteriser is software.
bool DrawsThroughSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

}  // namespace

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No window: video did not start: ") + SDL_GetError());
    return false;
  }
  video_ = true;
  window_ = SDL_CreateWindow("Wedding Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return false;
  }
  return OpenRenderer();
}

bool SdlWindow::OpenRenderer() {
  // Asked for, the software GL is not started only to be let go.
  bool softwareGl = SoftwareGlAsked();
  if (!softwareGl) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    softwareGl = renderer_ && DrawsThroughSoftwareGl(renderer_);
    if (softwareGl) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  if (softwareGl) {
    Log::Info("The GL draws in software: the window is drawn by SDL's software renderer");
    // The window's surface as the display's own picture, not a texture the GL would draw.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace wd
