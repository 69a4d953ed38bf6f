/*
 * Reads the ad settings and the more-games catalogue over HTTPS from a stub server on this machine
 * and checks what the managers make of good, partial and unusable answers. One stub serves a whole
 * suite, and each test points the settings at it before making a manager. The application id
 * selects the settings document, and a suffix on the address selects the catalogue. Requests take
 * real time, so tests run frames until nothing is pending before they look at lists, entries or
 * the log.
 */
#include "ServicesStub.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "ads/AdsTestSupport.h"
#include "ads/Item.h"
#include "ads/MoreGamesManager.h"
#include "platform/core/Settings.h"
#include "platform/render/Text.h"

namespace wd::test {
namespace {

// The ad settings and the more-games catalogue read from the local HTTPS services.
class RemoteServicesTest : public AdsFixture {
 protected:
  // Runs once per suite, so the derived more-games suite starts a stub of its own through the same
  // pointer after this one has been torn down. The process id in the folder name keeps test
  // processes running side by side from sharing certificates.
  static void SetUpTestSuite() {
    stub = new ServicesStub();
    std::string error;
    ServicesStub::Options options{WD_SERVICES_DATA, std::string(WD_ASSET_DIR) + "/art/portraits",
                                  std::filesystem::temp_directory_path() / ("wd-services-test-cert-" + std::to_string(::getpid()))};
    ASSERT_TRUE(stub->Start(options, &error)) << error;
  }
  // The folder is found through the certificate's path, so it is removed while the stub still
  // exists. The error code keeps a failed removal from throwing.
  static void TearDownTestSuite() {
    if (stub) {
      std::error_code ec;
      std::filesystem::remove_all(stub->certificate().parent_path(), ec);
    }
    delete stub;
    stub = nullptr;
  }
  // The stub's certificate must be accepted and the address set before a manager is made, because
  // the manager sends its request in its first frames.
  void SetUp() override {
    ASSERT_TRUE(stub);
    Web::SetExtraCaFile(stub->certificate().string());
    Settings::Override("adSettingsUrl", stub->base());
  }
  // Points both addresses away from the stub and restores the usual id, so that these settings do
  // not lead a later test to it.
  void TearDown() override {
    Settings::Override("adSettingsUrl", kClosedService);
    Settings::Override("moreGamesUrl", kClosedService);
    Settings::Override("applicationMasterId", "weddingday-android");
  }
  // A fresh ad manager that has read the settings document `id`.
  AdsManager& Settings(const std::string& id, bool testAds = false) {
    // The id is set first because the new manager asks for its document by it. Before a double
    // colon the name Settings still means the class, since functions are ignored in that lookup,
    // although this method has the same name.
    Settings::Override("applicationMasterId", id);
    AdsManager& ads = MakeAds(testAds);
    AnswerWeb();
    return ads;
  }

