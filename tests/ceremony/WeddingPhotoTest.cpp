// The ceremony's photo as the player takes it: the real scene "WeddingDay" played
// in-process, its picture drawn by the same off-screen renderer the screenshots use.
#include "ceremony/WeddingPhoto.h"

#include <algorithm>
#include <cstdlib>

#include "SceneScriptCommands.h"
#include "engine/core/World.h"
#include "engine/render/PictureDrawer.h"
#include "platform/core/Scene.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlRenderer.h"
#include "shell/Album.h"

namespace wd::test {
namespace {

int Distance(Rgba8 a, Rgba8 b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// The share of pixels of `a` and `b` that differ by more than `rounding`.
double ShareOff(const Texture& a, const Texture& b, int rounding) {
  std::size_t off = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) off += Distance(a.pixels()[i], b.pixels()[i]) > rounding;
  return static_cast<double>(off) / static_cast<double>(a.pixels().size());
}

class WeddingPhotoTest : public SceneScriptTest {
 protected:
  WeddingPhotoTest() : pictures_(target_) {}

  // The scene drawn as it stands, with `leaveOut` of the camera hidden and its
  // ribbon shown when `asThePhoto`.
  TexturePtr Screenshot(bool asThePhoto) {
    WeddingPhoto* camera = Scene::Root("Canvas")->GetComponent<WeddingPhoto>();
    for (const Ref<Node>& node : camera->leaveOut) node->SetActive(!asThePhoto);
    camera->ribbon->SetActive(asThePhoto);
    camera->date->SetText(WeddingPhoto::Today());
    target_.Draw(*World::Current());
    for (const Ref<Node>& node : camera->leaveOut) node->SetActive(true);
    camera->ribbon->SetActive(false);
    return target_.renderer()->ReadPixels();
  }

  // `expect photo`: album/0001.png is what the scene shows without its interface,
  // and no pixel of a button's rectangle shows the button.
  void AddCommands(ScriptRunner& runner) override {
    runner.AddCommand("expect photo", [this](ScriptRunner& r, const ScriptCommand& c) {
      const TexturePtr photo = Album::ReadPicture(1);
      if (!photo) return r.Fail(c, "the photo album/0001.png", "none");
      const TexturePtr withInterface = Screenshot(false);
      const TexturePtr withoutInterface = Screenshot(true);
      // Only the background's twinkles move between the photo and the screenshot.
      const double off = ShareOff(*photo, *withoutInterface, 8);
      if (off > 0.005) return r.Fail(c, "the photo as the scene without its interface", std::to_string(off) + " off");
      if (ShareOff(*photo, *withInterface, 8) < 0.02) return r.Fail(c, "a photo without the buttons", "the buttons");
      Node* bar = Scene::FindPath("Canvas/InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder");
      for (const auto& button : bar->children()) {
        if (!button->activeSelf()) continue;
        const Vec3 centre = button->position();
        const Vec2 size = button->size();
        int shown = 0, covered = 0;
        for (int y = static_cast<int>(Canvas::kHeight - centre.y - size.y / 2); y < Canvas::kHeight - centre.y + size.y / 2; ++y)
          for (int x = static_cast<int>(centre.x - size.x / 2); x < centre.x + size.x / 2; ++x) {
            const Rgba8 art = withInterface->GetPixel(x, y);
            if (Distance(art, withoutInterface->GetPixel(x, y)) <= 24) continue;  // the button lets the scene through
            ++covered;
            shown += Distance(photo->GetPixel(x, y), art) <= 8;
          }
        if (covered < 100 || shown > 0)
          return r.Fail(c, "no pixel of " + button->name() + " in the photo",
                        std::to_string(shown) + " of its " + std::to_string(covered) + " pixels");
      }
      return ScriptRunner::Step::Next;
    });
  }

 private:
  SdlHeadlessTarget target_;
  PictureDrawer::Scope pictures_;
};

TEST_F(WeddingPhotoTest, ThePhotoIsTheSceneWithoutItsInterfaceWithTheRibbonAndTheChoicesStay) {
  EXPECT_EQ(Run(R"(
set pref BrideDress 3
set pref GroomJacket 2
set pref CakeLayer 1
load WeddingDay
wait 1
drag Canvas/MainMenu/AnimationHolder/PrincessFinalDressUp by 40 -60
# The button bar slides away during a drag and comes back.
wait 2.5
click @ButtonPhoto
frames 1
expect file album/0001.png exists
expect file album/0001.thumb.png exists
expect active Canvas/PhotoFlash true
expect active Canvas/MainMenu/PhotoRibbon false
wait 1
expect active Canvas/PhotoFlash false
expect photo
expect pref BrideDress 3
expect pref GroomJacket 2
expect scene WeddingDay
)"),
            "");
}

TEST_F(WeddingPhotoTest, TapsDuringTheFlashTakeNoSecondPictureAndSoundOffMutesTheShutter) {
  EXPECT_EQ(Run(R"(
load WeddingDay
wait 1
click @ButtonPhoto
expect playing Canvas/InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder/ButtonPhoto/Shutter true
click @ButtonPhoto
frames 1
expect file album/0002.png absent
wait 1
click @ButtonSound
click @ButtonPhoto
frames 1
expect file album/0002.png exists
expect playing Canvas/InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder/ButtonPhoto/Shutter false
)"),
            "");
}

}  // namespace
}  // namespace wd::test
