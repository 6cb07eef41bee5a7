#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "MathTestSupport.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A chain Root -> Deck -> Cell (a ferry, its deck, one cell of it) and a second root
// "Quay", each with its own offset, turn and scale, so every kind of change shows.
struct Chain {
  Chain() {
    root = world.CreateObject("Root")->transform();
    deck = world.CreateObject("Deck")->transform();
    cell = world.CreateObject("Cell")->transform();
    quay = world.CreateObject("Quay")->transform();
    deck->SetParent(root, false);
    cell->SetParent(deck, false);
    root->SetLocalPosition({5, 0, -2});
    root->SetLocalEulerAngles({0, 30, 0});
    deck->SetLocalPosition({0, 0.5f, 1});
    deck->SetLocalScale({2, 1, 2});
    cell->SetLocalPosition({1, 0, -1});
    cell->SetLocalEulerAngles({0, 0, 10});
    quay->SetLocalPosition({-8, 0, 3});
    quay->SetLocalEulerAngles({0, -90, 0});
  }

  World world;
  Transform* root;
  Transform* deck;
  Transform* cell;
  Transform* quay;
};

// The world matrix of a transform composed afresh from the local placements up its tree.
Matrix4x4 Composed(const Transform* at) {
  Matrix4x4 world = Matrix4x4::identity();
  for (; at; at = at->parent()) {
    world = Matrix4x4::TRS(at->localPosition(), at->localRotation(), at->localScale()) * world;
  }
  return world;
}

::testing::AssertionResult MatchesItsTree(const Transform* at) {
  const Matrix4x4 expected = Composed(at);
  const Matrix4x4 actual = at->localToWorldMatrix();
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(expected.m[i] - actual.m[i]) > 1e-4f) {
      return ::testing::AssertionFailure()
             << "matrix entry " << i << ": " << actual.m[i] << " vs " << expected.m[i];
    }
  }
  if (auto near = Near(at->position(), expected.GetPosition(), 1e-4f); !near) return near;
  Quaternion turn = Quaternion::identity();
  Vector3 scale = Vector3::one();
  for (const Transform* up = at; up; up = up->parent()) {
    turn = up->localRotation() * turn;
    scale = Vector3::Scale(up->localScale(), scale);
  }
  if (auto near = Near(at->forward(), turn * Vector3::forward(), 1e-4f); !near) return near;
  return Near(at->lossyScale(), scale, 1e-5f);
}

struct ChangeCase {
  const char* name;
  std::function<void(Chain&)> change;
};

// Each change comes after the cell's world placement was read (and so worked out once):
// the next read must see the change, however far up the tree it was made.
const ChangeCase kChanges[] = {
    {"the root moves",
     [](Chain& c) {
       c.root->SetPosition({1, 2, 3});
     }},
    {"the root turns",
     [](Chain& c) {
       c.root->Rotate({0, 45, 0});
     }},
    {"the deck is scaled",
     [](Chain& c) {
       c.deck->SetLocalScale({1, 3, 1});
     }},
    {"the cell itself moves",
     [](Chain& c) {
       c.cell->Translate({0, 1, 0});
     }},
    {"the deck moves, then the root turns before any read",
     [](Chain& c) {
       c.deck->SetLocalPosition({2, 0, 0});
       c.root->SetEulerAngles({0, 90, 0});
     }},
    {"the deck moves after the root, whose world was read in between",
     [](Chain& c) {
       c.root->SetPosition({0, 0, 9});
       (void)c.root->position();
       c.deck->SetLocalPosition({-1, 0, 0});
     }},
    {"the deck goes under the quay keeping its world placement",
     [](Chain& c) { c.deck->SetParent(c.quay, true); }},
    {"the deck goes under the quay keeping its local placement",
     [](Chain& c) { c.deck->SetParent(c.quay, false); }},
    {"the cell leaves for the top of the scene, keeping its local placement",
     [](Chain& c) { c.cell->SetParent(nullptr, false); }},
    {"the quay moves after the deck went under it",
     [](Chain& c) {
       c.deck->SetParent(c.quay, false);
       (void)c.cell->position();
       c.quay->SetPosition({0, -3, 0});
     }},
};

