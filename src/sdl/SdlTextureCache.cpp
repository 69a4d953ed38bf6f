#include "sdl/SdlTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace wd {

namespace {

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer), software_(IsSoftware(renderer)) {}

SdlTextureCache::~SdlTextureCache() {
  for (auto& [id, entry] : entries_)
    if (entry.sdl) SDL_DestroyTexture(entry.sdl);
  for (auto& [key, entry] : finished_)
    if (entry.sdl) SDL_DestroyTexture(entry.sdl);
  if (white_.sdl) SDL_DestroyTexture(white_.sdl);
}

SDL_Texture* SdlTextureCache::Get(const TexturePtr& texture, Rgba8 mod) {
  Entry* entry = EntryFor(texture);
  if (!entry->sdl) return nullptr;
  SetMod(*entry, mod);
  return entry->sdl;
}

const Rgba8* SdlTextureCache::Pixels(const TexturePtr& texture, int& stride) {
  if (!software_) return nullptr;
  const Entry* entry = EntryFor(texture);
  return entry->sdl ? Pixels(*entry, stride) : nullptr;
}

const Rgba8* SdlTextureCache::Pixels(const Entry& entry, int& stride) {
  // SDL's software renderer hands out the texture's own memory when a streaming
  // texture is locked, and unlocking changes nothing; so the copy can be read.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(entry.sdl, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_UnlockTexture(entry.sdl);
  stride = pitch / static_cast<int>(sizeof(Rgba8));
  return static_cast<const Rgba8*>(pixels);
}

bool SdlTextureCache::HasCopy(const Texture& texture) const {
  const auto it = entries_.find(texture.id());
  return it != entries_.end() && it->second.sdl && it->second.releases == texture.releases();
}

SdlTextureCache::Entry* SdlTextureCache::EntryFor(const TexturePtr& texture) {
  Entry* entry = nullptr;
  if (last_ && lastId_ == texture->id()) {
    entry = last_;
  } else if (auto it = entries_.find(texture->id()); it != entries_.end() && it->second.releases == texture->releases()) {
    entry = &it->second;
  } else {
    entry = Create(texture);
  }
  lastId_ = texture->id();
  last_ = entry;
  entry->lastUsed = Clock();
  if (entry->sdl && entry->version != texture->version()) {
    const bool sawEveryChange = entry->version >= texture->cleanAt();
    const IntRect changed = texture->TakeDirty();
    Upload(*entry, *texture, sawEveryChange ? changed : IntRect{0, 0, texture->width(), texture->height()});
    entry->version = texture->version();
    entry->opaque = texture->opaque();
  }
  return entry;
}

SdlTextureCache::Entry* SdlTextureCache::Create(const TexturePtr& texture) {
  Entry& entry = entries_[texture->id()];
  if (entry.sdl) SDL_DestroyTexture(entry.sdl);  // made before the texture released its pixels
  entry = Entry{};
  entry.owner = texture;
  entry.releases = texture->releases();
  // RGBA32 names the format whose bytes in memory are r, g, b, a on any machine, as Rgba8 lays them out.
  // Streaming in the software renderer, where such a texture's memory can be read (Pixels).
  entry.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, texture->width(),
                                texture->height());
  if (!entry.sdl) {
    // The entry stays, empty, so that the failure is logged once per texture.
    Log::Error("Texture '" + texture->name() + "' (" + std::to_string(texture->width()) + " x " +
               std::to_string(texture->height()) + ") cannot be made for drawing: " + SDL_GetError());
    return &entry;
  }
  SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.sdl, SDL_ScaleModeLinear);
  entry.opaque = texture->opaque();
  texture->TakeDirty();
  entry.version = texture->version();
  Upload(entry, *texture, {0, 0, texture->width(), texture->height()});
  // Nothing here reads a picture's pixels again (finished copies and faded blends read
  // the copy), so a picture that can be decoded again needs no second copy meanwhile.
  texture->ReleasePixelsAfterUpload();
  return &entry;
}

