/*
 * Registers the widget components, the mesh renderer and the camera by name. RawImage, Image, Text
 * and MeshRenderer pass Graphic as a second type argument; Button, ScrollView, BoxLayout and
 * Camera are registered on their own.
 */
#include "engine/WidgetComponents.h"

#include "platform/BoxLayout.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/TypeInfo.h"

namespace wd {

void RegisterWidgetComponents() {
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