  // Static because the suite functions that create and delete it have no test object. The tests
  // only borrow it.
  static ServicesStub* stub;
};
ServicesStub* RemoteServicesTest::stub = nullptr;

using Ids = std::vector<std::string>;

TEST_F(RemoteServicesTest, TheDocumentFillsTheUnitIdListsInOrderOfPreference) {
  AdsManager& ads = Settings("weddingday-android");
  EXPECT_EQ(ads.unitIds(&AdUnitIds::banner), (Ids{"demo-banner", "demo-one-banner", "demo-two-banner"}));
  EXPECT_EQ(ads.unitIds(&AdUnitIds::interstitial),
            (Ids{"demo-interstitial", "demo-one-interstitial", "demo-two-interstitial"}));
  EXPECT_EQ(ads._adsCount, 4);
  EXPECT_EQ(ads.timerAdCount(), 2);
  // The whole line is compared, since the test-mode line continues after the game id and would
  // otherwise match as well.
  EXPECT_TRUE(log.HasLine("Second ad network (simulated): initialising game second-game-42")) << "not in test mode";
  EXPECT_TRUE(log.Has("Banner ID1: 3"));
  EXPECT_TRUE(log.Has("Push service (desktop): initialised with app id push-app-7"));
  // The body is logged, but only its beginning.
  const auto body = std::find_if(log.lines().begin(), log.lines().end(),
                                 [](const std::string& line) { return line.rfind("{", 0) == 0; });
  // The test must stop here if no line starts with a brace, because the next check dereferences
  // the iterator.
  ASSERT_NE(body, log.lines().end());
  EXPECT_LE(body->size(), 163u);

  // Making this manager destroys the previous one, so the reference ads must not be used from here
  // on.
  AdsManager& partial = Settings("partial");
  EXPECT_EQ(partial.unitIds(&AdUnitIds::banner), (Ids{"banner-a", "banner-c"})) << "an empty id is left out";
  EXPECT_EQ(partial.unitIds(&AdUnitIds::interstitial), (Ids{"test-interstitial-0"})) << "none set: the test id";
}

TEST_F(RemoteServicesTest, FallbacksOfTheDocument) {
  AdsManager& empty = Settings("emptyids");
  EXPECT_EQ(empty.unitIds(&AdUnitIds::rewarded), (Ids{"test-rewarded-0"}));
  EXPECT_EQ(empty._adsCount, 5);
  EXPECT_EQ(empty.timerAdCount(), 2);
  // The log is not cleared between documents, so the count is taken before the next one is loaded.
  EXPECT_EQ(log.Count("Null"), 2);

  EXPECT_EQ(Settings("count3")._adsCount, 3);

  Settings("noadxthree");
  EXPECT_TRUE(log.HasLine("Second ad network (simulated): initialising game 5500001 in test mode"));

  // The document is the one that gives three banner ids in the test above. With test adverts on,
  // the lists hold just the first of the fixture's two test ids instead.
  AdsManager& test = Settings("weddingday-android", /*testAds=*/true);
  EXPECT_TRUE(log.Has("Test ADs Are On...."));
  EXPECT_EQ(test.unitIds(&AdUnitIds::banner), (Ids{"test-banner-0"}));
  EXPECT_EQ(test.unitIds(&AdUnitIds::appOpen), (Ids{"test-appopen-0"}));
  EXPECT_TRUE(log.Has("device id = ")) << "test builds print the device id";
}

TEST_F(RemoteServicesTest, AnUnusableAnswerCountsAsNoConnection) {
  // The second field is a piece of the error expected in the log, which tells apart a refused
  // answer from one that never came.
  struct Case {
    const char* id;
    const char* error;
  } cases[] = {
      {"malformed", "not JSON"},
      {"emptyprofile", "no profile"},
      {"fewfields", "fewer than five otherInputFields"},
      {"badcount", "not a whole number"},
      {"deep", "nest deeper than"},
      {"oversized", "larger than the limit"},
      {"redirect-http", "no answer from the settings service"},
      {"unknown-app", "no profile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Without this, an error logged for an earlier case could satisfy the check for the present
    // one.
    log.Clear();
    // Each case gets a new manager with empty lists and a threshold of 0, so any value found
    // afterwards would have come from the refused document.
    AdsManager& ads = Settings(c.id);
    EXPECT_TRUE(log.HasError(c.error));
    EXPECT_TRUE(ads.unitIds(&AdUnitIds::banner).empty());
    EXPECT_EQ(ads._adsCount, 0) << "the threshold keeps its value";
    EXPECT_TRUE(log.Has("Loading All Ads....")) << "the networks start all the same";
  }
}

// A refused document's bytes reach the log only as escapes: a line break in it
// cannot forge a line, nor a direction mark turn the rest of the line around.
TEST_F(RemoteServicesTest, ARefusedDocumentIsQuotedOnlyAsPrintableText) {
  Settings("forged");
  EXPECT_TRUE(log.HasError("not JSON"));
  EXPECT_FALSE(log.Has("\n")) << "the document's line break";
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find("\xe2\x80\xae"), std::string::npos) << line;
    EXPECT_EQ(line.find('\xff'), std::string::npos) << line;
    // The words may stand inside a quoted piece of the document, so only a line beginning with
    // them counts as forged.
    EXPECT_FALSE(line.starts_with("Open URL")) << line;
  }
}

TEST_F(RemoteServicesTest, WithoutAConnectionTheNetworksStartWithWhatAnEarlierRunLeft) {
  AdsManager& ads = Settings("weddingday-android");
  Network::SetReachable(false);
  log.Clear();
  // The same manager runs its settings sequence a second time, now offline. Its three banner ids
  // from the first run must survive the failed request, and the cleared log shows that the start
  // lines belong to this run.
  ads.StartSequence(ads.GetTheDataFromAPI());
  AnswerWeb();
  EXPECT_TRUE(log.HasError("Ad settings: no answer from the settings service"));
  EXPECT_TRUE(log.Has("Push service (desktop): initialised with app id push-app-7"));
  EXPECT_TRUE(log.Has("Loading All Ads...."));
  EXPECT_EQ(ads.unitIds(&AdUnitIds::banner).size(), 3u);
}

// The more-games catalogue: its apps' entries, and answers that leave it empty.
class MoreGamesTest : public RemoteServicesTest {
 protected:
  // Builds a small pop-up: a grid for the entries and an inactive item as their pattern. The
  // address is set before the manager exists, and its fields before the step, so that both are in
  // place when it starts. Each call makes another canvas and points grid at the new one.
  MoreGamesManager& Manager(const std::string& variant) {
    Settings::Override("moreGamesUrl", stub->base() + variant);
    Node* canvas = AddRoot(world, "Canvas" + std::to_string(++made));
    grid = Node::Create("MoreGamesGrid", canvas);
    Node* item = Node::Create("MoreGamesItem", canvas);
    item->AddComponent<Item>()->m_ItemName = Node::Create("Name", item)->AddComponent<Text>();
    item->SetActive(false);
    auto* manager = canvas->AddComponent<MoreGamesManager>();
    manager->SpwanPosition = grid;
    manager->m_Item = item->GetComponent<Item>();
    Step(world);
    // With openFirst set, the request is left pending so that the test can act before the
    // catalogue comes.
    if (!openFirst) AnswerWeb();
    return *manager;
  }
  std::string NameAt(int entry) { return grid->child(entry)->Find("Name")->GetComponent<Text>()->text; }
  // Takes effect only if set before Manager is called.
  bool openFirst = false;
  Node* grid = nullptr;
  int made = 0;
};

TEST_F(MoreGamesTest, TheCatalogueMakesOneBlankEntryPerAppAndLogsOnlyASummary) {
  MoreGamesManager& manager = Manager("");
  ASSERT_EQ(manager.catalogue().data.size(), 3u);
  EXPECT_EQ(manager.catalogue().data[1].name, "Ballet Star");
  EXPECT_EQ(grid->childCount(), 3);
  EXPECT_TRUE(log.Has("More games: catalogue of 3 apps"));
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find("PLANTED-SECRET-0451"), std::string::npos) << line;
    EXPECT_EQ(line.find("console-owner@example.com"), std::string::npos) << line;
  }
}

