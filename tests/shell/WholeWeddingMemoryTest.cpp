// Memory over whole weddings: twenty weddings through every scene that exists,
// played in one process as a player would, the resident set sampled at each
// return home. The sanitizer job runs it with leak checking.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "SceneScriptCommands.h"

namespace wd::test {
namespace {

// One wedding from the home screen back to it: a girl, the map, the spa, the
// make-up salon (its pictures saved on the way out), the bride's dress-up
// wearing them, a groom, his dress-up, the cake maker, the ceremony that
// gathers every choice, home. Each arrival is given the time in
// which the advert overlay may show and go, as a player waits it out.
constexpr const char* kOneWedding = R"(
click @ButtonPlay
wait_scene GirlChoose
wait 3
click @ButtonGirl0
wait_scene MapScene
wait 3
click @ButtonSpaSalon
wait_scene SpaSalon
wait 3
click @ButtonMap
wait_scene MapScene
wait 3
click @ButtonMakeUpSalon
wait_scene MakeUpSalon
wait 3
click @ButtonEyeColor
wait 0.5
click Canvas/InterfaceHolder/ItemPropertiesScroll/Viewport/Content/#5/Swatch
wait 1
click @ButtonMap
wait_scene MapScene
wait 3
click @ButtonBrideDressUp
wait_scene BrideDressUp
wait 3
click @ButtonDress
wait 1
click @ButtonNext
wait_scene GroomChoose
wait 3
click @ButtonGroom0
wait_scene GroomDressUp
wait 3
click @ButtonJackets
wait 1
click @ButtonNext
wait_scene CakeMaker
wait 3
click @ButtonLayers
wait 1
click @ButtonNext
wait_scene WeddingDay
wait 3
click @ButtonHome
wait_scene HomeScene
wait 3
sample rss
)";

constexpr int kWeddings = 20;

// The resident set of this process in kilobytes.
long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

class WholeWeddingMemoryTest : public SceneScriptTest {
 protected:
  void AddCommands(ScriptRunner& runner) override {
    runner.AddCommand("sample rss", [this](ScriptRunner&, const ScriptCommand&) {
      samples.push_back(ResidentKb());
      return ScriptRunner::Step::Next;
    });
  }
  std::vector<long> samples;
};

TEST_F(WholeWeddingMemoryTest, TwentyWeddingsInOneProcessKeepTheResidentSetFlat) {
  std::string script = "load HomeScene\nframes 1\n";
  for (int i = 0; i < kWeddings; ++i) script += kOneWedding;
  ASSERT_EQ(Run(script, "weddings.wds"), "");
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(kWeddings));
  std::string figures;
  for (long kb : samples) figures += " " + std::to_string(kb / 1024) + "." + std::to_string(kb % 1024 / 103);
  std::cout << "resident set at each return home (MB):" << figures << "\n";
#if !defined(__SANITIZE_ADDRESS__)
  // The first weddings fill the caches (pictures, prefabs, catalogues; on a
  // busy machine the decoding workers finish them later); from then on a
  // wedding leaves nothing behind, so the second half of the run stays flat.
  // The allowance is for allocator noise, far below one wedding's pictures.
  const long warm = samples[kWeddings / 2];
  EXPECT_LT(samples.back() - warm, 8 * 1024) << figures;
#endif
}

}  // namespace
}  // namespace wd::test
