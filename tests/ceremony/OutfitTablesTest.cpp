// The outfit tables as both sides of the wedding read them: what the player chose
// in a dressing scene (the bride dress-up, the groom dress-up, the cake maker) is
// what the ceremony shows, picture by picture on the same figure part. The real
// scenes, catalogues and prefabs, played in-process by the script runner.
#include <map>
#include <string>
#include <vector>

#include "SceneScriptCommands.h"
#include "cake/CakeOutfit.h"
#include "dressup/BrideOutfit.h"
#include "dressup/GroomOutfit.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/BoundCall.h"
#include "platform/storage/Prefs.h"

namespace wd::test {
namespace {

// What every part of a figure's table shows: "row/list part: picture" lines, "off"
// for a part that is not shown.
template <class Figure, class Table>
std::string Parts(const Table& table, Figure& figure) {
  std::string parts;
  for (const auto& row : table.rows())
    for (size_t l = 0; l < row.lists.size(); ++l)
      for (size_t p = 0; p < row.lists[l].parts.size(); ++p) {
        const Image* image = (figure.*row.lists[l].parts[p]).get();
        parts += std::string(row.name) + "/" + std::to_string(l) + " part " + std::to_string(p) + ": ";
        if (!image) parts += "none\n";
        else if (!image->node().activeSelf()) parts += "off\n";
        else parts += (image->sprite ? image->sprite->name : "no sprite") + "\n";
      }
  return parts;
}

// The rows with a choice key of which no part shows a picture: after a choice, none.
template <class Figure, class Table>
std::string RowsShowingNothing(const Table& table, Figure& figure) {
  std::string rows;
  for (const auto& row : table.rows()) {
    if (!row.lists.front().stored()) continue;
    bool shown = false;
    for (const auto& list : row.lists)
      for (auto part : list.parts)
        if (const Image* image = (figure.*part).get(); image && image->node().activeSelf() && image->sprite)
          shown = true;
    if (!shown) rows += std::string(row.name) + " ";
  }
  return rows;
}

class OutfitTablesTest : public SceneScriptTest {
 protected:
  // `choose FIGURE N`: in the figure's dressing scene, every list with a choice
  // key wears its item N by the list's change operation (as a tap on the item does)
  // and stores N under its key.
  // `remember FIGURE` / `expect FIGURE as remembered`: what every part of the
  // figure's table shows, kept for the ceremony; remembering fails when a chosen row
  // shows nothing.
  void AddCommands(ScriptRunner& runner) override {
    AddFigure(runner, "bride", "BrideDressUpGameManager", BrideOutfit::Rows(), &BrideFigure::InScene);
    AddFigure(runner, "groom", "GroomDressUpGameManager", GroomOutfit::Rows(), &GroomFigure::InScene);
    AddFigure(runner, "cake", "CakeMakerGameManager", CakeOutfit::Rows(), &CakeFigure::InScene);
  }

  template <class Figure, class Table>
  void AddFigure(ScriptRunner& runner, const std::string& name, const std::string& controller, const Table& table,
                 Figure* (*inScene)()) {
    runner.AddCommand("choose " + name, [name, controller, &table](ScriptRunner& r, const ScriptCommand& c) {
      const auto position = c.Int(0);
      Node* canvas = Scene::Root("Canvas");
      if (c.argCount() != 1 || !position || !canvas) return r.Usage(c, "choose " + name + " N");
      for (const auto& row : table.rows())
        for (const auto& list : row.lists) {
          if (!list.stored()) continue;
          BoundCall call;
          std::string error;
          const std::string text = ".:" + controller + "." + std::string(list.changeOp) + "(" + std::to_string(*position) + ")";
          if (!BoundCall::Resolve(text, *canvas, call, &error)) return r.Error(c, error);
          call.Invoke();
          Prefs::SetInt(list.choiceKey, *position);
        }
      Prefs::Save();
      return ScriptRunner::Step::Next;
    });
    runner.AddCommand("remember " + name, [this, name, &table, inScene](ScriptRunner& r, const ScriptCommand& c) {
      Figure* figure = inScene();
      if (!figure) return r.Error(c, "no " + name + " in the scene");
      if (const std::string empty = RowsShowingNothing(table, *figure); !empty.empty())
        return r.Fail(c, "every chosen row shown", "nothing shown by " + empty);
      remembered_[name] = Parts(table, *figure);
      return ScriptRunner::Step::Next;
    });
    runner.AddCommand("expect " + name, [this, name, &table, inScene](ScriptRunner& r, const ScriptCommand& c) {
      Figure* figure = inScene();
      if (!figure) return r.Error(c, "no " + name + " in the scene");
      const std::string shown = Parts(table, *figure);
      return shown == remembered_[name] ? ScriptRunner::Step::Next : r.Fail(c, remembered_[name], shown);
    });
  }

