#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "cake/CakeMakerData.h"
#include "ceremony/BgAndSound.h"
#include "common/CatalogueAsset.h"
#include "dressup/BrideDressUpData.h"
#include "dressup/GroomDressUpData.h"
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;
class Node;

// The scene controller of "WeddingDay", the finale of a wedding. When the scene
// starts it draws, from the stored choices, the saved make-up files and the three
// catalogues, the bride as she was made up and dressed, the groom as dressed and
// the cake as built; a stored choice wins over the wearer's default, and a part
// with neither is hidden. The player then changes the background with its sound,
// plays applause with confetti and drags the couple (DragCouple) around.
//
// The bride, the groom and the cake are their figures (BrideFigure, GroomFigure,
// CakeFigure), dressed by the same outfit tables as their dressing scenes
// (OutfitTable::ShowChosen). The catalogues are read as configured; only the chosen
// girl and groom are taken from the store. A stored position outside its list is logged and counts as no
// choice. The scene is built once: later changes of the store do not reach it.
class WeddingCeremonyGameManager : public Component {
 public:
  // Below "Canvas".
  static constexpr std::string_view kBG = "MainMenu/AnimationHolder/BG";
  static constexpr std::string_view kConfettiButton =
      "InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder/ButtonConffetii";

  CataloguePtr<BrideDressUpData> brideData;
  CataloguePtr<GroomDressUpData> groomData;
  CataloguePtr<CakeMakerData> cakeData;
  std::vector<BgAndSound> backgrounds;
  int BgIndex = 0;  // the background ChangeBG showed last

  static void Bind(ClassBinder<WeddingCeremonyGameManager>& b);

  // The background button: the next background, with its sound on the sound
  // manager's shout voice. Entry 0 comes again after the last; with no backgrounds
  // nothing happens.
  void ChangeBG();
  // The confetti button: applause (the confetti is the button's own).
  void PlayStopConffetti();
  // Leaving; home first forgets the wedding's choices ("CakeBase" stays).
  void BackToHome();
  void BackToMap();
  void GroomChoose();

  void Start() override;
  void Update() override;

 private:
  void ShowBride(const BrideDressUpData& data);
  void ShowGroom(const GroomDressUpData& data);
  void ShowCake(const CakeMakerData& data);
  void HideConfettiWhileSoundIsOff(Node& canvas);
  void Leave(std::string sceneName);
};

}  // namespace wd
