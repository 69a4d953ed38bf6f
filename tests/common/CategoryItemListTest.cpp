/*
 * Checks the scrolling list that offers the items of a category. Opening a category creates one
 * node per item behind the Remove button, and a click then wears and stores the item or, if it is
 * locked, offers an ad for it. The fixture feeds the list from two vectors through callbacks;
 * tests compare the calls noted there with the nodes and with the committed preferences. Locked
 * items pass through the shared dialog and a fake ad network, and are worn only once the reward
 * arrives.
 */
#include "common/CategoryItemList.h"

#include "SceneTestSupport.h"
#include "ads/AdsManager.h"
#include "menus/MenuScenes.h"
#include "platform/render/Image.h"
#include "platform/storage/Prefs.h"

namespace wd::test {
namespace {

struct TestItem {
  bool unlocked = false;
  SpritePtr sprite;
};

// A list of the shape the dress-up scenes have, below a menu scene with the shared
// dialog; a stand-in controller ("Game") owns it. The category has two sources, as
// the groom's ties and bow ties: three ties (the last locked) and two bow ties (the
// second locked). Every handler call is noted in `calls`.
class CategoryItemListTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["Boot"] = BootScene();
    scenes["Game"] = MenuScene("CakeMakerMenuManager", "", R"J(,
      { "name": "List", "Animator": { "controller": "animations/ItemsScroll.json" },
        "children": [ { "name": "Viewport", "children": [
          { "name": "Content", "pos": [40, 0], "children": [ { "name": "Remove", "Image": {}, "Button": {} } ] } ] } ] },
      { "name": "Game", "Recorder": {} })J");
    Load("Boot");
    // The fake network goes in after Boot and before Game, so the menu scene starts with it in
    // place.
    network = PlugFakeAdNetwork();
    Load("Game");
    game = At("Canvas/Game")->GetComponent<Recorder>();
    content = At("Canvas/List/Viewport/Content");

    for (int i = 0; i < 3; ++i) ties.push_back({i < 2, Picture("tie" + std::to_string(i))});
    for (int i = 0; i < 2; ++i) bowTies.push_back({i == 0, Picture("bow" + std::to_string(i))});
    category.sources = {Source(ties, "GroomTie", "tie"), Source(bowTies, "GroomBowTie", "bow")};
    category.wearDefault = [this](bool effect) { calls.push_back(std::string("default ") + (effect ? "fx" : "")); };

    ASSERT_TRUE(list.Find("List/Viewport/Content", Assets::LoadPrefab("prefabs/CategoryItem.json")));
    // The handler sets its preference without committing it, so a test can tell whether the list
    // commits after calling it.
    list.OnUnlocked([this] {
      calls.push_back("save unlocks");
      Prefs::SetString("Unlocks", "saved");
    });
  }

  static SpritePtr Picture(const std::string& name) { return Sprite::FromTexture(std::make_shared<Texture>(2, 2), name); }
  // Holds `items` by reference, so the vector must outlive the source, and later changes to it are
  // seen by the list.
  ItemSource Source(std::vector<TestItem>& items, std::string_view key, std::string label) {
    ItemSource s;
    s.selectionKey = key;
    s.count = [&items] { return static_cast<int>(items.size()); };
    s.thumbnail = [&items](int i) { return items[i].sprite; };
    // The explicit bool& lets the list write an unlock into the vector itself; without it the
    // lambda would return a copy.
    s.unlocked = [&items](int i) -> bool& { return items[i].unlocked; };
    s.wear = [this, label](int i, bool effect) { calls.push_back("wear " + label + std::to_string(i) + (effect ? " fx" : "")); };
    return s;
  }
  // Child 0 is the Remove button, so tie i is child 1 + i and bow tie i is child 4 + i: bow tie 1
  // is child 5.
  Node* Item(int child) { return content->child(child); }
  // Relies on the order in the item prefab: the thumbnail is child 0 and the lock child 1.
  bool LockShown(int child) { return Item(child)->child(1)->activeSelf(); }
  std::string Thumbnail(int child) { return Item(child)->child(0)->GetComponent<Image>()->sprite->name; }
  void ClickItem(int child) {
    Item(child)->GetComponent<Button>()->Click();
    Step(world);
  }
  int RemoveListeners() { return content->child(0)->GetComponent<Button>()->onClick.listenerCount(); }

