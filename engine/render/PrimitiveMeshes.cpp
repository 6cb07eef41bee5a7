#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Vertices and indices being built; triangles are turned to face their outward direction.
struct Builder {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> indices;

  int Add(Vector3 position, Vector3 normal, Vector2 texcoord) {
    positions.push_back(position);
    normals.push_back(normal);
    uv.push_back(texcoord);
    return static_cast<int>(positions.size()) - 1;
  }

  // One triangle whose front faces `outward`.
  void Triangle(int a, int b, int c, Vector3 outward) {
    const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (Vector3::Dot(face, outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }

  // Two triangles over the corners a, b, c, d (in order around the quad).
  void Quad(int a, int b, int c, int d, Vector3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }

  std::shared_ptr<Mesh> Finish(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(name);
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
  }
};

// A flat rectangle centred on `center`, spanning `u` and `v` (full lengths), facing `normal`.
void Face(Builder& b, Vector3 center, Vector3 u, Vector3 v, Vector3 normal) {
  const int p0 = b.Add(center - u * 0.5f - v * 0.5f, normal, {0, 0});
  const int p1 = b.Add(center + u * 0.5f - v * 0.5f, normal, {1, 0});
  const int p2 = b.Add(center + u * 0.5f + v * 0.5f, normal, {1, 1});
  const int p3 = b.Add(center - u * 0.5f + v * 0.5f, normal, {0, 1});
  b.Quad(p0, p1, p2, p3, normal);
}

std::shared_ptr<Mesh> Cube() {
  Builder b;
  const Vector3 x = Vector3::right(), y = Vector3::up(), z = Vector3::forward();
  Face(b, z * 0.5f, -x, y, z);
  Face(b, -z * 0.5f, x, y, -z);
  Face(b, x * 0.5f, z, y, x);
  Face(b, -x * 0.5f, -z, y, -x);
  Face(b, y * 0.5f, x, z, y);
  Face(b, -y * 0.5f, x, -z, -y);
  return b.Finish("Cube");
}

std::shared_ptr<Mesh> Quad() {
  Builder b;
  Face(b, Vector3::zero(), Vector3::right(), Vector3::up(), Vector3::back());
  return b.Finish("Quad");
}

// Ten units square, facing up, as one quad: light is worked per vertex from one direction, so
// a finer grid would look the same, and software GL fills two large triangles far faster
// than two hundred small ones.
std::shared_ptr<Mesh> Plane() {
  Builder b;
  constexpr int kCells = 1;
  for (int i = 0; i <= kCells; ++i) {
    for (int j = 0; j <= kCells; ++j) {
      const float u = static_cast<float>(j) / kCells, v = static_cast<float>(i) / kCells;
      b.Add({u * 10.0f - 5.0f, 0, v * 10.0f - 5.0f}, Vector3::up(), {u, v});
    }
  }
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      const int corner = i * (kCells + 1) + j;
      b.Quad(corner, corner + 1, corner + kCells + 2, corner + kCells + 1, Vector3::up());
    }
  }
  return b.Finish("Plane");
}

// Segments around the round shapes and rings from pole to pole of the sphere. The round
// shapes the game shows are at most about 70 pixels across, where sixteen segments keep the
// outline within a pixel of the true circle; every triangle more costs software GL its
// vertex work and set-up at each copy drawn, and the cars' domes and puffs are drawn by the
// dozen.
constexpr int kRoundSegments = 16;
constexpr int kSphereRings = 12;

Vector3 Around(float angle, float radius, float height) {
  return {std::cos(angle) * radius, height, std::sin(angle) * radius};
}

std::shared_ptr<Mesh> Sphere() {
  Builder b;
  constexpr int kRings = kSphereRings, kSegments = kRoundSegments;
  for (int i = 0; i <= kRings; ++i) {
    const float theta = Mathf::PI * i / kRings;
    for (int j = 0; j <= kSegments; ++j) {
      const float phi = 2.0f * Mathf::PI * j / kSegments;
      const Vector3 n = Around(phi, std::sin(theta), std::cos(theta));
      b.Add(n * 0.5f, n,
            {static_cast<float>(j) / kSegments, 1.0f - static_cast<float>(i) / kRings});
    }
  }
  for (int i = 0; i < kRings; ++i) {
    for (int j = 0; j < kSegments; ++j) {
      const int a = i * (kSegments + 1) + j, c = a + kSegments + 1;
      const Vector3 out = b.positions[a] + b.positions[a + 1] + b.positions[c] + b.positions[c + 1];
      if (i != 0) b.Triangle(a, a + 1, c + 1, out);
      if (i != kRings - 1) b.Triangle(a, c + 1, c, out);
    }
  }
  return b.Finish("Sphere");
}

// A flat disc of `radius` at `height` facing `normal` (up or down).
void Cap(Builder& b, int segments, float radius, float height, Vector3 normal) {
  const int center = b.Add({0, height, 0}, normal, {0.5f, 0.5f});
  const int first = static_cast<int>(b.positions.size());
  for (int j = 0; j <= segments; ++j) {
    const float phi = 2.0f * Mathf::PI * j / segments;
    b.Add(Around(phi, radius, height), normal,
          {0.5f + std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f});
  }
  for (int j = 0; j < segments; ++j) b.Triangle(center, first + j, first + j + 1, normal);
}

std::shared_ptr<Mesh> Cylinder() {
  Builder b;
  constexpr int kSegments = kRoundSegments;
  for (int j = 0; j <= kSegments; ++j) {
    const float phi = 2.0f * Mathf::PI * j / kSegments, u = static_cast<float>(j) / kSegments;
    const Vector3 n = Around(phi, 1, 0);
    b.Add(Around(phi, 0.5f, -1), n, {u, 0});
    b.Add(Around(phi, 0.5f, 1), n, {u, 1});
  }
  for (int j = 0; j < kSegments; ++j) {
    const int a = j * 2;
    b.Quad(a, a + 2, a + 3, a + 1, b.normals[a] + b.normals[a + 2]);
  }
  Cap(b, kSegments, 0.5f, 1, Vector3::up());
  Cap(b, kSegments, 0.5f, -1, Vector3::down());
  return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Cone() {
  Builder b;
  constexpr int kSegments = kRoundSegments;
  for (int j = 0; j < kSegments; ++j) {
    const float phi0 = 2.0f * Mathf::PI * j / kSegments;
    const float phi1 = 2.0f * Mathf::PI * (j + 1) / kSegments;
    const float mid = (phi0 + phi1) * 0.5f;
    const Vector3 n0 = Around(phi0, 1, 0.5f).normalized(), n1 = Around(phi1, 1, 0.5f).normalized();
    const int a = b.Add(Around(phi0, 0.5f, -0.5f), n0, {static_cast<float>(j) / kSegments, 0});
    const int c = b.Add(Around(phi1, 0.5f, -0.5f), n1, {static_cast<float>(j + 1) / kSegments, 0});
    const int apex =
        b.Add({0, 0.5f, 0}, Around(mid, 1, 0.5f).normalized(), {(j + 0.5f) / kSegments, 1});
    b.Triangle(a, c, apex, n0 + n1);
  }
  Cap(b, kSegments, 0.5f, -0.5f, Vector3::down());
  return b.Finish("Cone");
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::Build(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube:
      return Cube();
    case PrimitiveType::Quad:
      return Quad();
    case PrimitiveType::Plane:
      return Plane();
    case PrimitiveType::Cylinder:
      return Cylinder();
    case PrimitiveType::Sphere:
      return Sphere();
    case PrimitiveType::Cone:
      return Cone();
  }
  return Cube();
}

}  // namespace engine
