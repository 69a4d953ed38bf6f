// Memory over whole weddings: twenty weddings through every scene that exists,
// played in one process as a player would, the memory the process holds sampled at
// each return home. The sanitizer job runs it with leak checking.
#include <gtest/gtest.h>
#include <malloc.h>

#include <iostream>

#include "SceneScriptCommands.h"
#include "engine/assets/BackgroundDecoder.h"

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
sample memory
)";

constexpr int kWeddings = 20;

// The bytes this process has allocated and not freed, in kilobytes, over every
// allocator arena: what the program holds, without the freed memory the arenas keep.
long HeldKb() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// The pictures the scenes asked for decoded, whatever the load of the machine: the
// decoding queue is run here, then the workers are joined (the pool restarted at its
// size), so that a picture a worker is on is finished too.
void FinishBackgroundDecoding() {
  BackgroundDecoder::FinishQueued();
  BackgroundDecoder::SetWorkerCount(BackgroundDecoder::WorkerCount());
}

std::string Megabytes(const std::vector<long>& kilobytes) {
  std::string figures;
  for (long kb : kilobytes) figures += " " + std::to_string(kb / 1024) + "." + std::to_string(kb % 1024 / 103);
  return figures;
}

class WholeWeddingMemoryTest : public SceneScriptTest {
 protected:
  void AddCommands(ScriptRunner& runner) override {
    runner.AddCommand("sample memory", [this](ScriptRunner&, const ScriptCommand&) {
      FinishBackgroundDecoding();
      held.push_back(HeldKb());
      return ScriptRunner::Step::Next;
    });
  }
  std::vector<long> held;
};

TEST_F(WholeWeddingMemoryTest, TwentyWeddingsInOneProcessKeepTheHeldMemoryFlat) {
  std::string script = "load HomeScene\nframes 1\n";
  for (int i = 0; i < kWeddings; ++i) script += kOneWedding;
  ASSERT_EQ(Run(script, "weddings.wds"), "");
  ASSERT_EQ(held.size(), static_cast<std::size_t>(kWeddings));
  std::cout << "held at each return home (MB):" << Megabytes(held) << "\n";
#if !defined(__SANITIZE_ADDRESS__)
  // The first weddings fill the caches (pictures, prefabs, catalogues); from then on
  // a wedding leaves nothing behind, so the second half of the run stays flat. The
  // allowance (about 50 KB a wedding) is for the log and the web's buffers, far below
  // one picture. The resident set is no measure of this: it also counts what the
  // worker threads' allocator arenas keep of the memory freed, more or less of it as
  // the threads happened to run on a loaded machine.
  const long warm = held[kWeddings / 2];
  EXPECT_LT(held.back() - warm, 512) << Megabytes(held);
#endif
}

}  // namespace
}  // namespace wd::test
