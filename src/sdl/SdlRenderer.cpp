/*
 * Draws a list of quads and texts through SDL, either whole (Render) or only where it differs from
 * the list last shown (Update). Update turns the changed commands into damaged rectangles and
 * redraws those over a frame whose pixels were kept. Both go through DrawArea, which clears an
 * area and then draws the commands in list order under their clips. Turned quads collect in a
 * batch that has to be flushed before anything else is drawn or the clip changes. When the output
 * is plain memory, some faded drawing writes to it directly.
 */
#include "sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/PicturesAhead.h"
#include "platform/render/Font.h"
#include "sdl/FadedBlend.h"
#include "platform/core/Log.h"
#include "platform/assets/Png.h"

namespace wd {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180;
constexpr int kMaxTextPixels = 1024;

Rgba8 ToRgba8(Color c) {
  // Rounds to the nearest step: 0.5 * 255 = 127.5 becomes 128.
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The remainder lies between -180 and 180, so 720 counts as unrotated, and so does 359.995, which
// becomes about -0.005.
bool IsRotated(float degrees) { return std::fabs(std::remainder(degrees, 360.0f)) > 0.01f; }

SDL_Rect ToSdl(IntRect r) { return {r.x, r.y, r.w, r.h}; }

SDL_RendererFlip FlipOf(const DrawCommand& c) {
  return static_cast<SDL_RendererFlip>((c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0));
}

// The command's rectangle in canvas units, bottom-left corner.
Rect CanvasRect(const DrawCommand& c) {
  return {c.center.x - c.size.x * 0.5f, c.center.y - c.size.y * 0.5f, c.size.x, c.size.y};
}

// The command's rectangle in output pixels, unrounded, for the transforming copy.
SDL_FRect PixelRectF(const DrawCommand& c, const Letterbox& box) {
  const Vec2 center = box.ToPixels(c.center);
  const float w = c.size.x * box.scale(), h = c.size.y * box.scale();
  return {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
}

// The output pixels `rect` covers once turned about its centre by `degrees`, with a
// pixel to spare on each side for the filtering at its edges.
IntRect TurnedBounds(const SDL_FRect& rect, float degrees) {
  const float radians = degrees * kDegreesToRadians;
  const float cs = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
  // The absolute sine and cosine make this hold in every quadrant. A 100 x 20 rectangle turned by
  // 90 degrees gives half sizes 10 and 50.
  const float halfW = (rect.w * cs + rect.h * sn) * 0.5f, halfH = (rect.w * sn + rect.h * cs) * 0.5f;
  const float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
  const int x0 = static_cast<int>(std::floor(cx - halfW)) - 1, y0 = static_cast<int>(std::floor(cy - halfH)) - 1;
  const int x1 = static_cast<int>(std::ceil(cx + halfW)) + 1, y1 = static_cast<int>(std::ceil(cy + halfH)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

// Where a text block of `w` x `h` pixels goes inside its rectangle, as an offset of
// its centre from the rectangle's centre before rotation (pixels, y down).
Vec2 TextOffset(const DrawCommand& c, float rectW, float rectH, int w, int h) {
  Vec2 offset;
  // Text 80 wide in a rectangle of 200 is moved by (80 - 200) / 2 = -60; its left edge is then at
  // -60 - 40 = -100, the rectangle's own left edge.
  if (c.align == TextAlign::Left) offset.x = (static_cast<float>(w) - rectW) * 0.5f;
  if (c.align == TextAlign::Right) offset.x = (rectW - static_cast<float>(w)) * 0.5f;
  if (c.valign == TextVAlign::Top) offset.y = (static_cast<float>(h) - rectH) * 0.5f;
  if (c.valign == TextVAlign::Bottom) offset.y = (rectH - static_cast<float>(h)) * 0.5f;
  // A mirrored rectangle mirrors where its text sits too.
  if (c.flipX) offset.x = -offset.x;
  if (c.flipY) offset.y = -offset.y;
  return offset;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* memory)
    : renderer_(renderer), memory_(memory), textures_(renderer), texts_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Output in memory or from a software renderer is taken to keep its pixels between frames, so
  // partial redraws go straight onto it and no kept texture is made.
  keepsOutput_ = memory_ || textures_.software();
}

Letterbox SdlRenderer::letterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox(w, h);
}

SdlRenderer::~SdlRenderer() {
  // The SDL renderer is not owned here and has to outlive this object, since the kept texture
  // belongs to it.
  if (kept_) SDL_DestroyTexture(kept_);
}

void SdlRenderer::Render(const DrawList& list) {
  const Letterbox box = letterbox();
  textures_.FreeReleased();
  HurryPictures(list);
  DrawArea(list, {0, 0, box.outputWidth(), box.outputHeight()}, box, nullptr);
  textures_.Sweep(list);
  texts_.EndFrame();
  shown_.Forget();  // drawn straight to the output: the kept picture is behind it now
}

bool SdlRenderer::Update(DrawList& list) {
  const DrawChanges changes = shown_.Changes(list);
  // Returns before anything is drawn, and bounds_ still fits the list last shown.
  if (changes.none()) return false;
  const Letterbox box = letterbox();
  textures_.FreeReleased();
  HurryPictures(list);
  newBounds_.clear();
  for (const DrawCommand& command : list.commands()) newBounds_.push_back(Bounds(command, box));
  DamageRegion damage;
  // TargetKeptFrame stands first because it also switches the render target, which must happen
  // even when everything changed and its answer no longer matters.
  if (TargetKeptFrame(box) && !changes.all) {
    // `gone` holds indices into the list last shown, so they look into bounds_; `added` indexes
    // the new list and newBounds_. Both places need redrawing when a command moves.
    for (std::size_t i : changes.gone) damage.Add(bounds_[i]);
    for (std::size_t i : changes.added) damage.Add(newBounds_[i]);
    KeepFinishedCopies(list, changes.added, box, damage);
  }
  const IntRect whole{0, 0, box.outputWidth(), box.outputHeight()};
  // Drawing most of the canvas in parts costs more than drawing it once.
  if (damage.rects().empty() || damage.area() * 2 > box.canvasArea().Area()) {
    // Also reached with no damaged rectangles, as when the kept frame was lost or everything
    // changed. On a canvas area of 1000 x 500 pixels, damage above 250000 pixels is drawn whole.
    DrawArea(list, whole, box, nullptr);
    updatedPixels_ = whole.Area();
  } else {
    for (const IntRect& area : damage.rects()) DrawArea(list, area, box, &newBounds_);
    updatedPixels_ = damage.area();
  }
  ShowKeptFrame();
  textures_.Sweep(list);
  texts_.EndFrame();
  // The bounds and the remembered list have to change together, as the next Update looks up `gone`
  // commands by their index in this list.
  std::swap(bounds_, newBounds_);
  shown_.Remember(list);
  return true;
}

void SdlRenderer::UploadAhead() {
  long long texels = 0;
  for (const TexturePtr& picture : PicturesAhead::Listed()) {
    const bool held = textures_.HasCopy(*picture);
    // The budget is checked before a picture is added, so the last one may overrun it, and a
    // picture larger than the whole budget still gets its turn. Pictures that already have a copy
    // cost nothing and are not held back by it.
    if (!held && (texels >= kAheadTexelsPerFrame || !picture->pixelsReady())) continue;
    if (!held) texels += static_cast<long long>(picture->width()) * picture->height();
    textures_.Get(picture, {255, 255, 255, 255});
  }
}

// Makes the kept frame the render target and tells whether it still holds the last frame's pixels.
// False obliges the caller to draw the whole output. The new size is recorded on every path, so a
// resize costs one whole frame and not each one after it.
bool SdlRenderer::TargetKeptFrame(const Letterbox& box) {
  const bool sameSize = box.outputWidth() == keptWidth_ && box.outputHeight() == keptHeight_;
  keptWidth_ = box.outputWidth();
  keptHeight_ = box.outputHeight();
  if (keepsOutput_) return sameSize;
  if (!kept_ || !sameSize) {
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    // A failure is remembered: from then on every changed frame is drawn whole, straight to the
    // output, without another try.
    if (keptFailed_) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const Uint32 format =
        info.num_texture_formats > 0 ? info.texture_formats[0] : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    kept_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, keptWidth_, keptHeight_);
    if (!kept_ || SDL_SetRenderTarget(renderer_, kept_) != 0) {
      Log::Info(std::string("Frames are drawn whole: no picture to keep them in (") + SDL_GetError() + ")");
      if (kept_) SDL_DestroyTexture(kept_);
      kept_ = nullptr;
      keptFailed_ = true;
      return false;
    }
    // The kept frame replaces what the output holds, pixel for pixel, so it needs neither blending
    // nor filtering.
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    // The new texture is already the target but holds no earlier frame to draw over.
    return false;
  }
  return SDL_SetRenderTarget(renderer_, kept_) == 0;
}

void SdlRenderer::ShowKeptFrame() {
  // Without a kept texture the frame was drawn on the output itself.
  if (!kept_) return;
  // The target goes back to the output first, or the texture would be copied onto itself; the clip
  // is lifted so that the copy covers everything.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
}

// `bounds`, when given, must match the list index for index; commands that do not touch the area
// are then skipped. Null means every command is tried. List order is kept because later commands
// cover earlier ones.
void SdlRenderer::DrawArea(const DrawList& list, IntRect area, const Letterbox& box,
                           const std::vector<IntRect>* bounds) {
  Clear(box, area);
  const auto& commands = list.commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (bounds && Intersect((*bounds)[i], area).Empty()) continue;
    const DrawCommand& command = commands[i];
    if (!ApplyClip(command, box)) continue;
    if (command.kind == DrawCommand::Kind::Quad) DrawQuad(command, box);
    else DrawText(command, box);
  }
  // Has to come before the clip is lifted: the batched quads were meant for the clip now in force.
  FlushTurned();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Looks at the commands that did not change since the last frame and offers those drawn at another
// size or mirrored to the texture cache as finished copies. Where Keep returns true, the command's
// area joins the damage and is redrawn although the command itself stayed the same.
void SdlRenderer::KeepFinishedCopies(const DrawList& list, const std::vector<std::size_t>& added,
                                     const Letterbox& box, DamageRegion& damage) {
  const auto& commands = list.commands();
  std::size_t next = 0;  // `added` is in ascending order
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // Walks both sequences together: with `added` {1, 3} and five commands, only 0, 2 and 4 get
    // past this test.
    if (next < added.size() && added[next] == i) {
      ++next;
      continue;
    }
    const DrawCommand& c = commands[i];
    if (c.kind != DrawCommand::Kind::Quad || !c.texture || c.source.Empty()) continue;
    if (!IsRotated(c.rotation)) {
      const IntRect dest = box.ToPixelRect(CanvasRect(c));
      if ((dest.w != c.source.w || dest.h != c.source.h || c.flipX || c.flipY) &&
          textures_.Keep(*c.texture, c.source, dest.w, dest.h, c.flipX, c.flipY))
        damage.Add(newBounds_[i]);
    } else if (c.texture->opaque()) {  // drawn by DrawTurned, not as triangles
      const SDL_FRect turned = PixelRectF(c, box);
      // Cut to whole pixels exactly as DrawTurned does, so that it later asks for the size kept
      // here.
      const int w = static_cast<int>(turned.w), h = static_cast<int>(turned.h);
      if ((w != c.source.w || h != c.source.h) && textures_.Keep(*c.texture, c.source, w, h, false, false))
        damage.Add(newBounds_[i]);
    }
  }
}

// The output pixels a command may touch, empty when it draws nothing. This has to cover all that
// the drawing methods paint: a rectangle too small would leave old pixels behind after a partial
// redraw.
IntRect SdlRenderer::Bounds(const DrawCommand& c, const Letterbox& box) {
  const IntRect canvas = box.canvasArea();
  const IntRect clip = c.clipped ? Intersect(canvas, box.ToPixelRect(c.clip)) : canvas;
  if (clip.Empty()) return {};
  if (c.kind == DrawCommand::Kind::Text) {
    const PlacedText placed = PlaceText(c, box);
    if (!placed.text) return {};
    const SDL_FRect dest{placed.x, placed.y, static_cast<float>(placed.text->width),
                         static_cast<float>(placed.text->height)};
    // Unrotated text takes this path too and merely gets the spare pixel on each side.
    return Intersect(clip, TurnedBounds(dest, c.rotation));
  }
  if (ToRgba8(c.color).a == 0 || c.size.x <= 0 || c.size.y <= 0) return {};
  // The same rounding as in DrawQuad and DrawSolid, so the bounds are exactly the pixels they
  // fill.
  if (!IsRotated(c.rotation)) return Intersect(clip, box.ToPixelRect(CanvasRect(c)));
  return Intersect(clip, TurnedBounds(PixelRectF(c, box), c.rotation));
}

void SdlRenderer::HurryPictures(const DrawList& list) const {
  // Last first, so that the first picture drawn is the first decoded.
  const auto& commands = list.commands();
  for (auto it = commands.rbegin(); it != commands.rend(); ++it)
    if (it->texture && it->texture->pending() && !textures_.HasCopy(*it->texture)) it->texture->RequestPixels();
}

// Paints the background of `area` and leaves area_ and clip_ set for the commands that follow;
// ApplyClip depends on both.
void SdlRenderer::Clear(const Letterbox& box, IntRect area) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  const IntRect canvas = box.canvasArea();
  if (area == IntRect{0, 0, box.outputWidth(), box.outputHeight()}) {
    // A canvas area of 1920 x 1080 in an output of 1920 x 1200 leaves bars: the output is cleared
    // in the bar colour and the canvas filled over it.
    const bool bars = canvas.x > 0 || canvas.y > 0 || canvas.w < box.outputWidth() || canvas.h < box.outputHeight();
    SetDrawColor(bars ? kBarColor : kCanvasColor);
    SDL_RenderClear(renderer_);
    if (bars) {
      SetDrawColor(kCanvasColor);
      const SDL_Rect fill = ToSdl(canvas);
      SDL_RenderFillRect(renderer_, &fill);
    }
    area_ = canvas;
  } else {
    // A partial redraw stays inside the canvas, so the bars remain as the last whole drawing left
    // them.
    area_ = Intersect(area, canvas);
    SetDrawColor(kCanvasColor);
    const SDL_Rect fill = ToSdl(area_);
    SDL_RenderFillRect(renderer_, &fill);
  }
  // clip_ mirrors the clip SDL holds, which lets ApplyClip skip calls that would change nothing.
  clip_ = area_;
  const SDL_Rect clip = ToSdl(clip_);
  SDL_RenderSetClipRect(renderer_, &clip);
}

