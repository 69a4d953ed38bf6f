// The weddingday program's command line, run as a child process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "engine/StorageTestSupport.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

// A tiny asset folder with one scene, and a second folder for scripts, output and data. GoogleTest
// builds a new fixture for each test, so tests share no files, while the runs within one test
// share the data folder.
class MainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(assets.Path() / "scenes");
    WriteText(assets.Path() / "settings.json", R"J({"firstScene": "Start"})J");
    WriteText(assets.Path() / "scenes/Start.json", R"J({"nodes": [{"name": "Canvas", "anchor": "stretch"}]})J");
  }
  // Runs the program with `arguments`; its exit code, with its output in `output`.
  int Run(const std::string& arguments) {
    const fs::path log = temp.Path() / "output.txt";
    // The shell splits this line at spaces, so paths and arguments must hold none of their own.
    // Both output streams go to one file, which every run overwrites: `output` shows the latest
    // run only.
    const std::string command = std::string(WD_APP_BINARY) + " --assets " + assets.Path().string() + " " + arguments +
                                " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    output = ReadText(log);
    // std::system returns a wait status, not the exit code, so it has to be unpacked; -1 matches
    // none of the codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The name matters as well as the text, since the program's messages about a script start with
  // it.
  std::string Script(const std::string& name, const std::string& text) {
    WriteText(temp.Path() / name, text);
    return (temp.Path() / name).string();
  }
  std::string DataDir() const { return (temp.Path() / "data").string(); }

  TempFolder assets;
  TempFolder temp;
  std::string output;
};

// Three results are told apart: 0 for a script that passes, 1 for an expectation that does not
// hold, 2 for a command that cannot be carried out.
TEST_F(MainTest, ScriptsExitWithTheirResult) {
  EXPECT_EQ(Run("--script " + Script("ok.wds", "expect scene Start\n") + " --data-dir " + DataDir()), 0) << output;
  EXPECT_EQ(
      Run("--headless --script " + Script("fail.wds", "frames 2\nexpect scene Home\n") + " --data-dir " + DataDir()),
      1);
  EXPECT_NE(output.find("fail.wds:2: expected scene Home, found scene Start"), std::string::npos) << output;
  EXPECT_EQ(Run("--headless --script " + Script("error.wds", "click Canvas/Nowhere\n") + " --data-dir " + DataDir()),
            2);
  EXPECT_NE(output.find("error.wds:1: error: no node at \"Canvas/Nowhere\""), std::string::npos) << output;
}

TEST_F(MainTest, HeadlessWithoutAScriptWritesAScreenshotOfTheFirstScene) {
  const fs::path shots = temp.Path() / "shots";
  EXPECT_EQ(Run("--headless --data-dir " + DataDir() + " --screenshots " + shots.string()), 0) << output;
  EXPECT_TRUE(fs::is_regular_file(shots / "Start.png")) << output;
}

// The order of the runs carries the proof: the second shows that the preference and the file
// survive a plain start, so their absence in the third comes from --fresh-data.
TEST_F(MainTest, FreshDataEmptiesOnlyTheGamesDataFolder) {
  EXPECT_EQ(Run("--script " + Script("save.wds", "set pref Coins 3\n") + " --data-dir " + DataDir()), 0) << output;
  WriteText(temp.Path() / "data/Blush.png", "png");
  EXPECT_EQ(Run("--script " + Script("kept.wds", "expect pref Coins 3\nexpect file /Blush.png exists\n") +
                " --data-dir " + DataDir()),
            0)
      << output;
  EXPECT_EQ(
      Run("--fresh-data --script " + Script("fresh.wds", "expect pref Coins absent\nexpect file /Blush.png absent\n") +
          " --data-dir " + DataDir()),
      0)
      << output;
  // A folder that holds other files is refused, not emptied.
  WriteText(temp.Path() / "notes.txt", "keep");
  // Here the data folder is the test's own folder, which holds notes.txt beside the scripts.
  EXPECT_EQ(Run("--fresh-data --script " + Script("any.wds", "frames 1\n") + " --data-dir " + temp.Path().string()), 2);
  EXPECT_NE(output.find("Refusing to empty"), std::string::npos) << output;
  EXPECT_EQ(ReadText(temp.Path() / "notes.txt"), "keep");
}

TEST_F(MainTest, ADataFolderThatCannotBeWrittenPlaysOnDefaultsAndSaysOnceThatNothingIsKept) {
  WriteText(temp.Path() / "file", "not a folder");
  // Two ways to make the folder impossible to create: its path is already a plain file, or its
  // parent is one.
  for (const fs::path& data : {temp.Path() / "file", temp.Path() / "file" / "data"}) {
    // The preference can be read back within the session, but the restart finds it absent because
    // nothing reached the disk.
    const std::string script = Script("play.wds",
                                      "expect pref Coins absent\nset pref Coins 3\nexpect pref Coins 3\n"
                                      "expect file /Blush.png absent\n"
                                      "restart\nexpect scene Start\nexpect pref Coins absent\n");
    EXPECT_EQ(Run("--script " + script + " --data-dir " + data.string()), 0) << output;
    const std::string line = "The data folder cannot be used (cannot create the data folder " + data.string();
    EXPECT_NE(output.find(line), std::string::npos) << output;
    EXPECT_NE(output.find("the game plays on defaults and keeps nothing of this session"), std::string::npos);
    // Searches again from one character past the first hit, so npos means the message came once.
    // With no first hit, npos + 1 wraps to 0 and this check would pass too; the one before it
    // rules that out.
    EXPECT_EQ(output.find("keeps nothing", output.find("keeps nothing") + 1), std::string::npos) << output;
    EXPECT_EQ(output.find("PrefStore"), std::string::npos) << output;
    EXPECT_EQ(output.find("DataFolder"), std::string::npos) << output;
    EXPECT_EQ(ReadText(temp.Path() / "file"), "not a folder");
  }
}

TEST_F(MainTest, BadArgumentsPrintTheUsage) {
  EXPECT_EQ(Run("--frobnicate"), 2);
  EXPECT_NE(output.find("weddingday: unknown option \"--frobnicate\"\nusage: weddingday"), std::string::npos) << output;
  // Run puts the arguments last on the command line, so nothing follows --seed that could be taken
  // as its value.
  EXPECT_EQ(Run("--seed"), 2);
  EXPECT_NE(output.find("--seed needs a value"), std::string::npos) << output;
}

// The same folder passes first, which pins the later failure on the added scene. The count of 2
// files is Start.json and Broken.json; settings.json lies outside the scenes folder and is not
// counted.
TEST_F(MainTest, CheckScenesFailsOnABrokenScene) {
  EXPECT_EQ(Run("--check-scenes"), 0) << output;
  WriteText(assets.Path() / "scenes/Broken.json", R"J({"nodes": [{"name": "Canvas", "Nope": {}}]})J");
  EXPECT_EQ(Run("--check-scenes"), 1);
  EXPECT_NE(output.find("scenes/Broken.json: node \"Canvas\", Nope: unknown component type \"Nope\"\n"
                        "check-scenes: 2 files in " +
                        assets.Path().string() + ", 1 problem"),
            std::string::npos)
      << output;
}

}  // namespace
}  // namespace wd::test
