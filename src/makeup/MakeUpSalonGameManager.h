#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/CatalogueAsset.h"
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/core/SceneSingleton.h"
#include "makeup/MakeUpSalonData.h"

namespace wd {

template <class C>
class ClassBinder;
class Animator;
class BrideFigure;
class Image;
class RawImage;

// The scene controller of "MakeUpSalon": the chosen girl's face (a BrideFigure)
// with twelve painting surfaces, its painted parts (BrideFigure::kPaintedParts),
// that the make-up items paint on (through PaintEffects), a
// property row of colours and styles, and the painted make-up saved as the
// thirteen make-up files when the player leaves for the bride or the map.
//
//   Start   the catalogue's chosen girl from the store, then InitializePaintSurfaces
//           (its first part at once), LoadGirl, LoadGirlMakeUp; at the end of the
//           first frame every surface takes the picture it then shows as the one
//           to paint on, and all colliders go off until an item switches its own on.
//   Update  the back key: closes the cross-promotion panel, else ReturnToMap.
//
// The last lipstick, eye-shadow and eyebrow choices are static: they outlive the
// scene (an eyebrow choice is used by one drawing only).
class MakeUpSalonGameManager : public Component {
 public:
  // The bride's figure, below "Canvas"; its eyeballs and painted parts are the ones
  // the salon shows, reads and saves.
  static constexpr std::string_view kFigure = "GirlHolder/PrincessFinal";
  static constexpr std::string_view kPropertiesScroll = "InterfaceHolder/ItemPropertiesScroll";
  static constexpr std::string_view kNextScene = "BrideDressUp";

  static inline SceneSingleton<MakeUpSalonGameManager> Instance;
  static TexturePtr eyebrowsToDraw;
  static TexturePtr lipsticToDraw;
  static TexturePtr eyeShadowToDraw;

  CataloguePtr<MakeUpSalonData> data;  // the configured catalogue; the scene's copy from Start on
  PrefabPtr itemPropertyPrefab;        // one property button; its child 0 has the image and button
  bool propertySelected = false;
  Ref<Node> itemPropertiesScroll;  // the row's content node

  static void Bind(ClassBinder<MakeUpSalonGameManager>& b);
  static void ResetStatics();

  const MakeUpSalonData& catalogue() const { return *working_; }

  // Property row.
  void OpenEyeColorCategory();
  void OpenEyebrowType1Category();
  void OpenEyebrowType2Category();
  void OpenEyebrowType3Category();
  void OpenEyebrowType4Category();
  void OpenEyeShadowsCategory();
  void OpenLipstickCategory();
  void OpenMakeUpPropertiesScroll();
  void CloseMakeUpPropertiesScroll();
  void ClearItemPropertiesScroll();

  // Each surface that the items' events switch has its own mesh-collider operation
  // (SetActiveBlushMeshCollider, ... SetActiveLiptickGlossMeshCollider), bound from
  // one table row each; this switches them all off, in the table's order.
  void DisableAllPaintSurfaceColliders();

  // The player's choices, for the paint effects and the property buttons.
  void SetLipstickTextureForDraw(TexturePtr tex);
  void SetEyebrowTextureForDraw(TexturePtr tex);
  void SetEyeShadowTextureForDraw(TexturePtr tex);
  // Replaces eyeShadowToDraw by a copy in colour `c`: the pattern's alpha (times
  // c's alpha) keeps the shape, the colour is flat.
  void SetEyeShadowTextureColor(Color c);
  void ChangeEyeColor(SpritePtr s);

  void LoadGirl();
  void LoadGirlMakeUp();
  // Whether `surface` (a painted part's node) came with saved make-up that differs
  // from the picture this scene starts it with: paint of an earlier visit.
  bool ShowsSavedPaint(const Node& surface) const;
  void SaveMakeUpTextures();
  void DeleteMakeUpTextures();

  // Leaving: saving first for the bride and the map; home forgets the make-up.
  void LoadNextLevel();
  void ReturnToMap();
  void ReturnToHome();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  template <std::size_t Row>
  void SetRowCollider(bool state);
  void SetCollider(Ref<RawImage> BrideFigure::*surface, bool state);
  Sequence InitializePaintSurfaces();
  void ShowGirlPicturesOnSurfaces(const MakeUpGirl& girl);
  void HandSurfacesTheirPictures();

  template <class Entry, class Dress, class Click>
  void FillPropertyRow(const std::vector<Entry>& entries, Dress dress, Click click);
  void OpenEyebrowCategory(int type);
  Animator* PropertiesScrollAnimator() const;
  void Leave(std::string sceneName);

  std::shared_ptr<MakeUpSalonData> working_ = std::make_shared<MakeUpSalonData>();
  Ref<Node> canvas_;
  Ref<BrideFigure> figure_;
  std::vector<Ref<Node>> savedPaint_;  // the surfaces ShowsSavedPaint holds for
  bool leaving_ = false;
};

}  // namespace wd
