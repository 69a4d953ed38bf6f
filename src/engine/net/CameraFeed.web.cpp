// The browser's variant of CameraFeed: the camera through the browser's camera
// permission (getUserMedia, by facing), its frames read from a hidden video element
// through a canvas of the texture's size. The permission is asked when a camera
// starts; refused, or with no camera there, the feed stays empty and says so once.
#include "engine/net/CameraFeed.h"

#include <emscripten.h>

#include "platform/core/Log.h"

namespace wd {
namespace {

EM_JS(int, wd_camera_available, (), {
  return typeof navigator !== "undefined" && navigator.mediaDevices && navigator.mediaDevices.getUserMedia ? 1 : 0;
});

EM_JS(int, wd_camera_start, (int front, const char* nameText), {
  const cameras = Module.wdCameras || (Module.wdCameras = { next: 1, live: new Map() });
  const id = cameras.next++;
  const camera = { video: document.createElement("video"), stream: null, canvas: null };
  camera.video.muted = true;
  camera.video.playsInline = true;
  cameras.live.set(id, camera);
  const name = UTF8ToString(nameText);
  navigator.mediaDevices.getUserMedia({ video: { facingMode: front ? "user" : "environment" }, audio: false })
    .then((stream) => {
      if (!cameras.live.has(id)) {
        stream.getTracks().forEach((track) => track.stop());
        return;
      }
      camera.stream = stream;
      camera.video.srcObject = stream;
      return camera.video.play();
    })
    .catch((error) => console.log("WebCamTexture: no picture from " + name + " (" + error.name + "): as no camera"));
  return id;
});

EM_JS(int, wd_camera_draw, (int id, void* pixels, int width, int height), {
  const camera = Module.wdCameras && Module.wdCameras.live.get(id);
  if (!camera || !camera.stream || camera.video.readyState < 2) return 0;
  if (!camera.canvas) {
    camera.canvas = document.createElement("canvas");
    camera.canvas.width = width;
    camera.canvas.height = height;
    camera.context = camera.canvas.getContext("2d", { willReadFrequently: true });
  }
  camera.context.drawImage(camera.video, 0, 0, width, height);
  HEAPU8.set(camera.context.getImageData(0, 0, width, height).data, pixels);
  return 1;
});

EM_JS(void, wd_camera_stop, (int id), {
  const cameras = Module.wdCameras;
  const camera = cameras && cameras.live.get(id);
  if (!camera) return;
  cameras.live.delete(id);
  if (camera.stream) camera.stream.getTracks().forEach((track) => track.stop());
  camera.video.srcObject = null;
});

}  // namespace

bool CameraFeed::Available() { return wd_camera_available() != 0; }

CameraFeed::CameraFeed(const WebCamDevice& device)
    : device_(device), id_(wd_camera_start(device.frontFacing ? 1 : 0, device.name.c_str())) {}

CameraFeed::~CameraFeed() { wd_camera_stop(id_); }

bool CameraFeed::Draw(Texture& texture, double) {
  return wd_camera_draw(id_, texture.MutablePixels().data(), texture.width(), texture.height()) != 0;
}

}  // namespace wd
