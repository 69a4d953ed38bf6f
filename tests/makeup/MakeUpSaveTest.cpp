// Saving the make-up salon's face: the pictures as they were when the save started,
// every file whole whatever happens to the write, and the save's lines in the log.
#include "makeup/MakeUpSave.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/PictureTestSupport.h"
#include "engine/assets/BackgroundDecoder.h"
#include "SceneTestSupport.h"
#include "common/BrideFigure.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"
#include "platform/storage/DataFolder.h"
#include "shell/MakeUpFiles.h"
#include "shell/MakeUpSet.h"

namespace wd::test {
namespace {

TexturePtr Flat(int width, int height, Rgba8 colour) { return std::make_shared<Texture>(width, height, colour); }

// Every entry points to the same texture, so a set written from this list has one look throughout,
// and a single file from another set stands out when compared.
std::vector<MakeUpFiles::Picture> AllAs(const TexturePtr& picture) {
  std::vector<MakeUpFiles::Picture> pictures;
  for (std::string_view file : MakeUpFiles::kAll) pictures.push_back({file, picture});
  return pictures;
}


class MakeUpSaveTest : public SceneFixture {
 protected:
  // The real salon scene, past its first frame (the surfaces hold their painted copies).
  void LoadSalon() {
    std::ifstream file(std::string(WD_ASSET_DIR) + "/scenes/MakeUpSalon.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string json;
    // JSON has no comments, so lines that begin with "//" are dropped before parsing; an indented
    // one would stay in the text.
    for (std::string line; std::getline(text, line);)
      if (!line.starts_with("//")) json += line + "\n";
    scenes["MakeUpSalon"] = json;
    Load("MakeUpSalon");
    Step(world);
  }
  BrideFigure& Figure() { return *At("Canvas/GirlHolder/PrincessFinal")->GetComponent<BrideFigure>(); }
  RawImage* Lips() { return Figure().lipStick.get(); }
  TexturePtr Saved(std::string_view name) { return MakeUpFiles::Read(name); }
};

TEST_F(MakeUpSaveTest, TheSavedPicturesAreThoseOfTheMomentTheSaveStarted) {
  LoadSalon();
  // A deep copy is needed here: the loop below overwrites the lipstick's own pixels with red, and
  // a shared pointer would turn red with them.
  const TexturePtr before = Lips()->texture->Clone();
  MakeUpSave::Start(Figure());
  // Painting goes on while the worker encodes.
  for (Rgba8& pixel : Lips()->texture->MutablePixels()) pixel = {255, 0, 0, 255};
  MakeUpSave::Join();
  EXPECT_FALSE(MakeUpSave::Running());
  for (std::string_view file : MakeUpFiles::kAll) EXPECT_TRUE(Saved(file)) << file;
  ASSERT_TRUE(Saved(MakeUpFiles::kLipStick));
  EXPECT_TRUE(SamePixels(*Saved(MakeUpFiles::kLipStick), *before));
}

TEST_F(MakeUpSaveTest, AFailedWriteIsLoggedWhenJoinedAndKeepsTheEarlierSetWhole) {
  LoadSalon();
  const TexturePtr earlier = Flat(90, 44, {10, 200, 30, 255});
  ASSERT_TRUE(MakeUpFiles::WriteSet(AllAs(earlier)));
  // The new set's temporary lipstick file cannot be made, so its write fails.
  const int next = MakeUpSet::Committed().Next();
  // A directory already holding the temporary file's name cannot be opened as a file for writing.
  // Only the lipstick is blocked, which is why the loop at the end checks every file for the
  // earlier colour.
  std::filesystem::create_directory(DataFolder::Path() + MakeUpSet::FileOf(MakeUpFiles::kLipStick, next) + ".tmp");
  // Lines logged while the scene loaded must not count in the checks below.
  log.Clear();
  MakeUpSave::Start(Figure());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(log.Has("not saved"));  // the worker's lines wait for the main thread
  MakeUpSave::Join();
  EXPECT_TRUE(log.HasError("Make-up file /LipStick.png not saved"));
  for (std::string_view file : MakeUpFiles::kAll) {
    ASSERT_TRUE(Saved(file)) << file;
    EXPECT_TRUE(SamePixels(*Saved(file), *earlier)) << file;
  }
}

// The browser has no worker threads: the save then runs when it is joined.
TEST_F(MakeUpSaveTest, WithoutWorkerThreadsTheSaveIsWrittenWhenJoined) {
  LoadSalon();
  // The worker count is shared by the whole process, so it is put back, but only after the join,
  // so that the save runs its full course with none.
  const int workers = BackgroundDecoder::WorkerCount();
  BackgroundDecoder::SetWorkerCount(0);
  MakeUpSave::Start(Figure());
  // A save that still waits for its join already counts as running.
  EXPECT_TRUE(MakeUpSave::Running());
  MakeUpSave::Join();
  BackgroundDecoder::SetWorkerCount(workers);
  for (std::string_view file : MakeUpFiles::kAll) EXPECT_TRUE(Saved(file)) << file;
}

TEST_F(MakeUpSaveTest, TheNextSceneStartsOnlyOnceTheSaveIsJoined) {
  LoadSalon();
  scenes["Next"] = R"J({ "nodes": [ { "name": "Canvas" } ] })J";
  MakeUpSave::Start(Figure());
  // No explicit join here: loading the next scene has to do it.
  Load("Next");
  EXPECT_FALSE(MakeUpSave::Running());
  EXPECT_TRUE(Saved(MakeUpFiles::kEyeBall));
}

TEST_F(MakeUpSaveTest, AKillDuringTheSaveLeavesTheWholeSetOldOrNew) {
  const TexturePtr old = Flat(96, 72, {200, 40, 90, 255});
  const TexturePtr fresh = Flat(96, 72, {30, 60, 220, 128});
  // A complete set must exist before the first fork, since the earliest kill may come before the
  // child has finished one.
  ASSERT_TRUE(MakeUpFiles::WriteSet(AllAs(old)));
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the test; only the
      // kill ends it.
      for (;;) {
        MakeUpFiles::WriteSet(AllAs(fresh));
        MakeUpFiles::WriteSet(AllAs(old));
      }
    }
    // The delay grows from 500 microseconds in round 0 to 19200 in round 11, so the kills land at
    // different points of the writing.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 1700));
    kill(child, SIGKILL);
    // Waiting makes sure the child is gone before its files are read, and leaves no zombie behind.
    waitpid(child, nullptr, 0);
    // The first file may be old or new; it then sets what all the others must equal, so a mixture
    // of both sets fails.
    const TexturePtr first = Saved(MakeUpFiles::kAll.front());
    ASSERT_TRUE(first) << "round " << round;
    EXPECT_TRUE(SamePixels(*first, *old) || SamePixels(*first, *fresh)) << "round " << round;
    for (std::string_view file : MakeUpFiles::kAll) {
      const TexturePtr saved = Saved(file);
      ASSERT_TRUE(saved) << file << " in round " << round;
      EXPECT_TRUE(SamePixels(*saved, *first)) << file << " in round " << round;
    }
  }
}

}  // namespace
}  // namespace wd::test