  FakeAdNetwork* network = nullptr;
  Recorder* game = nullptr;
  Node* content = nullptr;
  std::vector<TestItem> ties, bowTies;
  ItemCategory category;
  CategoryItemList list;
  std::vector<std::string> calls;
};

TEST_F(CategoryItemListTest, OpeningTwiceGivesOneRemoveButtonAndOneNodePerItemInOrder) {
  EXPECT_EQ(RemoveListeners(), 0);  // nothing from code before the first category opens
  list.Open(category, *game);
  Step(world);
  Animator* scroll = At("Canvas/List")->GetComponent<Animator>();
  EXPECT_EQ(scroll->currentState(), "Opening");
  list.Open(category, *game);
  // Remove plus three ties plus two bow ties. A second Open() that added to the first would give
  // 11.
  ASSERT_EQ(content->childCount(), 6);
  EXPECT_EQ(content->child(0)->name(), "Remove");
  // A second listener would put the default back twice for each click.
  EXPECT_EQ(RemoveListeners(), 1);
  const char* thumbnails[] = {"tie0", "tie1", "tie2", "bow0", "bow1"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Thumbnail(i + 1), thumbnails[i]);
  EXPECT_TRUE(Item(1)->child(0)->GetComponent<Image>()->preserveAspect);
  EXPECT_FALSE(LockShown(1));
  EXPECT_TRUE(LockShown(3));
  EXPECT_FALSE(LockShown(4));
  EXPECT_TRUE(LockShown(5));
  EXPECT_EQ(list.ItemNode(category, 1, 1), Item(5));
  // The second "Open" bounces the list once the slide has brought it into place.
  Step(world);
  EXPECT_EQ(scroll->currentState(), "Opening");
  Step(world, 30);
  EXPECT_EQ(scroll->currentState(), "Pop");
}

TEST_F(CategoryItemListTest, ClearingLeavesTheRemoveButtonAtTheStart) {
  list.Open(category, *game);
  // Scrolled away first, so the 0 below can only come from Clear(). It is the start of the list,
  // not the 40 the scene gives the node.
  content->SetAnchoredPosition({-300, 0});
  list.Clear();
  EXPECT_EQ(content->childCount(), 1);
  EXPECT_EQ(RemoveListeners(), 0);
  EXPECT_EQ(content->anchoredPosition().x, 0);
  EXPECT_EQ(list.openCategory(), nullptr);
  EXPECT_EQ(list.ItemNode(category, 0, 0), nullptr);
}

TEST_F(CategoryItemListTest, AnUnlockedItemIsWornAndStoredUnderItsSourcesKey) {
  list.Open(category, *game);
  ClickItem(4);  // bow tie 0
  ClickItem(2);  // tie 1
  EXPECT_EQ(calls, (std::vector<std::string>{"wear bow0 fx", "wear tie1 fx"}));
  // Wearing tie 1 afterwards leaves the bow tie's key as it was: each source stores only under its
  // own key.
  EXPECT_EQ(CommittedInt("GroomBowTie"), 0);
  EXPECT_EQ(CommittedInt("GroomTie"), 1);
  EXPECT_FALSE(At("Canvas/PopUps/PopUpDialog")->activeSelf());
}

TEST_F(CategoryItemListTest, TheRemoveButtonPutsTheDefaultBackAndForgetsEveryKeyOfTheCategory) {
  Prefs::SetInt("GroomTie", 1);
  Prefs::SetInt("GroomBowTie", 0);
  list.Open(category, *game);
  content->child(0)->GetComponent<Button>()->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"default fx"}));
  // CommittedInt() gives -1 for a key that is not in the committed store.
  EXPECT_EQ(CommittedInt("GroomTie"), -1);
  EXPECT_EQ(CommittedInt("GroomBowTie"), -1);
}

