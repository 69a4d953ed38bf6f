#pragma once
#include <string_view>
#include <vector>

#include "cake/CakeItem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// The cake catalogue: every part the player can put on the three-tier wedding cake,
// and the picture of each part on a fresh cake (an empty default: the part starts
// hidden). It is a data asset (assets/data/CakeMakerData.json, read through
// CatalogueAsset), read-only at run time: the cake maker works on a copy, and the
// ceremony reads it to draw the finished cake. Parts are known to the preference
// store only by their position in their list, so lists keep their order and grow
// at the end. One decoration list serves all three layers.
//
// The persisted state it takes from the store is one unlock list per item list
// (their keys stand in CakeOutfit).
struct CakeMakerData {
  static constexpr std::string_view kCatalogueName = "CakeMakerData";

  SpritePtr defaultCakeLayerSprite;               // all three layers
  SpritePtr defaultCakeBaseSprite;                // the cake stand
  SpritePtr defaultCake1stLayerDecorationSprite;  // bottom layer
  SpritePtr defaultCake2ndLayerDecorationSprite;
  SpritePtr defaultCake3rdLayerDecorationSprite;  // top layer
  SpritePtr defaultCakeFlowersSprite;
  SpritePtr defaultCakeRingSprite;                // around each layer
  SpritePtr defaultFiguresSprite;
  SpritePtr defaultCakeRibbonSprite;
  SpritePtr defaultCakeToppingSprite;             // on each layer
  std::vector<CakeItem> cakeLayers;
  std::vector<CakeItem> cakeBases;
  std::vector<CakeItem> cakeDecorations;
  std::vector<CakeItem> cakeRings;
  std::vector<CakeItem> cakeFigures;
  std::vector<CakeItem> cakeFlowers;
  std::vector<CakeItem> cakeRibbons;
  std::vector<CakeItem> cakeToppings;

  static void Bind(FieldBinder<CakeMakerData>& b);

  // Sets the unlock flag of every part whose position its list's stored unlock list
  // names; flags are never cleared, and a list without a stored key keeps the data's
  // flags.
  void LoadDataFromPrefs();
  // Stores the unlock list of every item list without committing the store; the
  // caller commits.
  void SaveUnlockedDataToPrefs() const;
};

}  // namespace wd
