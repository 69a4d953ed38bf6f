/*
 * Puts the girl's own pictures and the saved make-up on the bride's figure, and collects the
 * make-up again for saving. kPaintedParts joins each painted part to its file, and both reading
 * and collecting go through it, so a part is saved and shown under the same name. The eyeball
 * stands apart: one file serves both eyes, and it is a sprite rather than a painted texture.
 */
#include "common/BrideFigure.h"

#include <string>

#include "common/BrideGirl.h"
#include "common/CanvasPart.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "shell/MakeUpFiles.h"

namespace wd {
namespace {

using F = BrideFigure;

// The painted parts the dress-up shows again, in its order.
constexpr std::array kSavedEyes = {&F::eyeShadowLeft, &F::eyeShadowRight, &F::eyeLashRight,
                                   &F::eyeLashLeft,   &F::eyeLinerLeft,   &F::eyeLinerRight};
// Both lists may hold only parts that have a row in kPaintedParts, since their file names are
// looked up there.
constexpr std::array kSavedBlush = {&F::blush, &F::blushSparkles};

// Member pointers are equal only when they name the same field, so the search finds the part's own
// row. A part without a row gets an empty file name.
std::string_view FileOf(Ref<RawImage> F::*part) {
  for (const F::PaintedPart& painted : F::kPaintedParts)
    if (painted.part == part) return painted.file;
  return {};
}

// The result of the read is ignored on purpose of the callers that want no fallback; ShowSavedOr
// is the variant that supplies one.
void ShowSaved(const BrideFigure& figure, Ref<RawImage> F::*part) {
  if (const Ref<RawImage>& image = figure.*part) MakeUpFiles::ReadInto(*image, FileOf(part));
}

// Only an empty reference is skipped; a null sprite is passed on to the image.
void SetSprite(const Ref<Image>& image, const SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

// The saved picture `file` on `part`, or `own` when there is none.
void ShowSavedOr(const Ref<RawImage>& part, std::string_view file, const TexturePtr& own) {
  // The part is tested first, so for an empty reference no file is read.
  if (part && !MakeUpFiles::ReadInto(*part, file)) part->SetTexture(own);
}

}  // namespace

// Each row's file, field name and member must belong together; the field name is used in log
// lines. The size in the type has to match the rows: with one row too few, the last entry would
// hold a null member pointer, which ShowSavedMakeUp and MakeUpPictures would follow.
const std::array<F::PaintedPart, 12> BrideFigure::kPaintedParts = {{
    {MakeUpFiles::kBlush, "blush", &F::blush},
    {MakeUpFiles::kBlushSparkles, "blushSparkles", &F::blushSparkles},
    {MakeUpFiles::kEyeShadowLeft, "eyeShadowLeft", &F::eyeShadowLeft},
    {MakeUpFiles::kEyeLinerLeft, "eyeLinerLeft", &F::eyeLinerLeft},
    {MakeUpFiles::kEyeLashLeft, "eyeLashLeft", &F::eyeLashLeft},
    {MakeUpFiles::kEyeShadowRight, "eyeShadowRight", &F::eyeShadowRight},
    {MakeUpFiles::kEyeLinerRight, "eyeLinerRight", &F::eyeLinerRight},
    {MakeUpFiles::kEyeLashRight, "eyeLashRight", &F::eyeLashRight},
    {MakeUpFiles::kEyeBrowRight, "eyeBrowRight", &F::eyeBrowRight},
    {MakeUpFiles::kEyeBrowLeft, "eyeBrowLeft", &F::eyeBrowLeft},
    {MakeUpFiles::kLipStick, "lipStick", &F::lipStick},
    {MakeUpFiles::kLipGloss, "lipGloss", &F::lipGloss},
}};

// The names given here are those the prefab and the scenes' overrides use for the references, so
// they change together.
void BrideFigure::Bind(ClassBinder<BrideFigure>& b) {
  b.Field("legs", &F::legs).Field("body", &F::body).Field("neck", &F::neck).Field("head", &F::head);
  b.Field("salonTorso", &F::salonTorso).Field("salonNeck", &F::salonNeck).Field("nose", &F::nose);
  b.Field("lipStick", &F::lipStick).Field("lipGloss", &F::lipGloss);
  b.Field("eyeBrowLeft", &F::eyeBrowLeft).Field("eyeBrowRight", &F::eyeBrowRight);
  b.Field("eyeShadowLeft", &F::eyeShadowLeft).Field("eyeShadowRight", &F::eyeShadowRight);
  b.Field("eyeLinerLeft", &F::eyeLinerLeft).Field("eyeLinerRight", &F::eyeLinerRight);
  b.Field("eyeLashLeft", &F::eyeLashLeft).Field("eyeLashRight", &F::eyeLashRight);
  b.Field("blush", &F::blush).Field("blushSparkles", &F::blushSparkles);
  b.Field("eyeOutlineLeft", &F::eyeOutlineLeft).Field("eyeOutlineRight", &F::eyeOutlineRight);
  b.Field("eyeBallLeft", &F::eyeBallLeft).Field("eyeBallRight", &F::eyeBallRight);
  b.Field("frontHair", &F::frontHair).Field("backHair", &F::backHair);
  b.Field("earringLeft", &F::earringLeft).Field("earringRight", &F::earringRight);
  b.Field("bouquet", &F::bouquet).Field("bracelet", &F::bracelet).Field("tiara", &F::tiara);
  b.Field("dress", &F::dress).Field("veil", &F::veil);
  b.Field("shoeLeft", &F::shoeLeft).Field("shoeRight", &F::shoeRight).Field("necklace", &F::necklace);
}

BrideFigure* BrideFigure::InScene() { return InScene(kPath); }

BrideFigure* BrideFigure::InScene(std::string_view path) { return CanvasPart<BrideFigure>(path, "BrideFigure"); }

// The girl's torso goes on body and her face on head; the close-up parts of the salon are left
// alone.
void BrideFigure::ShowSkin(const BrideGirl& girl) {
  SetSprite(legs, girl.legs);
  SetSprite(body, girl.torso);
  SetSprite(neck, girl.neck);
  SetSprite(head, girl.face);
}

void BrideFigure::ShowLipstick(const BrideGirl& girl) { ShowSavedOr(lipStick, FileOf(&F::lipStick), girl.mouth); }

// Each brow is decided for itself: with only the left file saved, the left shows the painted brow
// and the right the girl's own picture.
void BrideFigure::ShowEyeBrows(const BrideGirl& girl) {
  ShowSavedOr(eyeBrowLeft, FileOf(&F::eyeBrowLeft), girl.eyebrow);
  ShowSavedOr(eyeBrowRight, FileOf(&F::eyeBrowRight), girl.eyebrow);
}

void BrideFigure::ShowEyeOutlines(const BrideGirl& girl) {
  SetSprite(eyeOutlineLeft, girl.eye);
  SetSprite(eyeOutlineRight, girl.eye);
}

void BrideFigure::ShowSavedEyes() {
  for (auto part : kSavedEyes) ShowSaved(*this, part);
  // Without a saved eyeball both eyes keep their picture and their colour; the white is set only
  // together with a saved one.
  if (!ShowSavedEyeBall()) return;
  for (const Ref<Image>& image : {eyeBallLeft, eyeBallRight})
    if (image) image->SetColor(Color::White());
}

void BrideFigure::ShowSavedBlush() {
  for (auto part : kSavedBlush) ShowSaved(*this, part);
}

// Covers all twelve parts, including the lips and brows, but with no fallback to the girl's
// pictures, and it leaves the eyeballs' colour as it is.
void BrideFigure::ShowSavedMakeUp() {
  for (const PaintedPart& painted : kPaintedParts) ShowSaved(*this, painted.part);
  ShowSavedEyeBall();
}

bool BrideFigure::ShowSavedEyeBall() {
  // The left eye's present sprite is handed to the reader, or null when that eye or its sprite is
  // not set.
  const SpritePtr eyeBall = MakeUpFiles::ReadEyeBall(eyeBallLeft ? eyeBallLeft->sprite.get() : nullptr);
  // Called only with a real sprite, so a missing file cannot blank the eyes.
  if (eyeBall) SetEyeBalls(eyeBall);
  return eyeBall != nullptr;
}

void BrideFigure::SetEyeBalls(const SpritePtr& sprite) {
  SetSprite(eyeBallLeft, sprite);
  SetSprite(eyeBallRight, sprite);
}

// Gives thirteen pictures when everything is set. If lipGloss shows nothing, that one is logged
// and twelve come back, so callers must go by the file in each entry and not by its position.
std::vector<BrideFigure::MakeUpPicture> BrideFigure::MakeUpPictures() const {
  std::vector<MakeUpPicture> pictures;
  for (const PaintedPart& painted : kPaintedParts) {
    const Ref<RawImage>& image = this->*painted.part;
    if (image && image->texture) pictures.push_back({painted.file, image->texture->Clone()});
    else MakeUpFiles::LogNotSaved(painted.file, "the figure's " + std::string(painted.field) + " shows no picture");
  }
  // Only the left eye is read, because the single eyeball file is put back on both eyes.
  if (eyeBallLeft && eyeBallLeft->sprite) pictures.push_back({MakeUpFiles::kEyeBall, Sprite::ToTexture(*eyeBallLeft->sprite)});
  else MakeUpFiles::LogNotSaved(MakeUpFiles::kEyeBall, "the figure's eyeBallLeft shows no picture");
  return pictures;
}

}  // namespace wd
