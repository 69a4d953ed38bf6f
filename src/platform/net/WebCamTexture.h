#pragma once
#include <memory>
#include <optional>

#include "platform/render/Texture.h"
#include "platform/net/WebCamDevice.h"

namespace wd {

class CameraFeed;

// A live picture from a camera. The desktop's simulated cameras show scrolling colour
// bars, tinted per camera so that the front and back cameras look different; in the
// browser the picture is the real camera's once the player allowed it (refused or
// absent, it stays black). While
// playing, the texture is redrawn every frame; stopping freezes the last frame.
// Main thread only; not copyable, since the engine keeps a registry of live ones.
class WebCamTexture {
 public:
  explicit WebCamTexture(const WebCamDevice& device, int width = 320, int height = 240);
  ~WebCamTexture();
  WebCamTexture(const WebCamTexture&) = delete;
  WebCamTexture& operator=(const WebCamTexture&) = delete;

  // Starts the camera and shows its first frame at once; a camera that
  // WebCam::Devices() does not list is logged and does not start.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  const WebCamDevice& device() const { return device_; }
  TexturePtr texture() const { return texture_; }

  // Moves a playing camera's picture on by `seconds` and redraws it whole.
  void Advance(double seconds);
  // Called by the engine once a frame with the frame time: advances every playing
  // camera. True when one plays (its picture changes again next frame).
  static bool AdvanceAll(double now);

 private:
  WebCamDevice device_;
  std::unique_ptr<CameraFeed> feed_;
  TexturePtr texture_;
  bool playing_ = false;
  double elapsed_ = 0;
  std::optional<double> lastFrameTime_;
};

}  // namespace wd