void SdlTextureCache::Upload(Entry& entry, const Texture& texture, IntRect area) {
  if (area.Empty()) return;
  const SDL_Rect rect{area.x, area.y, area.w, area.h};
  // Rows are stored one after another, so in a picture 100 wide an area at (10, 2) starts at texel
  // 2 * 100 + 10 = 210. The row length given to SDL is the whole picture's, which steps over the
  // texels beside the area.
  const Rgba8* first = texture.pixels().data() + static_cast<std::size_t>(area.y) * texture.width() + area.x;
  if (SDL_UpdateTexture(entry.sdl, &rect, first, texture.width() * static_cast<int>(sizeof(Rgba8))) != 0) {
    Log::Error("Texture '" + texture.name() + "' cannot be updated for drawing: " + SDL_GetError());
    return;
  }
  uploadedTexels_ += static_cast<std::uint64_t>(area.w) * area.h;
}

SDL_Texture* SdlTextureCache::White(Rgba8 mod) {
  // Made on first use and then kept; one texel is enough because it has a single colour at any
  // size.
  if (!white_.sdl) {
    white_.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white_.sdl) {
      Log::Error(std::string("The plain colour texture cannot be made: ") + SDL_GetError());
      return nullptr;
    }
    const Rgba8 white{255, 255, 255, 255};
    SDL_UpdateTexture(white_.sdl, nullptr, &white, sizeof white);
    SDL_SetTextureBlendMode(white_.sdl, SDL_BLENDMODE_BLEND);
    white_.opaque = true;
  }
  SetMod(white_, mod);
  return white_.sdl;
}

void SdlTextureCache::SetMod(Entry& entry, Rgba8 mod) {
  // The comparison is valid only while entry.mod matches what SDL holds, so tint and alpha of
  // cached textures must not be set elsewhere.
  if (entry.mod.r != mod.r || entry.mod.g != mod.g || entry.mod.b != mod.b)
    SDL_SetTextureColorMod(entry.sdl, mod.r, mod.g, mod.b);
  if (entry.mod.a != mod.a) SDL_SetTextureAlphaMod(entry.sdl, mod.a);
  entry.mod = mod;
  // An opaque picture drawn with full alpha looks the same unblended, and SDL then copies it plainly.
  const bool blended = !entry.opaque || mod.a != 255;
  if (blended != entry.blended) {
    SDL_SetTextureBlendMode(entry.sdl, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    entry.blended = blended;
  }
}

std::size_t SdlTextureCache::FinishedKeyHash::operator()(const FinishedKey& k) const {
  std::size_t h = std::hash<std::uint64_t>()(k.id);
  // The two flips are packed into one number from 0 to 3, so each combination hashes differently.
  for (int v : {k.source.x, k.source.y, k.source.w, k.source.h, k.w, k.h, k.flipX * 2 + k.flipY})
    h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

SDL_Texture* SdlTextureCache::Finished(const TexturePtr& texture, IntRect source, int w, int h, bool flipX,
                                       bool flipY, Rgba8 mod) {
  if (!software_) return nullptr;  // a graphics card scales as it draws
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxFinishedPixels || source.x < 0 || source.y < 0 ||
      source.x + source.w > texture->width() || source.y + source.h > texture->height())
    return nullptr;
  const FinishedKey key{texture->id(), source, w, h, flipX, flipY};
  auto [it, added] = finished_.try_emplace(key);
  Entry& entry = it->second;
  const bool steady = !added && entry.version == texture->version() && entry.releases == texture->releases() &&
                      entry.lastFrame + 1 >= frame_;
  if (!steady && entry.sdl) {
    SDL_DestroyTexture(entry.sdl);
    entry.sdl = nullptr;
  }
  entry.owner = texture;
  entry.releases = texture->releases();
  entry.version = texture->version();
  entry.lastFrame = frame_;
  entry.lastUsed = Clock();
  if (!steady) return nullptr;
  if (!entry.sdl && !MakeFinished(entry, texture, key)) return nullptr;
  SetMod(entry, mod);
  return entry.sdl;
}

bool SdlTextureCache::Keep(const Texture& texture, IntRect source, int w, int h, bool flipX, bool flipY) {
  const auto it = finished_.find({texture.id(), source, w, h, flipX, flipY});
  if (it == finished_.end()) return false;
  it->second.lastFrame = frame_;
  return !it->second.sdl;
}

bool SdlTextureCache::MakeFinished(Entry& entry, const TexturePtr& texture, const FinishedKey& key) {
  // SDL's own linear stretch, the one its software renderer uses for scaled copies,
  // from the renderer's copy of the picture.
  int stride = 0;
  const Rgba8* pixels = Pixels(texture, stride);
  if (!pixels) return false;
  const Rgba8* first = pixels + static_cast<std::size_t>(key.source.y) * stride + key.source.x;
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(first), key.source.w, key.source.h, 32,
                                                         stride * static_cast<int>(sizeof(Rgba8)),
                                                         SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, SDL_PIXELFORMAT_RGBA32);
  bool made = part && sized &&
              (key.source.w == key.w && key.source.h == key.h ? SDL_BlitSurface(part, nullptr, sized, nullptr)
                                                              : SDL_SoftStretchLinear(part, nullptr, sized, nullptr)) == 0;
  if (made) {
    auto* pixels = static_cast<Rgba8*>(sized->pixels);
    const int stride = sized->pitch / static_cast<int>(sizeof(Rgba8));
    if (key.flipX)
      for (int y = 0; y < key.h; ++y) std::reverse(pixels + y * stride, pixels + y * stride + key.w);
    if (key.flipY)
      for (int y = 0; y < key.h / 2; ++y)
        std::swap_ranges(pixels + y * stride, pixels + y * stride + key.w, pixels + (key.h - 1 - y) * stride);
    entry.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, key.w, key.h);
    made = entry.sdl && SDL_UpdateTexture(entry.sdl, nullptr, sized->pixels, sized->pitch) == 0;
  }
  if (part) SDL_FreeSurface(part);
  if (sized) SDL_FreeSurface(sized);
  if (!made) {
    // Not logged: the quad is drawn by SDL's own scaling instead, as before the copy was asked for.
    if (entry.sdl) SDL_DestroyTexture(entry.sdl);
    entry.sdl = nullptr;
    return false;
  }
  uploadedTexels_ += static_cast<std::uint64_t>(key.w) * key.h;
  SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.sdl, SDL_ScaleModeLinear);  // turned copies are still filtered
  entry.mod = {255, 255, 255, 255};
  entry.blended = true;
  entry.opaque = texture->opaque();
  return true;
}

