/*
 * Rasterises strings into textures and finds them again by a key of font path, pixel size, wrap
 * width, alignment and text. Get asks Font for the open font, then extends the key that Font left
 * in key_ and calls Render on a miss. Fonts and texts are stamped with frame_ at each use;
 * EndFrame advances it and frees what has gone stale. The SDL renderer must outlive the cache,
 * whose textures belong to it.
 */
#include "sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

void AppendKeyPart(std::string& key, const std::string& part) {
  key += part;
  // The separator keeps parts from running together: without it, path "a1" with size 2 and path
  // "a" with size 12 would both give "a12".
  key += '\x1f';
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("Text cannot be drawn: the font library did not start: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : texts_)
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
  // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
  for (auto& [key, entry] : fonts_) TTF_CloseFont(entry.font);
  if (ttfReady_) TTF_Quit();
}

const std::string& SdlTextCache::DefaultFontPath() {
  if (!defaultFont_.empty()) return defaultFont_;
  std::vector<std::filesystem::path> found;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the system font is chosen.
  for (const auto& item : std::filesystem::directory_iterator(Assets::FullPath("fonts"), error))
    if (item.path().extension() == ".ttf") found.push_back(item.path());
  // Directory order is unspecified; sorting makes the choice repeatable.
  std::sort(found.begin(), found.end());
  defaultFont_ = found.empty() ? kSystemFont : found.front().string();
  return defaultFont_;
}

TTF_Font* SdlTextCache::Font(const std::string& path, int pixelSize) {
  // Get relies on key_ holding path and size when this returns a font, whether found or newly
  // opened.
  key_.clear();
  AppendKeyPart(key_, path);
  AppendKeyPart(key_, std::to_string(pixelSize));
  if (auto it = fonts_.find(key_); it != fonts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.font;
  }
  // Failures are kept by path alone, so after one, no further size of that file is tried.
  if (failedFonts_.count(path)) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    Log::Error("Font '" + path + "' cannot be opened: " + TTF_GetError());
    failedFonts_.insert(path);
    return nullptr;
  }
  fonts_[key_] = {font, frame_};
  return font;
}

const SdlTextCache::Rendered* SdlTextCache::Get(const std::string& fontPath, int pixelSize, const std::string& text,
                                                int wrapWidth, TextAlign align) {
  if (!ttfReady_ || text.empty() || pixelSize < 1) return nullptr;
  TTF_Font* font = Font(fontPath, pixelSize);
  if (!font) return nullptr;
  // Font() used key_ for the font; the text key extends it.
  AppendKeyPart(key_, std::to_string(wrapWidth));
  AppendKeyPart(key_, std::to_string(static_cast<int>(align)));
  key_ += text;
  auto it = texts_.find(key_);
  if (it == texts_.end()) {
    // A text that fails stays cached, empty, so that it is logged once rather than every frame.
    Rendered rendered;
    Render(font, text, wrapWidth, align, rendered);
    it = texts_.emplace(key_, TextEntry{rendered, frame_}).first;
  }
  // Map entries do not move when others are added, so the returned pointer holds until EndFrame
  // frees the entry.
  it->second.lastUsed = frame_;
  return it->second.rendered.texture ? &it->second.rendered : nullptr;
}

void SdlTextCache::Render(TTF_Font* font, const std::string& text, int wrapWidth, TextAlign align, Rendered& out) {
  // Alignment is a setting of the shared font, so it is set anew before each rendering.
  TTF_SetFontWrappedAlign(font, WrappedAlign(align));
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!surface) {
    Log::Error("Text \"" + text + "\" cannot be drawn: " + TTF_GetError());
    return;
  }
  out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  out.width = surface->w;
  out.height = surface->h;
  SDL_FreeSurface(surface);
  if (!out.texture) {
    Log::Error("Text \"" + text + "\" cannot be made for drawing: " + SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);  // rotated text is resampled
}

void SdlTextCache::EndFrame() {
  ++frame_;
  // An entry last used in frame 10 survives until frame_ reaches 41, when oldest is 11. Get looks
  // the font up even when the text is cached, so a font stays open as long as its texts are in
  // use.
  const long oldest = frame_ - kKeepFrames;
  std::erase_if(texts_, [oldest](auto& item) {
    if (item.second.lastUsed >= oldest) return false;
    if (item.second.rendered.texture) SDL_DestroyTexture(item.second.rendered.texture);
    return true;
  });
  std::erase_if(fonts_, [oldest](auto& item) {
    if (item.second.lastUsed >= oldest) return false;
    TTF_CloseFont(item.second.font);
    return true;
  });
}

}  // namespace wd
