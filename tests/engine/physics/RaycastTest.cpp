/*
 * Checks what ray queries report and when a change to the scene becomes visible to them. A fixture
 * lays out lanes of colliders and runs one step, and a table of rays is then fired down the lanes.
 * Further tests move, resize, disable or destroy colliders and query again after a fixed step,
 * after a frame too short for one, after an explicit sync, or with no step at all. A second table
 * builds one solid per world and compares entry distance and normal. The queries are static and
 * take no world, so a test keeps a single World alive at a time. The last test covers layer names
 * and masks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr int kCarLayer = 8;

// Lanes of colliders along +z, one lane per x, each looked down by a ray from z = 0.
//   x = 0:  "Near" at z 5 and "Far" at z 10 (unit boxes)
//   x = 3:  a trigger at z 2, "Behind Trigger" at z 6
//   x = 6:  "Car" on layer 8 at z 4
//   x = 9:  "Ignored" on the Ignore Raycast layer at z 4
//   x = 12: a disabled box at z 3, "Behind Disabled" at z 7
class RaycastTest : public ::testing::Test {
 protected:
  // The boxes are made in lane order, and tests below rely on "Near" being the first root object
  // of the scene. A new box must therefore be added after it, and clear of the existing lanes.
  RaycastTest() {
    MakeBox(world, "Near", {0, 0, 5});
    MakeBox(world, "Far", {0, 0, 10});
    MakeBox(world, "Trigger", {3, 0, 2})->isTrigger = true;
    MakeBox(world, "Behind Trigger", {3, 0, 6});
    MakeBox(world, "Car", {6, 0, 4})->gameObject()->SetLayer(kCarLayer);
    MakeBox(world, "Ignored", {9, 0, 4})->gameObject()->SetLayer(2);
    MakeBox(world, "Disabled", {12, 0, 3})->SetEnabled(false);
    MakeBox(world, "Behind Disabled", {12, 0, 7});
    // Trigger flags and layers are set after the collider was added, so a step is run to let
    // physics take them in before the first query.
    world.Step(kStep);
  }

  World world;
};

// For a miss the distance and normal are not compared, so those rows fill them with zeros. The
// triggers field comes last because it has a default, which lets most rows leave it out.
struct RayCase {
  const char* name;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  int mask;
  const char* expected;  // object hit, or "" for a miss
  float distance;
  Vector3 normal;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
};

// Distances run from the origin to the face that is met, half a unit before a box's centre. "Near"
// at z 5 is met at 5 - 0.5 = 4.5, and "Far" seen from z 20 at 20 - 10.5 = 9.5. A ray that starts
// inside a box passes out of it without a hit: from z 5 inside "Near" the next face is that of
// "Far" at 9.5, again 4.5 away.
const RayCase kRayCases[] = {
    {"nearest of two",
     {0, 0, 0},
     {0, 0, 1},
     Mathf::Infinity,
     Physics::DefaultRaycastLayers,
     "Near",
     4.5f,
     {0, 0, -1}},
    {"direction need not be unit length",
     {0, 0, 0},
     {0, 0, 7},
     Mathf::Infinity,
     Physics::DefaultRaycastLayers,
     "Near",
     4.5f,
     {0, 0, -1}},
    {"from behind the far box",
     {0, 0, 20},
     {0, 0, -1},
     Mathf::Infinity,
     Physics::DefaultRaycastLayers,
     "Far",
     9.5f,
     {0, 0, 1}},
    {"short of the nearest", {0, 0, 0}, {0, 0, 1}, 4.4f, Physics::DefaultRaycastLayers, "", 0, {}},
    {"just reaches the nearest",
     {0, 0, 0},
     {0, 0, 1},
     4.6f,
     Physics::DefaultRaycastLayers,
     "Near",
     4.5f,
     {0, 0, -1}},
    {"origin inside a box skips it",
     {0, 0, 5},
     {0, 0, 1},
     Mathf::Infinity,
     Physics::DefaultRaycastLayers,
     "Far",
     4.5f,
     {0, 0, -1}},
    {"origin on the inside face skips it",
     {0, 0, 5.5f},
     {0, 0, -1},
     Mathf::Infinity,
     Physics::DefaultRaycastLayers,
     "",
     0,
     {}},
    {"pointing away",
     {0, 0, 0},
     {0, 0, -1},
     Mathf::Infinity,
     Physics::DefaultRaycastLayers,
     "",
     0,
     {}},
    {"trigger is skipped",
     {3, 0, 0},
     {0, 0, 1},
     Mathf::Infinity,
     Physics::AllLayers,
     "Behind Trigger",
     5.5f,
     {0, 0, -1}},
    {"trigger is hit when the query asks",
     {3, 0, 0},
     {0, 0, 1},
     Mathf::Infinity,
     Physics::AllLayers,
     "Trigger",
     1.5f,
     {0, 0, -1},
     QueryTriggerInteraction::Collide},
    {"a trigger around the origin is skipped even when asked",
     {3, 0, 2},
     {0, 0, 1},
     Mathf::Infinity,
     Physics::AllLayers,
     "Behind Trigger",
     3.5f,
     {0, 0, -1},
     QueryTriggerInteraction::Collide},
    {"layer in the mask",
     {6, 0, 0},
     {0, 0, 1},
     Mathf::Infinity,
     1 << kCarLayer,
     "Car",
     3.5f,
     {0, 0, -1}},
    {"layer not in the mask", {6, 0, 0}, {0, 0, 1}, Mathf::Infinity, 1 << 0, "", 0, {}},
    {"default mask skips Ignore Raycast",
     {9, 0, 0},
     {0, 0, 1},
     Mathf::Infinity,
     Physics::DefaultRaycastLayers,
     "",
     0,
     {}},
    {"all layers see Ignore Raycast",
     {9, 0, 0},
     {0, 0, 1},
     Mathf::Infinity,
     Physics::AllLayers,
     "Ignored",
     3.5f,
     {0, 0, -1}},
    {"disabled collider is skipped",
     {12, 0, 0},
     {0, 0, 1},
     Mathf::Infinity,
     Physics::DefaultRaycastLayers,
     "Behind Disabled",
     6.5f,
     {0, 0, -1}},
    {"sideways into the lane's edge",
     {-5, 0, 5},
     {1, 0, 0},
     Mathf::Infinity,
     Physics::DefaultRaycastLayers,
     "Near",
     4.5f,
     {-1, 0, 0}},
    {"zero direction hits nothing",
     {0, 0, 0},
     {0, 0, 0},
     Mathf::Infinity,
     Physics::AllLayers,
     "",
     0,
     {}},
};

TEST_F(RaycastTest, Table) {
  for (const RayCase& c : kRayCases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool found =
        Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
    // A wrong hit or miss ends the whole table here, since the checks below read a collider that a
    // miss would not have.
    ASSERT_EQ(found, c.expected[0] != '\0');
    if (!found) continue;
    EXPECT_EQ(hit.gameObject()->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_LT((hit.normal - c.normal).magnitude(), 1e-4f);
    // Distance is measured in world units whatever the length of the direction, so the hit point
    // is rebuilt from the unit vector. With direction (0, 0, 7) the expected point is still z 4.5,
    // not 31.5. The row with a zero direction is a miss and never gets this far.
    const Vector3 along = c.direction.normalized();
    EXPECT_LT((hit.point - (c.origin + along * c.distance)).magnitude(), 1e-4f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
    EXPECT_EQ(hit.GetComponent<BoxCollider>(), hit.collider);
  }
}

TEST_F(RaycastTest, RaycastAllListsEverySolidNearestFirst) {
  std::vector<std::string> names;
  // Seen from z 20 looking back, "Far" comes first although it was created second, so the order
  // must come from distance and not from creation.
  for (const RaycastHit& hit : Physics::RaycastAll(Vector3(0, 0, 20), Vector3(0, 0, -1))) {
    names.push_back(hit.gameObject()->name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Far", "Near"}));
  // From z 4 looking back, only the trigger at z 2 lies ahead; "Behind Trigger" at z 6 is behind
  // the origin. The list is empty because triggers are left out by default.
  EXPECT_TRUE(Physics::RaycastAll(Vector3(3, 0, 4), Vector3(0, 0, -1)).empty());
}

TEST_F(RaycastTest, MovedObjectIsFoundAtItsNewPlaceAfterAStep) {
  // Root objects are listed in creation order, so index 0 is "Near".
  GameObject* near = world.activeScene()->GetRootGameObjects()[0];
  // x 30 is clear of all the lanes, which end at x 12, so a hit there can only be the moved box.
  near->transform()->SetPosition(Vector3(30, 0, 5));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject(), near) << "queries see the last fixed step until the next one";
  world.Step(kStep);
  // With "Near" gone from the lane, the same ray now reaches "Far", which shows that no copy
  // stayed behind at the old place.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Far");
  ASSERT_TRUE(Physics::Raycast(Vector3(30, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject(), near);
}

// Colliders follow their transforms at the start of every frame: a frame too short for a
// fixed step still sees a move made before it, while the frame of the move does not.
TEST_F(RaycastTest, MovedObjectIsFoundAtItsNewPlaceInTheNextFrameWithoutAFixedStep) {
  GameObject* near = world.activeScene()->GetRootGameObjects()[0];
  near->transform()->SetPosition(Vector3(30, 0, 5));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject(), near) << "a move is seen from the next frame on";
  const double fixedBefore = world.clocks().fixedTime;
  // 0.005 s is a quarter of the 0.02 s step, and the fixture's whole step left nothing over, so no
  // fixed step falls due in this frame. The fixedTime check confirms it; without that, a fixed
  // step could hide a missing frame-start sync.
  world.Step(0.005);
  ASSERT_EQ(world.clocks().fixedTime, fixedBefore) << "the frame ran no fixed step";
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Far");
  ASSERT_TRUE(Physics::Raycast(Vector3(30, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject(), near);
}

// The frame-start sync keeps a list of the colliders' transforms beside its colliders: after
// some leave from the middle and the front, each remaining one still follows its own moves.
TEST(FrameStartSyncTest, CollidersFollowTheirMovesAfterOthersLeave) {
  World world;
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 5; ++i) {
    // Boxes stand 3 apart along x, so each unit box has a lane to itself and a ray at 3 * i can
    // meet no other.
    boxes.push_back(MakeBox(world, "Box" + std::to_string(i), Vector3(3.0f * i, 0, 5)));
  }
  world.Step(kStep);
  // One box leaves by destruction from the middle and one by being disabled at the front. If the
  // two lists then fell out of line, a remaining box would be given another's transform and the
  // lane checks below would fail.
  world.DestroyImmediate(boxes[1]->gameObject());
  boxes[0]->SetEnabled(false);
  for (int i : {2, 3, 4}) boxes[i]->transform()->SetPosition(Vector3(3.0f * i, 20, 5));
  world.Step(0.005);  // no fixed step: only the frame-start sync has run
  RaycastHit hit;
  for (int i : {2, 3, 4}) {
    SCOPED_TRACE(i);
    // The old place at y 0 must be empty and the new one at y 20 must hold this very collider. The
    // pointer is compared because a mix-up between boxes could still give a hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(3.0f * i, 0, 0), Vector3(0, 0, 1), hit));
    ASSERT_TRUE(Physics::Raycast(Vector3(3.0f * i, 20, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, boxes[i]);
  }
}

// The frame-start sync takes up a move with the solid of the last sync: field changes made
// with it wait for the next fixed step, unless the world scale changed too, which derives the
// solid again from the fields as they are.
TEST(FrameStartSyncTest, AMoveTakesUpFieldChangesOnlyWithANewScale) {
  // fieldsAtFrameStart tells whether the new centre is already in force after the short frame; the
  // two rays below expect opposite answers from it.
  struct Case {
    const char* name;
    Vector3 scale;
    bool fieldsAtFrameStart;
  };
  for (const Case& c :
       {Case{"same scale", Vector3::one(), false}, Case{"new scale", Vector3(2, 1, 1), true}}) {
    SCOPED_TRACE(c.name);
    World world;
    BoxCollider* box = MakeBox(world, "Box", Vector3(0, 0, 5));
    world.Step(kStep);
    // The new centre lifts the solid to y 10 while the object stays at y 0, so a ray at each
    // height tells the old centre from the new one. The scale (2, 1, 1) widens the box along x
    // alone, leaving both heights as they are.
    box->center = Vector3(0, 10, 0);
    box->transform()->SetPosition(Vector3(20, 0, 5));
    box->transform()->SetLocalScale(c.scale);
    world.Step(0.005);  // no fixed step: only the frame-start sync has run
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast(Vector3(20, 0, 0), Vector3(0, 0, 1), hit), !c.fieldsAtFrameStart)
        << "the moved box with its last centre";
    EXPECT_EQ(Physics::Raycast(Vector3(20, 10, 0), Vector3(0, 0, 1), hit), c.fieldsAtFrameStart)
        << "the moved box with its new centre";
    // Both cases end alike: nothing has moved since the short frame, yet the fixed step reads the
    // centre from the fields, so the box is found at y 10 and no longer at y 0.
    world.Step(kStep);
    EXPECT_FALSE(Physics::Raycast(Vector3(20, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_TRUE(Physics::Raycast(Vector3(20, 10, 0), Vector3(0, 0, 1), hit))
        << "the fixed step takes up every field";
  }
}

// A move smaller than the collider itself: rays meet the box where it is now, on both
// sides, not where it was.
TEST_F(RaycastTest, ASmallMoveIsSeenAtBothEdges) {
  GameObject* near = world.activeScene()->GetRootGameObjects()[0];
  RaycastHit hit;
  // The box spans x -0.5 to 0.5 here, so a ray at x -0.2 meets it. This is the edge it will move
  // away from.
  ASSERT_TRUE(Physics::Raycast(Vector3(-0.2f, 0, 0), Vector3(0, 0, 1), hit));
  ASSERT_EQ(hit.gameObject(), near);
  // After x 0.25 the box spans -0.25 to 0.75 and still covers -0.2; after x 0.45 it spans -0.05 to
  // 0.95 and no longer does. Both moves are shorter than the box is wide, so old and new places
  // overlap.
  for (float x : {0.25f, 0.45f}) {
    near->transform()->SetPosition(Vector3(x, 0, 5));
    world.Step(kStep);
  }
  // A box left at its old place would stop this ray; instead it goes on to "Far", which spans x
  // -0.5 to 0.5. The ray at 0.9 lies outside the old place and inside the new one, so it must meet
  // "Near".
  ASSERT_TRUE(Physics::Raycast(Vector3(-0.2f, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Far");
  ASSERT_TRUE(Physics::Raycast(Vector3(0.9f, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject(), near);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

TEST_F(RaycastTest, ChangedFieldsAndSyncTransformsTakeEffectWithoutAStep) {
  auto* near = world.activeScene()->GetRootGameObjects()[0]->GetComponent<BoxCollider>();
  // A depth of 3 around z 6 puts the near face at 6 - 1.5 = 4.5. Taking up the size alone would
  // give 3.5 and the move alone 5.5.
  near->size = Vector3(1, 1, 3);
  near->transform()->SetPosition(Vector3(0, 0, 6));
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  near->isTrigger = true;
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Far");
}

TEST_F(RaycastTest, DestroyedAndDeactivatedObjectsAreNotHit) {
  GameObject* near = world.activeScene()->GetRootGameObjects()[0];
  // Deactivating, activating and destroying at once all show in the next query without a step or a
  // sync, unlike moves and field changes.
  near->SetActive(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Far");
  near->SetActive(true);
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject(), near);
  world.DestroyImmediate(near);
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Far");
}

// Each shape alone in a world, hit by one ray: the entry distance and normal.
struct ShapeCase {
  // The build function gets an empty world and fills it; the test runs the step afterwards, so it
  // may set fields and transforms in any order.
  const char* name;
  std::function<void(World&)> build;
  Vector3 origin;
  Vector3 direction;
  float distance;  // < 0 for a miss
  Vector3 normal;
};

TEST(RaycastShapeTest, Table) {
  const ShapeCase cases[] = {
      {"sphere",
       [](World& w) {
         // The sphere's near side is at 5 - 1 = 4.
         MakeSphere(w, "S", {0, 0, 5}, 1);
       },
       {0, 0, 0},
       {0, 0, 1},
       4,
       {0, 0, -1}},
      {"sphere off centre misses",
       [](World& w) {
         // The ray runs at x 1.01, just past the radius of 1. The sphere's bounding box misses it
         // too, so this guards against a solid that is slightly too large.
         MakeSphere(w, "S", {0, 0, 5}, 1);
       },
       {1.01f, 0, 0},
       {0, 0, 1},
       -1,
       {}},
      {"sphere grows by the largest scale",
       [](World& w) {
         // A sphere stays a sphere under uneven scale: the radius becomes 0.5 * 3 = 1.5 along
         // every axis, so the ray along z enters at 5 - 1.5 = 3.5 although z itself is not scaled.
         MakeSphere(w, "S", {0, 0, 5}, 0.5f)->transform()->SetLocalScale({1, 3, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       3.5f,
       {0, 0, -1}},
      {"box with a centre offset",
       [](World& w) {
         // The offset moves the box's middle to z 7, and its near face to 6.5, while the object
         // stays at z 5.
         MakeBox(w, "B", {0, 0, 5})->center = Vector3(0, 0, 2);
       },
       {0, 0, 0},
       {0, 0, 1},
       6.5f,
       {0, 0, -1}},
      {"box scaled along z",
       [](World& w) {
         // The half depth grows from 0.5 to 2, so the near face is at 10 - 2 = 8.
         MakeBox(w, "B", {0, 0, 10})->transform()->SetLocalScale({1, 1, 4});
       },
       {0, 0, 0},
       {0, 0, 1},
       8,
       {0, 0, -1}},
      {"box turned 45 degrees about y meets the face turned toward +x",
       [](World& w) {
         // The turned box points a corner at the ray, at z 5 - 0.7071 for x 0. From there the face
         // falls back one unit in z per unit in x, so at x 0.2 it is met 0.2 later, at about
         // 4.493. The ray is kept off x 0 because the normal at the corner itself would be
         // ambiguous.
         MakeBox(w, "B", {0, 0, 5})->transform()->SetEulerAngles({0, 45, 0});
       },
       {0.2f, 0, 0},
       {0, 0, 1},
       5 - 0.70710678f + 0.2f,
       {0.70710678f, 0, -0.70710678f}},
      {"box under a scaled parent",
       [](World& w) {
         GameObject* parent = w.CreateObject("Parent");
         parent->transform()->SetLocalScale({2, 2, 2});
         BoxCollider* box = MakeBox(w, "B", {0, 0, 0});
         // Passing false keeps the box's local values, so it takes on the parent's scale of 2. Its
         // local z 5 becomes world z 10 and its half depth 1, which puts the near face at 9.
         box->transform()->SetParent(parent->transform(), false);
         box->transform()->SetLocalPosition({0, 0, 5});
       },
       {0, 0, 0},
       {0, 0, 1},
       9,
       {0, 0, -1}},
      {"upright capsule from the side",
       [](World& w) {
         auto* capsule =
             MakeBox(w, "Holder", {0, 0, 5})->gameObject()->AddComponent<CapsuleCollider>();
         // MakeBox brings a box collider along, which would be hit in place of the capsule unless
         // it is disabled.
         capsule->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
         capsule->radius = 0.5f;
         // The height includes the round ends: of the half height 1.5 the last 0.5 is the cap. The
         // ray at y 1 meets the topmost point of the straight side, at 5 - 0.5 = 4.5 with a level
         // normal.
         capsule->height = 3;
       },
       {0, 1, 0},
       {0, 0, 1},
       4.5f,
       {0, 0, -1}},
      {"upright capsule from above meets its round top",
       [](World& w) {
         auto* capsule =
             MakeBox(w, "Holder", {0, 0, 5})->gameObject()->AddComponent<CapsuleCollider>();
         capsule->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
         capsule->radius = 0.5f;
         // The cap's top is at y 1.5, so a ray from y 5 travels 3.5.
         capsule->height = 3;
       },
       {0, 5, 5},
       {0, -1, 0},
       3.5f,
       {0, 1, 0}},
      {"capsule along x from its end",
       [](World& w) {
         auto* capsule =
             MakeBox(w, "Holder", {0, 0, 0})->gameObject()->AddComponent<CapsuleCollider>();
         capsule->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
         capsule->radius = 0.5f;
         capsule->height = 4;
         // Direction 0 lays the capsule along x. Its end is half the height, 2, from the middle,
         // so a ray from x -10 travels 8.
         capsule->direction = 0;
       },
       {-10, 0, 0},
       {1, 0, 0},
       8,
       {-1, 0, 0}},
      {"capsule ray from inside hits nothing",
       [](World& w) {
         auto* capsule =
             MakeBox(w, "Holder", {0, 0, 0})->gameObject()->AddComponent<CapsuleCollider>();
         // Radius and height keep their defaults here, so the case depends on these reaching above
         // y 0.9; the origin must lie in the round top for the ray to count as starting inside.
         capsule->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
       },
       {0, 0.9f, 0},
       {1, 0, 0},
       -1,
       {}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps earlier solids out of the ray's way.
    World world;
    c.build(world);
    world.Step(kStep);  // placements made after a collider joined reach physics at the step
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit);
    ASSERT_EQ(found, c.distance >= 0);
    if (!found) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_LT((hit.normal - c.normal).magnitude(), 1e-3f);
  }
}

TEST(LayerMaskTest, NamesAndMasks) {
  // The layer names are static and outlast this test, so it uses a layer the other tests leave
  // alone and clears the name again at the end.
  constexpr int kSpareLayer = 20;
  LayerMask::SetLayerName(kSpareLayer, "Spare");
  EXPECT_EQ(LayerMask::NameToLayer("Spare"), kSpareLayer);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Car"), 7);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::LayerToName(kSpareLayer), "Spare");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // An unknown name adds no bit: the mask holds only bits 0 and 20. NameToLayer gives -1 for such
  // a name, so it has to be left out before any shift.
  const LayerMask mask = LayerMask::GetMask({"Default", "Spare", "Nowhere"});
  EXPECT_EQ(mask.value, (1 << 0) | (1 << kSpareLayer));
  EXPECT_TRUE(mask.Contains(kSpareLayer));
  EXPECT_FALSE(mask.Contains(4));
  EXPECT_TRUE(LayerMask((1 << 0) | (1 << 5)).Contains(37)) << "layers wrap modulo 32";
  LayerMask::SetLayerName(kSpareLayer, "");
}

}  // namespace
}  // namespace engine
