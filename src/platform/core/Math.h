/*
 * Small value types for points, colours, pixels and rectangles, with their arithmetic inline. The
 * operators and free functions take copies and return new values, so no call changes its arguments
 * and no state is shared. Vectors blend through their own operators, colours channel by channel
 * through the scalar Lerp. Intersect signals no overlap by a zero width or height, which Empty()
 * detects and Union then skips.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wd {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  // Multiplies per axis, not a dot product: (0.5, 1) * (200, 80) is (100, 80).
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can be passed where a Vec3 is expected, with z 0.
  Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  Vec2 xy() const { return {x, y}; }
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// t is not clamped here or in the other overloads: from 10 to 20, t = 1.5 gives 25.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Colour with float channels in 0..1, as scene data writes it ("#ff8800cc" or [1, 0.5, 0, 0.8]).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend bool operator==(Color x, Color y) = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
inline Color Lerp(Color x, Color y, float t) {
  return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

// 8-bit RGBA pixel, the texel format of every texture.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba8 x, Rgba8 y) = default;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: bottom-left corner
  // The right and top edges are excluded, so a point on the border of two touching rectangles
  // belongs to one only.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend bool operator==(Rect a, Rect b) = default;
};

struct IntRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  // Widened before multiplying, since 65536 * 65536 would overflow int.
  long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
  friend bool operator==(IntRect a, IntRect b) = default;
};

// The pixels both cover (empty when none).
inline IntRect Intersect(IntRect a, IntRect b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // With x spans 0..10 and 20..25, x1 - x0 is -10, held at 0.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
// The smallest rectangle holding both (an empty one holds nothing).
inline IntRect Union(IntRect a, IntRect b) {
  // An empty rectangle's corner must not count: {0, 0, 0, 0} would stretch {50, 50, 10, 10} to {0,
  // 0, 60, 60}.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace wd
