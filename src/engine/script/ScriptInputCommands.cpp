#include "engine/script/ScriptInputCommands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/ui/PointerRouter.h"
#include "engine/script/ScriptPath.h"
#include "engine/script/ScriptRunner.h"
#include "engine/render/TreeRenderer.h"
#include "engine/core/World.h"
#include "platform/core/Canvas.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

using Step = ScriptRunner::Step;
constexpr double kDefaultDragSeconds = 0.5;
constexpr double kDefaultRubSeconds = 1.0;
constexpr double kRubStrokeSeconds = 0.15;  // one sweep across the node
constexpr float kRubInset = 0.15f;          // keep strokes this fraction inside the edges
const char* const kKeys[] = {"escape"};

std::string Describe(Vec2 p) {
  std::ostringstream text;
  text << "(" << p.x << ", " << p.y << ")";
  return text.str();
}

Vec2 WorldPoint(const Node& node, float fx, float fy) {
  const Rect r = node.localRect();
  return node.worldMatrix().Apply({r.x + fx * r.w, r.y + fy * r.h});
}
Vec2 Centre(const Node& node) { return WorldPoint(node, 0.5f, 0.5f); }
std::string CentreOf(const Node& node) { return "the centre of \"" + node.Path() + "\""; }

// A script touches only what a player can reach: every point of a press, move or
// release lies on the canvas. False with `step` set to an error naming `what` and the point.
bool OnCanvas(ScriptRunner& r, const ScriptCommand& c, const std::vector<Vec2>& points, const std::string& what,
              Step& step) {
  for (const Vec2& p : points) {
    if (Canvas::Contains(p)) continue;
    step = r.Error(c, what + " " + Describe(p) + " lies outside the " + std::to_string(Canvas::kWidth) + " x " +
                          std::to_string(Canvas::kHeight) + " canvas, where no player can touch");
    return false;
  }
  return true;
}

// The active node at argument i, or null with `step` set to the error.
Node* TargetNode(ScriptRunner& r, const ScriptCommand& c, std::size_t i, Step& step) {
  std::string error;
  const std::optional<ScriptPath> path = ScriptPath::Parse(c.arg(i).text, &error);
  if (!path) {
    step = r.Error(c, error);
    return nullptr;
  }
  Node* node = path->Resolve();
  if (!node || !node->activeInHierarchy()) {
    step = r.Error(c, "no " + std::string(node ? "active " : "") + "node at \"" + path->text() + "\"" +
                          (node ? " (it is inactive in the hierarchy)" : ""));
    return nullptr;
  }
  return node;
}

// The optional trailing "seconds S" at argument i; false with `step` set when it is malformed.
bool ReadSeconds(ScriptRunner& r, const ScriptCommand& c, std::size_t i, const char* usage, double& seconds,
                 Step& step) {
  if (c.argCount() == i) return true;
  if (c.argCount() != i + 2 || c.arg(i).text != "seconds") {
    step = r.Usage(c, usage);
    return false;
  }
  const std::optional<double> value = r.Seconds(c, i + 1, usage, step);
  if (value) seconds = *value;
  return value.has_value();
}

std::optional<Vec2> PointArg(const ScriptCommand& c, std::size_t i) {
  if (!c.Number(i) || !c.Number(i + 1)) return std::nullopt;
  return Vec2{static_cast<float>(*c.Number(i)), static_cast<float>(*c.Number(i + 1))};
}

// One pointer event, then a frame. False when the app quit.
ScriptTask<bool> Press(ScriptRunner& r, Vec2 p) {
  r.world().pointer().QueueDown(p);
  co_return co_await r.RunFrames(1);
}
ScriptTask<bool> MoveTo(ScriptRunner& r, Vec2 p) {
  r.world().pointer().QueueMove(p);
  co_return co_await r.RunFrames(1);
}
ScriptTask<bool> Release(ScriptRunner& r, Vec2 p) {
  r.world().pointer().QueueUp(p);
  co_return co_await r.RunFrames(1);
}

// Presses at the first point, moves along the polyline at an even speed, one
// step a frame for `seconds` (at least one step), and releases at its end.
ScriptTask<bool> Stroke(ScriptRunner& r, std::vector<Vec2> points, double seconds) {
  std::vector<float> lengths{0};
  for (std::size_t i = 1; i < points.size(); ++i)
    lengths.push_back(lengths.back() + (points[i] - points[i - 1]).Length());
  if (!co_await Press(r, points.front())) co_return false;
  const int steps = std::max(1, ScriptRunner::FramesFor(seconds));
  std::size_t segment = 1;
  for (int step = 1; step <= steps; ++step) {
    const float at = lengths.back() * static_cast<float>(step) / static_cast<float>(steps);
    while (segment + 1 < points.size() && lengths[segment] < at) ++segment;
    const float span = lengths[segment] - lengths[segment - 1];
    const float t = span > 0 ? (at - lengths[segment - 1]) / span : 1.0f;
    if (!co_await MoveTo(r, points[segment - 1] + (points[segment] - points[segment - 1]) * t)) co_return false;
  }
  co_return co_await Release(r, points.back());
}

// A click that lands on a node outside the target's branch (drawn on top of it)
// or on nothing usually explains a later failure; say so.
void NoteWhatIsHit(ScriptRunner& r, const ScriptCommand& c, const Node& target, Vec2 at) {
  const Node* hit = TreeRenderer::HitNode(r.world().roots(), at);
  if (!hit) {
    r.Note(c, "nothing takes pointer hits at " + Describe(at) + ", the centre of \"" + target.Path() + "\"");
  } else if (hit != &target && !hit->IsDescendantOf(&target) && !target.IsDescendantOf(hit)) {
    r.Note(c, "the press at the centre of \"" + target.Path() + "\" lands on \"" + hit->Path() + "\"");
  }
}

