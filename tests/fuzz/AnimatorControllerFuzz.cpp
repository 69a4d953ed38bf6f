/*
 * Feeds the input to the limited JSON parser and, if it parses, to the animator controller parser,
 * then lists the states and parameters of an accepted controller.
 */
#include "FuzzSupport.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/JsonLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wd::fuzz::QuietLog();
  wd::Json document;
  std::string why;
  if (!wd::JsonLimits::Parse(wd::fuzz::Text(data, size), document, why, /*comments=*/true)) return 0;
  std::string error;
  if (auto controller = wd::AnimatorController::Parse(document, "Fuzz", &error)) {
    controller->StateNames();
    controller->ParameterNames();
  }
  return 0;
}