TEST_F(CategoryItemListTest, ALockedItemOffersTheDialogAndTheRewardUnlocksIt) {
  network->MakeRewardedReady();
  list.Open(category, *game);
  ClickItem(5);  // bow tie 1, locked
  Node* dialog = At("Canvas/PopUps/PopUpDialog");
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_EQ(dialog->Find("AnimationHolder/Body/HeaderHolder/TextHeader")->GetComponent<Text>()->text, "Watch video ad?");
  // Clicking a locked item must neither wear nor store it; that waits for the reward.
  EXPECT_TRUE(calls.empty());
  dialog->Find("AnimationHolder/Body/ButtonsHolder/ButtonYes")->GetComponent<Button>()->Click();
  network->Earn();
  // The order matters: the item is worn, then the unlocks are saved, and the commit comes last so
  // that it takes in what the handler wrote.
  EXPECT_EQ(calls, (std::vector<std::string>{"wear bow1 fx", "save unlocks"}));
  EXPECT_TRUE(bowTies[1].unlocked);
  EXPECT_FALSE(LockShown(5));
  EXPECT_EQ(CommittedInt("GroomBowTie"), 1);
  // A new store reads the file itself, so a value held only in memory would not pass.
  EXPECT_EQ(PrefStore(prefs.File()).GetString("Unlocks"), "saved");  // saved, then committed

  calls.clear();
  ClickItem(5);  // now unlocked: worn without a dialog
  EXPECT_EQ(calls, (std::vector<std::string>{"wear bow1 fx"}));
}

// The second click has to replace the item the dialog is about. If the answers piled up, one Yes
// would also unlock tie 2.
TEST_F(CategoryItemListTest, YesAnswersTheLockedItemClickedLast) {
  network->MakeRewardedReady();
  list.Open(category, *game);
  ClickItem(3);  // tie 2
  ClickItem(5);  // bow tie 1, before Yes
  At("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes")->GetComponent<Button>()->Click();
  network->Earn();
  EXPECT_EQ(calls.front(), "wear bow1 fx");
  EXPECT_FALSE(ties[2].unlocked);
  EXPECT_TRUE(LockShown(3));
  EXPECT_EQ(CommittedInt("GroomTie"), -1);
}

TEST_F(CategoryItemListTest, ARewardOutsideTheOpenListStillUnlocks) {
  list.Reward(category, 0, 2);  // not open: no node to update
  EXPECT_TRUE(ties[2].unlocked);
  EXPECT_EQ(CommittedInt("GroomTie"), 2);
  // Both calls are out of range and must change nothing: source 1 has just two items, and the
  // category has no source 4.
  list.Reward(category, 1, 7);
  list.Reward(category, 4, 0);
  EXPECT_TRUE(log.Has("no item 7 to reward"));
  EXPECT_EQ(CommittedInt("GroomBowTie"), -1);
}

// A list without a key (the cake's decorations of one tier): nothing is locked and
// nothing reaches the store, neither from an item nor from the first entry.
TEST_F(CategoryItemListTest, AListWithoutAKeyLocksNothingAndStoresNothing) {
  // With a single source its items start right after Remove, so bow tie 1 is child 2 here.
  ItemCategory free{"decoration", {Source(bowTies, "", "deco")}, category.wearDefault};
  // Set but not committed, as a probe: any commit made by the list would write this key out too,
  // and the -1 expected below would become 1.
  Prefs::SetInt("Uncommitted", 1);
  list.Open(free, *game);
  EXPECT_FALSE(LockShown(2));  // bow tie 1 is locked in the lists with keys
  ClickItem(2);
  content->child(0)->GetComponent<Button>()->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"wear deco1 fx", "default fx"}));
  EXPECT_FALSE(At("Canvas/PopUps/PopUpDialog")->activeSelf());
  EXPECT_EQ(CommittedInt("Uncommitted"), -1);
  EXPECT_FALSE(Prefs::HasKey(""));
}

TEST_F(CategoryItemListTest, HandlersDoNothingOnceTheOwnerIsGone) {
  list.Open(category, *game);
  // The item nodes hang below List and not below Game, so their buttons outlive the owner and can
  // still be clicked. The step lets the destruction take effect first.
  game->node().Destroy();
  Step(world);
  ClickItem(1);
  content->child(0)->GetComponent<Button>()->Click();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace wd::test
