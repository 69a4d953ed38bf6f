// The cake maker's item tiles as a child sees them: each thumbnail drawn into the
// tile's thumbnail box (preserve-aspect, over the tile's own colour) must show its
// part large and in colours apart from the bare tier it stands on, and differ from
// every other tile of its category, so that the parts can be told apart at a glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "GameTestSupport.h"
#include "cake/CakeOutfit.h"
#include "common/CatalogueAsset.h"
#include "engine/assets/AssetCache.h"
#include "platform/assets/Assets.h"

namespace wd::test {
namespace {

constexpr int kBox = 118;  // the thumbnail box of prefabs/CategoryItem.json

using Picture = std::vector<Rgba8>;

// `sprite` drawn into the box as the tile does: scaled to fit, centred, over `tile`.
Picture InTile(const Sprite& sprite, Rgba8 tile) {
  Picture out(kBox * kBox, tile);
  const float scale = std::min(static_cast<float>(kBox) / sprite.rect.w, static_cast<float>(kBox) / sprite.rect.h);
  const int w = static_cast<int>(sprite.rect.w * scale), h = static_cast<int>(sprite.rect.h * scale);
  const int left = (kBox - w) / 2, top = (kBox - h) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba8 p = sprite.texture->GetPixel(sprite.rect.x + static_cast<int>(x / scale),
                                               sprite.rect.y + static_cast<int>(y / scale));
      Rgba8& o = out[(top + y) * kBox + left + x];
      auto blend = [&](std::uint8_t s, std::uint8_t d) { return static_cast<std::uint8_t>((s * p.a + d * (255 - p.a)) / 255); };
      o = {blend(p.r, o.r), blend(p.g, o.g), blend(p.b, o.b), 255};
    }
  return out;
}

int Difference(Rgba8 a, Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The share of the box's pixels where the two pictures differ by more than `by`.
double ShareDiffering(const Picture& a, const Picture& b, int by) {
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i) differing += Difference(a[i], b[i]) > by;
  return static_cast<double>(differing) / static_cast<double>(a.size());
}

// How far, on average, the part's pixels (those that differ visibly from the bare
// backdrop) stand apart from the backdrop behind them.
double Contrast(const Picture& shown, const Picture& bare) {
  int part = 0;
  long sum = 0;
  for (size_t i = 0; i < shown.size(); ++i)
    if (const int d = Difference(shown[i], bare[i]); d > 16) {
      ++part;
      sum += d;
    }
  return part ? static_cast<double>(sum) / part : 0.0;
}

class CakeThumbnailTest : public GameFixture {};

TEST_F(CakeThumbnailTest, RingToppingAndDecorationTilesShowTheirPartLargeAndApart) {
  AssetCache::SetRoot(WD_ASSET_DIR);
  const CataloguePtr<CakeMakerData> data = CatalogueAsset::Load<CakeMakerData>("data/CakeMakerData.json");
  ASSERT_TRUE(data);
  const SpritePtr slot = Assets::LoadSprite("art/ui/item_slot.png");
  ASSERT_TRUE(slot);
  const Rgba8 tile = slot->texture->GetPixel(slot->rect.x + slot->rect.w / 2, slot->rect.y + slot->rect.h / 2);
  // Each category and the close-up of a bare tier its thumbnails show the parts on.
  for (const auto& [category, backdropFile] : {std::pair{"rings", "ring"}, {"toppings", "topping"},
                                               {"decorations", "decoration"}}) {
    const auto& rows = CakeOutfit::Rows().rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.name == category; });
    ASSERT_NE(row, rows.end());
    const auto& list = row->lists.front();
    const SpritePtr bare = Assets::LoadSprite("art/cake/thumbnail/" + std::string(backdropFile) + "_backdrop.png");
    ASSERT_TRUE(bare) << category;
    std::vector<Picture> tiles;
    for (int i = 0; i < list.count(*data); ++i) {
      const SpritePtr thumbnail = list.thumbnail(*data, i);
      ASSERT_TRUE(thumbnail) << category << " " << i;
      tiles.push_back(InTile(*thumbnail, tile));
    }
    // The part covers a twentieth of the box, and stands well apart from the tier
    // behind it (a white pearl on a white tier does not).
    const Picture backdrop = InTile(*bare, tile);
    for (size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_GE(ShareDiffering(tiles[i], backdrop, 16), 0.05) << category << " " << i;
      EXPECT_GE(Contrast(tiles[i], backdrop), 72) << category << " " << i;
    }
    // Any two tiles of the category differ on a twelfth of the box.
    for (size_t i = 0; i < tiles.size(); ++i)
      for (size_t j = i + 1; j < tiles.size(); ++j)
        EXPECT_GE(ShareDiffering(tiles[i], tiles[j], 32), 0.08) << category << " " << i << " and " << j;
  }
}

}  // namespace
}  // namespace wd::test
