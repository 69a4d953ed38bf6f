/*
 * Checks the menu controllers: the operations each registers, how they differ in voice, message
 * label and confetti, and how they open and close menus. Every test starts from the Boot scene,
 * whose nodes live across scenes, and most then put a controller on the Canvas of a scene and call
 * it. Timed behaviour is checked by looking shortly before and shortly after the expected moment.
 * The sound setting outlives a scene load, so a test that goes through several scenes has to leave
 * it as it found it.
 */
#include "menus/SceneMenuManager.h"

#include "ads/AdsManager.h"
#include "menus/MenuScenes.h"
#include "platform/ui/Button.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Text.h"
#include "platform/scene/TypeInfo.h"
#include "shell/SoundManager.h"

namespace wd::test {
namespace {

// The path is relative to the Canvas. The nodes are built from it and looked up by it, so one
// change here keeps both in step.
constexpr const char* kConfetti = "InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder/ButtonConffetii";
constexpr const char* kRetry = "Canvas/PopUps/PopUpNoInternet/AnimationHolder/Body/ButtonRetry";

// The ceremony's confetti button, as nested nodes below "Canvas".
std::string ConfettiNodes() {
  // One string collects the opening parts and the other the closing brackets, one of each per path
  // segment. For "A/B", node A is opened, then B inside its children, and two closers end them
  // both.
  std::string json, close;
  std::string_view path = kConfetti;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    json += R"J({ "name": ")J" + std::string(path.substr(0, slash)) + R"J(", "children": [ )J";
    close += " ] }";
    // Without the npos case the loop would not end: npos + 1 wraps to 0, and substr(0) gives the
    // same last segment again.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // The leading comma is needed because MenuScene puts this text right after the last prefab in
  // the Canvas's list of children.
  return ", " + json + close;
}

class SceneMenuManagerTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["Boot"] = BootScene();
    Load("Boot");
  }
  // Loads `scene` with `member` on its Canvas.
  SceneMenuManager& Open(const std::string& member, const std::string& scene, const std::string& children = "") {
    // The scene text is replaced before the load, so a name can be opened again with another
    // controller. The result is dereferenced at once, so the member must be a menu controller that
    // OnCanvas finds.
    scenes[scene] = MenuScene(member, "", children);
    Load(scene);
    return *SceneMenuManager::OnCanvas();
  }
  // The sound manager's voices and effects that are playing (the music aside).
  static std::vector<std::string> Voices() {
    // Names come in child order. The name is tested first, and every child other than idleSound
    // must have an AudioSource, since the component is used without a null check.
    std::vector<std::string> playing;
    for (const auto& child : SoundManager::Instance()->node().children())
      if (child->name() != "idleSound" && child->GetComponent<AudioSource>()->isPlaying())
        playing.push_back(child->name());
    return playing;
  }
  static bool IsOpen(const char* path) { return At(path)->GetComponent<Menu>()->IsOpen(); }
  static std::string TextAt(const std::string& path) { return At(path)->GetComponent<Text>()->text; }
};