TEST(TransformTest, WorldPlacementFollowsEveryChangeUpTheTree) {
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.name);
    Chain chain;
    ASSERT_TRUE(MatchesItsTree(chain.cell));
    const std::uint64_t before = chain.cell->version();
    c.change(chain);
    EXPECT_TRUE(MatchesItsTree(chain.cell));
    EXPECT_TRUE(MatchesItsTree(chain.deck));
    EXPECT_GT(chain.cell->version(), before) << "renderers and physics must see the change";
  }
}

// Renderers keep a part's place on the root of its tree while the root's tree version holds:
// whatever a change does, a version that held must mean every part kept its place on the root.
TEST(TransformTest, ATreeVersionThatHoldsMeansThePartsKeptTheirPlaceOnTheRoot) {
  int held = 0;
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.name);
    Chain chain;
    Transform* root = chain.cell->root();
    const std::uint64_t tree = root->treeVersion();
    const Matrix4x4 before = root->worldToLocalMatrix() * chain.cell->localToWorldMatrix();
    c.change(chain);
    if (chain.cell->root() != root || root->treeVersion() != tree) continue;
    ++held;
    const Matrix4x4 after = root->worldToLocalMatrix() * chain.cell->localToWorldMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(after.m[i], before.m[i], 1e-4f) << "entry " << i;
  }
  EXPECT_EQ(held, 2) << "the root moving or turning alone keeps the tree version";
}

TEST(TransformTest, VersionHoldsWhileNothingAboveMoves) {
  Chain chain;
  const std::uint64_t cell = chain.cell->version();
  const std::uint64_t deck = chain.deck->version();
  chain.quay->SetPosition({0, 0, 0});
  (void)chain.cell->localToWorldMatrix();
  EXPECT_EQ(chain.cell->version(), cell) << "an unrelated move leaves the cell's version";
  chain.cell->SetLocalPosition({0, 0, 0});
  EXPECT_GT(chain.cell->version(), cell);
  EXPECT_EQ(chain.deck->version(), deck) << "a child's move leaves its parent alone";
}

// A car in line sets its steering to the same angle every frame: that must not count as a
// move, or every renderer and collider below it works its placement out again each frame.
TEST(TransformTest, SettingThePlacementItHasIsNoMove) {
  const ChangeCase kSameAgain[] = {
      {"local position", [](Chain& c) { c.cell->SetLocalPosition(c.cell->localPosition()); }},
      {"local rotation", [](Chain& c) { c.cell->SetLocalRotation(c.cell->localRotation()); }},
      {"local scale", [](Chain& c) { c.cell->SetLocalScale(c.cell->localScale()); }},
      {"a world turn set twice",
       [](Chain& c) {
         c.cell->SetEulerAngles({0, 30, 0});
         (void)c.cell->version();
       }},
  };
  for (const ChangeCase& c : kSameAgain) {
    SCOPED_TRACE(c.name);
    Chain chain;
    c.change(chain);
    const std::uint64_t before = chain.cell->version();
    c.change(chain);
    EXPECT_EQ(chain.cell->version(), before);
    chain.cell->SetLocalPosition(chain.cell->localPosition() + Vector3(0, 1, 0));
    EXPECT_GT(chain.cell->version(), before) << "a real move still counts";
  }
}

TEST(TransformTest, CloneStartsAtTheOriginalsPlacement) {
  Chain chain;
  (void)chain.cell->position();
  GameObject* copy = chain.world.Clone(*chain.deck->gameObject(), chain.quay);
  Transform* copiedCell = copy->transform()->GetChild(0);
  ASSERT_NE(copiedCell, nullptr);
  EXPECT_TRUE(Near(copy->transform()->localPosition(), chain.deck->localPosition()));
  EXPECT_TRUE(MatchesItsTree(copy->transform()));
  EXPECT_TRUE(MatchesItsTree(copiedCell));
}

}  // namespace
}  // namespace engine