TEST_F(MoreGamesTest, APopUpOpenedBeforeTheCatalogueCameIsFilledWhenItComes) {
  openFirst = true;
  MoreGamesManager& manager = Manager("");
  // The catalogue is still empty at this point, so the call has nothing to fill. The names must
  // appear later without a second call.
  manager.SetData();
  AnswerWeb();
  ASSERT_EQ(grid->childCount(), 3);
  EXPECT_EQ(NameAt(0), "Princess Salon");
  EXPECT_EQ(NameAt(2), "Prince Tailor");
}

// The open pop-up refills its entries at every shuffle; an icon slower than the
// shuffle keeps coming when its entry is refilled with the same app, instead of
// starting again, so it does appear.
TEST_F(MoreGamesTest, AnIconSlowerThanTheShuffleStillArrives) {
  openFirst = true;
  MoreGamesManager& manager = Manager("/slowicons");
  manager.SetData();
  // The stub counts icon requests over its whole life, so the test compares against this starting
  // value.
  const int before = stub->iconRequests();
  // The catalogue comes and its entries start their icons, which are still on their way.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // AnswerWeb would not do here, as it waits for the icons as well. This loop stops as soon as
  // three icons have been asked for, or after five seconds, while the slow answers are still
  // outstanding.
  while (stub->iconRequests() < before + 3 && std::chrono::steady_clock::now() < deadline) {
    Web::WaitUntilReady(std::chrono::milliseconds(10));
    Step(world);
  }
  const int asked = stub->iconRequests();
  ASSERT_EQ(asked, before + 3) << "one icon for each app of the catalogue";
  manager.SetData();  // refilled with the same apps, as every shuffle and opening does
  AnswerWeb();
  EXPECT_EQ(stub->iconRequests(), asked) << "no icon was asked for again";
  int named = 0;
  for (int entry = 0; entry < grid->childCount(); ++entry) named += NameAt(entry).empty() ? 0 : 1;
  EXPECT_EQ(named, 3);
}

TEST_F(MoreGamesTest, AnUnusableCatalogueLeavesThePopUpEmpty) {
  // Each pass builds its own canvas and clears the log, so the empty grid and the error belong to
  // the variant being tried.
  for (const char* variant : {"/oversized", "/malformed", "/no-such-service"}) {
    SCOPED_TRACE(variant);
    log.Clear();
    MoreGamesManager& manager = Manager(variant);
    EXPECT_TRUE(manager.catalogue().data.empty());
    EXPECT_EQ(grid->childCount(), 0);
    EXPECT_FALSE(log.Errors().empty());
  }
}

TEST_F(MoreGamesTest, ACrowdedCatalogueGetsEntriesForItsFirstAppsOnly) {
  MoreGamesManager& manager = Manager("/crowded");
  // The limit cuts the catalogue itself, not just the entries: of 1000 apps the first 64 stay, and
  // as the names count from 0 the last is App 63.
  ASSERT_EQ(manager.catalogue().data.size(), MoreGamesManager::kMaxApps);
  EXPECT_EQ(manager.catalogue().data.back().name, "App " + std::to_string(MoreGamesManager::kMaxApps - 1));
  EXPECT_EQ(grid->childCount(), static_cast<int>(MoreGamesManager::kMaxApps));
  EXPECT_TRUE(log.HasError("More games: the catalogue lists 1000 apps; entries are made for the first 64 only"));
  EXPECT_TRUE(log.Has("More games: catalogue of 64 apps"));
}

// The refused links fail in different ways: another scheme, no host after the slashes, or a user
// part in front of the host.
TEST(StoreLinkTest, OnlyHttpsLinksWithAHostMayLeaveTheApp) {
  EXPECT_TRUE(IsOpenableStoreLink("https://apps.example.com/store/details?id=x"));
  for (const char* link : {"http://apps.example.com/x", "https:///x", "https://", "file:///etc/passwd",
                           "javascript:alert(1)", "https://user@evil.example/", ""})
    EXPECT_FALSE(IsOpenableStoreLink(link)) << link;
}

}  // namespace
}  // namespace wd::test
