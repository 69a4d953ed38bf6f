/*
 * Loads the sound manager prefab into a bare scene and judges it by which of its child audio
 * sources are playing or muted. A test calls Start, sends requests by name and reads the sources
 * back, often silencing everything first so that only the next request can be heard. The on/off
 * flags are static and also stored as preferences, so they are checked in memory and in the
 * committed store. The last test drives the same flags from a settings panel in a scene that
 * declares no sound manager.
 */
#include "shell/SoundManager.h"

#include "SceneTestSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Image.h"
#include "platform/storage/Prefs.h"
#include "shell/PrefKeys.h"
#include "shell/SoundSettings.h"

namespace wd::test {
namespace {

// The real sound manager prefab in a scene of its own, started.
class SoundManagerTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["Sound"] = R"J({ "nodes": [ { "prefab": "prefabs/SoundManager.json" } ] })J";
    // The second copy gets a name of its own, so a search by name can tell it from the manager
    // that stays.
    scenes["Next"] = R"J({ "nodes": [ { "prefab": "prefabs/SoundManager.json", "name": "SecondSoundManager" } ] })J";
  }
  // Kept apart from SetUp so that a test can store a preference before the manager loads. It must
  // run before anything uses `sound`, which is null until then.
  void Start() {
    Load("Sound");
    sound = SoundManager::Instance();
    ASSERT_TRUE(sound);
  }
  AudioSource& Source(const char* child) { return *At(std::string("SoundManager/") + child)->GetComponent<AudioSource>(); }
  // The child sources that are playing.
  std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const auto& child : sound->node().children())
      if (child->GetComponent<AudioSource>()->isPlaying()) names.push_back(child->name());
    return names;
  }
  // One unmuted source is enough for false, so a false result does not show that all are unmuted.
  bool AllMuted() {
    for (const auto& child : sound->node().children())
      if (!child->GetComponent<AudioSource>()->mute) return false;
    return true;
  }
  void StopAll() {
    for (const auto& child : sound->node().children()) child->GetComponent<AudioSource>()->Stop();
  }

  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, StartsTheMusicFindsEverySourceAndLivesAcrossScenes) {
  Start();
  EXPECT_EQ(Playing(), (std::vector<std::string>{"idleSound"}));
  EXPECT_EQ(sound->idleSound.get(), &Source("idleSound"));
  EXPECT_EQ(sound->weddingCeremony.get(), &Source("weddingCeremony"));
  EXPECT_FALSE(log.Has("no AudioSource")) << "every source of the prefab is found";
  EXPECT_FALSE(Prefs::HasKey(PrefKeys::kSoundOn)) << "absent until the first toggle";

  Load("Next");
  EXPECT_EQ(SoundManager::Instance(), sound) << "the first manager stays";
  EXPECT_TRUE(sound->node().persistent());
  EXPECT_FALSE(Scene::FindAnywhere("SecondSoundManager")) << "a later copy destroys its own node";
  EXPECT_TRUE(Source("idleSound").isPlaying()) << "the music goes on across the scene change";
}

TEST_F(SoundManagerTest, NamesPlayTheirSourceAndAnyOtherNamePlaysTheDefault) {
  Start();
  struct Case {
    const char* name;
    const char* source;
  } cases[] = {
      {"button", "buttonClick"},    {"pimples", "wowNoMoreVoice"}, {"ouch!", "ouchINeededVoice"},
      {"showmebride", "showMeBride"}, {"ceremony", "weddingCeremony"}, {"help", "helpme"},
      {"", "defaultSound"},         {"Button", "defaultSound"},    {"ouch", "defaultSound"},
  };
  // Stopping everything before each request means the list must hold exactly one name. The rows
  // also show that a name must match exactly: "Button" and "ouch" fall to the default although
  // "button" and "ouch!" have sources.
  for (const Case& c : cases) {
    StopAll();
    sound->PlaySound(c.name);
    EXPECT_EQ(Playing(), (std::vector<std::string>{c.source})) << '"' << c.name << '"';
  }
  sound->StopSound("help");
  EXPECT_FALSE(Source("helpme").isPlaying());
  // The default sound still plays from the last row, "ouch". It must go on, because StopSound has
  // no fallback to the default as PlaySound has.
  sound->StopSound("unknown");  // names outside the table stop nothing
  EXPECT_TRUE(Source("defaultSound").isPlaying());
}

TEST_F(SoundManagerTest, EverySixthShoutPlaysACheerAndBrideAndGroomShareTheCounter) {
  Start();
  StopAll();
  // Odd requests are "shout" and even ones "shoutGroom". With the sixth below, each name is asked
  // for only three times, so a cheer at six proves one shared counter. The sixth request is the
  // groom's, which is why the clip must be a groom voice.
  for (int i = 1; i <= 5; ++i) {
    sound->PlaySound(i % 2 ? "shout" : "shoutGroom");
    EXPECT_FALSE(Source("shoutVoice").isPlaying()) << "request " << i;
  }
  sound->PlaySound("shoutGroom");
  ASSERT_TRUE(Source("shoutVoice").isPlaying()) << "the sixth request cheers";
  const std::string clip = Source("shoutVoice").clip->path();
  EXPECT_NE(clip.find("voice_groom_"), std::string::npos) << clip;

  StopAll();
  for (int i = 1; i <= 5; ++i) sound->PlaySound("shout");
  EXPECT_FALSE(Source("shoutVoice").isPlaying());
  sound->PlaySound("shout");
  EXPECT_TRUE(Source("shoutVoice").isPlaying()) << "the twelfth request cheers: the count starts again at 1, not 0";
}

