#include "platform/net/WebCamTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/WebCam.h"

namespace wd {
namespace {

constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 240;
constexpr int kMaxSide = 2048;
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

std::vector<WebCamTexture*>& LiveTextures() {
  static std::vector<WebCamTexture*> live;
  return live;
}

bool ValidSize(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

bool Listed(const WebCamDevice& device) {
  std::vector<WebCamDevice> devices = WebCam::Devices();
  return std::find(devices.begin(), devices.end(), device) != devices.end();
}

Rgba8 Tinted(Rgba8 bar, Rgba8 tint) {
  auto mix = [](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(Lerp(float(a), float(b), kTintShare)));
  };
  return {mix(bar.r, tint.r), mix(bar.g, tint.g), mix(bar.b, tint.b), 255};
}

}  // namespace

WebCamTexture::WebCamTexture(const WebCamDevice& device, int width, int height) : device_(device) {
  if (!ValidSize(width, height)) {
    Log::Error("WebCamTexture: size " + std::to_string(width) + " x " + std::to_string(height) +
               " is outside 1.." + std::to_string(kMaxSide) + ", using " +
               std::to_string(kDefaultWidth) + " x " + std::to_string(kDefaultHeight));
    width = kDefaultWidth;
    height = kDefaultHeight;
  }
  texture_ = std::make_shared<Texture>(width, height, Rgba8{0, 0, 0, 255});
  texture_->SetName("WebCam " + device_.name);
  LiveTextures().push_back(this);
}

WebCamTexture::~WebCamTexture() { std::erase(LiveTextures(), this); }

void WebCamTexture::Play() {
  if (playing_) return;
  if (!Listed(device_)) {
    Log::Error("WebCamTexture: no camera named '" + device_.name + "'; not started");
    return;
  }
  playing_ = true;
  lastFrameTime_.reset();
  Advance(0);
}

void WebCamTexture::Stop() { playing_ = false; }

void WebCamTexture::Advance(double seconds) {
  if (!playing_) return;
  if (seconds > 0) elapsed_ += seconds;
  Draw();
  texture_->MarkAllDirty();
}

bool WebCamTexture::AdvanceAll(double now) {
  bool playing = false;
  for (WebCamTexture* webcam : LiveTextures()) {
    if (!webcam->playing_) continue;
    double step = webcam->lastFrameTime_ ? now - *webcam->lastFrameTime_ : 0.0;
    webcam->lastFrameTime_ = now;
    webcam->Advance(step);
    playing = true;
  }
  return playing;
}

// Every row is the same: the bars shifted left by the scroll, tinted for the camera.
void WebCamTexture::Draw() {
  int width = texture_->width();
  double scroll = std::fmod(elapsed_ / kSecondsPerScroll, 1.0) * width;
  Rgba8 tint = device_.frontFacing ? kFrontTint : kBackTint;
  std::vector<Rgba8> row(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    int shifted = (x + static_cast<int>(scroll)) % width;
    row[x] = Tinted(kBars[static_cast<std::size_t>(shifted) * kBars.size() / width], tint);
  }
  std::span<Rgba8> pixels = texture_->MutablePixels();
  for (int y = 0; y < texture_->height(); ++y) {
    std::copy(row.begin(), row.end(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
}

}  // namespace wd
