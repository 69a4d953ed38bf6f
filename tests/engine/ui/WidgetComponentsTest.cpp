/*
 * Checks that the widget components can be found by name in the registry and be filled in from
 * scene JSON. Build() parses a scene text, lets SceneBuilder create the nodes in `roots` and
 * returns the errors it collected, so a test can look at both the messages and the resulting
 * components. One scene uses each widget correctly and must give no errors, and another holds
 * malformed fields and must report them while the nodes are still built.
 */
#include "engine/ui/WidgetComponents.h"

#include <gtest/gtest.h>

#include "engine/TestComponents.h"
#include "engine/assets/AssetCache.h"
#include "engine/scene/SceneBuilder.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/render/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/render/Text.h"

namespace wd::test {
namespace {

class WidgetComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineComponents();
    // The scenes name sprites, textures and fonts by paths relative to this folder, so it has to
    // be set before a scene is built.
    AssetCache::SetRoot(WD_ASSET_DIR);
  }
  // The fixture owns the nodes through `roots`, so they outlive the local builder and can be
  // inspected after the call.
  std::vector<std::string> Build(const std::string& text) {
    SceneBuilder builder("test");
    builder.BuildScene(Json::parse(text), roots);
    return builder.errors();
  }
  std::vector<std::unique_ptr<Node>> roots;
};

TEST_F(WidgetComponentsTest, EveryWidgetIsRegisteredAndTheGraphicsAreGraphics) {
  const TypeInfo* graphic = ComponentRegistry::Find("Graphic");
  ASSERT_NE(graphic, nullptr);
  for (const char* name : {"RawImage", "Image", "Text", "MeshRenderer"}) {
    SCOPED_TRACE(name);
    const TypeInfo* type = ComponentRegistry::Find(name);
    // Stops here on a missing type, because the checks below dereference it.
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA(*graphic));
    EXPECT_NE(type->FindField("color"), nullptr);
    EXPECT_NE(type->FindField("raycast"), nullptr);
  }
  for (const char* name : {"Button", "ScrollView", "BoxLayout", "Camera"})
    EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;
  const TypeInfo* image = ComponentRegistry::Find("Image");
  // Scene bindings name operations as text, so renaming one of these would break scene data
  // without a compile error.
  for (const char* op : {"SetSprite", "SetFillAmount", "SetEnabled"}) EXPECT_NE(image->FindOp(op), nullptr) << op;
}

TEST_F(WidgetComponentsTest, ASceneOfWidgetsBuildsWithoutErrors) {
  const auto errors = Build(R"J({"nodes": [{"name": "Canvas", "anchor": "stretch", "Camera": {}, "children": [
    {"name": "Panel", "size": [560, 360],
     "Image": {"sprite": "art/ui/panel.png", "border": [64, 68, 64, 60], "color": "#ffffffee"}},
    {"name": "Bar", "Image": {"sprite": "art/ui/progress_fill.png", "fillMethod": "horizontal",
                              "fillOrigin": "left", "fill": 0.5, "preserveAspect": false}},
    {"name": "Title", "Text": {"text": "Watch video ad?", "size": 40, "align": "left", "valign": "top",
                               "wrap": false, "font": "fonts/Comfortaa-Regular.ttf"}},
    {"name": "Photo", "RawImage": {"texture": "art/ui/white.png", "uv": [0, 0, 0.5, 1], "raycast": false}},
    {"name": "Screen", "MeshRenderer": {"texture": "art/ui/white.png"}},
    {"name": "Scroll", "ScrollView": {"content": "Canvas/Scroll/Content", "horizontal": true, "vertical": false,
                                      "inertia": false, "elastic": true},
     "children": [{"name": "Content",
                   "BoxLayout": {"axis": "horizontal", "spacing": 12, "padding": [8, 8, 0, 0], "fitContent": true}}]},
    {"name": "Yes", "Image": {}, "Button": {"interactable": false, "pressScale": 0.9, "disabledTint": "#808080",
      "onClick": [":Button.SetInteractable(true)", "Canvas/Title:Text.SetText(Yes!)",
                  "Canvas/Bar:Image.SetFillAmount(1)", "Canvas/Panel:Image.SetEnabled(false)",
                  "Canvas/Scroll:ScrollView.SetHorizontalNormalizedPosition(0.5)",
                  "Canvas/Panel:Image.SetSprite(art/ui/white.png)"]}}
  ]}]})J");
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  ASSERT_EQ(roots.size(), 1u);
  Node& canvas = *roots[0];
  const auto* panel = canvas.Find("Panel")->GetComponent<Image>();
  ASSERT_NE(panel->sprite, nullptr);
  // The second number of a border is the bottom. The padding of a BoxLayout has another order:
  // left, right, top, bottom.
  EXPECT_EQ(panel->border.bottom, 68);
  EXPECT_EQ(canvas.Find("Bar")->GetComponent<Image>()->fillMethod, Image::FillMethod::Horizontal);
  EXPECT_EQ(canvas.Find("Title")->GetComponent<Text>()->align, Text::Align::Left);
  EXPECT_EQ(canvas.Find("Photo")->GetComponent<RawImage>()->uvRect, (Rect{0, 0, 0.5f, 1}));
  // The scene gives this reference as a path from the root, and it names a child declared after
  // the component that uses it, so it can be resolved only once that child exists.
  EXPECT_EQ(canvas.Find("Scroll")->GetComponent<ScrollView>()->content.get(), canvas.Find("Scroll/Content"));
  EXPECT_EQ(canvas.Find("Scroll/Content")->GetComponent<BoxLayout>()->padding.left, 8);
  const auto* button = canvas.Find("Yes")->GetComponent<Button>();
  EXPECT_FALSE(button->interactable);
  // The bound operations reach the right members.
  button->onClick.Invoke();
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(canvas.Find("Title")->GetComponent<Text>()->text, "Yes!");
  EXPECT_EQ(canvas.Find("Bar")->GetComponent<Image>()->fillAmount, 1);
  EXPECT_FALSE(panel->enabled());
  // The sprite is changed after the image was disabled by an earlier binding, so being disabled
  // does not block it.
  EXPECT_EQ(panel->sprite->name, "art/ui/white.png");
}

TEST_F(WidgetComponentsTest, MalformedWidgetFieldsAreReported) {
  const auto errors = Build(R"J({"nodes": [{"name": "Canvas", "children": [
    {"name": "A", "Image": {"border": [1, 2, 3]}},
    {"name": "B", "Image": {"border": [1, -2, 3, 4], "fillMethod": "diagonal"}},
    {"name": "C", "RawImage": {"uv": "all"}},
    {"name": "D", "BoxLayout": {"padding": [1, 2], "axis": "sideways"}}
  ]}]})J");
  // One for A (three border numbers), two for B (a negative border and an unknown fill method),
  // one for C (text for a rectangle) and two for D (two padding numbers and an unknown axis). A
  // bad field does not stop the reading of the fields and nodes after it.
  ASSERT_EQ(errors.size(), 6u) << ::testing::PrintToString(errors);
  EXPECT_EQ(roots[0]->Find("B")->GetComponent<Image>()->border.bottom, 0);  // the default stays
}

}  // namespace
}  // namespace wd::test