std::size_t SdlTextureCache::finishedCount() const {
  return static_cast<std::size_t>(
      std::count_if(finished_.begin(), finished_.end(), [](const auto& item) { return item.second.sdl != nullptr; }));
}

std::uint64_t SdlTextureCache::Clock() const {
  // A headless run draws only for its screenshots: there the world's frames run ahead.
  return std::max<std::uint64_t>(frame_, static_cast<std::uint64_t>(std::max(Time::frameCount(), 0L)));
}

void SdlTextureCache::FreeReleased() {
  const auto never = [](const Entry&) { return false; };
  FreeWhere(never, never);
}

void SdlTextureCache::Sweep(const DrawList& shown) {
  const std::uint64_t now = Clock();
  std::unordered_set<std::uint64_t> ids;
  for (const DrawCommand& command : shown.commands())
    if (command.texture) ids.insert(command.texture->id());
  for (std::uint64_t id : ids)
    if (auto it = entries_.find(id); it != entries_.end()) it->second.lastUsed = now;
  // A finished copy goes when it was not drawn or kept for kKeepFrames drawn frames, or
  // when its picture has not been shown for as many of the world's frames.
  const std::uint64_t frame = frame_;
  FreeWhere([now](const Entry& entry) { return entry.lastUsed + kKeepFrames <= now; },
            [now, frame, &ids](const Entry& entry) {
              if (entry.lastFrame + kKeepFrames <= frame) return true;
              const TexturePtr owner = entry.owner.lock();
              return entry.lastUsed + kKeepFrames <= now && !(owner && ids.contains(owner->id()));
            });
  ++frame_;
}

void SdlTextureCache::FreeWhere(const std::function<bool(const Entry&)>& wholeUnused,
                                const std::function<bool(const Entry&)>& finishedUnused) {
  last_ = nullptr;
  const auto freed = [](const Entry& entry, const std::function<bool(const Entry&)>& unused) {
    const TexturePtr owner = entry.owner.lock();
    const bool current = owner && owner->releases() == entry.releases;
    if (current && !unused(entry)) return false;
    if (entry.sdl) SDL_DestroyTexture(entry.sdl);
    return true;
  };
  std::erase_if(entries_, [&](const auto& item) {
    if (!freed(item.second, wholeUnused)) return false;
    // A picture that gave its pixels to this copy is to be decoded again when next drawn.
    if (const TexturePtr owner = item.second.owner.lock()) owner->RendererCopyFreed();
    return true;
  });
  std::erase_if(finished_, [&](const auto& item) { return freed(item.second, finishedUnused); });
}

}  // namespace wd
