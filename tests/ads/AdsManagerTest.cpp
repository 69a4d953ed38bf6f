/*
 * Drives the ad manager through the simulated ad networks while the settings service is out of
 * reach, so the unit ids a test needs are put in by the test itself. A test first loads an advert
 * through the fixture, then asks for it to be shown, and ends or closes it on the simulation.
 * Results are read from the callbacks, the log and the simulation's own state. Time passes only in
 * stepped frames, so each wait is a fixed number of frames at 60 per second.
 */
#include "ads/AdsManager.h"

#include "ads/AdsTestSupport.h"

namespace wd::test {
namespace {

// The networks start without settings (offline): the unit-id lists are the test's.
class AdsManagerTest : public AdsFixture {
 protected:
  // The network is switched off before the manager is made, because its settings request goes out
  // in the first frames. The 0.6 seconds are 36 frames, enough for the simulated network to start.
  // The base fixture's destructor makes the network reachable again.
  void SetUp() override {
    Network::SetReachable(false);
    ads = &MakeAds();
    Step(world);  // the settings request fails at once; the first network starts
    Seconds(0.6);
  }
  // The flag is read when the callback runs, not when the advert is requested, so the recorded
  // text tells the outcome at that moment. A callback that never runs leaves the list empty.
  void RequestReward() {
    ads->ShowRewardedAd([this] { calls.push_back(ads->_isRewarded ? "rewarded" : "not rewarded"); });
  }
  // The format's unit is `id`, as a settings document naming it makes it, and is loaded.
  void Load(std::string AdUnitIds::*format, const std::string& id, void (AdsManager::*load)()) {
    // The same member pointer picks the field filled in the profile and the list the manager reads
    // it into. The ids must be read before the load, which takes its unit from that list.
    GetProfile profile;
    profile.firstNetwork.*format = id;
    ads->ReadUnitIds(format, profile);
    (ads->*load)();
    // The answer to a load comes some frames later, so a test that shows the advert straight after
    // this call finds it ready.
    Seconds(0.6);
  }
  bool RewardedReady() const { return ads->FirstNetworkReady(AdFormat::Rewarded); }

