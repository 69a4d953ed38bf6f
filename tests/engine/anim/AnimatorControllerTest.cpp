/*
 * Checks how animator controller JSON is parsed, loaded from asset files and fitted to scene
 * nodes. Malformed text goes through AnimatorController::Parse and must give no controller and a
 * message naming the faulty part; a well-formed one is read back part by part. The file-based
 * cases write small controllers into a temporary folder, make it the asset root and then go
 * through AnimatorController::Load or a SceneBuilder. That root is static, so the fixture sets it
 * before any load and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/StorageTestSupport.h"
#include "engine/TestComponents.h"
#include "engine/assets/AssetCache.h"
#include "engine/scene/SceneBuilder.h"
#include "platform/anim/AnimatorController.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the text parses, so a row that is wrongly accepted fails the search
// in the caller, where no expected fragment is empty.
std::string ParseError(const std::string& json) {
  std::string error;
  AnimatorControllerPtr controller = AnimatorController::Parse(Json::parse(json), "Test", &error);
  return controller ? "" : error;
}

TEST(AnimatorControllerTest, MalformedControllersSayWhatIsWrong) {
  // The misspelt "clipp" and "transitons" and the operator "=>" are deliberate: an unknown key or
  // operator is an error, not something to skip.
  const struct {
    const char* json;
    // Only a fragment of the message, so the text around it may change without touching the table.
    const char* problem;
  } cases[] = {
      {R"({"states": {}})", "\"states\" must be an object with at least one state"},
      {R"({"states": {"A": {}}, "default": "B"})", "\"default\" is \"B\", not a state (states: A)"},
      {R"({"states": {"A": {"clipp": {}}}})", "state \"A\": unknown key \"clipp\" (keys: clip)"},
      {R"({"states": {"A": {"clip": {"tracks": [{"prop": "size", "keys": [[0, 1]]}]}}}})",
       "state \"A\": track 0: \"prop\" is \"size\", not one of pos, scale, rot, color, alpha, active, fill"},
      {R"({"states": {"A": {"clip": {"tracks": [{"prop": "pos", "keys": [[0, 5]]}]}}}})",
       "track 0: key 0: expected [x, y], found 5"},
      {R"({"states": {"A": {"clip": {"tracks": [{"prop": "rot", "keys": [[1, 0], [0.5, 1]]}]}}}})",
       "key 1: times must be 0 or more and in order"},
      {R"({"states": {"A": {"clip": {"tracks": [{"prop": "color", "keys": [[0, "#12"]]}]}}}})",
       "key 0: expected colour"},
      {R"({"states": {"A": {"clip": {"tracks": [{"prop": "active", "relative": true, "keys": [[0, true]]}]}}}})",
       "an \"active\" track cannot be relative"},
      {R"({"states": {"A": {"clip": {"length": 1, "events": [{"t": 2, "call": ":X.Y"}]}}}})",
       "event \":X.Y\" at 2.000000 s is after the clip's end"},
      {R"({"parameters": {"Speed": 1.5}, "states": {"A": {}}})",
       "parameter \"Speed\" is 1.5: write a bool, an int or \"trigger\""},
      {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "B"}]})",
       "transition 0: \"from\" (a state or \"any\") and \"to\" (a state) must name states (states: A)"},
      {R"({"states": {"A": {}}, "transitions": [{"from": "any", "to": "A", "when": {"Open": true}}]})",
       "transition 0: no parameter \"Open\" (parameters: none)"},
      {R"({"parameters": {"Open": false}, "states": {"A": {}},
           "transitions": [{"from": "any", "to": "A", "when": {"Open": 1}}]})",
       "condition on \"Open\": write true or false"},
      {R"({"parameters": {"Level": 0}, "states": {"A": {}},
           "transitions": [{"from": "any", "to": "A", "when": {"Level": {"=>": 1}}}]})",
       "condition on \"Level\": write an int, or {\">\": 2}"},
      {R"({"states": {"A": {}}, "transitons": []})", "unknown key \"transitons\""},
  };
  for (const auto& c : cases) {
    const std::string error = ParseError(c.json);
    // EXPECT lets the remaining rows run after a mismatch, and the printed JSON tells which row it
    // was.
    EXPECT_NE(error.find(c.problem), std::string::npos) << c.json << "\n  gave: " << error;
  }
}

TEST(AnimatorControllerTest, AWellFormedControllerReadsItsPartsAndDefaults) {
  std::string error;
  const AnimatorControllerPtr c = AnimatorController::Parse(Json::parse(R"({
    "parameters": {"IsOpen": true, "Level": 2, "go": "trigger"},
    "states": {"Idle": {}, "Open": {"clip": {"loop": true, "tracks": [
      {"prop": "scale", "keys": [[0, 1], [0.4, [2, 3]]]}], "events": [{"t": 0.6, "call": ":X.Y"}]}}},
    "transitions": [{"from": "Idle", "to": "Open", "when": {"IsOpen": true, "Level": {"!=": 1}, "go": true}}]})"),
                                                            "Test", &error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->defaultState(), 0);  // the first state when none is named
  ASSERT_EQ(c->parameters().size(), 3u);
  // A bool's initial value is held as an int, so true reads back as 1. The indexes follow the
  // order in which the JSON lists the parameters.
  EXPECT_EQ(c->parameters()[0].initial, 1);
  EXPECT_EQ(c->parameters()[1].initial, 2);
  EXPECT_EQ(c->parameters()[2].kind, AnimatorController::Parameter::Kind::Trigger);
  const AnimationClip& clip = c->states()[1].clip;
  EXPECT_TRUE(clip.loop);
  // The JSON gives no length: the last key is at 0.4 s and the event at 0.6 s, so here the event
  // decides.
  EXPECT_FLOAT_EQ(clip.length, 0.6f);               // the last key or event
  // Halfway from [1, 1] at 0 s to [2, 3] at 0.4 s the second component is 1 + (3 - 1) / 2 = 2.
  EXPECT_EQ(clip.tracks[0].Sample(0.2f)[1], 2.0f);  // a scale number is [n, n]
  ASSERT_EQ(c->transitions().size(), 1u);
  EXPECT_EQ(c->transitions()[0].conditions.size(), 3u);
  // Condition 1 is the one on Level, "!=" 1, so it fails for 1 and holds for 3.
  EXPECT_FALSE(c->transitions()[0].conditions[1].Holds(1));
  EXPECT_TRUE(c->transitions()[0].conditions[1].Holds(3));
}

// Controllers as asset files, read through the Animator's "controller" field.
class AnimatorControllerFileTest : public ::testing::Test {
 protected:
  // Components are registered first because the scene JSON refers to them by name.
  void SetUp() override {
    RegisterTestComponents();
    // An ofstream creates a file but not its parent folder, so the folder has to exist before the
    // writes.
    fs::create_directories(assets.Path() / "animations");
    WriteText(assets.Path() / "animations/Fade.json", R"J(// a comment is allowed
      {"states": {"Show": {"clip": {"length": 1,
        "tracks": [{"path": "AnimationHolder", "prop": "alpha", "keys": [[0, 0], [1, 1]]}],
        "events": [{"t": 1, "call": "AnimationHolder:Recorder.Poke"}]}}}})J");
    WriteText(assets.Path() / "animations/Broken.json", R"J({"states": {"A": {"clip": {"loop": 1}}}})J");
    AssetCache::SetRoot(assets.Path().string());
  }
  // Runs before the members are destroyed, so the cache no longer points at the temporary folder
  // when that is deleted.
  void TearDown() override { AssetCache::SetRoot(WD_ASSET_DIR); }

  // Wraps the given nodes in a "Canvas" root, which is why the reported node paths start with
  // "Canvas/". The built tree dies on return; only the error list leaves.
  std::vector<std::string> Build(const std::string& children) {
    SceneBuilder builder("scenes/Test.json");
    std::vector<std::unique_ptr<Node>> roots;
    builder.BuildScene(Json::parse(R"J({"nodes": [{"name": "Canvas", "children": [)J" + children + "]}]}"), roots);
    return builder.errors();
  }

  TempFolder assets;
  CapturedLog log;  // the builder logs what it reports
};

TEST_F(AnimatorControllerFileTest, LoadingReadsOnceAndRemembersFailures) {
  std::string error;
  const AnimatorControllerPtr fade = AnimatorController::Load("animations/Fade.json", &error);
  ASSERT_TRUE(fade) << error;
  // The name is the file name without folder and extension; the errors about a controller that
  // does not fit its node quote it.
  EXPECT_EQ(fade->name(), "Fade");
  // With the file gone, the next load can only succeed from memory, and the equal pointers show
  // that both callers share one controller.
  fs::remove(assets.Path() / "animations/Fade.json");
  EXPECT_EQ(AnimatorController::Load("animations/Fade.json", &error), fade);  // not read again

  EXPECT_FALSE(AnimatorController::Load("animations/Broken.json", &error));
  EXPECT_EQ(error,
            "animator controller \"animations/Broken.json\": state \"A\": \"loop\": expected true or false, found 1");
  EXPECT_FALSE(AnimatorController::Load("animations/Missing.json", &error));
  EXPECT_EQ(error, "no animator controller file \"animations/Missing.json\" in the asset folder");
}

TEST_F(AnimatorControllerFileTest, TheSceneBuilderReportsControllersThatDoNotFitTheirNode) {
  // AnimationHolder carries an Image, the Graphic that Fade's alpha track needs, and a Recorder
  // for its Poke event, so both references resolve.
  const std::string fits = R"J({"name": "Good", "Animator": {"controller": "animations/Fade.json"},
    "children": [{"name": "AnimationHolder", "Image": {}, "Recorder": {}}]})J";
  // The streamed message is evaluated only if the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Build(fits).empty()) << Build(fits).front();

  const std::vector<std::string> errors = Build(R"J(
    {"name": "Bare", "Animator": {"controller": "animations/Fade.json"}, "children": [{"name": "AnimationHolder"}]},
    {"name": "Lost", "Animator": {"controller": "animations/Missing.json"}},
    {"name": "Bad", "Animator": {"controller": "animations/Broken.json"}},
    {"name": "Odd", "Animator": {"controller": 3}})J");
  // Four nodes give five errors: Lost, Bad and Odd one each, Bare two. Bare comes first in the
  // scene but last in the list, because its controller loads well and only the later check against
  // the tree finds it wanting. ASSERT guards the indexing below.
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_NE(errors[0].find("node \"Canvas/Lost\", Animator.controller: no animator controller file"), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("node \"Canvas/Bad\", Animator.controller: animator controller \"animations/Broken.json\""),
            std::string::npos)
      << errors[1];
  EXPECT_NE(errors[2].find("expected animator controller path, found 3"), std::string::npos) << errors[2];
  // Checked once the tree is built: the track's Graphic and the event's component.
  EXPECT_NE(errors[3].find("node \"Canvas/Bare\", Animator.controller: animator controller \"Fade\", state \"Show\": "
                           "track \"AnimationHolder\" alpha: node \"Canvas/Bare/AnimationHolder\" has no Graphic"),
            std::string::npos)
      << errors[3];
  // Bare's second error: its AnimationHolder has no Recorder either, so the event has nothing to
  // call.
  EXPECT_NE(errors[4].find("state \"Show\": event \"AnimationHolder:Recorder.Poke\""), std::string::npos) << errors[4];
}

}  // namespace
}  // namespace wd::test
