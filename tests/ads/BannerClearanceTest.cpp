// The banner advert never covers a control: in every scene that can show it, once the
// scene has settled, no button a player can press lies under the bottom banner strip.
#include <algorithm>
#include <string>
#include <vector>

#include "SceneScriptCommands.h"
#include "engine/ads/AdSimulation.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace wd::test {
namespace {

struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// The node's rectangle on the canvas, as the bounds of its four corners.
Box CanvasBox(const Node& node) {
  const Rect r = node.localRect();
  const Affine2D m = node.worldMatrix();
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    const Vec2 p = m.Apply(corner);
    box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
  }
  return box;
}

bool Pressable(const Button& button) {
  return button.enabled() && button.interactable && button.node().activeInHierarchy();
}

class BannerClearanceTest : public SceneScriptTest {
 protected:
  // expect uncovered: a bottom banner is put up for a moment, and every
  // pressable button of the scene must lie clear of it.
  void AddCommands(ScriptRunner& runner) override {
    runner.AddCommand("expect uncovered", [](ScriptRunner& r, const ScriptCommand& c) {
      AdSimulation& ads = AdSimulation::Get();
      const std::uint64_t id = ads.CreateBanner(AdPosition::Bottom, AdNetworkKind::First, {});
      ads.SetBannerShown(id, true);
      Node* banner = Scene::FindAnywhere("AdvertBanner");
      if (!banner) return r.Error(c, "no banner was put up");
      const Box strip = CanvasBox(*banner);
      std::string covered;
      for (Node* root : Scene::Roots())
        for (Button* button : root->GetComponentsInChildren<Button>())
          if (&button->node() != banner && Pressable(*button) && CanvasBox(button->node()).Overlaps(strip))
            covered += " \"" + button->node().Path() + "\"";
      ads.DestroyBanner(id);
      return covered.empty() ? ScriptRunner::Step::Next : r.Fail(c, "no button under the banner", "under it:" + covered);
    });
  }
};

TEST_F(BannerClearanceTest, NoButtonOfAnySceneLiesUnderTheBanner) {
  for (const char* scene : {"HomeScene", "GirlChoose", "MapScene", "SpaSalon", "MakeUpSalon", "BrideDressUp",
                            "GroomChoose", "GroomDressUp", "CakeMaker", "WeddingDay", "VideoCall"})
    EXPECT_EQ(Run(std::string("load ") + scene + "\nwait 3\nexpect uncovered\n", scene), "") << scene;
}

// The lists that slide in when a category opens stay clear of the strip too.
TEST_F(BannerClearanceTest, NoOpenItemListLiesUnderTheBanner) {
  const std::pair<const char*, const char*> opened[] = {{"BrideDressUp", "ButtonDress"},
                                                        {"GroomDressUp", "ButtonJackets"},
                                                        {"CakeMaker", "ButtonLayers"},
                                                        {"MakeUpSalon", "ButtonLipstick"}};
  for (const auto& [scene, category] : opened)
    EXPECT_EQ(Run(std::string("load ") + scene + "\nwait 2\nclick @" + category + "\nwait 1.5\nexpect uncovered\n", scene), "")
        << scene << " with " << category << " open";
}

}  // namespace
}  // namespace wd::test
