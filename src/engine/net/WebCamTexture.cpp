/*
 * Keeps a texture filled with pictures from a camera feed. Play creates the feed and Stop drops
 * it; in between, AdvanceAll walks the list of existing objects and gives each playing one the
 * time since its previous frame. That list is a plain static vector without a lock, so creation,
 * destruction and advancing belong on one thread.
 */
#include "platform/net/WebCamTexture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/net/CameraFeed.h"
#include "platform/core/Log.h"
#include "platform/net/WebCam.h"

namespace wd {
namespace {

constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 240;
constexpr int kMaxSide = 2048;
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

// The list holds raw pointers, so an object must leave it before its memory goes.
WebCamTexture::~WebCamTexture() { std::erase(LiveTextures(), this); }

void WebCamTexture::Play() {
  if (playing_) return;
  if (!Listed(device_)) {
    Log::Error("WebCamTexture: no camera named '" + device_.name + "'; not started");
    return;
  }
  // While playing_ is true feed_ must be set, because Advance uses it unchecked. Clearing
  // lastFrameTime_ keeps the stopped period out of the next step; elapsed_ carries on from its old
  // value.
  playing_ = true;
  lastFrameTime_.reset();
  feed_ = std::make_unique<CameraFeed>(device_);
  Advance(0);
}

// The last picture stays; the camera itself is let go.
void WebCamTexture::Stop() {
  playing_ = false;
  feed_.reset();
}

void WebCamTexture::Advance(double seconds) {
  if (!playing_) return;
  // A zero or negative step adds no time but still lets the feed draw, which is how Play gets its
  // first picture.
  if (seconds > 0) elapsed_ += seconds;
  if (feed_->Draw(*texture_, elapsed_)) texture_->MarkAllDirty();
}

bool WebCamTexture::AdvanceAll(double now) {
  bool playing = false;
  for (WebCamTexture* webcam : LiveTextures()) {
    if (!webcam->playing_) continue;
    // After Play, calls with now = 10.0 and 10.5 give steps of 0 and 0.5.
    double step = webcam->lastFrameTime_ ? now - *webcam->lastFrameTime_ : 0.0;
    webcam->lastFrameTime_ = now;
    webcam->Advance(step);
    playing = true;
  }
  return playing;
}

}  // namespace wd