TEST_F(SoundManagerTest, AnEmptyShoutListLeavesTheDueShoutSilent) {
  Start();
  StopAll();
  sound->shouts.clear();
  sound->groomShouts.clear();
  // Request 6 (i = 5) falls due on the bride's list and request 12 (i = 11) on the groom's, so two
  // lines are logged, one for each empty list. The ten requests in between log nothing.
  for (int i = 0; i < 12; ++i) sound->PlaySound(i < 6 ? "shout" : "shoutGroom");
  EXPECT_TRUE(Playing().empty());
  EXPECT_EQ(log.Count("is empty; no shout plays"), 2);
  sound->PlayRandomShout();
  EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundManagerTest, ToggleSwitchesEverySoundAndCommitsTheChoice) {
  Start();
  // A second source plays beside the music, so the empty list after the toggle shows that more
  // than the music is stopped.
  Source("steamSound").Play();
  sound->ToogleSound();
  EXPECT_EQ(SoundManager::soundOn, 0);
  EXPECT_EQ(SoundManager::musicOn, 0);
  EXPECT_TRUE(Playing().empty());
  EXPECT_TRUE(AllMuted());
  EXPECT_EQ(CommittedInt(PrefKeys::kSoundOn), 0) << "the choice survives the app being killed";

  sound->PlaySound("steam");
  sound->PlaySound("shout");
  EXPECT_TRUE(Playing().empty()) << "PlaySound does nothing while sound is off";

  Seconds(1);
  sound->ToogleSound();
  EXPECT_EQ(SoundManager::soundOn, 1);
  EXPECT_EQ(CommittedInt(PrefKeys::kSoundOn), 1);
  EXPECT_FALSE(AllMuted());
  EXPECT_FALSE(Source("buttonClick").mute);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"idleSound"})) << "the music restarts";

  // One "shout" was requested while sound was off. Had it been counted, the fifth request here
  // would be the sixth and would cheer.
  for (int i = 1; i <= 5; ++i) sound->PlaySound("shout");
  EXPECT_FALSE(Source("shoutVoice").isPlaying()) << "requests while sound is off are not counted";
  sound->PlaySound("shout");
  EXPECT_TRUE(Source("shoutVoice").isPlaying()) << "the sixth request once sound is on cheers";
}

TEST_F(SoundManagerTest, ASoundSwitchedOffBeforeStaysOffAtTheNextStart) {
  // The stored choice has to be in place before the scene loads, since the flags and mutes are
  // checked straight after Start.
  Prefs::SetInt(PrefKeys::kSoundOn, 0);
  Start();
  EXPECT_EQ(SoundManager::soundOn, 0);
  EXPECT_EQ(SoundManager::musicOn, 0) << "\"MusicOn\" is absent: 0";
  EXPECT_TRUE(Playing().empty());
  EXPECT_TRUE(AllMuted());
}

TEST_F(SoundManagerTest, DelayedPlayWaitsAndSurvivesASceneChange) {
  Start();
  sound->PlaySoundWithDelay("pick", 1.2f);
  // The scene changes at 1.1 s with the 1.2 s wait still pending, and 0.2 s more takes it past the
  // end. The request must therefore outlive the load.
  Seconds(1.1);
  EXPECT_FALSE(Source("pickYourGirlVoice").isPlaying());
  Load("Next");
  Seconds(0.2);
  EXPECT_TRUE(Source("pickYourGirlVoice").isPlaying());
}

// The optional settings panel: two off marks found by name.
TEST_F(SoundManagerTest, SettingsPanelShowsAndStoresBothFlags) {
  // Both marks begin disabled, so the enabled music mark below can only come from the panel
  // reading the stored 0. A mark is shown while its flag is off.
  scenes["Settings"] = R"J({ "nodes": [ { "name": "Panel", "SoundSettings": {}, "children": [
      { "name": "SoundOnOff", "Image": { "enabled": false } },
      { "name": "MusicOnOff", "Image": { "enabled": false } } ] } ] })J";
  Prefs::SetInt(PrefKeys::kSoundOn, 1);
  Prefs::SetInt(PrefKeys::kMusicOn, 0);
  Load("Settings");
  Image* soundMark = At("Panel/SoundOnOff")->GetComponent<Image>();
  Image* musicMark = At("Panel/MusicOnOff")->GetComponent<Image>();
  EXPECT_FALSE(soundMark->enabled());
  EXPECT_TRUE(musicMark->enabled()) << "music is off";

  auto* panel = At("Panel")->GetComponent<SoundSettings>();
  panel->SoundOnOff();
  EXPECT_EQ(SoundManager::soundOn, 0);
  EXPECT_TRUE(soundMark->enabled());
  // Each button flips its own flag: sound goes from 1 to 0, music from 0 to 1, and the sound
  // choice is still 0 afterwards.
  panel->MusicOnOff();
  EXPECT_EQ(SoundManager::musicOn, 1);
  EXPECT_FALSE(musicMark->enabled());
  EXPECT_EQ(CommittedInt(PrefKeys::kSoundOn), 0);
  EXPECT_EQ(CommittedInt(PrefKeys::kMusicOn), 1);
}

}  // namespace
}  // namespace wd::test
