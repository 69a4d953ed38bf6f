#include "ads/AdsManager.h"

#include "GameTestSupport.h"
#include "platform/net/Network.h"
#include "platform/core/Node.h"

namespace wd::test {
namespace {

// A network whose ads are ready when the test says so, and whose shown ads the
// test closes, with or without the reward.
class FakeNetwork : public AdNetwork {
 public:
  bool rewardedReady = false;
  bool interstitialReady = false;
  bool appOpenReady = false;
  int rewardedShown = 0, rewardedRequests = 0;
  int interstitialShown = 0, interstitialRequests = 0;
  int appOpenShown = 0, bannerRequests = 0;
  std::function<void()> earned, rewardedClosed, interstitialClosed;

  bool RewardedReady() const override { return rewardedReady; }
  void ShowRewarded(std::function<void()> onEarned, std::function<void()> onClosed) override {
    ++rewardedShown;
    earned = std::move(onEarned);
    rewardedClosed = std::move(onClosed);
  }
  void RequestRewarded() override { ++rewardedRequests; }
  bool InterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial(std::function<void()> onClosed) override {
    ++interstitialShown;
    interstitialClosed = std::move(onClosed);
  }
  void RequestInterstitial() override { ++interstitialRequests; }
  bool AppOpenReady() const override { return appOpenReady; }
  void ShowAppOpen() override { ++appOpenShown; }
  void RequestBanner() override { ++bannerRequests; }
};

class AdsManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    Node* node = AddRoot(world, "AdsManager");
    panel = Node::Create("AdLoaderPanel", node);
    panel->SetActive(false);
    ads = node->AddComponent<AdsManager>();
    ads->adLoaderPanel = panel;
  }
  FakeNetwork& Plug() {
    auto network = std::make_unique<FakeNetwork>();
    FakeNetwork& fake = *network;
    ads->AddNetwork(std::move(network));
    return fake;
  }
  // A rewarded request whose callback notes what it saw.
  void RequestReward() {
    ads->ShowRewardedAd([this] { calls.push_back(ads->_isRewarded ? "rewarded" : "not rewarded"); });
  }

  AdsManager* ads = nullptr;
  Node* panel = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AdsManagerTest, TheFirstCopyIsTheInstanceAndLivesAcrossScenes) {
  EXPECT_EQ(AdsManager::instance, ads);
  EXPECT_TRUE(ads->node().persistent());
  EXPECT_TRUE(log.Has("no ad settings service is configured"));
  Node* second = AddRoot(world, "SecondAds");
  second->AddComponent<AdsManager>();
  EXPECT_TRUE(second->destroyed());
  EXPECT_EQ(AdsManager::instance, ads);
}

TEST_F(AdsManagerTest, WithoutAReadyAdTheRewardedCallbackRunsAtOnceUnrewarded) {
  RequestReward();  // no network at all
  EXPECT_EQ(calls, (std::vector<std::string>{"not rewarded"}));
  FakeNetwork& fake = Plug();
  RequestReward();
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls.back(), "not rewarded");
  EXPECT_EQ(fake.rewardedShown, 0);
  EXPECT_EQ(fake.rewardedRequests, 1) << "a new rewarded ad is requested";
}

TEST_F(AdsManagerTest, AnEarnedRewardRunsTheCallbackOnceRewarded) {
  FakeNetwork& fake = Plug();
  fake.rewardedReady = true;
  RequestReward();
  EXPECT_TRUE(calls.empty()) << "nothing runs while the ad shows";
  fake.earned();
  fake.rewardedClosed();
  fake.earned();  // a network reporting twice
  EXPECT_EQ(calls, (std::vector<std::string>{"rewarded"}));
  EXPECT_TRUE(ads->_isRewarded);
  EXPECT_EQ(fake.rewardedRequests, 1) << "the next ad is requested when this one closes";
}

