/*
 * Runs simulated cameras and checks the device list, the moving picture, the registry behind
 * AdvanceAll and the handling of bad requests. A test builds a WebCamTexture for a device, starts
 * it with Play, and moves it either by elapsed seconds with Advance or by absolute time with
 * AdvanceAll, then compares copies of the pixels. The number of simulated devices is static, so
 * the fixture sets it to 2 before and after each test.
 */
#include "platform/net/WebCam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "LogCapture.h"
#include "platform/net/WebCamTexture.h"

namespace wd {
namespace {

// Copies the pixels, because the span only views the live texture, which later frames overwrite.
std::vector<Rgba8> Snapshot(const WebCamTexture& webcam) {
  std::span<const Rgba8> pixels = webcam.texture()->pixels();
  return {pixels.begin(), pixels.end()};
}

class WebCamTest : public ::testing::Test {
 protected:
  void SetUp() override { WebCam::SetSimulatedDeviceCount(2); }
  void TearDown() override { WebCam::SetSimulatedDeviceCount(2); }

  // The lookup by position throws when too few cameras are simulated, so Back needs a count of 2.
  static WebCamDevice Front() { return WebCam::Devices().at(0); }
  static WebCamDevice Back() { return WebCam::Devices().at(1); }
};

TEST_F(WebCamTest, SimulatedDeviceCountChoosesTheCameras) {
  struct Case {
    int count;
    std::vector<std::string> names;
    bool logged;
  };
  // A count outside 0 to 2 is clamped and logged as an error: 5 gives two cameras and -1 gives
  // none.
  const Case cases[] = {
      {2, {"Front Camera", "Back Camera"}, false},
      {1, {"Front Camera"}, false},
      {0, {}, false},
      {5, {"Front Camera", "Back Camera"}, true},
      {-1, {}, true},
  };
  for (const Case& c : cases) {
    test::CapturedLog errors;
    WebCam::SetSimulatedDeviceCount(c.count);
    std::vector<std::string> names;
    for (const WebCamDevice& device : WebCam::Devices()) names.push_back(device.name);
    EXPECT_EQ(names, c.names) << c.count;
    EXPECT_EQ(!errors.Errors().empty(), c.logged) << c.count;
  }
}

TEST_F(WebCamTest, PlayShowsAFrameAtOnceAndThePatternMoves) {
  WebCamTexture webcam(Back(), 64, 48);
  ASSERT_EQ(webcam.texture()->width(), 64);
  std::vector<Rgba8> dark = Snapshot(webcam);
  webcam.Play();
  EXPECT_TRUE(webcam.isPlaying());
  std::vector<Rgba8> first = Snapshot(webcam);
  EXPECT_NE(first, dark);
  // Taking the dirty area also clears it, so the same check after Advance sees only what that step
  // changed.
  EXPECT_EQ(webcam.texture()->TakeDirty(), (IntRect{0, 0, 64, 48}));

  webcam.Advance(0.5);
  EXPECT_NE(Snapshot(webcam), first);
  EXPECT_EQ(webcam.texture()->TakeDirty(), (IntRect{0, 0, 64, 48}));
}

TEST_F(WebCamTest, CamerasLookDifferent) {
  WebCamTexture front(Front(), 64, 48);
  WebCamTexture back(Back(), 64, 48);
  front.Play();
  back.Play();
  EXPECT_NE(Snapshot(front), Snapshot(back));
}

TEST_F(WebCamTest, AdvanceAllMovesPlayingCamerasByFrameTime) {
  WebCamTexture driven(Front(), 64, 48);
  WebCamTexture stepped(Front(), 64, 48);
  WebCamTexture stopped(Front(), 64, 48);
  driven.Play();
  stopped.Play();
  stopped.Stop();
  std::vector<Rgba8> frozen = Snapshot(stopped);
  // Play left the texture dirty. Clearing it here lets the last check show that a stopped camera
  // draws nothing.
  stopped.texture()->TakeDirty();

  WebCamTexture::AdvanceAll(10.0);  // the first frame seen starts the clock
  WebCamTexture::AdvanceAll(10.5);
  // Started only after both AdvanceAll calls, so it has not moved yet. The driven camera moved by
  // 10.5 - 10.0 = 0.5 s, and one step of 0.5 must give the same picture.
  stepped.Play();
  stepped.Advance(0.5);
  EXPECT_EQ(Snapshot(driven), Snapshot(stepped));

  stopped.Advance(1.0);
  EXPECT_FALSE(stopped.isPlaying());
  EXPECT_EQ(Snapshot(stopped), frozen);
  EXPECT_FALSE(stopped.texture()->dirty());
}

TEST_F(WebCamTest, DestroyedCamerasLeaveTheRegistry) {
  auto webcam = std::make_unique<WebCamTexture>(Front(), 8, 8);
  webcam->Play();
  TexturePtr texture = webcam->texture();
  webcam.reset();
  // The first call only starts the clock and the second moves the cameras, so both paths run after
  // the camera is gone. The texture stays alive through its own pointer.
  WebCamTexture::AdvanceAll(1.0);
  WebCamTexture::AdvanceAll(2.0);
  EXPECT_EQ(texture->width(), 8);
}

TEST_F(WebCamTest, UnlistedCameraDoesNotStart) {
  WebCam::SetSimulatedDeviceCount(1);
  test::CapturedLog errors;
  // The device is written out by hand because Back would throw with one camera listed.
  WebCamTexture back({"Back Camera", false});
  back.Play();
  EXPECT_FALSE(back.isPlaying());
  EXPECT_EQ(errors.Errors().size(), 1u);
}

TEST_F(WebCamTest, BadSizeFallsBackToTheDefault) {
  test::CapturedLog errors;
  // The width is too small and the height too large. Both are replaced together, with one error
  // for the pair.
  WebCamTexture webcam(Front(), 0, 100000);
  EXPECT_EQ(webcam.texture()->width(), 320);
  EXPECT_EQ(webcam.texture()->height(), 240);
  EXPECT_EQ(errors.Errors().size(), 1u);
}

}  // namespace
}  // namespace wd
