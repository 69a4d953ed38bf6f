/*
 * Opens a camera at the start, hands its texture to the node's renderer every frame and stops it
 * on destruction. While `camera_` is null, Update and OnDestroy have nothing to do.
 */
#include "shell/WebCamPhotoCamera.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/core/Node.h"
#include "platform/net/WebCam.h"

namespace wd {

void WebCamPhotoCamera::Start() {
  if (!GetComponent<MeshRenderer>()) Log::Error("WebCamPhotoCamera: no MeshRenderer on \"" + node().Path() + "\"");
  const std::vector<WebCamDevice> devices = WebCam::Devices();
  if (devices.empty()) {
    Log::Error("WebCamPhotoCamera: the device has no camera; the preview stays empty");
    return;
  }
  // One device gives min(1, 0) = 0, three give 1. The empty case has returned above, so the index
  // cannot become -1.
  const int chosen = std::min(kPreferredCamera, static_cast<int>(devices.size()) - 1);
  if (chosen != kPreferredCamera)
    Log::Info("WebCamPhotoCamera: no second camera; showing \"" + devices[chosen].name + "\"");
  camera_ = std::make_unique<WebCamTexture>(devices[chosen], kWidth, kHeight);
  camera_->Play();
}

void WebCamPhotoCamera::Update() {
  if (!camera_) return;
  if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) renderer->SetMainTexture(camera_->texture());
}

void WebCamPhotoCamera::OnDestroy() {
  if (camera_) camera_->Stop();
  camera_.reset();
}

}  // namespace wd
