/*
 * Runs the camera preview component against a simulated number of cameras and checks which one it
 * shows, what it logs and which texture the renderer holds.
 */
#include "shell/WebCamPhotoCamera.h"

#include "GameTestSupport.h"
#include "platform/render/MeshRenderer.h"
#include "platform/net/WebCam.h"

namespace wd::test {
namespace {

class WebCamPhotoCameraTest : public GameFixture {
 protected:
  // The device count is static and outlives the fixture, so it is put back for the tests that
  // follow.
  ~WebCamPhotoCameraTest() override { WebCam::SetSimulatedDeviceCount(WebCam::kMaxSimulatedDevices); }

  // A preview node as "VideoCall" has it, started and run for a frame.
  WebCamPhotoCamera* StartPreview(int cameras) {
    // Set before the component's first frame, in which it picks its camera.
    WebCam::SetSimulatedDeviceCount(cameras);
    Node* preview = AddRoot(world, "Preview");
    renderer = preview->AddComponent<MeshRenderer>();
    WebCamPhotoCamera* camera = preview->AddComponent<WebCamPhotoCamera>();
    Step(world);
    return camera;
  }

  // Points to the renderer of the latest StartPreview call.
  MeshRenderer* renderer = nullptr;
};

TEST_F(WebCamPhotoCameraTest, ShowsTheSecondCameraOrTheLastThereIs) {
  const struct {
    int cameras;
    const char* shown;  // null: nothing is shown
    const char* logged;
  } cases[] = {
      {2, "Back Camera", nullptr},
      {1, "Front Camera", "no second camera; showing \"Front Camera\""},
      {0, nullptr, "the device has no camera; the preview stays empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cameras);
    // The fixture's log spans all the cases; without this the two-camera case could not expect an
    // empty log after a reordering.
    log.Clear();
    const WebCamPhotoCamera* camera = StartPreview(c.cameras);
    if (c.shown) {
      ASSERT_NE(camera->camera(), nullptr);
      EXPECT_EQ(camera->camera()->device().name, c.shown);
      EXPECT_TRUE(camera->camera()->isPlaying());
      EXPECT_EQ(renderer->mainTexture, camera->camera()->texture());
    } else {
      EXPECT_EQ(camera->camera(), nullptr);
      EXPECT_EQ(renderer->mainTexture, nullptr);
    }
    if (c.logged) EXPECT_TRUE(log.Has(c.logged));
    else EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  }
}

TEST_F(WebCamPhotoCameraTest, TheRendererGetsThePictureBackEveryFrame) {
  const WebCamPhotoCamera* camera = StartPreview(2);
  // Takes the picture away after the start; one frame later it must be back, so assigning it once
  // at the start would not be enough.
  renderer->SetMainTexture(nullptr);
  Step(world);
  EXPECT_EQ(renderer->mainTexture, camera->camera()->texture());
}

}  // namespace
}  // namespace wd::test