ScriptTask<Step> Click(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 1) co_return r.Usage(c, "click PATH");
  Step error = Step::Error;
  Node* node = TargetNode(r, c, 0, error);
  if (!node) co_return error;
  const Vec2 at = Centre(*node);
  if (!OnCanvas(r, c, {at}, CentreOf(*node), error)) co_return error;
  NoteWhatIsHit(r, c, *node, at);
  co_await ScriptInputCommands::Tap(r, *node);
  co_return Step::Next;
}

ScriptTask<Step> Drag(ScriptRunner& r, const ScriptCommand& c) {
  const char* usage = "drag PATH to PATH [seconds S] | drag PATH by DX DY [seconds S]";
  const bool to = c.argCount() >= 3 && c.arg(1).text == "to";
  const std::optional<Vec2> by = c.argCount() >= 4 && c.arg(1).text == "by" ? PointArg(c, 2) : std::nullopt;
  if (!to && !by) co_return r.Usage(c, usage);
  double seconds = kDefaultDragSeconds;
  Step error = Step::Error;
  if (!ReadSeconds(r, c, to ? 3 : 4, usage, seconds, error)) co_return error;
  Node* start = TargetNode(r, c, 0, error);
  if (!start) co_return error;
  const Vec2 from = Centre(*start);
  if (!OnCanvas(r, c, {from}, CentreOf(*start), error)) co_return error;
  Node* target = to ? TargetNode(r, c, 2, error) : nullptr;
  if (to && !target) co_return error;
  const Vec2 end = target ? Centre(*target) : from + *by;
  if (!OnCanvas(r, c, {end}, target ? CentreOf(*target) : "the end of the drag from \"" + start->Path() + "\"",
                error))
    co_return error;
  std::vector<Vec2> line{from, end};
  co_await Stroke(r, std::move(line), seconds);
  co_return Step::Next;
}

// Sweeps from the centre to one side, then side to side while moving from the
// top of the node to its bottom, so that the strokes cover it.
std::vector<Vec2> RubPath(const Node& node, double seconds) {
  const int sweeps = std::max(2, static_cast<int>(std::lround(seconds / kRubStrokeSeconds)));
  std::vector<Vec2> points{Centre(node)};
  for (int i = 0; i <= sweeps; ++i) {
    const float fx = i % 2 == 0 ? 1 - kRubInset : kRubInset;
    const float fy = (1 - kRubInset) - (1 - 2 * kRubInset) * static_cast<float>(i) / static_cast<float>(sweeps);
    points.push_back(WorldPoint(node, fx, fy));
  }
  return points;
}

ScriptTask<Step> Rub(ScriptRunner& r, const ScriptCommand& c) {
  const char* usage = "rub PATH [seconds S]";
  if (c.argCount() < 1) co_return r.Usage(c, usage);
  double seconds = kDefaultRubSeconds;
  Step error = Step::Error;
  if (!ReadSeconds(r, c, 1, usage, seconds, error)) co_return error;
  Node* node = TargetNode(r, c, 0, error);
  if (!node) co_return error;
  std::vector<Vec2> path = RubPath(*node, seconds);
  if (!OnCanvas(r, c, path, "the rub over \"" + node->Path() + "\" reaches", error)) co_return error;
  co_await Stroke(r, std::move(path), seconds);
  co_return Step::Next;
}

using Send = ScriptTask<bool> (*)(ScriptRunner&, Vec2);

// `pointer down|move X Y` or `pointer down|move PATH` (the node's centre).
ScriptTask<Step> Pointer(ScriptRunner& r, const ScriptCommand& c, const char* usage, Send send) {
  std::optional<Vec2> at = c.argCount() == 2 ? PointArg(c, 0) : std::nullopt;
  if (c.argCount() == 1 && !c.Number(0)) {
    Step error = Step::Error;
    Node* node = TargetNode(r, c, 0, error);
    if (!node) co_return error;
    at = Centre(*node);
  }
  if (!at) co_return r.Usage(c, usage);
  Step error = Step::Error;
  if (!OnCanvas(r, c, {*at}, "the point", error)) co_return error;
  co_await send(r, *at);
  co_return Step::Next;
}

ScriptTask<Step> PointerUp(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() == 0) {
    co_await Release(r, r.world().pointer().position());
    co_return Step::Next;
  }
  co_return co_await Pointer(r, c, "pointer up [X Y]", Release);
}

ScriptTask<Step> Key(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 1) co_return r.Usage(c, "key escape");
  const std::string& key = c.arg(0).text;
  if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
    co_return r.Error(c, "unknown key \"" + key + "\" (keys: escape)");
  r.world().QueueKeyDown(key);
  co_await r.RunFrames(1);
  co_return Step::Next;
}

}  // namespace

ScriptTask<bool> ScriptInputCommands::Tap(ScriptRunner& r, const Node& node) {
  const Vec2 at = Centre(node);
  co_return Canvas::Contains(at) && co_await Press(r, at) && co_await Release(r, at);
}

void ScriptInputCommands::Register(ScriptRunner& runner) {
  runner.AddCommand("click", Click);
  runner.AddCommand("drag", Drag);
  runner.AddCommand("rub", Rub);
  runner.AddCommand("pointer down", [](ScriptRunner& r, const ScriptCommand& c) {
    return Pointer(r, c, "pointer down X Y | pointer down PATH", Press);
  });
  runner.AddCommand("pointer move", [](ScriptRunner& r, const ScriptCommand& c) {
    return Pointer(r, c, "pointer move X Y | pointer move PATH", MoveTo);
  });
  runner.AddCommand("pointer up", PointerUp);
  runner.AddCommand("key", Key);
}

}  // namespace wd
