/*
 * Puts the chosen girl's own pictures and the make-up saved in files onto the parts of the figure.
 * Skin and eye outlines come straight from the girl; lipstick and eyebrows prefer the saved file
 * and fall back to her picture; eye make-up, eyeballs and blush change only when something saved
 * can be read. The Show methods write to separate fields, so a scene may call them in whatever
 * order it likes.
 */
#include "common/BrideFigure.h"

#include <array>
#include <string>

#include "common/BrideGirl.h"
#include "common/CanvasPart.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "shell/MakeUpFiles.h"

namespace wd {
namespace {

using F = BrideFigure;

// A painted part of the face and the make-up file it shows again.
struct Saved {
  // A pointer to member rather than an image, so that one constant table serves every figure.
  Ref<RawImage> F::*part;
  std::string_view file;
};
const std::array<Saved, 6> kSavedEyes = {{
    {&F::eyeShadowLeft, MakeUpFiles::kEyeShadowLeft},
    {&F::eyeShadowRight, MakeUpFiles::kEyeShadowRight},
    {&F::eyeLashRight, MakeUpFiles::kEyeLashRight},
    {&F::eyeLashLeft, MakeUpFiles::kEyeLashLeft},
    {&F::eyeLinerLeft, MakeUpFiles::kEyeLinerLeft},
    {&F::eyeLinerRight, MakeUpFiles::kEyeLinerRight},
}};
const std::array<Saved, 2> kSavedBlush = {{
    {&F::blush, MakeUpFiles::kBlush},
    {&F::blushSparkles, MakeUpFiles::kBlushSparkles},
}};

// The result of ReadInto is dropped here, as there is no picture of the girl's to fall back on.
void ShowSaved(const BrideFigure& figure, const Saved& saved) {
  if (const Ref<RawImage>& part = figure.*saved.part) MakeUpFiles::ReadInto(*part, saved.file);
}

// Only a missing image is skipped: a null sprite is passed on and replaces the previous one.
void SetSprite(const Ref<Image>& image, const SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

// The saved picture `file` on `part`, or `own` when there is none.
void ShowSavedOr(const Ref<RawImage>& part, std::string_view file, const TexturePtr& own) {
  // The part is tested first because ReadInto takes it by reference.
  if (part && !MakeUpFiles::ReadInto(*part, file)) part->SetTexture(own);
}

}  // namespace

void BrideFigure::Bind(ClassBinder<BrideFigure>& b) {
  b.Field("legs", &F::legs).Field("body", &F::body).Field("neck", &F::neck).Field("head", &F::head);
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

BrideFigure* BrideFigure::InScene() { return CanvasPart<BrideFigure>(kPath, "BrideFigure"); }

void BrideFigure::ShowSkin(const BrideGirl& girl) {
  SetSprite(legs, girl.legs);
  SetSprite(body, girl.torso);
  SetSprite(neck, girl.neck);
  SetSprite(head, girl.face);
}

void BrideFigure::ShowLipstick(const BrideGirl& girl) { ShowSavedOr(lipStick, MakeUpFiles::kLipStick, girl.mouth); }

void BrideFigure::ShowEyeBrows(const BrideGirl& girl) {
  // Each brow is decided by itself: with only the left file saved, the left brow is the painted
  // one and the right shows girl.eyebrow.
  ShowSavedOr(eyeBrowLeft, MakeUpFiles::kEyeBrowLeft, girl.eyebrow);
  ShowSavedOr(eyeBrowRight, MakeUpFiles::kEyeBrowRight, girl.eyebrow);
}

void BrideFigure::ShowEyeOutlines(const BrideGirl& girl) {
  SetSprite(eyeOutlineLeft, girl.eye);
  SetSprite(eyeOutlineRight, girl.eye);
}

void BrideFigure::ShowSavedEyes() {
  for (const Saved& saved : kSavedEyes) ShowSaved(*this, saved);
  const SpritePtr eyeBall = MakeUpFiles::ReadEyeBall();
  // Leaving here keeps both the sprite and the tint the eyeballs already have.
  if (!eyeBall) return;
  for (const Ref<Image>& image : {eyeBallLeft, eyeBallRight}) {
    if (!image) continue;
    image->SetSprite(eyeBall);
    // Clears an earlier tint, which would otherwise colour the saved eyeball.
    image->SetColor(Color::White());
  }
}

void BrideFigure::ShowSavedBlush() {
  for (const Saved& saved : kSavedBlush) ShowSaved(*this, saved);
}

}  // namespace wd