TEST_F(SceneMenuManagerTest, TheFiveMembersAreMenuControllersWithTheirOwnOperations) {
  struct Case {
    const char* member;
    bool interstitialOps;
    bool privacyPolicy;
  } cases[] = {
      {"BrideDressUpMenuManager", false, true}, {"CakeMakerMenuManager", true, false},
      {"GroomDressUpMenuManager", true, false}, {"SpaSalonMenuManager", false, false},
      {"WeddingDayMenuManager", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    const TypeInfo* type = ComponentRegistry::Find(c.member);
    // The lookups below go through the pointer, so an unregistered name has to end the test here.
    ASSERT_TRUE(type && type->create);
    EXPECT_TRUE(type->IsA(*ComponentRegistry::Find("SceneMenuManager")));
    EXPECT_TRUE(type->FindOp("ToggleSound") && type->FindOp("ShowPopUpDialogCustomMessageText"));
    // An operation counts as present when the lookup is not null, so the table also proves that a
    // controller lacks what it should not offer.
    EXPECT_EQ(type->FindOp("ShowStartInterstitial") != nullptr, c.interstitialOps);
    EXPECT_EQ(type->FindOp("ShowExitInterstitial") != nullptr, c.interstitialOps);
    EXPECT_EQ(type->FindOp("OpenPrivacyPolicy") != nullptr, c.privacyPolicy);
  }
  EXPECT_FALSE(ComponentRegistry::Find("SceneMenuManager")->create) << "the base is not placed in scenes";
}

TEST_F(SceneMenuManagerTest, MembersDifferInVoiceMessageLabelAndConfetti) {
  const std::string header = "AnimationHolder/Body/ContentHolder/TextBG/TextHeader";
  const std::string message = "AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
  // The voice depends on the scene as well as the member: one controller has three voices and
  // stays silent in GroomChoose. The delay and the label go with the member.
  struct Case {
    const char* member;
    const char* scene;
    const char* voice;  // "" for none
    double delay;
    std::string textLabel;
  } cases[] = {
      {"BrideDressUpMenuManager", "GirlChoose", "pickYourGirlVoice", 1.2, header},
      {"BrideDressUpMenuManager", "MapScene", "chooseYourSalonVoice", 1.2, header},
      {"BrideDressUpMenuManager", "BrideDressUp", "dressUpSalonVoice", 1.2, header},
      {"BrideDressUpMenuManager", "GroomChoose", "", 1.2, header},
      {"CakeMakerMenuManager", "CakeMaker", "", 1.2, header},
      {"GroomDressUpMenuManager", "GroomDressUp", "helpme", 1.0, header},
      {"SpaSalonMenuManager", "SpaSalon", "makeMyFaceVoice", 1.2, message},
      {"WeddingDayMenuManager", "WeddingDay", "", 1.2, message},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " in " + c.scene);
    SceneMenuManager& menu = Open(c.member, c.scene, ConfettiNodes());
    // The voice must start within a tenth of a second around its delay: for 1.2 s there is silence
    // at 1.15 s and the voice at 1.25 s, for 1.0 s the two looks are at 0.95 s and 1.05 s.
    Seconds(c.delay - 0.05);
    EXPECT_TRUE(Voices().empty());
    Seconds(0.1);
    // The whole list is compared, so a second voice playing at the same time fails too, and a
    // scene without a voice must give an empty list.
    EXPECT_EQ(Voices(), *c.voice ? std::vector<std::string>{c.voice} : std::vector<std::string>{});

    Node* mark = At("Canvas/ButtonSound/OffMark");
    Node* confetti = At(std::string("Canvas/") + kConfetti);
    EXPECT_FALSE(mark->activeSelf());
    menu.ToggleSound();
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_TRUE(mark->activeSelf());
    // The two states add up as 0 or 1 each. OffMark is known to be active here, so a sum of 1
    // means that the extra child SecondMark stayed hidden.
    EXPECT_EQ(At("Canvas/ButtonSound")->child(0)->activeSelf() + At("Canvas/ButtonSound")->child(1)->activeSelf(), 1)
        << "only the off mark flips";
    const bool hasConfetti = std::string(c.member) == "WeddingDayMenuManager";
    // Every case has the confetti nodes in its scene, so the other controllers are shown to leave
    // them active.
    EXPECT_EQ(confetti->activeSelf(), !hasConfetti) << "the ceremony hides its confetti button while sound is off";
    // The second call also turns the sound on again for the next case, which expects to start with
    // the off mark hidden.
    menu.ToggleSound();
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(confetti->activeSelf());

    menu.ShowPopUpMessage("Title", "Text");
    EXPECT_EQ(TextAt("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), "Title");
    EXPECT_EQ(TextAt("Canvas/PopUps/PopUpMessage/" + c.textLabel), "Text");
    EXPECT_TRUE(At("Canvas/PopUps/PopUpMessage")->activeSelf());
    EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpMessage"));
  }
}

TEST_F(SceneMenuManagerTest, TheSceneChoosesTheOffMarkThatShowsAtStartAndFlips) {
  // As the ceremony's scene does: the sound button's second child is its mark.
  scenes["WeddingDay"] = MenuScene("WeddingDayMenuManager", "", ConfettiNodes(), "",
                                   R"J("SoundButton": { "offMark": "./SecondMark" },)J");
  // Sound is switched off before the scene loads, so the mark has to be right from the start and
  // not through a later flip.
  SoundManager::Instance()->ToogleSound();
  Load("WeddingDay");
  EXPECT_TRUE(At("Canvas/ButtonSound/SecondMark")->activeSelf()) << "sound is off at start";
  EXPECT_FALSE(At("Canvas/ButtonSound/OffMark")->activeSelf());
  // The click goes through the button's own binding, so the wiring in the prefab is tested along
  // with the toggle.
  At("Canvas/ButtonSound")->GetComponent<Button>()->Click();
  EXPECT_EQ(SoundManager::soundOn, 1);
  EXPECT_FALSE(At("Canvas/ButtonSound/SecondMark")->activeSelf());
  EXPECT_FALSE(At("Canvas/ButtonSound/OffMark")->activeSelf());
}

TEST_F(SceneMenuManagerTest, MessageAndDialogTextsGoToTheirLabels) {
  SceneMenuManager& menu = Open("CakeMakerMenuManager", "CakeMaker");
  const std::string popUp = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/";
  // Despite their names, both dialog calls write to the labels of PopUpMessage; the title is just
  // stored in its label, and the text call is the one that shows the pop-up.
  menu.ShowPopUpDialogTitleText("Dialog title");
  EXPECT_FALSE(At("Canvas/PopUps/PopUpMessage")->activeSelf()) << "a title alone shows nothing";
  menu.ShowPopUpDialogCustomMessageText("Dialog text");
  EXPECT_EQ(TextAt(popUp + "HeaderHolder/TextHeader"), "Dialog title");
  EXPECT_EQ(TextAt(popUp + "ContentHolder/TextBG/TextMessage"), "Dialog text");
  EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpMessage"));
  // This controller puts the text of ShowPopUpMessage into TextHeader, as the table of the earlier
  // test says. The custom text takes the other label, and TextHeader stays empty.
  menu.ShowPopUpMessageCustomMessageText("Custom");
  EXPECT_EQ(TextAt(popUp + "ContentHolder/TextBG/TextMessage"), "Custom");
  EXPECT_EQ(TextAt(popUp + "ContentHolder/TextBG/TextHeader"), "") << "the custom text goes to TextMessage";
}

TEST_F(SceneMenuManagerTest, MenusAndPopUpsOpenAndClose) {
  SceneMenuManager& menu = Open("CakeMakerMenuManager", "CakeMaker");
  Node* message = At("Canvas/PopUps/PopUpMessage");
  Node* dialog = At("Canvas/PopUps/PopUpDialog");
  menu.ShowMenu(message);
  // ShowMenu keeps one current menu, so showing the dialog closes the message and makes it
  // inactive at once.
  menu.ShowMenu(dialog);
  EXPECT_FALSE(message->activeSelf());
  EXPECT_FALSE(message->GetComponent<Menu>()->IsOpen());
  EXPECT_TRUE(dialog->activeSelf());
  menu.ShowMenu(message);
  EXPECT_FALSE(dialog->activeSelf()) << "the dialog was the current menu: the next ShowMenu closes it";
  // CloseMenu deactivates the node immediately, unlike ClosePopUpMenu below, which waits for the
  // animation.
  menu.CloseMenu(message);
  EXPECT_FALSE(message->activeSelf());
  EXPECT_FALSE(message->GetComponent<Menu>()->IsOpen());

  menu.ShowPopUpMenu(message);
  Seconds(0.5);
  EXPECT_EQ(message->Find("AnimationHolder")->localScale().x, 1) << "the pop-up's animation opened it";
  // The Menu counts as closed straight away, but the node lives on for the animation: still active
  // at 1.15 s, inactive at 1.25 s.
  menu.ClosePopUpMenu(message);
  EXPECT_FALSE(message->GetComponent<Menu>()->IsOpen());
  Seconds(1.15);
  EXPECT_TRUE(message->activeSelf()) << "the closing animation has 1.2 s";
  Seconds(0.1);
  EXPECT_FALSE(message->activeSelf());

  // The dialog is inactive already, so the log line is what shows that the call ran; EnableObject
  // then has a real change to make.
  menu.DisableObject(dialog);
  EXPECT_TRUE(log.Has("Disable Object"));
  menu.EnableObject(dialog);
  EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(SceneMenuManagerTest, AMenuFillsItsParentWhenCreated) {
  Node* parent = AddRoot(world, "Holder");
  parent->SetSizeDelta({300, 200});
  Node* node = Node::Create("Menu", parent);
  // Size and position are set to something else first, so that adding the Menu has to overwrite
  // them: 40 by 40 at (10, 20) becomes the parent's 300 by 200 with x back at 0.
  node->SetSizeDelta({40, 40});
  node->SetAnchoredPosition({10, 20});
  // The animator and its controller are there before the Menu is added. This controller has no
  // IsOpen parameter, and the Menu must report that and count as closed.
  node->AddComponent<Animator>()->SetController(StatesController({"Closed"}));
  Menu* menu = node->AddComponent<Menu>();
  EXPECT_EQ(node->size().x, 300);
  EXPECT_EQ(node->size().y, 200);
  EXPECT_EQ(node->anchoredPosition().x, 0);
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_TRUE(log.Has("IsOpen")) << "a controller without the parameter is reported";
}

TEST_F(SceneMenuManagerTest, LoadingScenesLogsEmptyNamesAndFailures) {
  SceneMenuManager& menu = Open("CakeMakerMenuManager", "CakeMaker");
  menu.LoadScene("");
  EXPECT_TRUE(log.Has("Can't load scene: Level name to set"));
  // No scene of this name is registered, so the failure text comes from the test's own scene
  // lookup.
  menu.LoadSceneAsync("Nowhere");
  EXPECT_TRUE(log.Has("Can't load scene: no test scene \"Nowhere\""));
  scenes["Next"] = MenuScene("CakeMakerMenuManager");
  menu.LoadScene("Next");
  // The new scene is looked for after a frame has passed, not right after the call.
  Step(world);
  EXPECT_EQ(Scene::name(), "Next");
}

TEST_F(SceneMenuManagerTest, StartLoadingShowsTheLoadingScreenArriving) {
  SceneMenuManager& menu = Open("CakeMakerMenuManager", "CakeMaker");
  menu.StartLoading();
  EXPECT_TRUE(At("Canvas/LoadingMenu")->activeSelf());
  EXPECT_EQ(At("Canvas/LoadingMenu/AnimationHolder")->GetComponent<Animator>()->currentState(), "Arriving");
}

TEST_F(SceneMenuManagerTest, TheNoInternetPopUpShowsOnceAndARetryClosesIt2sAfterTheConnectionIsBack) {
  Open("CakeMakerMenuManager", "CakeMaker");
  Node* popUp = At("Canvas/PopUps/PopUpNoInternet");
  Button* retry = At(kRetry)->GetComponent<Button>();
  Node* loading = At("Canvas/PopUps/PopUpNoInternet/AnimationHolder/Body/Loading");
  EXPECT_FALSE(popUp->activeSelf());

  Network::SetReachable(false);
  // Thirty frames give the loss time to be noticed, and the count of one shows that the pop-up is
  // not opened again on each of them.
  Step(world, 30);
  EXPECT_TRUE(popUp->activeSelf());
  EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpNoInternet"));
  EXPECT_EQ(log.Count("Showiing Menu"), 1) << "shown once";
  Step(world, 5);
  EXPECT_EQ(log.Count("Showiing Menu"), 1) << "not shown again while the connection stays lost";

  // While the retry runs, the button is locked and the loading mark is visible. The retry takes 2
  // s, so at 2.05 s both are back and the pop-up is still open.
  retry->Click();  // still offline
  EXPECT_FALSE(retry->interactable);
  EXPECT_TRUE(loading->activeSelf());
  Seconds(2.05);
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_TRUE(retry->interactable) << "a failed retry can be tried again";
  EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpNoInternet"));

  // Earlier requests are already in the log, so the count is taken just before the retry that
  // succeeds.
  const int fetches = log.Count("Ad settings: requesting ");
  Network::SetReachable(true);
  retry->Click();
  // The connection is back from the start of this retry, yet the pop-up stays open at 1.95 s and
  // is closed at 2.05 s.
  Seconds(1.95);
  EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpNoInternet"));
  Seconds(0.1);
  EXPECT_FALSE(IsOpen("Canvas/PopUps/PopUpNoInternet")) << "closed 2 s after the retry";
  EXPECT_EQ(log.Count("Ad settings: requesting "), fetches + 1) << "the ad settings are fetched again";
  // This lets the closing animation end, so that the next loss starts from a hidden pop-up.
  Seconds(1.25);
  EXPECT_FALSE(popUp->activeSelf());

  Network::SetReachable(false);
  Step(world);
  EXPECT_EQ(log.Count("Showiing Menu"), 2) << "a later loss shows it again: the retry that found the connection allows it";
  // The button has to be usable again when the pop-up returns, or the player could not leave it
  // after the second loss.
  EXPECT_TRUE(retry->interactable);
}

}  // namespace
}  // namespace wd::test