bool SdlRenderer::ApplyClip(const DrawCommand& command, const Letterbox& box) {
  const IntRect wanted = command.clipped ? Intersect(area_, box.ToPixelRect(command.clip)) : area_;
  // Nothing of the command would show. The clip stays as it is, so the batch need not be flushed.
  if (wanted.Empty()) return false;
  if (wanted != clip_) {
    // Quads already batched belong to the old clip and must be drawn before it changes.
    FlushTurned();
    clip_ = wanted;
    const SDL_Rect clip = ToSdl(clip_);
    SDL_RenderSetClipRect(renderer_, &clip);
  }
  return true;
}

void SdlRenderer::SetDrawColor(Rgba8 color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  // Opaque fills skip blending: the software renderer then fills memory directly.
  const bool opaque = color.a == 255;
  if (opaque != opaqueFill_) {
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    opaqueFill_ = opaque;
  }
}

void SdlRenderer::DrawQuad(const DrawCommand& c, const Letterbox& box) {
  const Rgba8 color = ToRgba8(c.color);
  if (color.a == 0 || c.size.x <= 0 || c.size.y <= 0) return;
  // A plain white picture in a colour is that colour's rectangle, which fills faster.
  const bool plain = !c.texture || (!c.source.Empty() && c.texture->plainWhite());
  // True means the quad is dealt with and may join the batch, hence the return before the flush
  // below. False leaves it to DrawTurned.
  if (!plain && !c.source.Empty() && IsRotated(c.rotation) && AddTurned(c, box, color)) return;
  // From here on drawing is immediate, so the batched quads, which come earlier in the list, have
  // to go first.
  FlushTurned();
  if (plain) {
    DrawSolid(c, box, color);
    return;
  }
  if (c.source.Empty()) return;
  const bool rotated = IsRotated(c.rotation);
  const SDL_Rect dest = ToSdl(box.ToPixelRect(CanvasRect(c)));
  // A 64 x 64 source shown at 96 x 96 asks for a copy already scaled, mirrored and tinted, which
  // is then copied one to one. Without such a copy SDL scales the picture in the steps below.
  if (!rotated && (dest.w != c.source.w || dest.h != c.source.h || c.flipX || c.flipY)) {
    if (SDL_Texture* finished = textures_.Finished(c.texture, c.source, dest.w, dest.h, c.flipX, c.flipY, color)) {
      SDL_RenderCopy(renderer_, finished, nullptr, &dest);
      return;
    }
  }
  if (rotated) {
    DrawTurned(c, box, color);
    return;
  }
  if (BlendFaded(c, {dest.x, dest.y, dest.w, dest.h}, color)) return;
  SDL_Texture* texture = textures_.Get(c.texture, color);
  if (!texture) return;
  const SDL_Rect source = ToSdl(c.source);
  if (c.flipX || c.flipY) SDL_RenderCopyEx(renderer_, texture, &source, &dest, 0, nullptr, FlipOf(c));
  else SDL_RenderCopy(renderer_, texture, &source, &dest);
}

