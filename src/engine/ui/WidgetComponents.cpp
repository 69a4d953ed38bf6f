/*
 * Enters the widget types into ComponentRegistry, each under the name given as a string.
 */
#include "engine/ui/WidgetComponents.h"

#include "platform/ui/BoxLayout.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/render/Text.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterWidgetComponents() {
  // These four also name Graphic as their second type, which is why it has to be registered before
  // this function runs. The types from Button on don't name it.
  ComponentRegistry::Register<RawImage, Graphic>("RawImage");
  ComponentRegistry::Register<Image, Graphic>("Image");
  ComponentRegistry::Register<Text, Graphic>("Text");
  ComponentRegistry::Register<MeshRenderer, Graphic>("MeshRenderer");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<ScrollView>("ScrollView");
  ComponentRegistry::Register<BoxLayout>("BoxLayout");
  ComponentRegistry::Register<Camera>("Camera");
}

}  // namespace wd
