/*
 * Emits, moves and draws the particles of a node. Play starts a round with a burst, and Update
 * then ages and moves the living particles before emitting those owed by the rate, so new ones are
 * first drawn at age 0. Emission and playing are separate states: when a round ends without
 * looping, emission stops but playing lasts until the last particle dies. Draw only reads the
 * particles and appends one quad for each.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RandomStream.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "platform/core/Time.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
// Keeps lifetimes above zero, since Draw divides by them.
constexpr float kShortestLife = 1e-3f;
}  // namespace

ParticleEffect::ParticleEffect() { raycastTarget = false; }

void ParticleEffect::Bind(ClassBinder<ParticleEffect>& b) {
  b.Field("sprite", &ParticleEffect::sprite).Field("playOnAwake", &ParticleEffect::playOnAwake);
  b.Field("loop", &ParticleEffect::loop).Field("duration", &ParticleEffect::duration);
  b.Field("rate", &ParticleEffect::rate).Field("burst", &ParticleEffect::burst);
  b.Field("lifetime", &ParticleEffect::lifetime).Field("speed", &ParticleEffect::speed);
  b.Field("angle", &ParticleEffect::angle).Field("spread", &ParticleEffect::spread);
  b.Field("gravity", &ParticleEffect::gravity).Field("size", &ParticleEffect::size);
  b.Field("colors", &ParticleEffect::colors).Field("fadeOut", &ParticleEffect::fadeOut);
  b.Field("spin", &ParticleEffect::spin).Field("maxParticles", &ParticleEffect::maxParticles);
  b.Field("space", &ParticleEffect::space).Field("shape", &ParticleEffect::shape);
  b.Op("Play", static_cast<void (ParticleEffect::*)()>(&ParticleEffect::Play));
  b.Op("Stop", static_cast<void (ParticleEffect::*)()>(&ParticleEffect::Stop));
  b.Op("Clear", &ParticleEffect::Clear).Op("Restart", &ParticleEffect::Restart);
}

std::vector<ParticleEffect*> ParticleEffect::Effects(bool withChildren) {
  if (!withChildren) return {this};
  return node().GetComponentsInChildren<ParticleEffect>(true);
}

void ParticleEffect::Play(bool withChildren) {
  for (ParticleEffect* effect : Effects(withChildren)) {
    // An effect already emitting keeps its round and gets no second burst; one whose particles are
    // only fading out starts anew.
    if (effect->emitting_) continue;
    effect->playing_ = effect->emitting_ = true;
    effect->roundTime_ = 0;
    effect->emitBacklog_ = 0;
    effect->StartRound();
  }
}

void ParticleEffect::Stop(bool withChildren, bool clear) {
  for (ParticleEffect* effect : Effects(withChildren)) {
    effect->playing_ = effect->emitting_ = false;
    if (clear) effect->particles_.clear();
  }
}

void ParticleEffect::Clear() {
  particles_.clear();
  // An effect still emitting plays on and refills; otherwise nothing is left to play.
  playing_ = emitting_;
}

void ParticleEffect::Restart() {
  // Stopping first matters: Play skips effects that are still emitting.
  Stop(true, true);
  Play(true);
}

void ParticleEffect::OnEnable() {
  if (!playOnAwake) return;
  Stop(false, true);
  Play(false);
}

void ParticleEffect::OnDisable() { Stop(false, true); }

void ParticleEffect::Update() {
  const float dt = Time::deltaTime();
  Simulate(dt);
  if (emitting_) {
    roundTime_ += dt;
    // The fraction is carried over so that the rate holds at any frame time: at rate 10 and dt
    // 0.25, 2.5 are owed, 2 are emitted and 0.5 waits; the next frame owes 3.
    emitBacklog_ += rate * dt;
    const int owed = static_cast<int>(emitBacklog_);
    emitBacklog_ -= static_cast<float>(owed);
    Emit(owed);
    if (roundTime_ >= duration) {
      // A duration of 0 ends the round even when looping, which also keeps fmod from dividing by
      // zero.
      if (loop && duration > 0) {
        // The overshoot counts towards the next round: with duration 2, a time of 2.1 becomes 0.1.
        roundTime_ = std::fmod(roundTime_, duration);
        StartRound();
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
  if (playing_)
    if (World* world = World::Current()) world->wake().RequestNextFrame();
}

void ParticleEffect::StartRound() { Emit(burst); }

void ParticleEffect::Emit(int count) {
  if (count <= 0) return;
  const Affine2D world = node().worldMatrix();
  // Particles beyond maxParticles are dropped, not owed to a later frame.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
    particles_.push_back(NewParticle(world));
}

ParticleEffect::Particle ParticleEffect::NewParticle(const Affine2D& world) const {
  Particle p;
  RandomStream& random = RandomStream::Effects();
  if (shape == Shape::Rect) {
    const Rect r = node().localRect();
    p.position = {random.Range(r.x, r.x + r.w), random.Range(r.y, r.y + r.h)};
  }
  const float direction = (angle + random.Range(-spread * 0.5f, spread * 0.5f)) * kDegrees;
  Vec2 heading{std::cos(direction), std::sin(direction)};
  const float pace = random.Range(speed.x, speed.y);
  p.lifetime = std::max(kShortestLife, random.Range(lifetime.x, lifetime.y));
  p.spin = random.Range(spin.x, spin.y);
  if (!colors.empty()) p.color = colors[random.Range(0, static_cast<int>(colors.size()))];
  if (space == Space::World) {
    // Emitted from where the node is now, heading its way, then on their own.
    p.position = world.Apply(p.position);
    const Vec2 turned = world.ApplyVector(heading);
    // Only the direction is taken from the node, so its scale does not change the speed; a zero
    // length keeps the unturned heading.
    if (const float length = turned.Length(); length > 0) heading = turned * (1 / length);
    p.rotation = world.RotationDegrees();
  }
  p.velocity = heading * pace;
  return p;
}

void ParticleEffect::Simulate(float dt) {
  for (Particle& p : particles_) p.age += dt;
  // Dead particles go before the move, so those left have an age below their lifetime and Draw's
  // fraction stays under 1.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  for (Particle& p : particles_) {
    p.velocity.y += gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
}

void ParticleEffect::Draw(DrawList& list, const Affine2D& world, const Rect&) const {
  static const TexturePtr kPlainColour;
  const TexturePtr& texture = sprite ? sprite->texture : kPlainColour;
  const IntRect source = sprite ? sprite->rect : IntRect{};
  const float aspect = sprite && sprite->width() > 0 ? static_cast<float>(sprite->height()) / sprite->width() : 1;
  const bool local = space == Space::Local;
  // Local particles follow the node as it is now, so its scale and turn apply here; world ones had
  // its position and rotation applied at birth.
  const Vec2 scale = local ? Vec2{Vec2{world.a, world.b}.Length(), Vec2{world.c, world.d}.Length()} : Vec2{1, 1};
  const float turn = local ? world.RotationDegrees() : 0;
  for (const Particle& p : particles_) {
    const float f = p.age / p.lifetime;
    const float width = Lerp(size.x, size.y, f);
    Color c = p.color * color;
    if (fadeOut) c.a *= 1 - f;
    const Vec2 center = local ? world.Apply(p.position) : p.position;
    // The size runs from size.x to size.y over the life and sets the width; the height follows the
    // sprite's aspect, so a 20 x 10 sprite drawn 8 wide is 4 high.
    list.AddQuad(texture, source, center, Vec2{width, width * aspect} * scale, turn + p.rotation, c);
  }
}

}  // namespace wd
