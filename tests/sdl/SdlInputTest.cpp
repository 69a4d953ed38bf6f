/*
 * Feeds hand-built SDL events to the input adapter and checks what the game then sees: the pointer
 * in canvas units, the escape key, a quit request, and pause calls on components. A letterbox
 * turns window positions into canvas ones, so the expected numbers follow from the view set in the
 * fixture's constructor. Pointer and key state are read after a world frame has run, while quit
 * and pause are checked straight after the event is handled.
 */
#include "sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/World.h"
#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

// Keeps the pause calls in order, so a doubled pause or a missed resume shows up as a different
// list.
class PauseRecorder : public Component {
 public:
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// The position is in window points with y down, not in pixels. A `which` of SDL_TOUCH_MOUSEID
// marks a mouse event that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, y down: 0.5, 0.25 is pixel 500, 400 in
// the fixture's view, and so canvas 360, (1600 - 400) / 1.25 = 960.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

void ExpectCanvas(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// A 500 x 800 point window on a double-density screen: its 1000 x 1600 pixels
// hold the canvas at scale 1.25 (900 x 1600) with 50-pixel bars left and right.
class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() { input_.SetView(Letterbox(1000, 1600), 500, 800); }
  // The quit request outlives a fixture, so it is cleared here for the next test.
  ~SdlInputTest() override { AppState::Reset(); }

  void Frame() {
    world_.Frame(1.0 / 60);
    world_.EndFrame();
  }

  // Must stay declared before `input_`, which is constructed from it.
  World world_;
  SdlInput input_{world_};
};

// The smaller of 1000 / 720 and 1600 / 1280 gives the scale, 1.25. The last point lies outside the
// canvas and must still come back unclamped.
TEST(LetterboxTest, CanvasAndPixelsMapBothWays) {
  const Letterbox box(1000, 1600);
  EXPECT_FLOAT_EQ(box.scale(), 1.25f);
  EXPECT_EQ(box.canvasArea(), (IntRect{50, 0, 900, 1600}));
  ExpectCanvas(box.ToPixels({0, 0}), {50, 1600});
  ExpectCanvas(box.ToPixels({720, 1280}), {950, 0});
  for (const Vec2 p : {Vec2{0, 0}, Vec2{360, 640}, Vec2{12.5f, 1270}, Vec2{-10, 1300}})
    ExpectCanvas(box.ToCanvas(box.ToPixels(p)), p);
}

TEST_F(SdlInputTest, MousePressMovesAndReleasesThePointerInCanvasUnits) {
  input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 250, 400));
  Frame();
  EXPECT_TRUE(Input::pointerDown());
  ExpectCanvas(Input::pointerPosition(), {360, 640});
  input_.Handle(MouseMotion(25, 0));  // the window's top-left corner is the canvas's
  Frame();
  ExpectCanvas(Input::pointerPosition(), {0, 1280});
  // 475 points is pixel 950, so x is (950 - 50) / 1.25 = 720; the window's bottom edge is canvas y
  // 0.
  input_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 475, 800));
  Frame();
  EXPECT_FALSE(Input::pointerDown());
  ExpectCanvas(Input::pointerPosition(), {720, 0});
}

TEST_F(SdlInputTest, TheFirstFingerOwnsThePointerAndMadeUpMouseEventsAreDropped) {
  input_.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  input_.Handle(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger: ignored
  Frame();
  EXPECT_TRUE(Input::pointerDown());
  ExpectCanvas(Input::pointerPosition(), {360, 640});
  // Lifting the ignored finger must not release the pointer that finger 7 still holds.
  input_.Handle(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  input_.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
  Frame();
  EXPECT_TRUE(Input::pointerDown());
  ExpectCanvas(Input::pointerPosition(), {360, 960});
  input_.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
  Frame();
  EXPECT_FALSE(Input::pointerDown());
}

TEST_F(SdlInputTest, EscapeAndTheBackKeyAreTheKeyEscape) {
  for (const SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    input_.Handle(Key(code));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    input_.Handle(Key(code, true));  // held down: no new press
    input_.Handle(Key(SDL_SCANCODE_A));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown("escape"));
  }
}

TEST_F(SdlInputTest, QuitAndWindowCloseAskTheAppToQuit) {
  for (const SDL_Event& e : {Plain(SDL_QUIT), Window(SDL_WINDOWEVENT_CLOSE)}) {
    // Without this the second event would pass on the first one's request.
    AppState::Reset();
    input_.Handle(e);
    EXPECT_TRUE(App::quitRequested());
  }
}

TEST_F(SdlInputTest, LeavingTheAppPausesOnceAndReleasesTheHeldPointer) {
  auto root = std::make_unique<Node>("Root");
  auto* recorder = root->AddComponent<PauseRecorder>();
  world_.AddRoot(std::move(root));
  input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 250, 400));
  Frame();
  input_.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  // Losing focus has already paused the app, so this second cause must add no call.
  input_.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
  Frame();
  EXPECT_FALSE(Input::pointerDown());
  input_.Handle(Window(SDL_WINDOWEVENT_RESTORED));
  input_.Handle(Plain(SDL_APP_WILLENTERBACKGROUND));
  input_.Handle(Plain(SDL_APP_DIDENTERFOREGROUND));
  EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false, true, false}));
}

// A browser tab that is hidden (another tab, the phone's home screen) hides the window.
TEST_F(SdlInputTest, AHiddenWindowPausesAndAShownOneResumes) {
  auto root = std::make_unique<Node>("Root");
  auto* recorder = root->AddComponent<PauseRecorder>();
  world_.AddRoot(std::move(root));
  input_.Handle(Window(SDL_WINDOWEVENT_HIDDEN));
  input_.Handle(Window(SDL_WINDOWEVENT_SHOWN));
  EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace wd