  std::map<std::string, std::string> remembered_;
};

TEST_F(OutfitTablesTest, TheCeremonyShowsOnEachPartWhatItsDressingSceneShowedThere) {
  EXPECT_EQ(Run(R"(
load BrideDressUp
frames 1
choose bride 1
remember bride
load GroomDressUp
frames 1
choose groom 1
remember groom
load CakeMaker
frames 1
choose cake 1
remember cake
load WeddingDay
frames 1
expect bride as remembered
expect groom as remembered
expect cake as remembered
)"),
            "");
}

// The keys are the texts saved games hold: a row's key may never change its spelling.
TEST(OutfitTableKeys, AreTheTextsTheStoreHolds) {
  using Keys = std::vector<std::string_view>;
  EXPECT_EQ(BrideOutfit::Rows().ChoiceKeys(), (Keys{"BrideDress", "BrideShoes", "BrideNecklace", "BrideEarrings",
                                                    "BrideBracelet", "BrideHair", "BrideTiara", "BrideBouquet",
                                                    "BrideVeil"}));
  EXPECT_EQ(BrideOutfit::Rows().UnlockKeys(),
            (Keys{"GirlDressesUnlocked", "GirlShoesUnlocked", "GirlNecklacesUnlocked", "GirlEarringsUnlocked",
                  "GirlBraceletsUnlocked", "GirlHairsUnlocked", "GirlTiarasUnlocked", "GirlBouquetsUnlocked",
                  "GirlVeilsUnlocked"}));
  EXPECT_EQ(GroomOutfit::Rows().ChoiceKeys(), (Keys{"GroomFlower", "GroomShoes", "GroomPants", "GroomShirt",
                                                    "GroomJacket", "GroomTie", "GroomBowTie"}));
  EXPECT_EQ(GroomOutfit::Rows().UnlockKeys(),
            (Keys{"GroomFlowersUnlocked", "GroomShoesUnlocked", "GroomPantsUnlocked", "GroomShirtsUnlocked",
                  "GroomJacketsUnlocked", "GroomTiesUnlocked", "GroomBowtiesUnlocked"}));
  const Keys cake{"CakeLayer", "CakeBase", "CakeDecoration", "CakeRings", "CakeToppings", "CakeFlowers",
                  "CakeRibbon", "CakeFigures"};
  EXPECT_EQ(CakeOutfit::Rows().ChoiceKeys(), cake);
  Keys forgotten = cake;
  forgotten.erase(forgotten.begin() + 1);
  EXPECT_EQ(CakeOutfit::Rows().ChoiceKeys(true), forgotten) << "the stand outlives a wedding";
  EXPECT_EQ(CakeOutfit::Rows().UnlockKeys(),
            (Keys{"UnlockedLayers", "UnlockedBases", "UnlockedDecorations", "UnlockedRings", "UnlockedToppings",
                  "UnlockedFlowers", "UnlockedRibbons", "UnlockedFigures"}));
}

}  // namespace
}  // namespace wd::test
