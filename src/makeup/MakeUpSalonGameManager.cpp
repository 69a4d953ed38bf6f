/*
 * Runs the make-up scene from loading the face to leaving it. Start makes a working copy of the
 * catalogue, puts the girl's pictures on the figure, lays the saved make-up over them and
 * remembers which surfaces changed; at the end of the frame the surfaces receive the result to
 * paint on. During play, category operations fill one row of buttons, and a tap either recolours
 * the eyes or sets a static pattern. All three ways out share one flag, and two of them start a
 * save first.
 */
#include "makeup/MakeUpSalonGameManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/BrideFigure.h"
#include "common/WorkingCopy.h"
#include "platform/core/AppStatic.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Image.h"
#include "platform/render/RawImage.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"
#include "makeup/MakeUpSave.h"
#include "shell/GameBackKey.h"
#include "shell/LeaveRule.h"
#include "shell/SceneTransition.h"
#include "shell/WeddingResets.h"

namespace wd {

TexturePtr MakeUpSalonGameManager::eyebrowsToDraw;
TexturePtr MakeUpSalonGameManager::lipsticToDraw;
TexturePtr MakeUpSalonGameManager::eyeShadowToDraw;

namespace {

constexpr std::string_view kOpenState = "MakeUpItemPropertiesOpen";
constexpr std::string_view kIdleState = "MakeUpItemPropertiesIdle";
constexpr std::string_view kShowForAMomentState = "MakeUpItemPropertiesShowForAMoment";

// The colour arrives by value, so the swatch becomes opaque while the catalogue's entry keeps its
// own alpha, which the eye-shadow tint still needs.
Color Opaque(Color c) {
  c.a = 1;
  return c;
}

using F = BrideFigure;

// The surfaces that the scene's events switch one by one, each by an operation of its
// own, in the order DisableAllPaintSurfaceColliders switches them off. The eye shadows
// have no operation.
struct ColliderRow {
  std::string_view operation;
  // A pointer to a member, not to an image: the table is constant and is applied to whichever
  // figure the scene holds.
  Ref<RawImage> F::*surface;
};
constexpr std::array<ColliderRow, 10> kColliders = {{
    {"SetActiveBlushMeshCollider", &F::blush},
    {"SetActiveBlushSparklesMeshCollider", &F::blushSparkles},
    {"SetActiveEyeBrowLeftMeshCollider", &F::eyeBrowLeft},
    {"SetActiveEyeBrowRightMeshCollider", &F::eyeBrowRight},
    {"SetActiveEyeLashLeftMeshCollider", &F::eyeLashLeft},
    {"SetActiveEyeLashRightMeshCollider", &F::eyeLashRight},
    {"SetActiveEyeLinerLeftMeshCollider", &F::eyeLinerLeft},
    {"SetActiveEyeLinerRightMeshCollider", &F::eyeLinerRight},
    {"SetActiveLipstickMeshCollider", &F::lipStick},
    {"SetActiveLiptickGlossMeshCollider", &F::lipGloss},
}};

void SetSprite(const Ref<Image>& image, const SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace

void MakeUpSalonGameManager::Bind(ClassBinder<MakeUpSalonGameManager>& b) {
  using M = MakeUpSalonGameManager;
  b.Field("data", &M::data).Field("itemPropertyPrefab", &M::itemPropertyPrefab);
  b.Field("propertySelected", &M::propertySelected).Field("itemPropertiesScroll", &M::itemPropertiesScroll);

  b.Op("OpenEyeColorCategory", &M::OpenEyeColorCategory);
  b.Op("OpenEyebrowType1Category", &M::OpenEyebrowType1Category).Op("OpenEyebrowType2Category", &M::OpenEyebrowType2Category);
  b.Op("OpenEyebrowType3Category", &M::OpenEyebrowType3Category).Op("OpenEyebrowType4Category", &M::OpenEyebrowType4Category);
  b.Op("OpenEyeShadowsCategory", &M::OpenEyeShadowsCategory).Op("OpenLipstickCategory", &M::OpenLipstickCategory);
  b.Op("OpenMakeUpPropertiesScroll", &M::OpenMakeUpPropertiesScroll);
  b.Op("CloseMakeUpPropertiesScroll", &M::CloseMakeUpPropertiesScroll);
  b.Op("ClearItemPropertiesScroll", &M::ClearItemPropertiesScroll);
  // Expands to one Op call per table row, with the row number as a template argument: row 0 binds
  // "SetActiveBlushMeshCollider" to SetRowCollider<0>. A new row is therefore bound without a
  // change here, but the array's size of 10 must grow with it.
  [&b]<std::size_t... Rows>(std::index_sequence<Rows...>) {
    (b.Op(std::string(kColliders[Rows].operation), &M::SetRowCollider<Rows>), ...);
  }(std::make_index_sequence<kColliders.size()>());
  b.Op("DisableAllPaintSurfaceColliders", &M::DisableAllPaintSurfaceColliders);
  b.Op("SetLipstickTextureForDraw", &M::SetLipstickTextureForDraw);
  b.Op("SetEyebrowTextureForDraw", &M::SetEyebrowTextureForDraw);
  b.Op("SetEyeShadowTextureForDraw", &M::SetEyeShadowTextureForDraw);
  b.Op("ChangeEyeColor", &M::ChangeEyeColor);
  b.Op("LoadNextLevel", &M::LoadNextLevel).Op("ReturnToMap", &M::ReturnToMap).Op("ReturnToHome", &M::ReturnToHome);

  const std::string canvas = "/Canvas/";
  b.Requires(canvas + std::string(kFigure)).Requires(canvas + std::string(kPropertiesScroll) + "/Viewport/Content");
  b.Requires("/Canvas/Transition");
}

// Every run of the app starts these statics afresh.
static const AppStatic::OnEveryRun kResetStatics(&MakeUpSalonGameManager::ResetStatics);

void MakeUpSalonGameManager::ResetStatics() {
  Instance.Reset();
  eyebrowsToDraw = nullptr;
  lipsticToDraw = nullptr;
  eyeShadowToDraw = nullptr;
}

// --- start-up ---

void MakeUpSalonGameManager::Awake() { Instance.Claim(*this); }

// The scene goes (a load, or the app quitting): a save still running finishes first.
void MakeUpSalonGameManager::OnDestroy() {
  MakeUpSave::Join();
  Instance.Release(*this);
}

void MakeUpSalonGameManager::Start() {
  canvas_ = Scene::Root("Canvas");
  figure_ = BrideFigure::InScene(kFigure);
  // Until this line working_ is an empty catalogue, not null, so catalogue() can be called earlier
  // and simply finds no entries.
  working_ = wd::MakeWorkingCopy(data, *this, "MakeUpSalonGameManager");
  if (!working_->ChosenGirl())
    Log::Error("MakeUpSalonGameManager: the catalogue has no girl at position " +
               std::to_string(working_->selectedGirlIndex) + "; the face keeps the scene's pictures");
  // The sequence runs up to its first wait at once, so the girl's starting pictures are on the
  // parts before LoadGirlMakeUp. That order matters: LoadGirlMakeUp takes what the parts show on
  // entry as the unpainted state to compare with.
  StartSequence(InitializePaintSurfaces());
  LoadGirl();
  LoadGirlMakeUp();
}

void MakeUpSalonGameManager::Update() {
  if (GameBackKey::LeavePressed()) ReturnToMap();
}

Sequence MakeUpSalonGameManager::InitializePaintSurfaces() {
  if (const MakeUpGirl* girl = working_->ChosenGirl()) ShowGirlPicturesOnSurfaces(*girl);
  // By the end of the frame the saved make-up has replaced these pictures where there is some.
  co_await EndOfFrame();
  HandSurfacesTheirPictures();
  DisableAllPaintSurfaceColliders();
}

// Left and right parts share one picture of the girl. Parts that are not listed, such as the
// blush, keep what the scene gave them.
void MakeUpSalonGameManager::ShowGirlPicturesOnSurfaces(const MakeUpGirl& girl) {
  if (!figure_) return;
  const std::pair<Ref<RawImage> F::*, TexturePtr> pictures[] = {
      {&F::lipStick, girl.mouth},       {&F::eyeBrowLeft, girl.eyebrow}, {&F::eyeBrowRight, girl.eyebrow},
      {&F::eyeLashLeft, girl.eyeLash}, {&F::eyeLashRight, girl.eyeLash}};
  for (const auto& [part, picture] : pictures)
    if (const Ref<RawImage>& raw = figure_.get()->*part) raw->SetTexture(picture);
}

// Must come after the saved make-up is shown: each surface takes the picture its RawImage has at
// this moment, so an earlier call would make the player paint on the unpainted face. A part
// without a RawImage or a PaintSurface is logged and the rest still get theirs.
void MakeUpSalonGameManager::HandSurfacesTheirPictures() {
  if (!figure_) return;
  for (const F::PaintedPart& painted : F::kPaintedParts) {
    RawImage* raw = (figure_.get()->*painted.part).get();
    PaintSurface* paint = raw ? raw->GetComponent<PaintSurface>() : nullptr;
    if (paint) paint->SetTexture(raw->texture);
    else Log::Error("MakeUpSalonGameManager: the figure's " + std::string(painted.field) + " is no painting surface");
  }
}

void MakeUpSalonGameManager::LoadGirl() {
  const MakeUpGirl* girl = working_->ChosenGirl();
  if (!girl || !figure_) return;
  SetSprite(figure_->salonTorso, girl->torso);
  SetSprite(figure_->salonNeck, girl->neck);
  SetSprite(figure_->head, girl->face);
  SetSprite(figure_->nose, girl->nose);
  for (const Ref<RawImage>& brow : {figure_->eyeBrowLeft, figure_->eyeBrowRight})
    if (brow) brow->SetTexture(girl->eyebrow);
  figure_->SetEyeBalls(girl->eye);
}

// Notes every part's picture, lets the figure replace them with the saved ones, then compares the
// two. The result is fixed here, so paint added during this visit does not change what
// ShowsSavedPaint answers.
void MakeUpSalonGameManager::LoadGirlMakeUp() {
  if (!figure_) return;
  std::array<TexturePtr, F::kPaintedParts.size()> scenePictures;
  for (std::size_t i = 0; i < F::kPaintedParts.size(); ++i)
    if (const Ref<RawImage>& raw = figure_.get()->*F::kPaintedParts[i].part) scenePictures[i] = raw->texture;
  figure_->ShowSavedMakeUp();
  savedPaint_.clear();
  for (std::size_t i = 0; i < F::kPaintedParts.size(); ++i) {
    const Ref<RawImage>& raw = figure_.get()->*F::kPaintedParts[i].part;
    // The same texture object means that nothing was loaded for this part, and a part that lacks
    // either picture has nothing to compare.
    if (!raw || !raw->texture || !scenePictures[i] || raw->texture == scenePictures[i]) continue;
    const auto saved = raw->texture->pixels();
    const auto scene = scenePictures[i]->pixels();
    // A different texture is not enough: a save also covers parts nobody painted, and those can
    // come back as new textures with equal pixels. The form with both end iterators also treats
    // pictures of different length as different instead of reading past the shorter one.
    if (!std::equal(saved.begin(), saved.end(), scene.begin(), scene.end())) savedPaint_.emplace_back(&raw->node());
  }
}

bool MakeUpSalonGameManager::ShowsSavedPaint(const Node& surface) const {
  // Compares node identity, so the caller must pass the painted part's own node, not a parent or
  // child of it.
  return std::any_of(savedPaint_.begin(), savedPaint_.end(),
                     [&surface](const Ref<Node>& saved) { return saved.get() == &surface; });
}

// --- property row ---

void MakeUpSalonGameManager::ClearItemPropertiesScroll() {
  // Counts down because removing a child can only shift those after it; going up could skip every
  // second button.
  if (Node* content = itemPropertiesScroll.get())
    for (int i = content->childCount() - 1; i >= 0; --i) content->child(i)->Destroy();
}

// Shared by all categories: `dress` gives a button its look from an entry, `click` applies that
// entry when the button is tapped. The old row is cleared first, even if the setup turns out to be
// incomplete.
template <class Entry, class Dress, class Click>
void MakeUpSalonGameManager::FillPropertyRow(const std::vector<Entry>& entries, Dress dress, Click click) {
  ClearItemPropertiesScroll();
  Node* content = itemPropertiesScroll.get();
  if (!content || !itemPropertyPrefab) {
    Log::Error("MakeUpSalonGameManager: the property row or its button template is not set");
    return;
  }
  for (const Entry& entry : entries) {
    Node* copy = Node::Instantiate(*itemPropertyPrefab->root(), content);
    Node* face = copy->child(0);
    Image* image = face ? face->GetComponent<Image>() : nullptr;
    Button* button = face ? face->GetComponent<Button>() : nullptr;
    if (!image || !button) {
      Log::Error("MakeUpSalonGameManager: the property button's child 0 needs an Image and a Button");
      continue;
    }
    dress(*image, entry);
    // The listener holds a Ref, not `this`, so a tap after the manager is gone does nothing. The
    // entry is captured by value and stays valid whatever happens to the vector.
    const Ref<MakeUpSalonGameManager> self = this;
    button->onClick.AddListener([self, entry, click] {
      if (MakeUpSalonGameManager* manager = self.get()) click(*manager, entry);
    });
  }
  // The content node sits at ItemPropertiesScroll/Viewport/Content, so the Animator is looked for
  // two levels up.
  Node* scroll = content->parent() ? content->parent()->parent() : nullptr;
  if (Animator* animator = scroll ? scroll->GetComponent<Animator>() : nullptr) animator->Play(std::string(kOpenState));
  // Brings the new row back to its beginning, since the previous category may have been left
  // scrolled.
  content->SetAnchoredPosition({0, 0});
}

void MakeUpSalonGameManager::OpenEyeColorCategory() {
  // An eye colour shows on the face at once. It is no pattern to paint with, so propertySelected
  // stays as it was, unlike in the other categories.
  FillPropertyRow(
      working_->eyes, [](Image& image, const SpritePtr& eye) { image.SetSprite(eye); },
      [](MakeUpSalonGameManager& m, const SpritePtr& eye) { m.ChangeEyeColor(eye); });
}

void MakeUpSalonGameManager::OpenEyebrowCategory(int type) {
  // `type` must be 1 to 4: EyebrowStyle returns null for other numbers, and the result is
  // dereferenced here.
  FillPropertyRow(
      *working_->EyebrowStyle(type), [](Image& image, const Eyebrow& brow) { image.SetColor(Opaque(brow.color)); },
      [](MakeUpSalonGameManager& m, const Eyebrow& brow) {
        eyebrowsToDraw = brow.texture;
        m.propertySelected = true;
      });
}
void MakeUpSalonGameManager::OpenEyebrowType1Category() { OpenEyebrowCategory(1); }
void MakeUpSalonGameManager::OpenEyebrowType2Category() { OpenEyebrowCategory(2); }
void MakeUpSalonGameManager::OpenEyebrowType3Category() { OpenEyebrowCategory(3); }
void MakeUpSalonGameManager::OpenEyebrowType4Category() { OpenEyebrowCategory(4); }

void MakeUpSalonGameManager::OpenEyeShadowsCategory() {
  FillPropertyRow(
      working_->eyeShadowColors, [](Image& image, const Color& c) { image.SetColor(Opaque(c)); },
      [](MakeUpSalonGameManager& m, const Color& c) {
        // Starts again from the catalogue's pattern before tinting. Tinting the previous result
        // would multiply the alphas: a colour with alpha 0.5 tapped twice would leave 0.25 of the
        // pattern's alpha instead of 0.5.
        m.SetEyeShadowTextureForDraw(m.catalogue().eyeShadowTexture);
        m.SetEyeShadowTextureColor(c);
        m.propertySelected = true;
      });
}

void MakeUpSalonGameManager::OpenLipstickCategory() {
  FillPropertyRow(
      working_->lips, [](Image& image, const Lips& lips) { image.SetSprite(lips.colorSprite); },
      [](MakeUpSalonGameManager& m, const Lips& lips) {
        lipsticToDraw = lips.texture;
        m.propertySelected = true;
      });
}

// Gives null when the canvas, the scroll node or its Animator is missing; both callers then do
// nothing.
Animator* MakeUpSalonGameManager::PropertiesScrollAnimator() const {
  Node* scroll = canvas_ ? canvas_->Find(kPropertiesScroll) : nullptr;
  return scroll ? scroll->GetComponent<Animator>() : nullptr;
}

void MakeUpSalonGameManager::OpenMakeUpPropertiesScroll() {
  Animator* animator = PropertiesScrollAnimator();
  if (!animator) return;
  animator->Play(std::string(kIdleState));
  // Without a choice since the last opening, the row shows itself for a moment. A choice made from
  // the row suppresses that once: the flag is cleared below, so the opening after that shows the
  // row again.
  if (!propertySelected) {
    animator->Play(std::string(kShowForAMomentState));
    return;
  }
  animator->Play(std::string(kIdleState));
  propertySelected = false;
}

void MakeUpSalonGameManager::CloseMakeUpPropertiesScroll() {
  if (Animator* animator = PropertiesScrollAnimator()) animator->Play(std::string(kIdleState));
}

// --- colliders ---

void MakeUpSalonGameManager::SetCollider(Ref<RawImage> F::*surface, bool state) {
  // A missing figure, part or collider is passed over silently, so an operation for an absent
  // surface has no effect.
  RawImage* raw = figure_ ? (figure_.get()->*surface).get() : nullptr;
  if (MeshCollider* collider = raw ? raw->GetComponent<MeshCollider>() : nullptr) collider->SetEnabled(state);
}

// The row number is a template argument so that each row yields a separate method taking just a
// bool, the form in which Bind hands it to Op.
template <std::size_t Row>
void MakeUpSalonGameManager::SetRowCollider(bool state) {
  SetCollider(kColliders[Row].surface, state);
}

void MakeUpSalonGameManager::DisableAllPaintSurfaceColliders() {
  // Reaches only the surfaces in the table; the eye shadows have no row, so their colliders keep
  // their state.
  for (const ColliderRow& row : kColliders) SetCollider(row.surface, false);
}

// --- choices ---

void MakeUpSalonGameManager::SetLipstickTextureForDraw(TexturePtr tex) { lipsticToDraw = std::move(tex); }
void MakeUpSalonGameManager::SetEyebrowTextureForDraw(TexturePtr tex) { eyebrowsToDraw = std::move(tex); }
void MakeUpSalonGameManager::SetEyeShadowTextureForDraw(TexturePtr tex) { eyeShadowToDraw = std::move(tex); }

void MakeUpSalonGameManager::SetEyeShadowTextureColor(Color c) {
  if (!eyeShadowToDraw) {
    Log::Error("MakeUpSalonGameManager: no eye-shadow pattern to tint");
    return;
  }
  // Tinted yields a separate texture, which leaves the catalogue's pattern uncoloured for the next
  // choice.
  TexturePtr tinted = eyeShadowToDraw->Tinted(c);
  tinted->SetName("EyeShadowTinted");
  eyeShadowToDraw = std::move(tinted);
}

void MakeUpSalonGameManager::ChangeEyeColor(SpritePtr s) {
  if (figure_) figure_->SetEyeBalls(s);
}

// --- saving and leaving ---

void MakeUpSalonGameManager::SaveMakeUpTextures() {
  if (figure_) MakeUpSave::Start(*figure_);
}

void MakeUpSalonGameManager::DeleteMakeUpTextures() { WeddingResets::MakeUpSalonHome(); }

void MakeUpSalonGameManager::Leave(std::string sceneName) {
  // Set before the transition starts and never cleared, so the first way out wins for the rest of
  // this manager's life.
  leaving_ = true;
  StartSequence(SceneTransition::Leave(std::move(sceneName), LeaveRule::kMakeUpSalon));
}

// A second tap while the transition plays would save and leave again; one leave is enough.
void MakeUpSalonGameManager::LoadNextLevel() {
  if (leaving_) return;
  // Saving comes before leaving because the pictures are copied from the figure during this call,
  // while the scene is still there.
  SaveMakeUpTextures();
  Leave(std::string(kNextScene));
}

void MakeUpSalonGameManager::ReturnToMap() {
  if (leaving_) return;
  SaveMakeUpTextures();
  Leave("MapScene");
}

void MakeUpSalonGameManager::ReturnToHome() {
  // The guard matters here too: a home tap during a leave to the bride or the map would otherwise
  // discard make-up that is just being saved.
  if (leaving_) return;
  DeleteMakeUpTextures();
  Leave("HomeScene");
}

}  // namespace wd
