/*
 * Checks small helpers for maths, vectors, layer masks, lists, component searches and rigid
 * bodies, mostly at their edges: empty input, equal distances, reversed ranges and indices out of
 * range. Most tests call a helper directly, and those that need components build a world of their
 * own. Helpers that draw random numbers are run thousands of times from a fixed seed, so their
 * counts can be held to a margin and repeat from run to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/utility/ComponentExtension.h"
#include "framework/utility/KTMathf.h"
#include "framework/utility/KTVector2Int.h"
#include "framework/utility/LayerMaskExtension.h"
#include "framework/utility/ListExtension.h"
#include "framework/utility/RigidbodyExtension.h"

namespace Vandrel {
namespace {

using Extensions::ComponentExtension;
using Extensions::LayerMaskExtension;
using Extensions::ListExtension;
using Utility::KTMathf;
using Utility::KTVector2Int;

TEST(KTMathfTest, RemapTable) {
  struct Case {
    float value, x1, y1, x2, y2, expected;
  };
  // Values outside the input range are clamped, so -5 gives 100 and 15 gives 200. An input range
  // of no width, 2 to 2, gives the output start 7 rather than a division by zero. A reversed range
  // works too: 2.5 lies three quarters of the way from 10 to 0, hence 0.75.
  const Case cases[] = {
      {5, 0, 10, 100, 200, 150}, {-5, 0, 10, 100, 200, 100}, {15, 0, 10, 100, 200, 200},
      {3, 2, 2, 7, 9, 7},        {2.5f, 10, 0, 0, 1, 0.75f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(KTMathf::Remap(c.value, c.x1, c.y1, c.x2, c.y2), c.expected) << c.value;
  }
}

struct Marker : engine::Component {};

TEST(KTMathfTest, FindClosestKeepsTheEarliestOfEqualDistances) {
  engine::World world;
  std::vector<Marker*> markers;
  // The last two are both 1 away from the origin, so the one at index 1 has to win.
  for (float x : {2.0f, 1.0f, -1.0f}) {
    auto* marker = world.CreateObject("M")->AddComponent<Marker>();
    marker->transform()->SetPosition(engine::Vector3(x, 0, 0));
    markers.push_back(marker);
  }
  EXPECT_EQ(KTMathf::FindClosest(engine::Vector3::zero(), markers), markers[1]);
  EXPECT_EQ(KTMathf::FindClosest(engine::Vector3::zero(), std::vector<Marker*>{}), nullptr);
}

TEST(ComponentExtensionTest, DropsTheFirstResultOfTheSearch) {
  engine::World world;
  auto* parent = world.CreateObject("Parent")->AddComponent<Marker>();
  std::vector<Marker*> children;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* child = world.CreateObject("Child");
    child->transform()->SetParent(parent->transform());
    children.push_back(child->AddComponent<Marker>());
  }
  EXPECT_EQ(ComponentExtension::GetComponentsInChildrensWithoutParent<Marker>(parent), children);
  // This object has no Marker at all, so there is no first result to drop and the list must simply
  // stay empty.
  auto* empty = world.CreateObject("Empty")->AddComponent<engine::Component>();
  EXPECT_TRUE(ComponentExtension::GetComponentsInChildrensWithoutParent<Marker>(empty).empty());
}

TEST(KTVector2IntTest, TruncatesTowardZero) {
  // Rounding down would turn -2.9 into -3; cutting off the fraction gives -2, and adding 1 then
  // gives -1.
  KTVector2Int pair(engine::Vector2(2.9f, -2.9f));
  EXPECT_EQ(pair.X, 2);
  EXPECT_EQ(pair.Y, -2);
  pair.Add(KTVector2Int(1, 1));
  EXPECT_EQ(pair.GetVector2(), engine::Vector2(3, -1));
}

TEST(LayerMaskExtensionTest, ContainsTakesTheLayerModulo32) {
  const int mask = (1 << 0) | (1 << 5);
  EXPECT_TRUE(LayerMaskExtension::Contains(mask, 5));
  EXPECT_FALSE(LayerMaskExtension::Contains(mask, 4));
  // 37 modulo 32 is 5, a layer in the mask.
  EXPECT_TRUE(LayerMaskExtension::Contains(mask, 37));
  // Bit 31 is the sign bit of an int, so the mask is negative and a test for a result above 0
  // would miss it.
  EXPECT_TRUE(LayerMaskExtension::Contains(1 << 31, 31));
}

TEST(ListExtensionTest, ShuffleIsAPermutationWithEveryOrderAboutEquallyLikely) {
  engine::Random::InitState(7);
  std::map<std::vector<int>, int> seen;
  // Three items have 6 orders, so 6000 shuffles should give each about 1000. The list is rebuilt
  // every round so that each shuffle starts from the same order.
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> list{1, 2, 3};
    ++seen[ListExtension::Shuffle(list)];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
  std::vector<int> single{4};
  EXPECT_EQ(ListExtension::Shuffle(single), std::vector<int>{4});
}

TEST(ListExtensionTest, RemoveAndSwap) {
  std::vector<int> list{1, 2, 3, 2};
  EXPECT_EQ(ListExtension::KT_Remove(list, 2), 2);
  EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
  // 9 is not in the list, so nothing is removed; the swap below still works on 1, 3, 2.
  ListExtension::KT_Remove(list, 9);
  ListExtension::Swap(list, 0, 2);
  EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
  ListExtension::Swap(list, 0, 3);  // refused: unchanged
  EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
}

TEST(RigidbodyExtensionTest, RandomValueHasEitherSignAboutHalfTheTime) {
  engine::Random::InitState(3);
  int negative = 0;
  for (int i = 0; i < 2000; ++i) {
    float value = Extensions::RigidbodyExtension::GetRandomValue(2, 3);
    ASSERT_TRUE((value >= 2 && value <= 3) || (value >= -3 && value <= -2)) << value;
    // The comparison adds 1 for a negative value and 0 otherwise.
    negative += value < 0;
  }
  EXPECT_NEAR(negative, 1000, 100);
}

TEST(RigidbodyExtensionTest, RandomDashPushesTheBody) {
  engine::World world;
  engine::GameObject* crate = world.CreateObject("Crate");
  auto* body = crate->AddComponent<engine::Rigidbody>();
  // Without gravity the speed measured below comes from the dash and not from falling.
  body->useGravity = false;
  world.Step();
  Extensions::RigidbodyExtension::RandomDash<Marker>(body, 5, 5);
  world.StepFrames(3);
  engine::Vector3 velocity = body->velocity();
  EXPECT_GT(velocity.magnitude(), 0.1f);
}

}  // namespace
}  // namespace Vandrel