// Blends an untinted, partly transparent picture straight into the output's memory. True means the
// quad is done; false leaves it to SDL, as it does for a scaled or mirrored quad or when there is
// no memory to write to.
bool SdlRenderer::BlendFaded(const DrawCommand& c, IntRect dest, Rgba8 color) {
  const bool faded = color.a < 255 && color.r == 255 && color.g == 255 && color.b == 255;
  if (!memory_ || !faded || c.flipX || c.flipY || dest.w != c.source.w || dest.h != c.source.h) return false;
  const Texture& texture = *c.texture;
  // The pixels are read directly, so a source reaching outside the texture has to be refused here.
  if (c.source.x < 0 || c.source.y < 0 || c.source.x + c.source.w > texture.width() ||
      c.source.y + c.source.h > texture.height())
    return false;
  const IntRect shown = ShownInMemory(dest);
  // Wholly clipped away counts as done.
  if (shown.Empty()) return true;
  int sourceStride = 0;
  const Rgba8* pixels = textures_.Pixels(c.texture, sourceStride);
  if (!pixels) return false;
  // Skips the source pixels that were clipped off: with dest.x = -10 and shown.x = 0, reading
  // starts 0 - (-10) = 10 pixels further right.
  const Rgba8* source = pixels + static_cast<std::size_t>(c.source.y + shown.y - dest.y) * sourceStride +
                        (c.source.x + shown.x - dest.x);
  FadedBlend::Over(source, sourceStride, MemoryAt(shown), MemoryStride(), shown.w, shown.h, color.a);
  return true;
}

