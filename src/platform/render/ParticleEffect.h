#pragma once
#include <span>
#include <vector>

#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace wd {

template <class C>
class ClassBinder;

// A simple particle emitter for sparkles, confetti, steam and water. While it
// plays it emits `burst` particles at the start of each round of `duration`
// seconds and `rate` particles per second; a round repeats when `loop` is on.
// Each particle starts at the node's pivot (or anywhere in its rectangle with
// shape "rect"), moves at a random speed in a direction within `spread` degrees
// around `angle` (0 = right, 90 = up), falls by `gravity` (canvas units/s²,
// negative = down), spins, grows from size[0] to size[1] and fades out over a
// random lifetime. Its colour is picked from `colors` (white when empty) and
// tinted by the Graphic colour. With space "world" particles stay where they were
// emitted when the node moves; with "local" they follow the node. All random
// choices come from wd::Random, so a seeded run repeats exactly.
// Particles never take pointer hits (raycastTarget is off). Activation plays the
// effect when playOnAwake is on; deactivation stops it and clears its particles.
class ParticleEffect : public Graphic {
 public:
  enum class Space { Local, World };
  enum class Shape { Point, Rect };

  SpritePtr sprite;
  bool playOnAwake = true;
  bool loop = true;
  float duration = 1;
  float rate = 10;
  int burst = 0;
  Vec2 lifetime{1, 1};   // [min, max] seconds
  Vec2 speed{100, 100};  // [min, max] canvas units/s
  float angle = 90;
  float spread = 30;
  float gravity = 0;
  Vec2 size{32, 32};  // [start, end] width in canvas units; the height follows the sprite
  std::vector<Color> colors;
  bool fadeOut = true;
  Vec2 spin{0, 0};  // [min, max] degrees/s
  int maxParticles = 200;
  Space space = Space::Local;
  Shape shape = Shape::Point;

  ParticleEffect();
  static void Bind(ClassBinder<ParticleEffect>& b);

  // Starts this effect and every ParticleEffect below its node (inactive ones
  // included); an effect that is already emitting goes on as it is.
  void Play() { Play(true); }
  void Play(bool withChildren);
  // Stops emitting, this effect and (withChildren) every one below; `clear`
  // also removes the live particles, otherwise they live out their lifetime.
  void Stop() { Stop(true, true); }
  void Stop(bool withChildren, bool clear = true);
  // Removes the live particles of this effect; emission goes on.
  void Clear();
  // Stop with children and clear, then play again from the start.
  void Restart();
  // From Play until Stop, or until a non-looping effect's last particle is gone.
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(DrawList& list, const Affine2D& world, const Rect& local) const override;

 private:
  struct Particle {
    Vec2 position;  // in the node's space (local) or on the canvas (world)
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
  };

  std::vector<ParticleEffect*> Effects(bool withChildren);
  void StartRound();
  void Emit(int count);
  Particle NewParticle(const Affine2D& world) const;
  void Simulate(float dt);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float roundTime_ = 0;    // seconds into the current round
  float emitBacklog_ = 0;  // fractional particles owed by `rate`
};

inline auto EnumNames(ParticleEffect::Space) {
  static constexpr const char* names[] = {"local", "world"};
  return std::span<const char* const>(names);
}
inline auto EnumNames(ParticleEffect::Shape) {
  static constexpr const char* names[] = {"point", "rect"};
  return std::span<const char* const>(names);
}

}  // namespace wd
