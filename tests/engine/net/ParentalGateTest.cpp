#include "engine/net/ParentalGate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameTestSupport.h"
#include "engine/StorageTestSupport.h"
#include "engine/assets/AssetCache.h"
#include "platform/core/Node.h"
#include "platform/core/Settings.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/render/Texture.h"

namespace wd {
namespace {

// The gate protects children from leaving the app: a build whose settings do not
// mention it keeps it on, and only an explicit false turns it off.
TEST(ParentalGateTest, IsOnUnlessTheSettingsTurnItOff) {
  const struct {
    const char* settings;
    bool enabled;
  } cases[] = {
      {R"({"firstScene": "Intro"})", true},
      {R"({"parentalGate": true})", true},
      {R"({"parentalGate": false})", false},
  };
  test::TempFolder folder;
  const auto path = folder.Path() / "settings.json";
  for (const auto& c : cases) {
    test::WriteText(path, c.settings);
    ASSERT_TRUE(Settings::Load(path.string()));
    EXPECT_EQ(ParentalGate::Enabled(), c.enabled) << c.settings;
  }
  Settings::Load(std::string(WD_ASSET_DIR) + "/settings.json");
}

double Luminance(double r, double g, double b) {
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

// The mean colour of the opaque pixels of the image's sprite, tinted by its colour.
Color MeanColour(const Image& image) {
  const Sprite& sprite = *image.sprite;
  double r = 0, g = 0, b = 0;
  int count = 0;
  for (int y = sprite.rect.y; y < sprite.rect.y + sprite.rect.h; ++y) {
    for (int x = sprite.rect.x; x < sprite.rect.x + sprite.rect.w; ++x) {
      const Rgba8 p = sprite.texture->GetPixel(x, y);
      if (p.a < 250) continue;
      r += p.r, g += p.g, b += p.b, ++count;
    }
  }
  const double n = 255.0 * std::max(count, 1);
  return {static_cast<float>(r / n * image.color.r), static_cast<float>(g / n * image.color.g),
          static_cast<float>(b / n * image.color.b), 1};
}

// Every label of the gate reads clearly on what it sits on, and Cancel lies inside
// the panel's inner area, clear of its frame.
class ParentalGateLookTest : public test::GameFixture {};

TEST_F(ParentalGateLookTest, CancelIsLegibleAndInsideThePanel) {
  AssetCache::SetRoot(WD_ASSET_DIR);
  ParentalGate::Ask("a link", nullptr);
  Node* gate = nullptr;
  for (const auto& root : world.roots())
    if (root->name() == "ParentalGate") gate = root.get();
  ASSERT_TRUE(gate);
  Node* panel = gate->Find("Panel");
  Node* cancel = panel->Find("ButtonCancel");
  const Image& button = *cancel->GetComponent<Image>();
  ASSERT_TRUE(button.sprite);
  const Color text = cancel->Find("Text")->GetComponent<Text>()->color;
  const Color under = MeanColour(button);
  const double lighter = std::max(Luminance(text.r, text.g, text.b), Luminance(under.r, under.g, under.b));
  const double darker = std::min(Luminance(text.r, text.g, text.b), Luminance(under.r, under.g, under.b));
  EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5);

  const Image& frame = *panel->GetComponent<Image>();
  const Vec2 size = panel->rect().sizeDelta;
  const Rect inner{-size.x / 2 + frame.border.left, -size.y / 2 + frame.border.bottom,
                   size.x - frame.border.left - frame.border.right, size.y - frame.border.bottom - frame.border.top};
  Rect box = cancel->localRect();  // about its pivot; both sit at the panel's centre
  box.x += cancel->rect().anchoredPosition.x;
  box.y += cancel->rect().anchoredPosition.y;
  EXPECT_GE(box.y, inner.y) << "Cancel sits on the panel's bottom frame";
  EXPECT_GE(box.x, inner.x);
  EXPECT_LE(box.x + box.w, inner.x + inner.w);
  ParentalGate::Answer(false);
}

}  // namespace
}  // namespace wd
