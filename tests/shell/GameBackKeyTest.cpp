#include "shell/GameBackKey.h"

#include "SceneTestSupport.h"

namespace wd::test {
namespace {

// A scene with the cross-promotion panel shown; a stand-in controller asks the
// back key every frame and counts the presses that leave.
class GameBackKeyTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["Game"] = R"J({ "nodes": [
      { "name": "Canvas", "children": [ { "name": "Game", "Recorder": {} } ] },
      { "name": "CanvasPromotion", "children": [ { "name": "CrossPromotionOfferwall" } ] } ] })J";
    Load("Game");
    At("Canvas/Game")->GetComponent<Recorder>()->onUpdate = [this](Recorder&) {
      if (GameBackKey::LeavePressed()) ++leaves;
    };
  }
  int leaves = 0;
};

TEST_F(GameBackKeyTest, TheFirstPressOnlyClosesTheShownOfferwall) {
  Node* offerwall = At("CanvasPromotion/CrossPromotionOfferwall");
  Key("escape");
  EXPECT_FALSE(offerwall->activeSelf());
  EXPECT_EQ(leaves, 0);
  Key("escape");
  EXPECT_EQ(leaves, 1);
  Step(world);
  EXPECT_EQ(leaves, 1);  // once per press
}

TEST_F(GameBackKeyTest, AHiddenPromotionCanvasIsNoObstacle) {
  At("CanvasPromotion")->SetActive(false);
  Key("escape");
  EXPECT_EQ(leaves, 1);
}

}  // namespace
}  // namespace wd::test