IntRect SdlRenderer::ShownInMemory(IntRect dest) {
  // Direct writes bypass SDL's clipping, so the clip is applied by hand, and the surface's own
  // size keeps them inside its memory.
  const IntRect shown = Intersect(Intersect(dest, clip_), {0, 0, memory_->w, memory_->h});
  if (!shown.Empty()) SDL_RenderFlush(renderer_);  // what SDL still holds goes below
  return shown;
}

// SDL gives the pitch in bytes, the blending counts in pixels: 3200 bytes with four-byte pixels
// make 800.
int SdlRenderer::MemoryStride() const { return memory_->pitch / static_cast<int>(sizeof(Rgba8)); }

// Needs a non-empty rectangle from ShownInMemory and a surface whose pixels are laid out as Rgba8.
Rgba8* SdlRenderer::MemoryAt(IntRect shown) const {
  return static_cast<Rgba8*>(memory_->pixels) + static_cast<std::size_t>(shown.y) * MemoryStride() + shown.x;
}

bool SdlRenderer::AddTurned(const DrawCommand& c, const Letterbox& box, Rgba8 color) {
  // The triangles carry the tint per corner; the picture blends at full alpha, so an
  // opaque one (drawn unblended then) keeps SDL's transforming copy.
  constexpr Rgba8 kWhite{255, 255, 255, 255};
  if (c.texture->opaque()) return false;
  SDL_Texture* texture = textures_.Get(c.texture, kWhite);
  // Reported as done: without a texture there is nothing to draw.
  if (!texture) return true;
  // A batch is drawn with a single texture, so another one starts a new batch.
  if (texture != turnedTexture_) FlushTurned();
  turnedTexture_ = texture;
  const Vec2 center = box.ToPixels(c.center);
  const float halfW = c.size.x * box.scale() * 0.5f, halfH = c.size.y * box.scale() * 0.5f;
  // Counter-clockwise on the canvas is clockwise-negative on the y-down output.
  const float radians = c.rotation * kDegreesToRadians;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const float tw = static_cast<float>(c.texture->width()), th = static_cast<float>(c.texture->height());
  // Texture coordinates run from 0 to 1: a source at x = 32, 32 wide, in a texture of 128 spans
  // 0.25 to 0.5. Mirroring swaps these edges and leaves the corners where they are.
  float u0 = c.source.x / tw, u1 = (c.source.x + c.source.w) / tw;
  float v0 = c.source.y / th, v1 = (c.source.y + c.source.h) / th;
  if (c.flipX) std::swap(u0, u1);
  if (c.flipY) std::swap(v0, v1);
  const SDL_Color tint{color.r, color.g, color.b, color.a};
  const float corners[4][4] = {{-halfW, -halfH, u0, v0}, {halfW, -halfH, u1, v0}, {halfW, halfH, u1, v1},
                               {-halfW, halfH, u0, v1}};
  const int first = static_cast<int>(turned_.size());
  // Turned by 90 degrees, the middle of the right edge (halfW, 0) lands at (0, -halfW) from the
  // centre, which is the top on the y-down output.
  for (const auto& k : corners)
    turned_.push_back({{center.x + k[0] * cs + k[1] * sn, center.y - k[0] * sn + k[1] * cs}, tint, {k[2], k[3]}});
  // Two triangles sharing the diagonal from corner 0 to corner 2. `first` shifts them to this
  // quad's corners: the second quad in a batch uses 4, 5, 6, 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) turnedIndices_.push_back(first + i);
  return true;
}

