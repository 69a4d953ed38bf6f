#include "engine/net/CameraFeed.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Math.h"

namespace wd {
namespace {

// The bars travel one picture width in this time, fast enough to see motion at once.
constexpr double kSecondsPerScroll = 4.0;
constexpr float kTintShare = 0.3f;

constexpr std::array<Rgba8, 8> kBars{{
    {255, 255, 255, 255},
    {255, 255, 0, 255},
    {0, 255, 255, 255},
    {0, 255, 0, 255},
    {255, 0, 255, 255},
    {255, 0, 0, 255},
    {0, 0, 255, 255},
    {0, 0, 0, 255},
}};
constexpr Rgba8 kFrontTint{255, 150, 180, 255};
constexpr Rgba8 kBackTint{90, 170, 255, 255};

Rgba8 Tinted(Rgba8 bar, Rgba8 tint) {
  auto mix = [](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(Lerp(float(a), float(b), kTintShare)));
  };
  return {mix(bar.r, tint.r), mix(bar.g, tint.g), mix(bar.b, tint.b), 255};
}

}  // namespace

bool CameraFeed::Available() { return true; }

CameraFeed::CameraFeed(const WebCamDevice& device) : device_(device) {}

CameraFeed::~CameraFeed() = default;

// Every row is the same: the bars shifted left by the scroll, tinted for the camera.
bool CameraFeed::Draw(Texture& texture, double seconds) {
  int width = texture.width();
  double scroll = std::fmod(seconds / kSecondsPerScroll, 1.0) * width;
  Rgba8 tint = device_.frontFacing ? kFrontTint : kBackTint;
  std::vector<Rgba8> row(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    int shifted = (x + static_cast<int>(scroll)) % width;
    row[x] = Tinted(kBars[static_cast<std::size_t>(shifted) * kBars.size() / width], tint);
  }
  std::span<Rgba8> pixels = texture.MutablePixels();
  for (int y = 0; y < texture.height(); ++y) {
    std::copy(row.begin(), row.end(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return true;
}

}  // namespace wd