  // The node owns the manager, so this pointer must not be used once the node has been destroyed.
  AdsManager* ads = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AdsManagerTest, TheFirstCopyIsTheInstanceAndLivesAcrossScenes) {
  EXPECT_EQ(AdsManager::instance, ads);
  EXPECT_TRUE(ads->node().persistent());
  EXPECT_TRUE(log.Has("device id = (withheld: test adverts are off)"));
  EXPECT_TRUE(log.HasError("Ad settings: no answer from the settings service"));
  EXPECT_TRUE(log.Has("Loading All Ads...."));
  // The second copy gives way while it is being added: its node already counts as destroyed
  // without a frame in between, and the instance stays the first one.
  Node* second = AddRoot(world, "SecondAds");
  second->AddComponent<AdsManager>();
  EXPECT_TRUE(second->destroyed());
  EXPECT_EQ(AdsManager::instance, ads);
}

TEST_F(AdsManagerTest, EveryNthOccasionShowsTheOverlayForTwoSecondsThenTriesAnInterstitial) {
  // With a threshold of 3 the counter goes 1, 2 and then back to 0 on the third occasion, which
  // opens the overlay.
  ads->_adsCount = 3;
  AdsManager::CountAdOccasion();
  AdsManager::CountAdOccasion();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(ads->_currentAdCount, 2);
  AdsManager::CountAdOccasion();
  EXPECT_EQ(ads->_currentAdCount, 0);
  EXPECT_TRUE(panel->activeSelf());
  // The two waits are 114 and 12 frames, so the overlay must close between 1.9 and 2.1 seconds.
  // The interstitial is tried only after that.
  Seconds(1.9);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(log.HasError("Interstitial ad is not ready yet."));
  Seconds(0.2);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(log.HasError("Interstitial ad is not ready yet.")) << "no unit ids: nothing is ready";
  AdsManager::CountAdOccasion();
  EXPECT_EQ(ads->_currentAdCount, 1) << "the next round counts from 1";
}

TEST_F(AdsManagerTest, WithoutAReadyAdTheRewardedCallbackRunsAtOnceUnrewardedAndALoadStarts) {
  // Clearing the log keeps a load line from the set-up from satisfying the check below.
  log.Clear();
  RequestReward();
  EXPECT_EQ(calls, (std::vector<std::string>{"not rewarded"}));
  EXPECT_TRUE(log.Has("Loading the rewarded ad."));
}

TEST_F(AdsManagerTest, ARewardedAdRewardsOnlyWhenWatchedToTheEnd) {
  Load(&AdUnitIds::rewarded, "unit-r", &AdsManager::LoadRewardedAd);
  ASSERT_TRUE(RewardedReady());
  RequestReward();
  EXPECT_TRUE(AdSimulation::Get().Showing());
  AdSimulation::Get().Close();  // left before the reward
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.Has("Rewarded ad full screen content closed."));
  Seconds(0.6);
  ASSERT_TRUE(RewardedReady()) << "a new one is loaded after the close";
  RequestReward();
  // Stopping at 4.9 and then 5.1 seconds brackets the end of the countdown. Until then the
  // callback must not have run, even though the advert is on screen.
  Seconds(4.9);
  EXPECT_TRUE(calls.empty());
  Seconds(0.2);  // the countdown ends: the reward is earned while the advert is up
  EXPECT_EQ(calls, (std::vector<std::string>{"rewarded"}));
  EXPECT_TRUE(log.Has("Rewarded ad rewarded the user. Type: Reward, amount: 1."));
  AdSimulation::Get().Close();
  EXPECT_EQ(calls.size(), 1u) << "the close does not run the callback again";
}

TEST_F(AdsManagerTest, TheInterstitialCallbackRunsWhenItClosesOrAtOnceWithoutOne) {
  int closed = 0;
  // No interstitial is loaded yet, so the callback runs inside the call and the count is 1 at
  // once. With a loaded one the count stays 1 while it shows and becomes 2 at the close.
  ads->ShowInterstialAd([&closed] { ++closed; });
  EXPECT_EQ(closed, 1);
  Load(&AdUnitIds::interstitial, "unit-i", &AdsManager::LoadInterstitialAd);
  ads->ShowInterstialAd([&closed] { ++closed; });
  EXPECT_TRUE(log.Has("Showing interstitial ad."));
  EXPECT_EQ(closed, 1);
  AdSimulation::Get().Close();
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(log.Has("Interstitial ad full screen content closed."));
}

// An advert still on screen when the ad manager goes (a restart) reports its close
// to nobody: the network's events reach no freed adapter.
TEST_F(AdsManagerTest, AnAdvertClosedAfterTheManagerWentReachesNothing) {
  Load(&AdUnitIds::interstitial, "unit-i", &AdsManager::LoadInterstitialAd);
  int closed = 0;
  ads->ShowInterstialAd([&closed] { ++closed; });
  ASSERT_TRUE(AdSimulation::Get().Showing());
  ads->node().Destroy();
  // The frame lets the destruction finish before the close is sent, so the close really arrives
  // after the manager has gone.
  Step(world);
  AdSimulation::Get().Close();
  EXPECT_TRUE(log.Has("Interstitial ad full screen content closed."));
  EXPECT_EQ(closed, 0);
}

TEST_F(AdsManagerTest, AnAnswerWithNeitherAdNorErrorIsIgnored) {
  AdSimulation::Get().SetUnitOutcome("unit-empty", AdOutcome::Empty);
  Load(&AdUnitIds::interstitial, "unit-empty", &AdsManager::LoadInterstitialAd);
  EXPECT_TRUE(log.HasError("Unexpected error: Interstitial load event fired with null ad and null error."));
  Load(&AdUnitIds::rewarded, "unit-empty", &AdsManager::LoadRewardedAd);
  EXPECT_FALSE(RewardedReady());
  EXPECT_FALSE(log.Has("Rewarded Index: ")) << "the empty answer moves no rotation";
}

TEST_F(AdsManagerTest, TheBannerAndItsOperations) {
  // Loading alone already puts the banner on screen. Hiding keeps it available, which is why
  // showing it again needs no second load.
  Load(&AdUnitIds::banner, "unit-b", &AdsManager::LoadBanner);
  EXPECT_TRUE(AdSimulation::Get().AnyBannerShown());
  ads->HideBanner();
  EXPECT_FALSE(AdSimulation::Get().AnyBannerShown());
  ads->ShowBanner();
  EXPECT_TRUE(log.Has("Showing Banner View"));
  EXPECT_TRUE(AdSimulation::Get().AnyBannerShown());
  ads->DestroyBanner();
  EXPECT_TRUE(log.Has("Destroying banner view."));
  EXPECT_FALSE(AdSimulation::Get().AnyBannerShown());
}

}  // namespace
}  // namespace wd::test