void SdlRenderer::FlushTurned() {
  // Calling this with an empty batch costs nothing, so callers need not check. The texture stays
  // set afterwards, but AddTurned sets it again before adding corners.
  if (turned_.empty()) return;
  SDL_RenderGeometry(renderer_, turnedTexture_, turned_.data(), static_cast<int>(turned_.size()), turnedIndices_.data(),
                     static_cast<int>(turnedIndices_.size()));
  turned_.clear();
  turnedIndices_.clear();
}

// Reached by opaque pictures only, as AddTurned takes the others.
void SdlRenderer::DrawTurned(const DrawCommand& c, const Letterbox& box, Rgba8 color) {
  const SDL_FRect turned = PixelRectF(c, box);
  // SDL scales a turned quad into a temporary picture before turning it; a finished
  // copy at the drawn size (a particle keeps its size) spares that step.
  // (SDL's software renderer cuts the turned rectangle's size to whole pixels.)
  const int w = static_cast<int>(turned.w), h = static_cast<int>(turned.h);
  if (w != c.source.w || h != c.source.h) {
    // Asked for unmirrored, since the turning copy applies the flips itself.
    if (SDL_Texture* finished = textures_.Finished(c.texture, c.source, w, h, false, false, color)) {
      SDL_RenderCopyExF(renderer_, finished, nullptr, &turned, -c.rotation, nullptr, FlipOf(c));
      return;
    }
  }
  SDL_Texture* texture = textures_.Get(c.texture, color);
  if (!texture) return;
  const SDL_Rect source = ToSdl(c.source);
  // SDL turns clockwise for positive angles and the canvas counter-clockwise, hence the minus
  // sign.
  SDL_RenderCopyExF(renderer_, texture, &source, &turned, -c.rotation, nullptr, FlipOf(c));
}

