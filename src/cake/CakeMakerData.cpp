/*
 * Binds the catalogue's default pictures by name and leaves its item lists and their unlock flags
 * to the rows of the outfit table.
 */
#include "cake/CakeMakerData.h"

#include "cake/CakeOutfit.h"

namespace wd {

void CakeMakerData::Bind(FieldBinder<CakeMakerData>& b) {
  using D = CakeMakerData;
  b.Field("defaultCakeLayerSprite", &D::defaultCakeLayerSprite)
      .Field("defaultCakeBaseSprite", &D::defaultCakeBaseSprite);
  b.Field("defaultCake1stLayerDecorationSprite", &D::defaultCake1stLayerDecorationSprite)
      .Field("defaultCake2ndLayerDecorationSprite", &D::defaultCake2ndLayerDecorationSprite)
      .Field("defaultCake3rdLayerDecorationSprite", &D::defaultCake3rdLayerDecorationSprite);
  b.Field("defaultCakeFlowersSprite", &D::defaultCakeFlowersSprite)
      .Field("defaultCakeRingSprite", &D::defaultCakeRingSprite)
      .Field("defaultFiguresSprite", &D::defaultFiguresSprite)
      .Field("defaultCakeRibbonSprite", &D::defaultCakeRibbonSprite)
      .Field("defaultCakeToppingSprite", &D::defaultCakeToppingSprite);
  // The item lists are not named here: binding, restoring and storing all go through the same
  // table.
  CakeOutfit::Rows().BindLists(b);
}

void CakeMakerData::LoadDataFromPrefs() {
  // Changes this object's own flags, so it belongs on a working copy, not on the shared catalogue.
  CakeOutfit::Rows().RestoreUnlocks(*this);
}

void CakeMakerData::SaveUnlockedDataToPrefs() const {
  CakeOutfit::Rows().StoreUnlocks(*this);
}

}  // namespace wd
