/*
 * Drives a ParticleEffect through the fixture's world in fixed steps and checks its particle
 * counts, its play state and the commands it draws. A test sets the fields of the stopped effect
 * first and then calls Play(), which emits the burst before any step runs. Step() advances
 * emission, movement and ageing, at 60 steps to the second, and Draw() shows where that led.
 */
#include <gtest/gtest.h>

#include "engine/WidgetTestSupport.h"
#include "platform/render/ParticleEffect.h"
#include "platform/core/Random.h"

namespace wd::test {
namespace {

// An emitter "Particle" at the canvas centre, not playing until a test says so.
class ParticleEffectTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    // The emitter takes its random values from this shared generator, so a known seed is what
    // makes a run repeatable.
    Random::Seed(7);
    node = Make("Particle", canvas, {0, 0}, {100, 100});
    effect = AddEffect(node);
  }
  static ParticleEffect* AddEffect(Node* n) {
    auto* e = n->AddComponent<ParticleEffect>();
    e->Stop();  // playOnAwake started it
    e->rate = 60;
    // Equal ends leave no variation, and 10 seconds outlast every test that keeps this value, so
    // no particle dies and the counts stay exact.
    e->lifetime = {10, 10};
    return e;
  }
  // Particle centres of one drawn frame.
  std::vector<Vec2> Centres() {
    std::vector<Vec2> centres;
    for (const DrawCommand& c : Draw()) centres.push_back(c.center);
    return centres;
  }

  Node* node = nullptr;
  ParticleEffect* effect = nullptr;
};

TEST_F(ParticleEffectTest, EmitsTheBurstAtOnceThenAtItsRateAndRepeatsWithTheSameSeed) {
  effect->burst = 5;
  effect->speed = {50, 150};
  effect->spread = 360;
  effect->Play();
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(effect->particleCount(), 5);
  Step(world, 30);  // half a second at 60 per second
  // 5 from the burst plus 30 steps at one particle each.
  EXPECT_EQ(effect->particleCount(), 35);
  const std::vector<Vec2> first = Centres();

  // Stop() also clears the particles, so the second run starts from nothing. With seed, settings
  // and step count equal, the centres must match exactly.
  effect->Stop();
  Random::Seed(7);
  effect->Play();
  Step(world, 30);
  EXPECT_EQ(Centres(), first);
}

TEST_F(ParticleEffectTest, ANonLoopingEffectEndsAfterItsDurationAndItsLastParticle) {
  effect->loop = false;
  effect->duration = 0.5f;
  effect->lifetime = {0.25f, 0.25f};
  effect->Play();
  Step(world, 30);
  // The duration of 0.5 s is used up, but particles born in the last 0.25 s are alive and keep the
  // effect playing.
  EXPECT_TRUE(effect->isPlaying());
  const int emitted = effect->particleCount();
  EXPECT_GT(emitted, 0);
  Step(world, 5);
  EXPECT_LT(effect->particleCount(), emitted);  // no new ones
  // 25 steps after the duration ended are about 0.42 s, longer than the 0.25 s lifetime, so even
  // the last particle is gone.
  Step(world, 20);
  EXPECT_EQ(effect->particleCount(), 0);
  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleEffectTest, StopWithChildrenClearsEveryEffectBelowAndPlayCanSkipThem) {
  Node* child = Make("Sparks", node, {0, 0}, {10, 10});
  ParticleEffect* below = AddEffect(child);
  child->SetActive(false);
  below->burst = 3;
  effect->burst = 3;

  effect->Play(false);  // this node only
  EXPECT_FALSE(below->isPlaying());
  effect->Play();
  EXPECT_EQ(below->particleCount(), 3);  // an inactive one is played too
  child->SetActive(true);
  below->Play();
  Step(world, 10);
  EXPECT_GT(effect->particleCount(), 3);
  EXPECT_GT(below->particleCount(), 3);

  effect->Stop(true, false);  // stop emitting, let the particles live
  const int alive = effect->particleCount();
  Step(world, 1);
  EXPECT_FALSE(effect->isPlaying());
  // Here isPlaying() is false while particles live on, unlike a non-looping effect that has run
  // out, which counts as playing until the last one dies.
  EXPECT_EQ(effect->particleCount(), alive);

  effect->Stop();  // with children, and clear
  EXPECT_EQ(effect->particleCount(), 0);
  EXPECT_EQ(below->particleCount(), 0);
  EXPECT_FALSE(below->isPlaying());
  effect->Restart();
  EXPECT_EQ(effect->particleCount(), 3);
  EXPECT_EQ(below->particleCount(), 3);
}