void SdlRenderer::DrawSolid(const DrawCommand& c, const Letterbox& box, Rgba8 color) {
  if (IsRotated(c.rotation)) {
    // SDL's rectangle fill cannot be turned, so a white texture in the colour stands in for it.
    SDL_Texture* white = textures_.White(color);
    if (!white) return;
    const SDL_FRect dest = PixelRectF(c, box);
    SDL_RenderCopyExF(renderer_, white, nullptr, &dest, -c.rotation, nullptr, SDL_FLIP_NONE);
    return;
  }
  const IntRect dest = box.ToPixelRect(CanvasRect(c));
  // Without memory to write to, BlendFill returns false and SDL does the blending.
  if (color.a < 255 && BlendFill(dest, color)) return;
  SetDrawColor(color);
  const SDL_Rect rect = ToSdl(dest);
  SDL_RenderFillRect(renderer_, &rect);
}

bool SdlRenderer::BlendFill(IntRect dest, Rgba8 color) {
  if (!memory_) return false;
  const IntRect shown = ShownInMemory(dest);
  if (!shown.Empty()) FadedBlend::Fill(MemoryAt(shown), MemoryStride(), shown.w, shown.h, color);
  return true;
}

// Finds the rendered text and its top-left corner in output pixels before SDL turns it about its
// own centre. Bounds and DrawText both use it, so the damage matches where the text is drawn. A
// null text means there is nothing to draw.
SdlRenderer::PlacedText SdlRenderer::PlaceText(const DrawCommand& c, const Letterbox& box) {
  if (ToRgba8(c.color).a == 0 || c.text.empty()) return {};
  const std::string fontPath = c.font ? Assets::FullPath(c.font->path()) : texts_.DefaultFontPath();
  // A font size of 24 at scale 1.5 asks for 36 pixels.
  const int pixelSize =
      std::clamp(static_cast<int>(std::lround(static_cast<float>(c.fontSize) * box.scale())), 1, kMaxTextPixels);
  const float rectW = c.size.x * box.scale(), rectH = c.size.y * box.scale();
  // 0 is passed for text that does not wrap, so a wrapped rectangle that rounds to 0 pixels has to
  // ask for 1.
  const int wrapWidth = c.wrap ? std::max(1, static_cast<int>(std::lround(rectW))) : 0;
  const SdlTextCache::Rendered* text = texts_.Get(fontPath, pixelSize, c.text, wrapWidth, c.align);
  if (!text) return {};
  const Vec2 center = box.ToPixels(c.center);
  const Vec2 offset = TextOffset(c, rectW, rectH, text->width, text->height);
  // Unrotated text starts on whole pixels, which keeps it from being resampled: 81 wide around 100
  // starts at 59.5, rounded to 60.
  if (!IsRotated(c.rotation))
    return {text, std::round(center.x + offset.x - text->width * 0.5f),
            std::round(center.y + offset.y - text->height * 0.5f)};
  // Counter-clockwise on the canvas is clockwise-negative on the y-down output.
  const float radians = c.rotation * kDegreesToRadians;
  const float cs = std::cos(radians), sn = std::sin(radians);
  // The offset turns with the rectangle, as SDL turns the text only about its own centre. At 90
  // degrees an offset of (-60, 0) becomes (0, 60), so left-aligned text moves to the bottom.
  const Vec2 turned{offset.x * cs + offset.y * sn, -offset.x * sn + offset.y * cs};
  return {text, center.x + turned.x - text->width * 0.5f, center.y + turned.y - text->height * 0.5f};
}

