#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/net/WebCamTexture.h"

namespace wd {

// The camera preview of "VideoCall", on a node with a MeshRenderer. When its scene
// starts it starts a live picture of the device's second camera (the front one
// comes first, so this is usually the back camera); a device with one camera
// shows that one, a device with none shows nothing. Every frame the picture is set
// as the renderer's main texture. The camera stops with the component.
class WebCamPhotoCamera : public Component {
 public:
  static constexpr int kPreferredCamera = 1;
  // A portrait picture, like the phone-frame screen it fills.
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 320;

  WebCamPhotoCamera() = default;
  // A copy has the set-up only: it starts a camera of its own when its scene starts.
  WebCamPhotoCamera(const WebCamPhotoCamera& other) : Component(other) {}

  // The live camera; null before Start and when the device has no camera.
  const WebCamTexture* camera() const { return camera_.get(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<WebCamTexture> camera_;
};

}  // namespace wd