TEST_F(AdsManagerTest, AnAdClosedWithoutTheRewardNeverRunsTheCallback) {
  FakeNetwork& fake = Plug();
  fake.rewardedReady = true;
  RequestReward();
  fake.rewardedClosed();
  Step(world, 10);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(ads->_isRewarded);

  // The skipped request's callback is replaced: a late reward of it runs nothing new.
  auto lateReward = fake.earned;
  ads->ShowRewardedAd([this] { calls.push_back("second"); });
  lateReward();
  EXPECT_TRUE(calls.empty());
  fake.earned();
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(AdsManagerTest, RewardedRequestsWhileAdsAreDisabledAreRefused) {
  ads->_Adsenabled = false;
  AdsManager::RequestRewarded([this](bool) { calls.push_back("ran"); });
  AdsManager::CountAdOccasion();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.Has("Rewarded Video is not available..."));
  EXPECT_EQ(ads->_currentAdCount, 0);
  // Enabled, with no ad ready: the callback runs at once and is told it earned nothing.
  ads->_Adsenabled = true;
  AdsManager::RequestRewarded([this](bool rewarded) { calls.push_back(rewarded ? "rewarded" : "not rewarded"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"not rewarded"}));
}

TEST_F(AdsManagerTest, EveryNthOccasionShowsTheOverlayForTwoSecondsThenTriesAnInterstitial) {
  struct Case {
    int adsCount;
    std::vector<bool> overlayAfter;  // per counted occasion
  } cases[] = {
      {0, {true, true}},
      {5, {false, false, false, false, true, false}},
  };
  for (const Case& c : cases) {
    ads->_adsCount = c.adsCount;
    ads->_currentAdCount = 0;
    for (std::size_t i = 0; i < c.overlayAfter.size(); ++i) {
      log.Clear();
      AdsManager::CountAdOccasion();
      EXPECT_EQ(panel->activeSelf(), c.overlayAfter[i]) << "N " << c.adsCount << ", occasion " << i + 1;
      if (!c.overlayAfter[i]) continue;
      EXPECT_EQ(ads->_currentAdCount, 0);
      Step(world, 119);  // just under 2 s
      EXPECT_TRUE(panel->activeSelf());
      EXPECT_FALSE(log.Has("Interstitial ad is not ready yet."));
      Step(world, 2);
      EXPECT_FALSE(panel->activeSelf());
      EXPECT_EQ(log.Count("Interstitial ad is not ready yet."), 1);
    }
  }
  EXPECT_EQ(ads->_currentAdCount, 1) << "the sixth occasion counts from 1 again";
}

TEST_F(AdsManagerTest, InterstitialCallbacksRunWhenTheAdClosesOrAtOnceWithoutOne) {
  ads->ShowInterstialAd([this] { calls.push_back("no ad"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"no ad"}));
  EXPECT_TRUE(log.Has("Interstitial ad is not ready yet."));

  FakeNetwork& slow = Plug();
  FakeNetwork& ready = Plug();
  ready.interstitialReady = true;
  ads->ShowInterstialAd([this] { calls.push_back("closed"); });
  EXPECT_EQ(ready.interstitialShown, 1) << "the first network with an ad ready shows it";
  EXPECT_EQ(calls.size(), 1u);
  ready.interstitialClosed();
  EXPECT_EQ(calls.back(), "closed");
  EXPECT_EQ(ready.interstitialRequests, 1);
  EXPECT_EQ(slow.interstitialShown, 0);
}

TEST_F(AdsManagerTest, AppOpenBannerAndConnection) {
  ads->ShowAppOpenAd();
  EXPECT_TRUE(log.Has("appopen not set proper"));
  FakeNetwork& fake = Plug();
  fake.appOpenReady = true;
  ads->ShowAppOpenAd();
  EXPECT_EQ(fake.appOpenShown, 1);
  ads->OnApplicationPause(true);
  ads->OnApplicationPause(false);
  EXPECT_EQ(fake.appOpenShown, 2) << "shown again on returning to the foreground";
  ads->LoadBanner();
  EXPECT_EQ(fake.bannerRequests, 1);

  Network::SetReachable(false);
  EXPECT_FALSE(ads->CheckInternetConnection());
  Network::SetReachable(true);
  EXPECT_TRUE(ads->CheckInternetConnection());
}

}  // namespace
}  // namespace wd::test
