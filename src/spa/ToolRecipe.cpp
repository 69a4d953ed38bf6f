#include "spa/ToolRecipe.h"

#include <array>

#include "spa/CucumberController.h"
#include "spa/NoseBandageController.h"
#include "spa/ToolCollider.h"

namespace wd {
namespace {

using enum BrushKind;

// One row per ToolType, in its order.
constexpr auto kRecipes = std::to_array<ToolRecipe>({
    {.type = ToolType::Tweezers, .closesEyes = true, .hook = &ToolCollider::kTweezersHook,
     .contact = &ToolCollider::kPluck},
    {.type = ToolType::Sponge, .collider = Surface::Soap, .brush = Pattern, .brushSize = 30, .closesEyes = true},
    {.type = ToolType::PimplePopper, .dropSound = "pimples", .closesEyes = true, .hidesCucumbers = true,
     .contact = &ToolCollider::kPop},
    {.type = ToolType::Cucumber, .closesEyes = true, .dragScale = 3, .hook = &CucumberController::kToolHook},
    {.type = ToolType::Bandage, .dragScale = 2, .hook = &NoseBandageController::kToolHook},
    {.type = ToolType::Shower, .collider = Surface::Soap, .brush = Pattern, .brushSize = 40, .paintsAtPoint = true,
     .heldSound = "shower", .particles = true, .closesEyes = true, .hidesCucumbers = true},
    {.type = ToolType::EyeCircleRemover, .collider = Surface::EyeCircles, .brush = Pattern, .brushSize = 30,
     .paintsAtPoint = true, .hidesCucumbers = true},
    {.type = ToolType::Steamer, .heldSound = "steam", .particles = true, .closesEyes = true,
     .contact = &ToolCollider::kSoften},
    // The towel switches the soap collider for each of its targets: not at all without one.
    {.type = ToolType::Towel, .collider = Surface::Soap, .colliderWithTargetsOnly = true, .brush = Pattern,
     .brushSize = 40, .closesEyes = true},
    {.type = ToolType::TanningCream, .collider = Surface::Tanning, .brush = Tanning, .brushSize = 32,
     .paintsAtPoint = true, .hidesCucumbers = true, .turn = -145},
    // The mask is drawn above the other tools' carried order too. A sheet the size of the
    // face, it paints a circle as tall as the soap surface's face box (276 texels): laid
    // on the face it covers the face, as the child sees it lying there.
    {.type = ToolType::FaceMask, .collider = Surface::Soap, .brush = Pattern, .brushSize = 276, .paintsAtPoint = true,
     .dropSound = "natural", .closesEyes = true, .showsCarried = true, .heldOrder = 5},
});

constexpr bool InTypeOrder(const decltype(kRecipes)& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (static_cast<std::size_t>(rows[i].type) != i) return false;
  return true;
}

static_assert(InTypeOrder(kRecipes), "one recipe row per ToolType, in its order");

}  // namespace

const ToolRecipe* ToolRecipe::Find(ToolType type) {
  const auto row = static_cast<std::size_t>(type);
  return row < kRecipes.size() ? &kRecipes[row] : nullptr;
}

}  // namespace wd
