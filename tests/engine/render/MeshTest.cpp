/*
 * Checks the geometry of the built-in shapes and the rules a mesh built at run time follows for
 * normals, bounds, triangle lists and submeshes. FaceNormal derives a direction from the winding
 * alone, which the tests hold against the stored or recalculated normals, so winding and normals
 * cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "tests/engine/core/MathTestSupport.h"

namespace engine {
namespace {

// first is a position in the triangle list, not a triangle number, so the second triangle starts
// at 3. The result is not normalized: its length is twice the triangle's area, close to zero for
// slivers. For corners (0, 1, 0), (1, 1, 0), (1, 0, 0) it is (0, 0, -1), toward the viewer who
// sees them clockwise.
Vector3 FaceNormal(const Mesh& mesh, size_t first) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  return Vector3::Cross(v[t[first + 1]] - v[t[first]], v[t[first + 2]] - v[t[first]]);
}

// Every built-in shape is convex (the plane is flat), so each front face must turn away from
// the shape's centre, and the stored normals must agree with the winding.
TEST(MeshTest, PrimitivesFaceOutwardWithMatchingNormals) {
  const PrimitiveType types[] = {PrimitiveType::Cube,   PrimitiveType::Quad,
                                 PrimitiveType::Plane,  PrimitiveType::Cylinder,
                                 PrimitiveType::Sphere, PrimitiveType::Cone};
  for (PrimitiveType type : types) {
    const Mesh& mesh = *Mesh::Primitive(type);
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    ASSERT_FALSE(t.empty()) << mesh.name();
    // The loop below looks normals up by vertex index, so a shorter list must stop the test here.
    ASSERT_EQ(mesh.normals().size(), v.size()) << mesh.name();
    for (size_t i = 0; i < t.size(); i += 3) {
      const Vector3 face = FaceNormal(mesh, i);
      if (face.sqrMagnitude() < 1e-12f) continue;  // the sphere's pole slivers
      const Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
      // The centroid serves as the outward direction because the solids are centred on the origin.
      // In a flat shape it lies within the surface and its dot product with the normal would be 0,
      // so those get a fixed direction.
      const Vector3 outward = type == PrimitiveType::Plane  ? Vector3::up()
                              : type == PrimitiveType::Quad ? Vector3::back()
                                                            : centroid;
      EXPECT_GT(Vector3::Dot(face, outward), 0) << mesh.name() << " triangle " << i / 3;
      // Smooth normals differ from the face's own, so they need only lie within 90 degrees of it.
      for (int corner = 0; corner < 3; ++corner) {
        EXPECT_GT(Vector3::Dot(face, mesh.normals()[t[i + corner]]), 0)
            << mesh.name() << " triangle " << i / 3;
      }
    }
  }
}

TEST(MeshTest, PrimitiveSizesAndBounds) {
  struct Size {
    PrimitiveType type;
    Vector3 size;
  };
  const Size table[] = {
      {PrimitiveType::Cube, {1, 1, 1}},    {PrimitiveType::Quad, {1, 1, 0}},
      {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Cylinder, {1, 2, 1}},
      {PrimitiveType::Sphere, {1, 1, 1}},  {PrimitiveType::Cone, {1, 1, 1}},
  };
  for (const Size& row : table) {
    const Mesh& mesh = *Mesh::Primitive(row.type);
    EXPECT_TRUE(Near(mesh.bounds().size(), row.size, 1e-4f)) << mesh.name();
    EXPECT_TRUE(Near(mesh.bounds().center, Vector3::zero(), 1e-4f)) << mesh.name();
  }
}

// A flat polygon made of the ear-clipped square (triangles 3,2,1 and 1,0,3: clockwise with
// x right and y up) faces -z, toward a camera that looks along +z.
TEST(MeshTest, RuntimeMeshRecalculatesNormalsAndBounds) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  // Vertices are set first because the indices are checked against them.
  ASSERT_TRUE(mesh.SetTriangles({3, 2, 1, 1, 0, 3}));
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  ASSERT_EQ(mesh.normals().size(), 4u);
  for (const Vector3& n : mesh.normals()) EXPECT_TRUE(Near(n, Vector3::back()));
  EXPECT_TRUE(Near(mesh.bounds().center, Vector3(0.5f, 0.5f, 0)));
  EXPECT_TRUE(Near(mesh.bounds().size(), Vector3(1, 1, 0)));
}

TEST(MeshTest, SharedVerticesAverageTheirFacesNormals) {
  Mesh mesh;  // two faces at a right angle, sharing the edge from vertex 0 to vertex 1
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, -1}});
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2, 0, 3, 1}));
  mesh.RecalculateNormals();
  // Here a is (0, 0, 1) and b is (1, 0, 0), so the shared vertex 0 gets about (0.707, 0, 0.707).
  // The faces have equal areas, so weighting by area would give the same result.
  const Vector3 a = FaceNormal(mesh, 0).normalized(), b = FaceNormal(mesh, 3).normalized();
  EXPECT_TRUE(Near(mesh.normals()[0], (a + b).normalized()));
  EXPECT_TRUE(Near(mesh.normals()[2], a));
  EXPECT_TRUE(Near(mesh.normals()[3], b));
}

TEST(MeshTest, BadTriangleListsAreRefusedWithALogLine) {
  Debug::SetStderr(false);
  LogCapture log;
  Mesh mesh;
  mesh.SetName("Deck");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
  // A refused list must leave both the triangles and the version as they were.
  const std::uint64_t version = mesh.version();
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
  EXPECT_TRUE(log.Contains("Mesh 'Deck': triangle index 3 is out of range (3 vertices)"));
  EXPECT_FALSE(mesh.SetTriangles({0, 1}));
  EXPECT_TRUE(log.Contains("not a multiple of 3"));
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh.version(), version);
  // Fewer vertices drop the triangles that no longer fit.
  mesh.SetVertices({{0, 0, 0}});
  EXPECT_TRUE(mesh.triangles().empty());
}

TEST(MeshTest, SubMeshesKeepTheirOwnTriangles) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  // Both submeshes index the same four vertices, with no offset of their own.
  mesh.SetSubMeshCount(2);
  ASSERT_TRUE(mesh.SetTriangles({0, 2, 1}, 0));
  ASSERT_TRUE(mesh.SetTriangles({1, 2, 3}, 1));
  EXPECT_EQ(mesh.triangles(1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(mesh.AllTriangles(), (std::vector<int>{0, 2, 1, 1, 2, 3}));
  // A submesh index past the count gives an empty list.
  EXPECT_TRUE(mesh.triangles(5).empty());
}

}  // namespace
}  // namespace engine
