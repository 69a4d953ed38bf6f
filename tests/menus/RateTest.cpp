/*
 * Plays the home scene with a chosen number of starts and looks at whether the rate pop-up or a
 * banner request follows. The decision falls while the scene loads, so the stored start count and
 * the alreadyRated key must be set before that. A tapped star or a refusal writes alreadyRated,
 * which later loads read again. The last tests use the same scene for the back key and the privacy
 * link. Links open only after the parental gate has been answered, so those tests answer it before
 * they look at the opened address.
 */
#include "menus/Rate.h"

#include "ads/AdsManager.h"
#include "ads/Item.h"
#include "ads/MoreGamesManager.h"
#include "engine/net/ParentalGate.h"
#include "menus/BrideDressUpMenuManager.h"
#include "menus/MenuScenes.h"
#include "platform/render/Image.h"
#include "platform/storage/Prefs.h"
#include "platform/scene/TypeInfo.h"
#include "shell/PrefKeys.h"

namespace wd::test {
namespace {

constexpr const char* kRatePopUp = "Canvas/PopUps/PopUpRate";

// "HomeScene" with its rate and more-games pop-ups, and a fake ad network that
// counts banner requests.
class RateTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["Boot"] = BootScene();
    scenes["HomeScene"] = MenuScene("BrideDressUpMenuManager", kHomeFields, "", kHomePopUps);
    // Boot comes first for the nodes that live across scenes, and the fake network is plugged in
    // before any home scene can ask for a banner.
    Load("Boot");
    network = PlugFakeAdNetwork();
  }
  void Home(int appStartedNumber) {
    // The count is written before the load; written after it, the scene would already have decided
    // on the old number.
    Prefs::SetInt(PrefKeys::kAppStartedNumber, appStartedNumber);
    Load("HomeScene");
  }
  // Both parts are needed: a closing pop-up stays active until its animation ends, though its Menu
  // is no longer open.
  static bool RateShown() { return At(kRatePopUp)->activeSelf() && At(kRatePopUp)->GetComponent<Menu>()->IsOpen(); }
  static Rate& RatePopUp() { return *At(kRatePopUp)->GetComponent<Rate>(); }
  // A star counts as lit when its Image is enabled; star 2, for example, is
  // StarsHolder/StarBG2/Star2.
  static std::vector<int> LitStars() {
    std::vector<int> lit;
    for (int i = 1; i <= 5; ++i) {
      const std::string star = std::to_string(i);
      const std::string path =
          std::string(kRatePopUp) + "/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG" + star + "/Star" + star;
      if (At(path)->GetComponent<Image>()->enabled()) lit.push_back(i);
    }
    return lit;
  }

  FakeAdNetwork* network = nullptr;
};

TEST_F(RateTest, TheSixthStartShowsTheRatePopUpInsteadOfTheBanner) {
  // A stored 0 counts as not rated, just like an absent key. Showing the pop-up sets the count
  // back to 0, while a rated player keeps it: 9 with 0 shows it and leaves 0, but 6 with 1 loads a
  // banner and leaves 6.
  struct Case {
    int appStartedNumber;
    int alreadyRated;  // -1: absent
    bool rateShown;
    int startsAfter;
  } cases[] = {
      {5, -1, false, 5},
      {6, -1, true, 0},
      {9, 0, true, 0},
      {6, 1, false, 6},
      {1, 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("start " + std::to_string(c.appStartedNumber) + ", alreadyRated " + std::to_string(c.alreadyRated));
    if (c.alreadyRated < 0) Prefs::DeleteKey(PrefKeys::kAlreadyRated);
    else Prefs::SetInt(PrefKeys::kAlreadyRated, c.alreadyRated);
    // The log keeps growing over the cases, so the difference is compared and not the total.
    const int bannersBefore = log.Count("Loading banner ad.");
    Home(c.appStartedNumber);
    EXPECT_EQ(RateShown(), c.rateShown);
    EXPECT_EQ(log.Count("Loading banner ad.") - bannersBefore, c.rateShown ? 0 : 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAppStartedNumber), c.startsAfter);
    if (c.rateShown) {
      // GetInt above reads the current value; this one checks that the reset was also committed.
      EXPECT_EQ(CommittedInt(PrefKeys::kAppStartedNumber), 0) << "the reset is committed";
    }
    EXPECT_FALSE(At("Canvas/PopUps/PopUpMoreGames")->activeSelf());
  }
}

