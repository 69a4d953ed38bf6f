#include "sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetCache.h"
#include "LogCapture.h"
#include "platform/audio/AudioClip.h"

namespace wd {
namespace {

// SDL's dummy audio driver mixes without a device, so this runs anywhere.
class SdlAudioTest : public ::testing::Test {
 protected:
  // The hint must be in place before SetUp opens the audio, as SDL picks its driver then.
  static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
  void SetUp() override {
    AssetCache::SetRoot(WD_ASSET_DIR);
    ASSERT_TRUE(audio_.open());
  }
  void TearDown() override { AssetCache::SetRoot(""); }

  SdlAudio audio_;
  const AudioClip music_{"audio/music_waltz.ogg", 10};
};

// The device opens on a thread: what is played, changed or stopped before it is open
// has its voice at once and plays, or not, once it is.
TEST(SdlAudioOpening, SoundsPlayedWhileTheDeviceOpensStartWhenItIsOpen) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  AssetCache::SetRoot(WD_ASSET_DIR);
  const AudioClip music{"audio/music_waltz.ogg", 10};
  SdlAudio audio;
  const int kept = audio.Play(music, 1, true);
  const int stopped = audio.Play(music, 1, true);
  ASSERT_GE(kept, 0);
  ASSERT_GE(stopped, 0);
  EXPECT_NE(kept, stopped);
  audio.SetVolume(kept, 0.5f);
  audio.Stop(stopped);
  ASSERT_TRUE(audio.open());
  EXPECT_TRUE(audio.Playing(kept));
  EXPECT_FALSE(audio.Playing(stopped));
  AssetCache::SetRoot("");
}

TEST_F(SdlAudioTest, AStaleVoiceNeverTouchesTheSoundThatReusedItsChannel) {
  const int first = audio_.Play(music_, 1, true);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(audio_.Playing(first));
  audio_.Stop(first);
  EXPECT_FALSE(audio_.Playing(first));
  const int second = audio_.Play(music_, 0.5f, true);  // takes the freed channel
  ASSERT_GE(second, 0);
  EXPECT_NE(second, first);
  // Both calls use the old number, so the second sound must go on playing.
  audio_.Stop(first);
  audio_.SetVolume(first, 0);
  EXPECT_TRUE(audio_.Playing(second));
  audio_.Stop(second);
  EXPECT_FALSE(audio_.Playing(second));
}

TEST_F(SdlAudioTest, ClipsThatCannotLoadAreLoggedOnceAndDoNotPlay) {
  test::CapturedLog errors;
  const AudioClip missing{"audio/missing.ogg", 1};
  EXPECT_LT(audio_.Play(missing, 1, false), 0);
  EXPECT_LT(audio_.Play(missing, 1, false), 0);
  EXPECT_EQ(errors.Errors().size(), 1u);
  // Numbers that belong to no voice are ignored.
  audio_.Stop(-1);
  audio_.Stop(12345);
}

}  // namespace
}  // namespace wd
