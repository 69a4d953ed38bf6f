/*
 * Runs short scripts against a small app and checks the result, the failure message and what the
 * components did. SetUp writes scenes and copies assets into a temporary folder, and each call of
 * Run creates a new ScriptRunner on it, while the data folder lasts for the whole test, so saved
 * prefs pass from one script to the next. Results are 0 for passed, 1 for an expectation that did
 * not hold and 2 for a script error. ScriptProbe and DragFollower turn clicks, drags, pauses and
 * scene changes into log lines, positions and counts that scripts and tests can read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/StorageTestSupport.h"
#include "engine/TestComponents.h"
#include "engine/render/FrameCapture.h"
#include "engine/script/ScriptRunner.h"
#include "platform/core/App.h"
#include "platform/core/AppStatic.h"
#include "platform/storage/DataFolder.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/net/Network.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

// Static state of the kind game code keeps; AppStatic resets it every run.
int& AwakeCount() {
  // A reference to the static is returned, so Awake can count it up and the hook added in SetUp
  // can set it back to 0.
  static int count = 0;
  return count;
}
// Has no reset hook, unlike AwakeCount, so the number outlives the run and a test can read it
// after the script has ended. A test that needs a fresh value has to set it first.
int& LastDragMoves() {
  static int moves = 0;
  return moves;
}

// Logs what it is told to, counts its Awakes in static state, loads a scene
// after a delay and quits the app on the back key.
class ScriptProbe : public Component {
 public:
  std::string loadScene;
  float delay = 0;

  static void Bind(ClassBinder<ScriptProbe>& b) {
    b.Field("loadScene", &ScriptProbe::loadScene).Field("delay", &ScriptProbe::delay);
    b.Op("Say", &ScriptProbe::Say);
  }
  void Say(const std::string& text) { Log::Info(text); }
  // Counts before it prints, so the first Awake of a run logs "awake run 1". A 2 in the log would
  // mean that static state had survived a restart.
  void Awake() override { Log::Info("awake run " + std::to_string(++AwakeCount())); }
  void OnApplicationPause(bool paused) override { Log::Info(paused ? "app paused" : "app resumed"); }
  void Update() override {
    if (Input::GetKeyDown("escape")) App::Quit();
    // exchange empties the field as it hands over the name, so the load is asked for once and not
    // again in the frames that follow.
    if (!loadScene.empty() && Time::time() >= delay) Scene::Load(std::exchange(loadScene, {}));
  }
};

// Follows the pointer while dragged, keeping the offset at which it was pressed.
class DragFollower : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override {
    start_ = node().position();
    moves_ = 0;
  }
  // Works from the press point and the start position instead of adding up steps, so the node ends
  // in the same place however many moves a drag is split into. The depth stays as it was.
  void OnDrag(const PointerEvent& e) override {
    const Vec2 offset = e.position - e.pressPosition;
    node().SetPosition({start_.x + offset.x, start_.y + offset.y, start_.z});
    ++moves_;
  }
  void OnEndDrag(const PointerEvent&) override { LastDragMoves() = moves_; }

 private:
  Vec3 start_;
  int moves_ = 0;
};

// Keeps the paths it is asked to save and reports success without writing a picture, so screenshot
// commands can be tested without rendering.
class RecordingCapture : public FrameCapture {
 public:
  bool Save(World&, const std::string& path) override {
    paths.push_back(path);
    return true;
  }
  std::vector<std::string> paths;
};

// Positions count from the centre of the 720 x 1280 canvas, which is (360, 640): Piece at (-200,
// -300) has its centre at (160, 340), and Below ends up at (360, -60), off the canvas. Scripts
// also pick children by index, with Ok as 0 and Last as 11, so adding or moving a node changes
// those tests. The Twin under the inactive Pop Up comes first in the text, so that "@Twin" has
// something to pass over.
constexpr const char* kMainScene = R"J({"nodes": [{"name": "Canvas", "anchor": "stretch", "ScriptProbe": {},
  "children": [
    {"name": "Ok", "size": [100, 100], "Image": {}, "Button": {"onClick": ["Canvas:ScriptProbe.Say(clicked ok)"]}},
    {"name": "Hidden", "active": false, "pos": [0, 300], "Image": {},
     "Button": {"onClick": ["Canvas:ScriptProbe.Say(clicked hidden)"]}},
    {"name": "Piece", "pos": [-200, -300], "size": [80, 80], "Image": {}, "DragFollower": {}},
    {"name": "Target", "pos": [200, 300], "size": [50, 50]},
    {"name": "Pic", "pos": [0, -500], "Image": {"sprite": "art/white.png"}},
    {"name": "PicToo", "pos": [0, -500], "Image": {"sprite": "art/white.png"}},
    {"name": "Lookalike", "pos": [0, -500], "Image": {"sprite": "art/white_copy.png"}},
    {"name": "Pop Up", "active": false, "children": [
      {"name": "Label", "Text": {"text": "Hello  there"}}, {"name": "Twin"}]},
    {"name": "Box", "children": [{"name": "Deep", "children": [{"name": "Twin", "Text": {"text": "active twin"}}]},
      {"name": "Below", "pos": [0, -700], "size": [100, 100], "Image": {},
       "Button": {"onClick": ["Canvas:ScriptProbe.Say(clicked below)"]}},
      {"name": "Edge", "pos": [300, 0], "size": [200, 100], "Image": {}}]},
    {"name": "Sound", "AudioSource": {"clip": "audio/pop.ogg"}},
    {"name": "PlaySound", "pos": [200, 0], "Image": {}, "Button": {"onClick": ["Canvas/Sound:AudioSource.Play"]}},
    {"name": "Last", "Text": {"text": "the last"}}
  ]}]})J";

struct Case {
  const char* script;
  // 0 when the script passed, 1 when an expectation did not hold, 2 when the script itself is
  // wrong.
  int result;
  const char* message;  // part of the failure or error line; "" when it passed
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    ComponentRegistry::Register<ScriptProbe>("ScriptProbe");
    ComponentRegistry::Register<DragFollower>("DragFollower");
    // The initialiser of a local static runs once per process, so the hook is added once although
    // SetUp runs for each test. The comma expression only gives the variable a value.
    static const bool once = (AppStatic::OnNewRun([] { AwakeCount() = 0; }), true);
    (void)once;
    Log::SetEcho(false);
    // copy_file and the file writes below do not create folders, so these come first.
    fs::create_directories(assets.Path() / "scenes");
    fs::create_directories(assets.Path() / "art");
    fs::create_directories(assets.Path() / "audio");
    fs::copy_file(fs::path(WD_ASSET_DIR) / "art/ui/white.png", assets.Path() / "art/white.png");
    // The same picture under a second name, for the "as" scripts, which must tell two assets apart
    // even when their pixels are equal.
    fs::copy_file(fs::path(WD_ASSET_DIR) / "art/ui/white.png", assets.Path() / "art/white_copy.png");
    fs::copy_file(fs::path(WD_ASSET_DIR) / "audio/pop.ogg", assets.Path() / "audio/pop.ogg");  // 0.12 s
    // Main is where a run starts unless a test sets options.engine.firstScene.
    Write("settings.json", R"J({"firstScene": "Main"})J");
    Write("scenes/Main.json", kMainScene);
    // At sixty frames a second, frame 30 is at 0.5 s and frame 31 at about 0.517 s, so the load is
    // asked for at frame 31.
    Write("scenes/Timer.json", R"J({"nodes": [{"name": "Canvas",
      "ScriptProbe": {"loadScene": "Second", "delay": 0.51}}]})J");
    Write("scenes/Second.json", R"J({"nodes": [{"name": "Canvas", "ScriptProbe": {}}]})J");
    options.engine.assetDir = assets.Path().string();
    // A subfolder that does not exist yet. Tests that need a file there before the first run have
    // to create it themselves.
    options.engine.dataDir = (data.Path() / "data").string();
    options.report = &report;
  }
  // Both settings belong to the process and not to a run, so a test that ends offline would leave
  // the next one offline too.
  void TearDown() override {
    Log::SetEcho(true);
    Network::SetReachable(true);
  }
  void Write(const std::string& file, const std::string& text) { WriteText(assets.Path() / file, text); }

  // The runner ends with the call, so its message is copied into the fixture for the checks that
  // follow. Extra commands belong to one runner and have to be added again each time.
  int Run(const std::string& script) {
    ScriptRunner runner(options);
    AddFrameCheck(runner);
    const int result = runner.Run(script, "test.wds");
    message = runner.message();
    return result;
  }
  // Uses EXPECT so that one bad case does not hide the ones after it. An empty expected text is
  // found in any message, which is why a passing case needs the separate check that the message is
  // empty.
  void RunCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(Run(c.script), c.result) << c.script << "\n" << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.script << "\n" << message;
      if (c.result == ScriptRunner::kPassed) {
        EXPECT_EQ(message, "") << c.script;
      }
    }
  }
  // "expect frame N": a command added from outside, as later code adds its own.
  static void AddFrameCheck(ScriptRunner& runner) {
    // Arguments are counted after the command's own words, so in "expect frame 30" argument 0 is
    // the 30. Next lets the script go on, while Fail ends it with the expected and the found text.
    runner.AddCommand("expect frame", [](ScriptRunner& r, const ScriptCommand& c) {
      const long frame = r.world().frameCount();
      return c.Int(0) == frame ? ScriptRunner::Step::Next
                               : r.Fail(c, "frame " + c.arg(0).text, "frame " + std::to_string(frame));
    });
    // Compares the middle of a node's rectangle in world coordinates, the same point that drags
    // and clicks aim at.
    runner.AddCommand("expect at", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = Scene::FindPath(c.arg(0).text);
      const Rect rect = node->localRect();
      // The local rectangle starts at its corner, so half the size is added before the matrix is
      // applied. The node's own position would be the middle only with a centred pivot.
      const Vec2 centre = node->worldMatrix().Apply({rect.x + rect.w / 2, rect.y + rect.h / 2});
      // The tolerance of 0.01 allows for the rounding of float matrices, far below a pixel.
      const bool there = std::fabs(centre.x - *c.Number(1)) < 0.01 && std::fabs(centre.y - *c.Number(2)) < 0.01;
      std::ostringstream found;
      found << "(" << centre.x << ", " << centre.y << ")";
      return there ? ScriptRunner::Step::Next : r.Fail(c, c.RestFrom(1), found.str());
    });
  }

  TempFolder assets;
  TempFolder data;
  // Collects the notes of every Run in a test, since nothing empties it. options holds a pointer
  // to it.
  std::ostringstream report;
  ScriptOptions options;
  std::string message;
};

TEST_F(ScriptRunnerTest, ExpectationsOfTheTreeHoldOrFailWithTheLineAndWhatWasFound) {
  // A node that does not exist counts as inactive, so "expect active Canvas/Gone false" passes,
  // while asking for its text fails with 1. Asking for a component that an existing node lacks is
  // a script error, 2. The sound lasts 0.12 s, so a wait of 0.2 s is enough for it to stop.
  RunCases({
      {"expect scene Main", 0, ""},
      {"\xEF\xBB\xBF  expect scene Main\r\n\texpect exists Canvas true\r\n", 0, ""},  // BOM, CRLF, tabs
      {"# a comment\n\nexpect scene Other", 1, "test.wds:3: expected scene Other, found scene Main"},
      {"expect exists Canvas true\nexpect exists Canvas/Nowhere false\nexpect exists \"Canvas/Pop Up/Label\" true", 0,
       ""},
      {"expect exists Canvas/Nowhere true", 1,
       "test.wds:1: expected \"Canvas/Nowhere\" exists true, found no such node"},
      {"expect active Canvas/Ok true\nexpect active \"Canvas/Pop Up/Label\" false\nexpect active Canvas/Gone false", 0,
       ""},
      {"expect active \"Canvas/Pop Up\" true", 1, "expected \"Canvas/Pop Up\" active true, found false"},
      {"expect text \"Canvas/Pop Up/Label\" Hello  there  # inner spacing kept, comment dropped", 0, ""},
      {"expect text \"Canvas/Pop Up/Label\" \"Hello  there\"", 0, ""},
      {"expect text \"Canvas/Pop Up/Label\" Hello there", 1, "found text \"Hello  there\""},
      {"expect text Canvas/Nowhere x", 1, "found no node at \"Canvas/Nowhere\""},
      {"expect text Canvas/Ok x", 2, "node \"Canvas/Ok\" has no Text"},
      // @Name finds the first active node of that name, breadth-first; #N selects a child.
      {"expect text @Twin active twin\nexpect text Canvas/#-1 the last\nexpect text #0/#11 the last", 0, ""},
      {"expect active @Label false\nexpect exists Canvas/#0/#5 false", 0, ""},
      {"expect sprite Canvas/Pic art/white.png\nexpect sprite Canvas/Pic white.png\nexpect sprite Canvas/Pic white", 0,
       ""},
      {"expect sprite Canvas/Pic panel", 1,
       "expected sprite \"panel\" on \"Canvas/Pic\", found sprite \"art/white.png\""},
      {"expect sprite Canvas/Ok white", 1, "found no sprite"},
      // "as": the same picture (not an equal one) on both nodes.
      {"expect sprite Canvas/Pic as Canvas/PicToo", 0, ""},
      {"expect sprite Canvas/Pic as Canvas/Lookalike", 1,
       "expected the sprite of \"Canvas/Lookalike\" on \"Canvas/Pic\", sprite \"art/white_copy.png\""},
      {"expect sprite Canvas/Ok as Canvas/Pic", 1, "found no sprite"},
      {"expect sprite Canvas/Pic as Canvas/Ok", 1, "\"Canvas/Ok\" shows no sprite"},
      {"expect sprite Canvas/Pic as Canvas/Nowhere", 1, "found no node at \"Canvas/Nowhere\""},
      {"expect sprite Canvas/Pic as Canvas/Sound", 2, "node \"Canvas/Sound\" has no Image"},
      {"expect playing Canvas/Sound false\nclick Canvas/PlaySound\nexpect playing Canvas/Sound true\nwait 0.2\n"
       "expect playing Canvas/Sound false",
       0, ""},
      {"expect playing Canvas/Sound true", 1, "test.wds:1: expected \"Canvas/Sound\" playing true, found false"},
      {"expect playing Canvas/Ok true", 2, "node \"Canvas/Ok\" has no AudioSource"},
      // Draw order: tree order unless a sorting override says otherwise.
      {"expect drawn_over Canvas/PicToo Canvas/Pic", 0, ""},
      {"expect drawn_over Canvas/Pic Canvas/PicToo", 1,
       "expected \"Canvas/Pic\" drawn over \"Canvas/PicToo\", found drawn under it (sort orders 0 and 0)"},
      {"expect drawn_over Canvas/Pic Canvas/Hidden", 1, "found \"Canvas/Hidden\" is not drawn"},
      {"expect drawn_over Canvas/Pic", 2, "usage: expect drawn_over PATH PATH2"},
      {"expect exists Canvas/#x true", 2, "test.wds:1: error: path \"Canvas/#x\": \"#x\" is not a child index"},
      {"expect exists Canvas//Ok true", 2, "has an empty segment"},
      {"expect exists @ true", 2, "\"@\" needs a node name"},
      {"expect exists Canvas maybe", 2, "usage: expect exists PATH true|false"},
      {"expect text \"Canvas/Pop Up/Label Hello", 2, "test.wds:1: error: a quote is not closed"},
  });
}

TEST_F(ScriptRunnerTest, UnknownCommandsAreFoundBeforeAnythingRuns) {
  EXPECT_EQ(Run("set pref Ran 1\n\nbogus 1"), 2);
  EXPECT_EQ(message, "test.wds:3: error: unknown command \"bogus\"");
  // The list of known commands must also contain those added through AddCommand, such as "expect
  // at".
  EXPECT_EQ(Run("expect colour Canvas red"), 2);
  EXPECT_NE(message.find("unknown command \"expect colour\" (known: expect active, expect ad, expect at"), std::string::npos)
      << message;
  // Reads the pref in a new run on the same data folder. It would be there if the first line of
  // the earlier script had been carried out.
  EXPECT_EQ(Run("expect pref Ran absent"), 0) << message;
}

TEST_F(ScriptRunnerTest, ClicksAndPointerEventsReachTheNodeUnderThePointer) {
  // Ok covers 310 to 410 across and 590 to 690 up. A press that wanders to y = 700 has left the
  // button, but still clicks when it is released back at 640. A "pointer up" without a point
  // releases where the pointer last was. The press at (10, 10) meets nothing.
  RunCases({
      {"click Canvas/Ok\nexpect log clicked ok", 0, ""},
      {"click @Ok\nexpect log clicked ok", 0, ""},
      {"pointer down 360 640\npointer up\nexpect log clicked ok", 0, ""},
      {"pointer down 360 640\npointer move 360 700\npointer up 360 640\nexpect log clicked ok", 0, ""},
      {"pointer down 10 10\npointer up\nexpect nolog clicked", 0, ""},
      {"pointer down @Ok\npointer move @Ok\npointer up\nexpect log clicked ok", 0, ""},
      {"pointer move Canvas/Hidden", 2, "no active node at \"Canvas/Hidden\""},
      {"click Canvas/Hidden", 2, "test.wds:1: error: no active node at \"Canvas/Hidden\" (it is inactive"},
      {"click Canvas/Nowhere", 2, "no node at \"Canvas/Nowhere\""},
      {"click @Hidden", 2, "no node at \"@Hidden\""},
      {"pointer down 1", 2, "usage: pointer down X Y"},
      {"key tab", 2, "unknown key \"tab\""},
  });
  // A click on a node hidden under nothing that takes hits is noted.
  Run("click Canvas/Target");
  // Target has no Image to take the hit, so the click goes nowhere, which gives a note in the
  // report. The point is its centre: 360 + 200 and 640 + 300.
  EXPECT_NE(report.str().find("test.wds:1: note: nothing takes pointer hits at (560, 940)"), std::string::npos)
      << report.str();
}

TEST_F(ScriptRunnerTest, DragsMoveADragHandlerFromStartToEnd) {
  // The first drag adds (100, -50) to (160, 340). It names no time and takes the default of 30
  // frames, while 0.25 s is 15; the 2 more for each drag bring the total to 32 + 17 = 49.
  EXPECT_EQ(Run("expect at Canvas/Piece 160 340\n"
                "drag Canvas/Piece by 100 -50\n"
                "expect at Canvas/Piece 260 290\n"
                "drag Canvas/Piece to Canvas/Target seconds 0.25\n"
                "expect at Canvas/Piece 560 940\n"
                "expect frame 49"),  // 2 + 30 frames, then 2 + 15
            0)
      << message;
  EXPECT_EQ(Run("rub Canvas/Piece seconds 1"), 0) << message;
  // One second is 60 frames, so more than 50 moves means the rub moved in nearly every one of
  // them.
  EXPECT_GT(LastDragMoves(), 50);
  // The three scripts below lack the second offset, aim at an inactive node, and leave out the
  // number after "seconds".
  EXPECT_EQ(Run("drag Canvas/Piece by 10"), 2);
  EXPECT_EQ(Run("drag Canvas/Piece to Canvas/Hidden"), 2);
  EXPECT_EQ(Run("rub Canvas/Piece seconds"), 2);
}

TEST_F(ScriptRunnerTest, AppPauseLetsGoOfAHeldPressAndTellsEveryComponent) {
  // A count that no drag can give, so a value left by an earlier test cannot pass for this one's.
  LastDragMoves() = -1;
  // Piece is pressed at its centre, so it follows the pointer exactly to (220, 420). The move to
  // (300, 500) after the pause must leave it there, because the press was let go and nothing is
  // being dragged.
  EXPECT_EQ(Run("pointer down Canvas/Piece\npointer move 200 400\npointer move 220 420\n"
                "app pause\nexpect log app paused\napp resume\nexpect log app resumed\n"
                "pointer move 300 500\nexpect at Canvas/Piece 220 420"),
            0)
      << message;
  EXPECT_EQ(LastDragMoves(), 2);  // the drag ended with the pause
  EXPECT_EQ(Run("app pause now"), 2);
}

// No player can touch outside the canvas, so neither can a script: the press,
// every move and the release lie on it (edges included), or nothing is sent.
TEST_F(ScriptRunnerTest, PointsOutsideTheCanvasAreScriptErrors) {
  // The tail shared by these messages. The cases check the part that names the point, and one more
  // run below checks this text.
  const char* outside = " lies outside the 720 x 1280 canvas, where no player can touch";
  RunCases({
      {"expect at Canvas/Box/Below 360 -60\nexpect at Canvas/Box/Edge 660 640", 0, ""},
      {"click Canvas/Box/Below", 2, "test.wds:1: error: the centre of \"Canvas/Box/Below\" (360, -60)"},
      {"drag Canvas/Box/Below by 0 300", 2, "the centre of \"Canvas/Box/Below\" (360, -60)"},
      {"drag Canvas/Piece by -200 0", 2, "the end of the drag from \"Canvas/Piece\" (-40, 340)"},
      {"drag Canvas/Piece to Canvas/Box/Below", 2, "the centre of \"Canvas/Box/Below\" (360, -60)"},
      {"rub Canvas/Box/Edge", 2, "the rub over \"Canvas/Box/Edge\" reaches (730, 675)"},
      {"pointer down 721 10", 2, "the point (721, 10)"},
      {"pointer down 10 10\npointer move 10 -1", 2, "test.wds:2: error: the point (10, -1)"},
      {"pointer down 10 10\npointer up 10 1280.5", 2, "the point (10, 1280.5)"},
      {"pointer down 0 0\npointer move 720 1280\npointer up", 0, ""},
  });
  EXPECT_EQ(Run("click Canvas/Box/Below"), 2);
  EXPECT_NE(message.find(outside), std::string::npos) << message;
}

TEST_F(ScriptRunnerTest, WaitsRunWholeFramesOfASixtiethOfASecond) {
  // Times are rounded to the nearest frame: 0.5 s is 30, 0.01 s is 0.6 and becomes 1, and 0.008 s
  // is 0.48 and becomes 0. After three more frames the count is 34, and a click takes two.
  EXPECT_EQ(Run("expect frame 0\nwait 0.5\nexpect frame 30\nwait 0.01\nexpect frame 31\nwait 0.008\n"
                "expect frame 31\nframes 3\nexpect frame 34\nclick Canvas/Ok\nexpect frame 36"),
            0)
      << message;
  EXPECT_EQ(Run("wait -1"), 2);
  EXPECT_EQ(Run("frames 1.5"), 2);
}

// A time whose frames do not fit an int would wrap round to no frames (or to a
// time-out at once): it is a script error, whichever command names it.
TEST_F(ScriptRunnerTest, ATimeLongerThanAScriptCanCountIsAScriptError) {
  RunCases({
      {"wait 40000000", 2, "test.wds:1: error: 40000000 s is longer than a script time may be (at most 35791394 s)"},
      {"wait 1e300", 2, "1e300 s is longer than a script time may be"},
      {"wait_scene Second timeout 1e10", 2, "1e10 s is longer than a script time may be"},
      {"drag Canvas/Piece by 10 0 seconds 1e300", 2, "1e300 s is longer"},
      {"rub Canvas/Piece seconds 4e7", 2, "4e7 s is longer"},
      {"wait 1e400", 2, "usage: wait SECONDS"},
  });
  // Called directly, the conversion has to keep within the int range by itself: too large gives
  // the largest int, negative gives 0.
  EXPECT_EQ(ScriptRunner::FramesFor(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(ScriptRunner::FramesFor(ScriptRunner::kMaxSeconds), std::numeric_limits<int>::max());
  EXPECT_EQ(ScriptRunner::FramesFor(-1), 0);
}

TEST_F(ScriptRunnerTest, WaitSceneRunsUntilTheSceneIsLoadedOrTimesOut) {
  // Takes the place of the first scene named in settings.json for the runs of this test.
  options.engine.firstScene = "Timer";
  EXPECT_EQ(Run("expect scene Timer\nwait_scene Second\nexpect scene Second\nexpect frame 31"), 0) << message;
  // 0.2 s is 12 frames, well before the scene asks for its successor. Running out of time is a
  // failed expectation, 1, while a malformed timeout is a script error, 2.
  EXPECT_EQ(Run("wait_scene Second timeout 0.2"), 1);
  EXPECT_EQ(message, "test.wds:1: expected scene Second within 0.2 s, found scene Timer");
  EXPECT_EQ(Run("wait_scene Second soon"), 2);
}

TEST_F(ScriptRunnerTest, LogExpectationsSeeTheLinesSinceThePreviousExpectLog) {
  // "frames 1" is there to part two groups of log expectations: it runs a command between them
  // without logging a line of its own.
  RunCases({
      {"click Canvas/Ok\nexpect log clicked ok", 0, ""},
      // Consecutive log expectations share one window.
      {"click Canvas/Ok\nexpect log clicked\nexpect log awake run 1\nexpect nolog clicked", 1,
       "test.wds:4: expected no log line containing \"clicked\", found \"clicked ok\""},
      // After that group the window restarts: the line is not seen twice.
      {"click Canvas/Ok\nexpect log clicked\nframes 1\nexpect nolog clicked", 0, ""},
      {"click Canvas/Ok\nexpect log clicked\nframes 1\nexpect log clicked", 1,
       "test.wds:4: expected a log line containing \"clicked\", found no line logged since the previous expect log"},
      // expect nolog alone does not restart the window.
      {"expect nolog clicked\nclick Canvas/Ok\nexpect nolog nothing\nframes 1\nexpect log clicked ok", 0, ""},
      {"frames 2\nexpect log something else", 1, "lines since the previous expect log, the last:\n    awake run 1"},
  });
}

TEST_F(ScriptRunnerTest, PrefsAreSetCommittedAndReadByKind) {
  // Quotes decide the kind: 7 is a number and "7" a text, and the two are not equal. Without
  // quotes, absent means that there is no such pref; in quotes it is an ordinary word.
  RunCases({
      {"set pref Coins 5\nexpect pref Coins 5\nset pref Name \"7\"\nexpect pref Name \"7\"\n"
       "set pref Word absent\nexpect pref Word \"absent\"\ndelete pref Coins\nexpect pref Coins absent",
       0, ""},
      {"set pref Name \"7\"\nexpect pref Name 7", 1, "test.wds:2: expected pref Name = 7, found \"7\""},
      {"expect pref Missing 0", 1, "expected pref Missing = 0, found absent"},
      {"set pref OnlyKey", 2, "usage: set pref KEY VALUE"},
  });
  // Looks at the file itself, to show that the prefs reached the disk. Name is still there because
  // no case deletes it, unlike Coins.
  EXPECT_NE(ReadText(data.Path() / "data/prefs/prefs.json").find("\"Name\""), std::string::npos);
}

TEST_F(ScriptRunnerTest, RestartKeepsCommittedPrefsAndResetsStaticState) {
  // The Awake after the restart logs run 1 again because the static count was reset, and the frame
  // count starts again at 0. The pref is still 5, so it was read back from the data folder.
  EXPECT_EQ(Run("set pref Coins 5\nexpect log awake run 1\n"
                "restart\nexpect pref Coins 5\nexpect log awake run 1\nexpect nolog awake run 2\nexpect frame 0"),
            0)
      << message;
  // A quit of the app itself ends the run: only a restart may follow.
  EXPECT_EQ(Run("key escape\nexpect scene Main"), 2);
  // The message names the line during which the app quit as well as the line that could not run.
  EXPECT_EQ(message, "test.wds:2: error: the app has quit (during line 1); only \"restart\" may follow");
  EXPECT_EQ(Run("key escape\nrestart\nexpect scene Main"), 0) << message;
  // The quit command, in contrast, ends the script with a pass: the expectation after it would
  // fail if it were still carried out.
  EXPECT_EQ(Run("quit\nexpect scene Nowhere"), 0) << message;
}

TEST_F(ScriptRunnerTest, FilesNetworkAndScreenshots) {
  // No run has started yet, so the data folder has to be made before a file can be put in it.
  fs::create_directories(data.Path() / "data");
  WriteText(data.Path() / "data/Blush.png", "png");
  // A leading slash means the data folder and not the root of the disk, so both spellings find the
  // same file.
  EXPECT_EQ(Run("expect file /Blush.png exists\nexpect file Blush.png exists\nexpect file /Lips.png absent"), 0)
      << message;
  EXPECT_EQ(Run("expect file /Lips.png exists"), 1);
  EXPECT_NE(message.find("expected file /Lips.png exists in "), std::string::npos) << message;
  // A path that climbs out of the data folder is a script error. Taken as merely absent, it would
  // have passed.
  EXPECT_EQ(Run("expect file ../prefs/prefs.json absent"), 2);

  EXPECT_EQ(Run("net offline"), 0);
  // The setting outlasts the run that made it, so it can be read after Run has returned.
  EXPECT_FALSE(Network::Reachable());
  EXPECT_EQ(Run("net online"), 0);
  EXPECT_TRUE(Network::Reachable());
  EXPECT_EQ(Run("net down"), 2);

  EXPECT_EQ(Run("screenshot skipped"), 0);  // no capture: noted, not failed
  EXPECT_NE(report.str().find("screenshot \"skipped\" skipped"), std::string::npos);
  RecordingCapture capture;
  // Later runs use this object through the pointer, so it has to live until the last Run of the
  // test.
  options.capture = &capture;
  options.screenshotDir = (data.Path() / "shots").string();
  EXPECT_EQ(Run("screenshot first\nwait 0.1\nscreenshot second"), 0) << message;
  // The script gives only a name; the runner adds the folder and ".png", and the order is that of
  // the script.
  EXPECT_EQ(capture.paths, (std::vector<std::string>{(data.Path() / "shots/first.png").string(),
                                                     (data.Path() / "shots/second.png").string()}));
  EXPECT_EQ(Run("screenshot ../away"), 2);
}

TEST_F(ScriptRunnerTest, AFirstSceneThatDoesNotLoadIsAScriptError) {
  options.engine.firstScene = "Nowhere";
  EXPECT_EQ(Run("expect scene Nowhere"), 2);
  // No line number follows the script's name, because the app failed before the first line was
  // reached.
  EXPECT_NE(message.find("test.wds: error: the app did not start: The first scene \"Nowhere\" cannot load"),
            std::string::npos)
      << message;
  ScriptRunner runner(options);
  // Asks for a script file that was not written. That is a script error as well, and not a failed
  // expectation.
  EXPECT_EQ(runner.RunFile((assets.Path() / "none.wds").string()), 2);
}

}  // namespace
}  // namespace wd::test