TEST_F(ParticleEffectTest, NeverHoldsMoreThanMaxParticles) {
  // The cap is smaller than the burst, so it must cut the 50 to 12 as well as hold back what the
  // rate would add.
  effect->maxParticles = 12;
  effect->burst = 50;
  effect->Play();
  EXPECT_EQ(effect->particleCount(), 12);
  Step(world, 20);
  EXPECT_EQ(effect->particleCount(), 12);
}

TEST_F(ParticleEffectTest, ParticlesMoveFallAndFollowTheNodeOnlyInLocalSpace) {
  effect->burst = 1;
  effect->rate = 0;
  effect->speed = {60, 60};
  effect->angle = 0;  // to the right
  effect->spread = 0;
  effect->gravity = -120;
  effect->Play();
  Step(world, 60);  // one second: 60 to the right, and down by about g/2
  const Vec2 p = Centres().at(0);
  EXPECT_NEAR(p.x, 360 + 60, 1e-2);
  // Gravity is added step by step, so the fall is only near 60: velocity first and then position,
  // for example, gives 120 x 1830 / 3600 = 61. Hence the wide tolerance.
  EXPECT_NEAR(p.y, 640 - 60, 2);

  node->SetAnchoredPosition({100, 0});
  EXPECT_NEAR(Centres().at(0).x, 360 + 160, 1e-2);  // local: it moves with the node

  // Clears the local particle, so that Centres().at(0) below is the new one.
  effect->Stop();
  effect->space = ParticleEffect::Space::World;
  node->SetAnchoredPosition({0, 0});
  // No step follows, so the particle is still at its birth point in spite of its speed of 60.
  effect->Play();
  node->SetAnchoredPosition({100, 0});
  EXPECT_NEAR(Centres().at(0).x, 360, 1e-2);  // world: it stays where it was emitted
}

TEST_F(ParticleEffectTest, EachParticleIsAQuadOfTheSpriteColouredAndFading) {
  effect->sprite = AtlasSprite({0, 0, 20, 10});
  effect->colors = {{1, 0, 0, 1}};
  effect->color = {1, 1, 1, 0.5f};
  effect->size = {40, 80};
  effect->lifetime = {1, 1};
  effect->speed = {0, 0};
  effect->burst = 1;
  effect->rate = 0;
  effect->Play();
  // 30 steps are half of the 1 s lifetime, which puts both the growth and the fade at their
  // midpoints.
  Step(world, 30);
  const auto commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  const DrawCommand& c = commands[0];
  EXPECT_EQ(c.texture, effect->sprite->texture);
  EXPECT_EQ(c.source, (IntRect{0, 0, 20, 10}));
  EXPECT_NEAR(c.size.x, 60, 1e-3);      // half way from 40 to 80
  EXPECT_NEAR(c.size.y, 30, 1e-3);      // the sprite's 2:1 shape
  EXPECT_NEAR(c.color.a, 0.25f, 1e-3);  // half faded, times the tint
  EXPECT_EQ(c.color.r, 1);
  EXPECT_EQ(c.color.g, 0);
}

TEST_F(ParticleEffectTest, ActivationPlaysOnAwakeDeactivationClearsAndParticlesTakeNoHits) {
  effect->burst = 4;
  effect->playOnAwake = true;
  // AddEffect() stopped the effect only after it had been activated, so the node goes off and on
  // again to see a fresh activation play the burst.
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(effect->particleCount(), 4);
  EXPECT_FALSE(effect->raycastTarget);
  node->SetActive(false);
  EXPECT_EQ(effect->particleCount(), 0);
  EXPECT_FALSE(effect->isPlaying());
}

}  // namespace
}  // namespace wd::test