TEST_F(RateTest, TheFirstStarTappedLightsItsStarsOpensTheStoreOnceAndCloses) {
  Home(6);
  Rate& rate = RatePopUp();
  rate.RateClicked(2);
  // The second tap must change nothing: with 5 accepted, all five stars would be lit and not just
  // 1 and 2.
  rate.RateClicked(5);
  EXPECT_EQ(LitStars(), (std::vector<int>{1, 2}));
  EXPECT_EQ(log.Count("Open URL: "), 0) << "the parental gate comes first";
  EXPECT_TRUE(ParentalGate::Answer(true));
  EXPECT_EQ(log.Count("Open URL: "), 1);
  EXPECT_EQ(LinkOpener::LastOpened(), "https://apps.example.com/store/details?id=com.weddingday.game");
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kAlreadyRated), 1);
  EXPECT_EQ(CommittedInt(PrefKeys::kAlreadyRated), 1);
  // At 0.45 s the pop-up is still open and at 0.55 s it is closed, which brackets the delay of 0.5
  // s. The further 1.25 s lets the closing animation finish before the node is expected to be
  // inactive.
  Seconds(0.45);
  EXPECT_TRUE(At(kRatePopUp)->GetComponent<Menu>()->IsOpen());
  Seconds(0.1);
  EXPECT_FALSE(At(kRatePopUp)->GetComponent<Menu>()->IsOpen()) << "closed 0.5 s after the tap";
  Seconds(1.25);
  EXPECT_FALSE(At(kRatePopUp)->activeSelf());

  const int bannersBefore = log.Count("Loading banner ad.");
  // Six starts would bring the prompt up, so the stored rating is the one thing that holds it back
  // here.
  Home(6);
  EXPECT_FALSE(RateShown()) << "never again after a star";
  EXPECT_EQ(log.Count("Loading banner ad.") - bannersBefore, 1);
}

TEST_F(RateTest, NoThanksEndsThePromptForGood) {
  Home(6);
  RatePopUp().NoThanks();
  EXPECT_EQ(CommittedInt(PrefKeys::kAlreadyRated), 1);
  EXPECT_FALSE(At(kRatePopUp)->GetComponent<Menu>()->IsOpen());
  EXPECT_EQ(log.Count("Open URL: "), 0);
  // Twelve is well past the sixth start, so the count alone would show the prompt.
  Home(12);
  EXPECT_FALSE(RateShown());
}

TEST_F(RateTest, TheBackKeyOpensTheMoreGamesPopUpEachTime) {
  // One start is below the limit, which keeps the rate pop-up out of the way of the back key.
  Home(1);
  Node* moreGames = At("Canvas/PopUps/PopUpMoreGames");
  Key("escape");
  EXPECT_TRUE(moreGames->activeSelf());
  EXPECT_TRUE(moreGames->GetComponent<Menu>()->IsOpen());
  SceneMenuManager::OnCanvas()->ClosePopUpMenu(moreGames);
  Seconds(1.25);
  EXPECT_FALSE(moreGames->activeSelf());
  // The list beside the controller is filled (SetData) each time: it takes up its entries.
  auto* list = At("Canvas")->AddComponent<MoreGamesManager>();
  // The list is added after the first key press, so that press ran without one and the next runs
  // with it. The single Item below the grid node is the one entry expected.
  list->SpwanPosition = Node::Create("Grid", At("Canvas"));
  Node::Create("Entry", list->SpwanPosition.get())->AddComponent<Item>();
  Key("escape");
  EXPECT_TRUE(moreGames->activeSelf());
  EXPECT_EQ(list->entries().size(), 1u) << "the list is filled when it is there";

  scenes["GirlChoose"] = MenuScene("BrideDressUpMenuManager");
  Load("GirlChoose");
  Key("escape");
  EXPECT_FALSE(Scene::FindPath("Canvas/PopUps/PopUpMoreGames")) << "only the home scene opens it";
}

TEST_F(RateTest, ThePrivacyLinkOpensTheSettingsPage) {
  Home(1);
  // The cast is unchecked and holds because Home loads a scene whose Canvas carries this very
  // controller.
  static_cast<BrideDressUpMenuManager*>(SceneMenuManager::OnCanvas())->OpenPrivacyPolicy();
  EXPECT_TRUE(log.Has("OpenUrl"));
  EXPECT_TRUE(ParentalGate::Answer(true));
  EXPECT_EQ(LinkOpener::LastOpened(), "https://weddingday.example.com/privacy");
}

}  // namespace
}  // namespace wd::test
