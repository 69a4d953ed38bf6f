#include "sdl/FadedBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wd {
namespace {

// x / 255 rounded down, exact for 0 <= x <= 255 * 255 (as SDL divides).
constexpr unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

Rgba8 Blend(Rgba8 s, Rgba8 d, unsigned alpha) {
  const unsigned a = Div255(s.a * alpha);
  const unsigned keep = 255 - a;
  auto channel = [&](unsigned src, unsigned dst) {
    return static_cast<std::uint8_t>(Div255(src * a) + Div255(keep * dst));
  };
  return {channel(s.r, d.r), channel(s.g, d.g), channel(s.b, d.b), static_cast<std::uint8_t>(a + Div255(keep * d.a))};
}

#if defined(__SSE2__)
// The same for 16-bit lanes.
inline __m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels in 16-bit lanes (r g b a r g b a). The texel's part and the part kept
// from below are summed before the one division, which rounds down at most once
// more than SDL's two (within one step of its result).
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i fade) {
  // Each pixel's alpha, spread to its four lanes, then scaled by the fade.
  __m128i a = _mm_shufflelo_epi16(_mm_shufflehi_epi16(s, 0xFF), 0xFF);
  a = Div255(_mm_mullo_epi16(a, fade));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  // The alpha lanes take the scaled alpha itself (255 * a / 255), as SDL writes it.
  const __m128i whole = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  return Div255(_mm_add_epi16(_mm_mullo_epi16(whole, a), _mm_mullo_epi16(keep, d)));
}

// Two pixels below a plain colour: `part` is the colour's share (its channels, and
// 255 for alpha, times its alpha), `keep` what stays of the pixel below.
inline __m128i FillTwo(__m128i d, __m128i part, __m128i keep) {
  return Div255(_mm_add_epi16(part, _mm_mullo_epi16(keep, d)));
}
#endif

}  // namespace

void FadedBlend::Over(const Rgba8* source, int sourceStride, Rgba8* target, int targetStride, int w, int h,
                      std::uint8_t alpha) {
  for (int y = 0; y < h; ++y) Row(source + static_cast<long>(y) * sourceStride, target + static_cast<long>(y) * targetStride, w, alpha);
}

void FadedBlend::Row(const Rgba8* source, Rgba8* target, int w, std::uint8_t alpha) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i fade = _mm_set1_epi16(alpha);
  for (; x + 4 <= w; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
    const __m128i low = BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), fade);
    const __m128i high = BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), fade);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_packus_epi16(low, high));
  }
#endif
  for (; x < w; ++x) target[x] = Blend(source[x], target[x], alpha);
}

void FadedBlend::Fill(Rgba8* target, int targetStride, int w, int h, Rgba8 color) {
  for (int y = 0; y < h; ++y) FillRow(target + static_cast<long>(y) * targetStride, w, color);
}

void FadedBlend::FillRow(Rgba8* target, int w, Rgba8 color) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // Lanes hold up to 255 * 255, unsigned.
  const auto lane = [a = unsigned{color.a}](unsigned channel) { return static_cast<short>(channel * a); };
  const short r = lane(color.r), g = lane(color.g), b = lane(color.b), opaque = lane(255);
  const __m128i part = _mm_set_epi16(opaque, b, g, r, opaque, b, g, r);
  const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - color.a));
  for (; x + 4 <= w; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
    const __m128i low = FillTwo(_mm_unpacklo_epi8(d, zero), part, keep);
    const __m128i high = FillTwo(_mm_unpackhi_epi8(d, zero), part, keep);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_packus_epi16(low, high));
  }
#endif
  for (; x < w; ++x) target[x] = Blend(color, target[x], 255);
}

}  // namespace wd
