/*
 * Checks how an AudioSource keeps track of playing, with and without a sound output. Time moves
 * through Frames, which steps the world in fixed slices, so the end of a clip falls on a known
 * frame. FakeBackend stands in for the real output and records each request as a line of text, and
 * the tests compare the whole list, so a missing, extra or reordered call fails.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/TestComponents.h"
#include "engine/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace wd::test {
namespace {

// Writes down what the sources ask of the sound output.
class FakeBackend : public AudioBackend {
 public:
  std::vector<std::string> calls;
  // Voice numbers count up from 1, so the later Stop and SetVolume lines show which Play they
  // belong to.
  int Play(const AudioClip& clip, float volume, bool loop) override {
    calls.push_back("Play " + clip.path() + " " + Volume(volume) + (loop ? " loop" : ""));
    return ++lastVoice;
  }
  void Stop(int voice) override { calls.push_back("Stop " + std::to_string(voice)); }
  void SetVolume(int voice, float volume) override {
    calls.push_back("SetVolume " + std::to_string(voice) + " " + Volume(volume));
  }
  // The cast drops the fraction, so the volumes used here are ones a float holds exactly: 0.5
  // gives "50%".
  static std::string Volume(float v) { return std::to_string(static_cast<int>(v * 100)) + "%"; }
  int lastVoice = 0;
};

// A source on "Sound" with a 0.5 s clip; frames are 0.125 s.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    node = AddRoot(world, "Sound");
    source = node->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>("audio/pop.ogg", 0.5);
  }
  // The backends are locals of the tests and are gone by now, while the world is destroyed with
  // the fixture after TearDown. Clearing the pointer keeps a source that stops at that point from
  // calling a dead backend.
  void TearDown() override { AudioBackend::SetCurrent(nullptr); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.Frame(0.125);
      world.EndFrame();
    }
  }

  World world;
  Node* node = nullptr;
  AudioSource* source = nullptr;
};

// Three frames are 0.375 s, short of the 0.5 s clip, and the fourth reaches its end. Forty frames
// are 5 s, ten times the clip, and a looping source must still be playing. Muting changes none of
// this. No backend is set, so the source keeps time by itself.
TEST_F(AudioSourceTest, PlayingLastsTheClipLengthUnlessItLoopsOrIsStopped) {
  const struct {
    bool loop;
    bool mute;
    int frames;
    bool playing;
  } cases[] = {
      {false, false, 3, true}, {false, false, 4, false}, {false, true, 3, true},
      {false, true, 4, false}, {true, false, 40, true},  {true, true, 40, true},
  };
  for (const auto& c : cases) {
    source->loop = c.loop;
    source->SetMute(c.mute);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(c.frames);
    EXPECT_EQ(source->isPlaying(), c.playing) << "loop " << c.loop << ", mute " << c.mute << ", " << c.frames;
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
  }
}

// Muting sends volume 0 but keeps the source's own volume: the Play while muted starts voice 2 at
// 0%, and unmuting brings it back to 100%. A SetVolume after the clip has run out is remembered
// without a call to the backend.
TEST_F(AudioSourceTest, TheBackendHearsPlaysVolumesMutesAndStops) {
  FakeBackend backend;
  AudioBackend::SetCurrent(&backend);
  source->volume = 0.5f;
  source->Play();
  source->SetVolume(2);  // clamped
  source->SetMute(true);
  source->Play();  // restarts: the old voice stops
  source->SetMute(false);
  source->Stop();
  source->Stop();  // nothing left to stop
  source->Play();
  Frames(4);  // the clip has run out: its voice is not touched again
  source->SetVolume(0.25f);
  source->Stop();
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"Play audio/pop.ogg 50%", "SetVolume 1 100%", "SetVolume 1 0%",
                                                     "Stop 1", "Play audio/pop.ogg 0%", "SetVolume 2 100%", "Stop 2",
                                                     "Play audio/pop.ogg 100%"}));
}

TEST_F(AudioSourceTest, DeactivatingDisablingOrDestroyingStopsTheSound) {
  FakeBackend backend;
  AudioBackend::SetCurrent(&backend);
  // With looping on, the sound would not end by itself, so each Stop in the list comes from the
  // step before it.
  source->loop = true;
  source->Play();
  node->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  node->SetActive(true);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->SetEnabled(true);
  source->Play();
  node->Destroy();
  Frames(1);
  EXPECT_EQ(backend.calls,
            (std::vector<std::string>{"Play audio/pop.ogg 100% loop", "Stop 1", "Play audio/pop.ogg 100% loop",
                                      "Stop 2", "Play audio/pop.ogg 100% loop", "Stop 3"}));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnActivationAndMisuseIsLogged) {
  // The flag is set after the source was added, so the node is switched off and on again to give
  // it an activation to play on.
  source->playOnAwake = true;
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_TRUE(source->isPlaying());

  test::CapturedLog errors;
  node->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  // Activation starts the clip again through playOnAwake, so SetClip has something to stop. The
  // Play after it then logs the second error.
  node->SetActive(true);
  source->SetClip(nullptr);  // also stops the clip that played
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  ASSERT_EQ(errors.Errors().size(), 2u);
  EXPECT_TRUE(errors.HasError("AudioSource on \"Sound\" cannot play while inactive or disabled"));
  EXPECT_TRUE(errors.HasError("AudioSource on \"Sound\" has no clip to play"));
}

}  // namespace
}  // namespace wd::test
