/*
 * Scrolls a content node inside a view by dragging, with a glide and a spring back afterwards.
 * OnDrag() places the content from where the drag began, while Update() measures its speed; once
 * the drag ends, Update() hands over to Settle(). Edges and speeds are worked out in the view's
 * local space, and MoveContent() converts each move into the space of the content's parent.
 * Offset() is the shared measure of how far the content lies past an edge.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/BoxLayout.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

constexpr float kDecelerationRate = 0.135f;  // the share of the glide speed left after one second
constexpr float kSpringRate = 10;            // 1 / seconds: how fast a pulled content springs back
// At 60 frames a second, each frame takes about a sixth of the newly measured speed.
constexpr float kVelocitySmoothing = 10;     // 1 / seconds
constexpr float kStopSpeed = 1;              // canvas units per second
// Keeps rounding errors from counting as being past an edge.
constexpr float kEdgeTolerance = 0.001f;

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Length(const Rect& r, int axis) { return axis == 0 ? r.w : r.h; }

// Gives the upright box around the transformed rect. All four corners are needed, since a rotation
// or a negative scale can make any of them the lowest.
Rect Bounds(const Affine2D& m, const Rect& r) {
  const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                           m.Apply({r.x + r.w, r.y + r.h})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// How far content pulled `over` past an edge shows: less and less as it is pulled further.
float RubberBand(float over, float viewLength) {
  // Also avoids dividing by zero below. In a view of 100, a pull of 100 shows as about 35, and no
  // pull shows as more than 100.
  if (viewLength <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewLength + 1)) * viewLength * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollView::Bind(ClassBinder<ScrollView>& b) {
  b.Field("content", &ScrollView::content).Field("viewport", &ScrollView::viewport);
  b.Field("horizontal", &ScrollView::horizontal).Field("vertical", &ScrollView::vertical);
  b.Field("inertia", &ScrollView::inertia).Field("elastic", &ScrollView::elastic);
  b.Op("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition);
  b.Op("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
  b.Op("StopMovement", &ScrollView::StopMovement);
}

Node& ScrollView::View() const {
  Node* view = viewport.get();
  return view ? *view : node();
}

Rect ScrollView::ViewRect() const { return View().localRect(); }

Rect ScrollView::ContentBounds() const {
  Node* c = content.get();
  // The layout may resize the content, so it runs before the bounds are taken. Callers must have
  // checked that content is set.
  if (auto* layout = c->GetComponent<BoxLayout>(); layout && layout->enabled()) layout->Layout();
  return Bounds(View().worldMatrix().Inverse() * c->worldMatrix(), c->localRect());
}

Vec2 ScrollView::ToView(Vec2 canvasPoint) const { return View().worldMatrix().Inverse().Apply(canvasPoint); }

// Converts a movement, not a point, so only the linear part of each matrix applies. Content
// without a parent takes the canvas movement as it is.
Vec2 ScrollView::ViewToContentParent(Vec2 viewDelta) const {
  const Vec2 canvasDelta = View().worldMatrix().ApplyVector(viewDelta);
  Node* parent = content->parent();
  return parent ? parent->worldMatrix().Inverse().ApplyVector(canvasDelta) : canvasDelta;
}

void ScrollView::MoveContent(Vec2 viewDelta) {
  content->SetAnchoredPosition(content->anchoredPosition() + ViewToContentParent(viewDelta));
}

// Gives the move that would bring the content back to its edges, zero on an axis where it is
// within them. In a view from 0 to 100, content from 20 to 220 gives -20, and content from -120 to
// 80 gives 20.
Vec2 ScrollView::Offset() const {
  const Rect bounds = ContentBounds();
  const Rect view = ViewRect();
  const Vec2 pivot = content->rect().pivot;
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    float lo = Min(bounds, axis), length = Length(bounds, axis);
    const float viewLo = Min(view, axis), viewLength = Length(view, axis);
    if (length < viewLength) {
      // Smaller content counts as viewport-sized around its pivot.
      lo -= (viewLength - length) * At(pivot, axis);
      // With pivot 1, content 60 long in a view of 100 rests at the high end, from 40 to 100.
      length = viewLength;
    }
    // The length is now at least the view's, so the content can't be inside both edges at once.
    const float toLow = viewLo - lo, toHigh = viewLo + viewLength - (lo + length);
    if (toLow < -kEdgeTolerance) At(offset, axis) = toLow;
    else if (toHigh > kEdgeTolerance) At(offset, axis) = toHigh;
  }
  return offset;
}

// Gives 0 with the low edges together and 1 with the high edges together. Content 300 long
// starting at -50 in a view from 0 to 100 gives 50 / 200 = 0.25. Content that fits the view gives
// 0.
float ScrollView::NormalizedPosition(int axis) const {
  if (!content) return 0;
  const Rect bounds = ContentBounds();
  const Rect view = ViewRect();
  const float hidden = Length(bounds, axis) - Length(view, axis);
  if (hidden <= 0) return 0;
  return (Min(view, axis) - Min(bounds, axis)) / hidden;
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
  if (!content) return;
  const Rect bounds = ContentBounds();
  const Rect view = ViewRect();
  const float hidden = Length(bounds, axis) - Length(view, axis);
  if (hidden <= 0) return;
  Vec2 move;
  // The inverse of NormalizedPosition(). The value is not clamped, so one outside 0 to 1 puts the
  // content past an edge.
  At(move, axis) = Min(view, axis) - value * hidden - Min(bounds, axis);
  MoveContent(move);
  // A glide left over would carry the content away from the position just set.
  At(velocity_, axis) = 0;
}

float ScrollView::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollView::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
float ScrollView::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollView::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

void ScrollView::Start() {
  if (!content) Log::Error("ScrollView on \"" + node().Path() + "\" has no content to scroll");
}

// The router skips disabled components, so OnEndDrag may not come to clear dragging_.
void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {};
  // From the press on: the content keeps under the finger, the drag threshold included.
  pointerStart_ = ToView(event.pressPosition);
  contentStart_ = content->anchoredPosition();
  const Rect bounds = ContentBounds();
  lastContentPosition_ = {bounds.x, bounds.y};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !content) return;
  Vec2 pulled = ToView(event.position) - pointerStart_;
  if (!horizontal) pulled.x = 0;
  if (!vertical) pulled.y = 0;
  // Placed from the start of the drag rather than moved on from the last event, so the edge
  // correction below doesn't add up over events.
  content->SetAnchoredPosition(contentStart_ + ViewToContentParent(pulled));
  const Vec2 offset = Offset();
  if (offset == Vec2{}) return;
  const Rect view = ViewRect();
  const Vec2 stretch = elastic ? Vec2{RubberBand(offset.x, view.w), RubberBand(offset.y, view.h)} : Vec2{};
  // Takes back the pull past the edge except for the stretch. With a view of 100 and an offset of
  // -100, the stretch is about -35, so the content moves back by about 65. Without elastic it
  // stops at the edge.
  MoveContent(offset - stretch);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  if (!inertia) velocity_ = {};
}

void ScrollView::Update() {
  const float dt = Time::deltaTime();
  // With no time passed, the speed below would divide by zero.
  if (!content || dt <= 0) return;
  if (!dragging_) {
    Settle(dt);
    return;
  }
  const Rect bounds = ContentBounds();
  const Vec2 position{bounds.x, bounds.y};
  // Runs each frame even without a drag event, so holding still before the release lets the speed
  // die away. The cap of 1 stops frames longer than a tenth of a second from overshooting the
  // measured speed.
  velocity_ = Lerp(velocity_, (position - lastContentPosition_) * (1 / dt), std::min(1.0f, dt * kVelocitySmoothing));
  lastContentPosition_ = position;
}

// After a drag: spring back from past an edge, glide on, or stop at the edge.
void ScrollView::Settle(float dt) {
  const Vec2 offset = Offset();
  Vec2 move;
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = At(velocity_, axis);
    const float over = At(offset, axis);
    if (!Scrolls(axis)) {
      speed = 0;
    } else if (elastic && over != 0) {
      // The exponential makes the spring independent of the frame rate: about 63% of the way is
      // covered in 0.1 seconds.
      float step = over * (1 - std::exp(-dt * kSpringRate));
      // Without this last jump the content would creep towards the edge by ever smaller steps.
      if (std::fabs(over - step) < 0.5f) step = over;
      At(move, axis) = step;
      speed = 0;
    } else if (inertia) {
      // Also independent of the frame rate: 1000 units per second falls to 135 after one second.
      speed *= std::pow(kDecelerationRate, dt);
      if (std::fabs(speed) < kStopSpeed) speed = 0;
      At(move, axis) = speed * dt;
    } else {
      speed = 0;
    }
  }
  if (move != Vec2{}) MoveContent(move);
  // Elastic content may glide past an edge; the next frames pull it back. Otherwise the overshoot
  // is undone at once, and only the axis that hit an edge loses its speed.
  if (elastic) return;
  const Vec2 rest = Offset();
  if (rest == Vec2{}) return;
  MoveContent(rest);
  for (int axis = 0; axis < 2; ++axis)
    if (At(rest, axis) != 0) At(velocity_, axis) = 0;
}

}  // namespace wd
