/*
 * Follows a rewarded video from the request to the unlock, first through RewardedRequest alone and
 * then through the shared dialog, whose Yes button starts it. The fake network decides when an ad
 * is ready, left early or watched to the end, and the counter shows how often the success action
 * ran. A request belongs to the component that asked, so its action is dropped when that component
 * is gone.
 */
#include "menus/RewardedUnlockDialog.h"

#include "ads/AdsManager.h"
#include "ads/RewardedRequest.h"
#include "menus/MenuScenes.h"
#include "menus/SceneMenuManager.h"

namespace wd::test {
namespace {

// A game scene with the shared dialog, a stand-in game controller ("Game", a
// Recorder) and a fake ad network plugged into the ad manager.
class RewardedUnlockDialogTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["Boot"] = BootScene();
    scenes["Game"] = MenuScene("CakeMakerMenuManager", "", R"J(, { "name": "Game", "Recorder": {} })J");
    Load("Boot");
    network = PlugFakeAdNetwork();
    Load("Game");
    // The pointer belongs to the Game scene, so it is fetched after the last load and is stale
    // once the node is destroyed.
    game = At("Canvas/Game")->GetComponent<Recorder>();
  }
  // A request whose success action counts.
  void Request() {
    RewardedRequest::Start(*game, [this] { ++unlocked; });
  }

  FakeAdNetwork* network = nullptr;
  Recorder* game = nullptr;
  int unlocked = 0;
};

TEST_F(RewardedUnlockDialogTest, TheRequestRunsTheActionOnlyWhenTheRewardIsEarned) {
  Request();  // no ad ready: completes at once, unrewarded
  EXPECT_TRUE(log.HasLine("Not Rewarded"));
  EXPECT_EQ(unlocked, 0);

  network->MakeRewardedReady();
  // The first request logged "Not Rewarded"; without clearing, the check for its absence further
  // down would fail.
  log.Clear();
  Request();
  network->Close();  // left before the reward
  EXPECT_FALSE(log.HasLine("Rewarded"));
  Request();
  network->Earn();
  EXPECT_TRUE(log.HasLine("Rewarded"));
  EXPECT_FALSE(log.HasLine("Not Rewarded"));
  EXPECT_EQ(unlocked, 1);

  // An ad was made ready above, so here it is the switch in the ad manager that stops the request.
  AdsManager::instance->_Adsenabled = false;
  Request();
  EXPECT_TRUE(log.Has("Rewarded Video is not available..."));
  EXPECT_EQ(unlocked, 1);
}

TEST_F(RewardedUnlockDialogTest, ARewardArrivingAfterTheAskerIsGoneUnlocksNothing) {
  network->MakeRewardedReady();
  Request();
  // The node goes between the request and the reward; the reward is still logged, but the action
  // must not run.
  game->node().Destroy();
  network->Earn();
  EXPECT_TRUE(log.HasLine("Rewarded"));
  EXPECT_EQ(unlocked, 0);
}

TEST_F(RewardedUnlockDialogTest, TheDialogOffersTheVideoAndKeepsTheScenesOwnBindings) {
  RewardedUnlockDialog dialog;
  ASSERT_TRUE(dialog.Find());
  network->MakeRewardedReady();
  Node* popUp = At("Canvas/PopUps/PopUpDialog");
  // The two handlers add different amounts: 1 at the end means the second ran alone, while 10 or
  // 11 would betray the first.
  dialog.Show(*game, [this] { unlocked += 10; });
  dialog.Show(*game, [this] { ++unlocked; });  // a second item replaces the first one's handler
  EXPECT_TRUE(popUp->activeSelf());
  EXPECT_TRUE(popUp->GetComponent<Menu>()->IsOpen());
  EXPECT_EQ(SceneMenuManager::OnCanvas()->popUpShownLast(), popUp->GetComponent<Menu>());
  EXPECT_EQ(At("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader")->GetComponent<Text>()->text,
            "Watch video ad?");
  EXPECT_EQ(At("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextHeader")->GetComponent<Text>()->text,
            "Watch video ad to unlock item?");
  // Two calls to Show leave one listener, so the handler is replaced and does not pile up.
  EXPECT_EQ(dialog.yesButton()->onClick.listenerCount(), 1);
  EXPECT_EQ(dialog.noButton()->onClick.listenerCount(), 0) << "No gets no listener from code";

  Step(world, 30);
  dialog.yesButton()->Click();
  network->Earn();
  EXPECT_EQ(unlocked, 1);
  // The closing animation takes 1.2 s, and only after it does the node become inactive.
  Seconds(1.25);
  EXPECT_FALSE(popUp->activeSelf()) << "the scene's own binding closed the dialog";
}

TEST_F(RewardedUnlockDialogTest, AMissingDialogIsReported) {
  scenes["Bare"] = R"J({ "nodes": [ { "name": "Canvas" } ] })J";
  Load("Bare");
  RewardedUnlockDialog dialog;
  EXPECT_FALSE(dialog.Find());
  // Show is called although Find failed: it must report this and not touch the missing nodes. The
  // Recorder is added just to have a component that asks.
  dialog.Show(*At("Canvas")->AddComponent<Recorder>(), [this] { ++unlocked; });
  EXPECT_TRUE(log.Has("no rewarded unlock is offered"));
}

}  // namespace
}  // namespace wd::test
