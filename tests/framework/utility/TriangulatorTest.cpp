/*
 * Checks how an outline of 2D points is cut into triangles, first on the bare Triangulator and
 * then through the components that turn a handler's points into a mesh. The Triangulator returns
 * indices into the outline, three to a triangle, and clockwise for outlines that do not cross
 * themselves, whichever way the outline runs. The component tests put points into the handler,
 * call the tester and inspect the mesh, material and log that result. Debug drawing and debug mode
 * are shared outside the world, so the test that uses them clears up after itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/DebugMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/utility/PointGizmoHandler.h"
#include "framework/utility/PolygonTester.h"
#include "framework/utility/Triangulator.h"

namespace Vandrel::Utility::Triangulator {
namespace {

using Points = std::vector<engine::Vector2>;

// `indices` is compared as a whole, so a case fixes the order in which triangles are cut as well
// as their shape.
struct TriangulateCase {
  const char* name;
  Points outline;
  std::vector<int> indices;
};

class TriangulateTable : public ::testing::TestWithParam<TriangulateCase> {};

TEST_P(TriangulateTable, CutsTheOutlineIntoTheseTriangles) {
  const TriangulateCase& c = GetParam();
  Triangulator triangulator(c.outline);
  EXPECT_EQ(triangulator.Triangulate(), c.indices);
  EXPECT_EQ(triangulator.Triangulate(), c.indices) << "a second run gives the same";
}

// An outline of n corners gives n - 2 triangles, so the L with 6 corners has 4 triangles, or 12
// indices. Points on one line, or fewer than three points, give an empty list. Both squares start
// with the triangle (0, 1), (1, 1), (1, 0), although their outlines run opposite ways.
INSTANTIATE_TEST_SUITE_P(
    Outlines, TriangulateTable,
    ::testing::Values(
        TriangulateCase{
            "SquareAnticlockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
        TriangulateCase{"SquareClockwise", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0, 1, 2, 2, 3, 0}},
        TriangulateCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, {1, 0, 2}},
        // No triangle lies over the notch of the L.
        TriangulateCase{"ConcaveL",
                        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
                        {0, 5, 3, 3, 2, 0, 5, 4, 3, 2, 1, 0}},
        TriangulateCase{"CollinearPoints", {{0, 0}, {1, 0}, {2, 0}}, {}},
        TriangulateCase{"TwoPoints", {{0, 0}, {1, 0}}, {}}, TriangulateCase{"NoPoints", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Twice the signed area of triangle a, b, c (positive anticlockwise).
float Twice(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
  // For (0, 0), (1, 0), (0, 1) this gives 1 * 1 - 0 * 0 = 1; swapping two corners gives -1.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A star of alternating long and short spikes: half its corners are reflex.
Points Star(int points) {
  Points outline;
  for (int i = 0; i < points; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
    // Pass an even number of points: with an odd one the first and last corners would both be long
    // and the pattern would break where the outline closes.
    const float radius = i % 2 == 0 ? 10.0f : 6.0f;
    outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return outline;
}

TEST(TriangulatorTest, AStarIsCoveredByClockwiseTrianglesOfItsWholeArea) {
  const Points outline = Star(40);
  const std::vector<int> indices = Triangulator(outline).Triangulate();
  // 40 corners give 38 triangles and 114 indices. The test stops here on a wrong size, because the
  // loop below reads the indices in threes.
  ASSERT_EQ(indices.size(), 3u * (outline.size() - 2));
  double area = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const float twice =
        Twice(outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]);
    EXPECT_LT(twice, 0) << "triangle " << i / 3 << " is not clockwise";
    // `twice` is negative for a clockwise triangle, so subtracting its half adds the area.
    area -= twice / 2;
  }
  double shoelace = 0;
  // `p` trails `q` by one corner and starts at the last, so the edge that closes the outline is
  // counted too.
  for (size_t p = outline.size() - 1, q = 0; q < outline.size(); p = q++) {
    shoelace += outline[p].x * outline[q].y - outline[q].x * outline[p].y;
  }
  EXPECT_NEAR(area, shoelace / 2, 1e-3);
}

TEST(TriangulatorTest, AnOutlineThatCrossesItselfGivesUpWithTheTrianglesFoundSoFar) {
  // A bow tie: its area is 0, so it is walked backwards; one ear is cut, then no corner of
  // what is left is convex. The triangle found is kept as clipped, anticlockwise.
  const Points bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  // Four points would need two triangles; three indices show that only one was cut. Its corners
  // (0, 2), (2, 0), (2, 2) give a `Twice` of 4, which is above 0.
  EXPECT_EQ(Triangulator(bowTie).Triangulate(), (std::vector<int>{3, 2, 1}));
}

// An object with a point handler and a polygon tester that triangulates it.
class PolygonTesterTest : public ::testing::Test {
 protected:
  // Both components sit on one object, and the tester is handed its handler explicitly. No filter
  // or renderer is added here, so those the tests find come from DoTriangulate.
  PolygonTesterTest() {
    engine::GameObject* object = world.CreateObject("Polygon");
    handler = object->AddComponent<PointGizmoHandler>();
    tester = object->AddComponent<PolygonTester>();
    tester->handler = handler;
    handler->SetMaterial(std::make_shared<engine::Material>());
  }

  engine::World world;
  PointGizmoHandler* handler = nullptr;
  PolygonTester* tester = nullptr;
};

TEST_F(PolygonTesterTest, MakesAFlatMeshOfTheOutlineWithTheHandlersMaterial) {
  handler->vertices = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  tester->DoTriangulate();
  auto* filter = tester->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(filter->mesh(), nullptr);
  const engine::Mesh& mesh = *filter->mesh();
  // The mesh keeps one vertex per outline point in the same order, so the triangulator's indices
  // fit it unchanged; z becomes 0.
  ASSERT_EQ(mesh.vertexCount(), 6);
  EXPECT_EQ(mesh.vertices()[4], engine::Vector3(1, 2, 0));
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 5, 3, 3, 2, 0, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(mesh.normals().size(), 6u);
  EXPECT_EQ(tester->GetComponent<engine::MeshRenderer>()->sharedMaterial(), handler->GetMaterial());
}

TEST_F(PolygonTesterTest, ASecondRunReplacesTheMeshOnTheSameFilterAndRenderer) {
  handler->vertices = {{0, 0}, {1, 0}, {0, 1}};
  tester->DoTriangulate();
  handler->vertices = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  tester->DoTriangulate();
  EXPECT_EQ(tester->gameObject()->GetComponents<engine::MeshFilter>().size(), 1u);
  EXPECT_EQ(tester->gameObject()->GetComponents<engine::MeshRenderer>().size(), 1u);
  EXPECT_EQ(tester->GetComponent<engine::MeshFilter>()->mesh()->vertexCount(), 4);
}

TEST_F(PolygonTesterTest, AnOutlineThatCannotBeCutIsLoggedAndKeepsTheMeshShown) {
  handler->vertices = {{0, 0}, {1, 0}, {0, 1}};
  tester->DoTriangulate();
  // Kept to compare with later: a failed cut must leave this same mesh on the filter, not an empty
  // or rebuilt one.
  const auto shown = tester->GetComponent<engine::MeshFilter>()->mesh();
  for (const Points& bad : {Points{{0, 0}, {1, 0}, {2, 0}}, Points{{0, 0}, {1, 1}}}) {
    // A fresh capture for each outline keeps the first one's message from satisfying the check for
    // the second.
    engine::LogCapture log;
    handler->vertices = bad;
    tester->DoTriangulate();
    EXPECT_TRUE(log.Contains("cannot be cut into triangles"));
    EXPECT_EQ(tester->GetComponent<engine::MeshFilter>()->mesh(), shown);
  }
}

TEST_F(PolygonTesterTest, WithDebugModeEveryPointIsMarkedByASmallRedSphere) {
  handler->vertices = {{0, 0}, {1, 0}, {0, 1}};
  // Shapes drawn before this test would spoil the check for an empty list.
  engine::DebugDraw::Clear();
  world.Step();
  EXPECT_TRUE(engine::DebugDraw::Shapes().empty()) << "nothing is drawn without debug mode";
  engine::DebugMode::Set(true);
  world.Step();
  // Switched off before the checks, since a failed ASSERT leaves the function and would leave
  // debug mode on for later tests.
  engine::DebugMode::Set(false);
  const auto& shapes = engine::DebugDraw::Shapes();
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[2].kind, engine::DebugDraw::Kind::Sphere);
  EXPECT_EQ(shapes[2].from, engine::Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(shapes[2].radius, 0.1f);
  EXPECT_EQ(shapes[2].color, engine::Color(1, 0, 0, 1));
  engine::DebugDraw::Clear();
}

TEST_F(PolygonTesterTest, GetPointsHandsOutACopy) {
  handler->vertices = {{0, 0}, {1, 0}};
  Points points = handler->GetPoints();
  points[0] = {5, 5};
  EXPECT_EQ(handler->vertices[0], engine::Vector2(0, 0));
}

}  // namespace
}  // namespace Vandrel::Utility::Triangulator
