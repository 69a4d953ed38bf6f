#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace wd {

// Text rasterised with SDL2_ttf into textures, white on transparent so that one
// texture serves every colour and fade through colour and alpha modulation.
// Fonts are opened per file and pixel size; both fonts and rendered texts are
// kept while they are used and freed after kKeepFrames frames without use.
class SdlTextCache {
 public:
  static constexpr long kKeepFrames = 30;

  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // `fontPath` is a file path; `wrapWidth` in pixels breaks lines (0: only at
  // newlines), with lines aligned by `align`. Null (logged once per font) on failure.
  const Rendered* Get(const std::string& fontPath, int pixelSize, const std::string& text, int wrapWidth,
                      TextAlign align);
  // Ends a frame: frees what was not used in the last kKeepFrames frames.
  void EndFrame();

  // The font for text without one: the first .ttf of the asset folder's fonts/, else DejaVu Sans.
  const std::string& DefaultFontPath();
  std::size_t textCount() const { return texts_.size(); }

 private:
  struct FontEntry {
    TTF_Font* font = nullptr;
    long lastUsed = 0;
  };
  struct TextEntry {
    Rendered rendered;
    long lastUsed = 0;
  };
  TTF_Font* Font(const std::string& path, int pixelSize);
  // Leaves `out` without a texture (logged) on failure.
  void Render(TTF_Font* font, const std::string& text, int wrapWidth, TextAlign align, Rendered& out);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  long frame_ = 0;
  std::unordered_map<std::string, FontEntry> fonts_;
  std::unordered_map<std::string, TextEntry> texts_;
  std::set<std::string> failedFonts_;
  std::string key_;  // reused for lookups, so that a hit allocates nothing
  std::string defaultFont_;
};

}  // namespace wd
