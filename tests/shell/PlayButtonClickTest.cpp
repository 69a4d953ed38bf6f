/*
 * Presses Play in a small home screen and separates what the click changes at once from what comes
 * later. The fixture builds the ad manager, the inactive transition and the button, and runs one
 * frame before the test clicks. Saved make-up, the veil choice, the ad count and the transition
 * are checked with no frame stepped in between. Only then do frames advance, to time the scene
 * load, which shows up as a log line because it cannot succeed here.
 */
#include "shell/PlayButtonClick.h"

#include "GameTestSupport.h"
#include "ads/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "shell/MakeUpFiles.h"

namespace wd::test {
namespace {

// The home screen in miniature: the ad manager, "Canvas/Transition" and the Play button.
class PlayButtonClickTest : public GameFixture {
 protected:
  PlayButtonClickTest() {
    ads = AddRoot(world, "AdsManager")->AddComponent<AdsManager>();
    ads->_adsCount = 100;
    Node* canvas = AddRoot(world, "Canvas");
    transition = Node::Create("Transition", canvas);
    transition->SetActive(false);
    transition->AddComponent<Animator>()->SetController(StatesController({"Idle", "Transition"}));
    play = Node::Create("ButtonPlay", canvas)->AddComponent<PlayButtonClick>();
    Step(world);
  }

  AdsManager* ads = nullptr;
  Node* transition = nullptr;
  PlayButtonClick* play = nullptr;
};

TEST_F(PlayButtonClickTest, ForgetsTheWeddingCountsOneOccasionAndWipesAtOnce) {
  for (std::string_view name : MakeUpFiles::kAll) WriteText(DataFolder::Path() + std::string(name), "png");
  Prefs::SetInt("BrideVeil", 1);
  Prefs::SetInt("CakeBase", 2);
  log.Clear();
  play->OnPointerClick({});
  for (std::string_view name : MakeUpFiles::kAll) EXPECT_FALSE(DataFolder::Exists(name)) << name;
  EXPECT_FALSE(PrefStore(prefs.File()).HasKey("BrideVeil")) << "committed";
  EXPECT_EQ(Prefs::GetInt("CakeBase"), 2);
  EXPECT_EQ(ads->_currentAdCount, 1);
  EXPECT_TRUE(transition->activeSelf()) << "no pre-wait";
  EXPECT_EQ(transition->GetComponent<Animator>()->currentState(), "Transition");
  // At 60 frames a second 0.7 s is 42 frames: after 41 the load has not been tried, and the next
  // frame tries it.
  Step(world, 41);
  EXPECT_FALSE(log.Has("GirlChoose"));
  Step(world, 1);
  EXPECT_TRUE(log.Has("Scene \"GirlChoose\" cannot load")) << "the load comes 0.7 s after the wipe";
}

}  // namespace
}  // namespace wd::test
