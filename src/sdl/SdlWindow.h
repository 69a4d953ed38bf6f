#pragma once

struct SDL_Renderer;
struct SDL_Window;

namespace wd {

// The game's desktop window and its renderer, with SDL's video started for them;
// all three are released in reverse order. The renderer is an accelerated one with
// vsync, except where the GL rasterises in software itself (Mesa's llvmpipe or
// softpipe: a machine without a graphics card, or LIBGL_ALWAYS_SOFTWARE set): SDL's
// software renderer then draws the same frames for less, into the window's own
// surface, which is kept from one present to the next, so that a frame is drawn
// only where it changed and no rasteriser threads wake for it.
class SdlWindow {
 public:
  static constexpr int kWidth = 450;
  static constexpr int kHeight = 800;

  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False (logged) when the video, the window or any renderer cannot be made.
  bool Open();
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  bool OpenRenderer();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool video_ = false;
};

}  // namespace wd