void SdlRenderer::DrawText(const DrawCommand& c, const Letterbox& box) {
  // Text is drawn at once, so quads batched earlier have to be below it already.
  FlushTurned();
  const PlacedText placed = PlaceText(c, box);
  if (!placed.text) return;
  SDL_Texture* texture = placed.text->texture;
  const Rgba8 color = ToRgba8(c.color);
  // Set before each draw, because a texture keeps the colour and alpha of its last use.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (!IsRotated(c.rotation)) {
    const SDL_Rect dest{static_cast<int>(placed.x), static_cast<int>(placed.y), placed.text->width,
                        placed.text->height};
    if (c.flipX || c.flipY) SDL_RenderCopyEx(renderer_, texture, nullptr, &dest, 0, nullptr, FlipOf(c));
    else SDL_RenderCopy(renderer_, texture, nullptr, &dest);
    return;
  }
  const SDL_FRect dest{placed.x, placed.y, static_cast<float>(placed.text->width),
                       static_cast<float>(placed.text->height)};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, -c.rotation, nullptr, FlipOf(c));
}

TexturePtr SdlRenderer::ReadPixels() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    Log::Error(std::string("The picture cannot be read: no output size: ") + SDL_GetError());
    return nullptr;
  }
  auto picture = std::make_shared<Texture>(w, h);
  // RGBA32 names the byte order in memory, red first on any machine, which is how Rgba8 lays out
  // its channels.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture->MutablePixels().data(),
                           w * static_cast<int>(sizeof(Rgba8))) != 0) {
    Log::Error(std::string("The picture cannot be read: ") + SDL_GetError());
    return nullptr;
  }
  // SDL wrote into the pixels directly, so the texture has to be told that they changed.
  picture->MarkAllDirty();
  return picture;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path) const {
  const TexturePtr picture = ReadPixels();
  // False both when the reading failed, which is already logged, and when the file could not be
  // written.
  return picture && Png::SaveFile(*picture, path);
}

}  // namespace wd
