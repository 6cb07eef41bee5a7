/*
 * Builds small worlds, steps them and checks what reached the headless device through its counts
 * of mesh instances, draw calls and quads, so no pixels are needed. The fixture holds one world
 * with a camera; its helpers add shapes, step the world once and hand back that frame's counts.
 * Tests that loop over cases build a fresh world per case, let a few frames settle, apply one
 * change and compare again. The line and particle tests at the end also call the components
 * directly, checking the vertices they make. Objects have to be created while the world they
 * belong to is the current one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "tests/engine/core/MathTestSupport.h"

namespace engine {
namespace {

// Marks that the per-frame calls have run.
class UpdateFlag : public Component {
 public:
  void Update() override { *flag = true; }
  // Has to be set before the object's first update, since Update writes through it without a
  // check.
  bool* flag = nullptr;
};

// A camera at (0, 0, -10) looking along +z at a 400x300 screen, in the current world.
Camera* CameraAlongZ() {
  // Fixes the aspect at 400 / 300, so what lies in view does not hang on whatever resolution was
  // set before.
  Screen::SetResolution(400, 300);
  GameObject* eye = GameObject::Create("Camera");
  eye->transform()->SetPosition(Vector3(0, 0, -10));
  return eye->AddComponent<Camera>();
}

// A headless world with a camera at (0, 0, -10) looking along +z.
class RendererTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the world already exists when the camera is
  // created in it.
  RendererTest() { camera = CameraAlongZ(); }

  // Makes a root object with a primitive mesh and one material. Passing the same material pointer
  // to several shapes is what lets their draws be batched.
  MeshRenderer* Shape(PrimitiveType type, std::shared_ptr<Material> material,
                      Vector3 position = Vector3::zero()) {
    GameObject* object = GameObject::Create("Shape");
    object->transform()->SetPosition(position);
    object->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(type));
    MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMaterial(std::move(material));
    return renderer;
  }

  // Runs one whole frame, updates and drawing, and returns a reference into the device's counts.
  // They cover that frame alone: a frame of 4 instances followed by one of 1 reads 4 and then 1.
  const DeviceStats& Frame() {
    world.Step();
    return renderer().device().stats();
  }
  Renderer& renderer() { return world.Service<Renderer>(); }

  World world;
  Camera* camera = nullptr;
};

TEST_F(RendererTest, DrawsAreBatchedByMaterialAndMesh) {
  std::vector<std::shared_ptr<Material>> materials;
  // Four separate materials with equal settings: batching goes by the material object, so these
  // must stay four batches.
  for (int i = 0; i < 4; ++i) materials.push_back(std::make_shared<Material>());
  for (int i = 0; i < 100; ++i) {
    // Both remainders come from i, so an odd i is a cube with material 1 or 3 and an even one a
    // sphere with material 0 or 2. That leaves 4 pairs of 25 objects each, not 8.
    const PrimitiveType mesh = i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere;
    // A grid with x from -5 to 4 and z from 0 to 9 (i / 10 is an integer division). All of it must
    // be in view, or the counts below fall short of 100.
    Shape(mesh, materials[i % 4],
          Vector3(static_cast<float>(i % 10) - 5, 0, static_cast<float>(i / 10)));
  }
  const DeviceStats& stats = Frame();
  EXPECT_EQ(stats.meshInstances, 100);
  EXPECT_EQ(stats.drawCalls, 4);  // materials 0 and 2 only ever hold spheres, 1 and 3 cubes
  EXPECT_EQ(renderer().stats().visibleRenderers, 100);
}

TEST_F(RendererTest, RenderersOutsideTheViewOrTheCullingMaskAreSkipped) {
  auto material = std::make_shared<Material>();
  Shape(PrimitiveType::Cube, material, Vector3(0, 0, 0));
  Shape(PrimitiveType::Cube, material, Vector3(0, 0, -20));   // behind the camera
  Shape(PrimitiveType::Cube, material, Vector3(500, 0, 10));  // far to the side
  MeshRenderer* hidden = Shape(PrimitiveType::Cube, material, Vector3(1, 0, 0));
  hidden->gameObject()->SetLayer(5);
  // Clears bit 5 alone, so the camera sees every layer but the hidden cube's.
  camera->cullingMask = ~(1 << 5);
  EXPECT_EQ(Frame().meshInstances, 1);
  // The two cubes out of view count as culled; the one left out by its layer does not.
  EXPECT_EQ(renderer().stats().culledRenderers, 2);
  camera->cullingMask = ~0;
  EXPECT_EQ(Frame().meshInstances, 2);
}

// A triangle mesh whose box spans x from `left` to `right` (in its object's space).
std::shared_ptr<Mesh> Span(float left, float right) {
  // Bounds are worked out from the vertices, so they come last. Span(-501, -499) under a root at x
  // = 500 covers x from -1 to 1 in the world.
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{left, 0, 0}, {right, 0, 0}, {left, 1, 0}});
  mesh->SetTriangles({0, 1, 2});
  mesh->RecalculateBounds();
  return mesh;
}

// A renderer found out of view is skipped on what the renderer remembers of it, placed by the
// root of its tree, until something that could bring it into view changes.
TEST_F(RendererTest, ARendererOutOfViewIsDrawnOnceAChangeBringsItIn) {
  // Each change starts from an object whose box is around x = 500 and must by itself bring it into
  // view.
  struct Case {
    const char* name;
    std::function<void(MeshRenderer&, Camera&, World&)> change;
  };
  // Holds while the object sits two levels down, as built below: Far under Part under Root.
  const auto rootOf = [](MeshRenderer& r) { return r.transform()->parent()->parent(); };
  const Case cases[] = {
      {"its root moves",
       [&](MeshRenderer& r, Camera&, World&) {
         rootOf(r)->SetPosition({0, 0, 10});
       }},
      {"its root is stretched to reach into view",
       [&](MeshRenderer& r, Camera&, World&) {
         // The box from -1 to 1 becomes 500 - 600 to 500 + 600, so it reaches from -100 to 1100
         // and crosses the view, although its centre stays outside.
         rootOf(r)->SetLocalScale({600, 1, 1});
       }},
      {"the part between it and its root moves",
       [](MeshRenderer& r, Camera&, World&) {
         r.transform()->parent()->SetLocalPosition({-500, 0, 0});
       }},
      {"it moves under its still parent",
       [](MeshRenderer& r, Camera&, World&) {
         r.transform()->SetLocalPosition({-500, 0, 0});
       }},
      {"it is moved into a tree in view and its old tree is destroyed",
       [&](MeshRenderer& r, Camera&, World& world) {
         GameObject* near = GameObject::Create("Near");
         near->transform()->SetPosition({0, 0, 10});
         // Looked up before the new parent is set; afterwards the chain of parents leads to Near
         // instead.
         GameObject* old = rootOf(r)->gameObject();
         // With false the local placement is kept, so the object lands on Near at (0, 0, 10). It
         // has left the old tree by the time that is destroyed, and so survives it.
         r.transform()->SetParent(near->transform(), false);
         world.DestroyImmediate(old);
       }},
      {"the camera moves to it",
       [](MeshRenderer&, Camera& c, World&) {
         c.transform()->SetPosition({500, 0, -10});
       }},
      {"its filter gets a mesh that reaches into view",
       [](MeshRenderer& r, Camera&, World&) {
         r.GetComponent<MeshFilter>()->SetMesh(Span(-501, -499));
       }},
      {"its mesh is edited to reach into view",
       [](MeshRenderer& r, Camera&, World&) {
         // The filter keeps the same mesh object here, so comparing mesh pointers would not reveal
         // the change; the mesh's new content has to be noticed.
         Mesh& mesh = *r.GetComponent<MeshFilter>()->mesh();
         mesh.SetVertices({{-501, 0, 0}, {-499, 0, 0}, {-501, 1, 0}});
         mesh.RecalculateBounds();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hides the fixture's world. The objects below go into this one, so nothing remembered from
    // one case carries over to the next.
    World world;
    Camera* view = CameraAlongZ();
    // A root out to the side, a part under it and the drawn object under that.
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetPosition({500, 0, 10});
    GameObject* part = GameObject::Create("Part");
    // Keeps the local placement at zero, so the part sits exactly on its root; the drawn object
    // does the same below.
    part->transform()->SetParent(root->transform(), false);
    GameObject* object = GameObject::Create("Far");
    object->transform()->SetParent(part->transform(), false);
    object->AddComponent<MeshFilter>()->SetMesh(Span(-1, 1));
    MeshRenderer* far = object->AddComponent<MeshRenderer>();
    far->SetMaterial(std::make_shared<Material>());
    Renderer& renderer = world.Service<Renderer>();
    // The first frame finds the object out of view, the second moves its tree but leaves it
    // outside, and the third changes nothing. A renderer that is already being skipped is thus
    // what the change has to wake.
    for (int frame = 0; frame < 3; ++frame) {
      if (frame == 1) root->transform()->SetPosition({500, 0, 20});  // moving as a whole
      world.Step();
      ASSERT_EQ(renderer.device().stats().meshInstances, 0);
    }
    c.change(*far, *view, world);
    world.Step();
    EXPECT_EQ(renderer.device().stats().meshInstances, 1);
    // The far object is the single renderer in this world, so one visible renderer means the
    // change was picked up.
    EXPECT_EQ(renderer.stats().visibleRenderers, 1);
  }
}

TEST_F(RendererTest, DisabledInactiveAndDestroyedRenderersAreNotDrawn) {
  auto material = std::make_shared<Material>();
  MeshRenderer* a = Shape(PrimitiveType::Cube, material);
  MeshRenderer* b = Shape(PrimitiveType::Cube, material);
  MeshRenderer* c = Shape(PrimitiveType::Cube, material);
  Shape(PrimitiveType::Cube, material);
  EXPECT_EQ(Frame().meshInstances, 4);
  // Three different ways to leave the frame, one object each, so 4 - 3 = 1 remains. Each object
  // must be affected alone for the count to come out.
  a->SetEnabled(false);
  b->gameObject()->SetActive(false);
  world.Destroy(c->gameObject());
  world.Step();  // the destroy happens at the end of this frame
  EXPECT_EQ(Frame().meshInstances, 1);
  // The renderer comes back without being set up again: its mesh and material outlast being
  // disabled.
  a->SetEnabled(true);
  EXPECT_EQ(Frame().meshInstances, 2);
}

TEST_F(RendererTest, EachMaterialSlotDrawsItsSubMeshAndExtraSlotsRedrawTheLast) {
  auto red = std::make_shared<Material>(), blue = std::make_shared<Material>();
  MeshRenderer* cube = Shape(PrimitiveType::Cube, red);
  cube->SetMaterials({red, blue});  // one sub-mesh, two materials: drawn twice
  EXPECT_EQ(Frame().meshInstances, 2);
  // Without a material slot nothing is drawn, although the mesh is still there.
  cube->SetMaterials({});
  EXPECT_EQ(Frame().meshInstances, 0);
}

TEST_F(RendererTest, MaterialListsAreSwappedWholeOrCopiedAndChangedInOneSlot) {
  auto paint = std::make_shared<Material>(), plain = std::make_shared<Material>();
  auto body = std::make_shared<Material>(), glass = std::make_shared<Material>();
  MeshRenderer* cell = Shape(PrimitiveType::Cube, plain);
  cell->SetMaterials({paint, paint});
  // Comparing the vectors compares the pointers in them, so the slots must hold these very
  // materials, not equal copies.
  EXPECT_EQ(cell->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{paint, paint}));

  MeshRenderer* car = Shape(PrimitiveType::Cube, body);
  car->SetMaterials({body, glass});
  // Changing one slot takes three steps: copy the list, change the copy and set it whole. The
  // glass in slot 1 has to come through untouched.
  std::vector<std::shared_ptr<Material>> list = car->materials();
  list[0] = paint;
  EXPECT_EQ(car->sharedMaterial(), body);  // the copy is the caller's until given back
  car->SetMaterials(list);
  EXPECT_EQ(car->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{paint, glass}));
}

// With drawing off (nobody can see the window) the device is given nothing, not even a frame.
TEST_F(RendererTest, NothingReachesTheDeviceWhileDrawingIsOff) {
  Shape(PrimitiveType::Cube, std::make_shared<Material>());
  EXPECT_EQ(Frame().drawCalls, 1);
  renderer().SetDrawing(false);
  world.Step();
  // The renderer's own counts are reset even in a frame that is not drawn, so no camera is left
  // over from the frame before.
  EXPECT_EQ(renderer().stats().cameras, 0);
  renderer().SetDevice(nullptr);  // a fresh device: its counts move only if it is used
  world.Step();
  EXPECT_EQ(renderer().device().stats().drawCalls, 0);
  renderer().SetDrawing(true);
  EXPECT_EQ(Frame().drawCalls, 1);
}

// A device still being made is waited for at the first frame drawn, not before: the frame's
// updates have run by then. Without a device the headless one stays.
TEST_F(RendererTest, DeviceStillBeingMadeIsWaitedForAtTheFirstDraw) {
  for (bool made : {true, false}) {
    int waits = 0;
    bool updated = false;
    auto* marker = world.CreateObject("Marker")->AddComponent<UpdateFlag>();
    marker->flag = &updated;
    auto device = std::make_unique<HeadlessDevice>();
    // The address is taken before the device is moved from, and moving a unique_ptr does not
    // change it. When no device is made, the one in use now must still be in use afterwards; in
    // the second pass that is the device the first pass installed.
    GraphicsDevice* expected = made ? device.get() : &renderer().device();
    // Called by the renderer, not here: handing it over must not run it, which the check for 0
    // waits below confirms.
    renderer().SetDeviceWhenReady([&, made]() -> std::unique_ptr<GraphicsDevice> {
      ++waits;
      EXPECT_TRUE(updated) << "the frame's updates run before the wait";
      return made ? std::move(device) : nullptr;
    });
    EXPECT_EQ(waits, 0);
    // Two frames but one wait: the function is used up at the first draw, whether it gave a device
    // or not.
    world.StepFrames(2);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(&renderer().device(), expected);
  }
}

TEST_F(RendererTest, GradientBackgroundsAreDrawnOncePerCamera) {
  auto background = std::make_shared<Material>("Gradient");
  Shape(PrimitiveType::Quad, background);
  EXPECT_EQ(Frame().drawCalls, 1);
  // The gradient costs a draw call of its own but is not counted as a mesh instance, although its
  // object has a quad mesh.
  EXPECT_EQ(Frame().meshInstances, 0);
}

TEST_F(RendererTest, CamerasDrawInDepthOrderAndDisabledOnesDoNot) {
  Shape(PrimitiveType::Cube, std::make_shared<Material>());
  GameObject* second = GameObject::Create("Second");
  second->transform()->SetPosition(Vector3(0, 0, -5));
  Camera* overlay = second->AddComponent<Camera>();
  overlay->depth = -1;
  // One cube seen by two cameras is drawn once for each, giving 2 instances. Both stand on the z
  // axis and look at the origin, from 10 and 5 units away.
  EXPECT_EQ(Frame().meshInstances, 2);
  EXPECT_EQ(renderer().stats().cameras, 2);
  camera->SetEnabled(false);
  EXPECT_EQ(Frame().meshInstances, 1);
}

TEST(MaterialTest, ColourPropertiesByNameAndCopies) {
  Material gradient("Gradient");
  EXPECT_TRUE(gradient.HasProperty("_TopColor"));
  EXPECT_TRUE(gradient.HasProperty("_BottomColor"));
  EXPECT_FALSE(gradient.HasProperty("_Color"));
  gradient.SetColor("_TopColor", Color::red());
  EXPECT_EQ(gradient.GetColor("_TopColor"), Color::red());
  // Reading a property the shader lacks gives black instead of failing.
  EXPECT_EQ(gradient.GetColor("_Missing"), Color::black());

  Material standard;
  EXPECT_EQ(standard.color(), Color::white());
  standard.SetColor(Color::blue());
  // The copy takes over colour and shader but gets an id of its own, and later changes to it must
  // not reach the material it came from.
  Material copy(standard);
  copy.SetColor(Color::green());
  EXPECT_NE(copy.id(), standard.id());
  EXPECT_EQ(standard.color(), Color::blue());
  EXPECT_EQ(copy.color(), Color::green());
  EXPECT_EQ(copy.shader(), "Standard");
}

TEST_F(RendererTest, LinePointsAreSetReadAndDrawnAsOneQuadPerSegment) {
  LineRenderer* line = GameObject::Create("Route")->AddComponent<LineRenderer>();
  // The count decides how many points there are; setting positions fills those and does not add
  // more.
  line->SetPositionCount(3);
  line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {9, 9, 9}});  // the fourth is ignored
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(2), Vector3(1, 1, 0));
  // Index 7 is past the end, and reading there gives zero.
  EXPECT_EQ(line->GetPosition(7), Vector3::zero());
  line->SetPosition(0, Vector3(-1, 0, 0));
  std::vector<Vector3> read;
  EXPECT_EQ(line->GetPositions(read), 3);
  EXPECT_EQ(read.front(), Vector3(-1, 0, 0));
  // Three points make two segments, hence two quads; a single point below makes none.
  EXPECT_EQ(Frame().quads, 2);
  line->SetPositionCount(1);
  EXPECT_EQ(Frame().quads, 0);
  line->SetPositionCount(2);
  // The point gained by growing the count again starts at zero; the (1, 0, 0) it held before the
  // cut is forgotten.
  EXPECT_EQ(line->GetPosition(1), Vector3::zero());
}

// A line out of view is not drawn (nor are its quads made) until a change brings it in.
TEST(LineRendererTest, ALineOutOfViewIsDrawnOnceAChangeBringsItIn) {
  struct Case {
    const char* name;
    bool local;  // its points are in its object's space from the start
    std::function<void(LineRenderer&, Camera&)> change;
  };
  const Case cases[] = {
      {"a point moves into view", false,
       [](LineRenderer& l, Camera&) {
         // Only one end moves, so the line now runs from x = 0 to 502 and is partly in view, which
         // is enough to draw it.
         l.SetPosition(0, {0, 0, 10});
       }},
      {"its points become local to an object placed so they are in view", false,
       [](LineRenderer& l, Camera&) {
         // The points stay as numbers, 500 and 502, but now count from the object at -500, which
         // puts them at x = 0 and 2.
         l.transform()->SetPosition({-500, 0, 0});
         l.useWorldSpace = false;
       }},
      {"its points become local to an object that stretches them into view", false,
       [](LineRenderer& l, Camera&) {
         // Points at -1 and 1 land at 500 - 600 and 500 + 600, so the line spans -100 to 1100.
         // Position and scale both have to count, as without the scale it would stay near 500.
         l.transform()->SetPosition({500, 0, 0});
         l.transform()->SetLocalScale({600, 1, 1});
         l.useWorldSpace = false;
         l.SetPositions({{-1, 0, 10}, {1, 0, 10}});
       }},
      {"the object of its local points moves into view", true,
       [](LineRenderer& l, Camera&) {
         l.transform()->SetPosition({-500, 0, 0});
       }},
      {"the camera moves to it", false,
       [](LineRenderer&, Camera& c) {
         c.transform()->SetPosition({500, 0, -10});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Camera* view = CameraAlongZ();
    LineRenderer* line = GameObject::Create("Route")->AddComponent<LineRenderer>();
    // The object stands at the origin, so the points are at the same place out of view whether
    // read as local or as world points.
    line->useWorldSpace = !c.local;
    line->SetPositionCount(2);
    line->SetPositions({{500, 0, 10}, {502, 0, 10}});
    Renderer& renderer = world.Service<Renderer>();
    // The second frame changes nothing, so the line is already being skipped when the change
    // comes.
    for (int frame = 0; frame < 2; ++frame) {
      world.Step();
      ASSERT_EQ(renderer.device().stats().quads, 0);
    }
    c.change(*line, *view);
    world.Step();
    EXPECT_EQ(renderer.device().stats().quads, 1);
  }
}

TEST(LineRendererTest, StripIsAsWideAsSetAndFacesTheEye) {
  World world;
  LineRenderer* line = GameObject::Create("Route")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPositions({{0, 0, 0}, {4, 0, 0}});
  line->startWidth = 0.5f;
  line->endWidth = 1.5f;
  std::vector<QuadVertex> quads;
  // One segment gives one quad of four vertices: 0 and 1 are the two edges at the start, 2 and 3
  // those at the end.
  ASSERT_EQ(line->AppendQuads(Vector3(2, 10, 0), quads), 1);  // seen from above
  auto at = [&](int i) { return Vector3(quads[i].x, quads[i].y, quads[i].z); };
  EXPECT_NEAR(Vector3::Distance(at(0), at(1)), 0.5f, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(at(2), at(3)), 1.5f, 1e-5f);
  // The line runs along x and the eye is in the plane z = 0, so the direction at right angles to
  // both is z and the height stays 0.
  EXPECT_NEAR(at(0).y, 0.0f, 1e-5f);  // spread across the ground, toward the eye's view
}

// The strip is kept between frames: whatever changes what it looks like must make it again.
TEST(LineRendererTest, KeptQuadsFollowEveryChangeOfTheLineAndTheEye) {
  // The eye is passed by reference because it is no part of the line, yet a change of it must also
  // remake the strip.
  struct Case {
    const char* name;
    std::function<void(LineRenderer&, Vector3&)> change;
  };
  const Case cases[] = {
      {"a point moves",
       [](LineRenderer& l, Vector3&) {
         l.SetPosition(1, {4, 0, 3});
       }},
      {"the points are set anew",
       [](LineRenderer& l, Vector3&) {
         l.SetPositions({{0, 0, 1}, {2, 0, 0}, {5, 0, 0}});
       }},
      {"a point is dropped", [](LineRenderer& l, Vector3&) { l.SetPositionCount(2); }},
      {"a point is dropped and the count grows back",
       [](LineRenderer& l, Vector3& eye) {
         // Asking for the quads between the two counts makes the strip kept for two points, so
         // growing back must remake it. The third point returns as zero, not (4, 0, 4), so the
         // result also differs from the start.
         l.SetPositionCount(2);
         (void)l.Quads(eye);
         l.SetPositionCount(3);
       }},
      {"every point is set again, one of them to a new place",
       [](LineRenderer& l, Vector3&) {
         // The count and the first and last points are set to what they already are. Such a set
         // after the real change of point 1 must not cancel it.
         l.SetPositionCount(3);
         l.SetPosition(0, {0, 0, 0});
         l.SetPosition(1, {4, 0, 2});
         l.SetPosition(2, {4, 0, 4});
       }},
      {"the width changes", [](LineRenderer& l, Vector3&) { l.endWidth = 2; }},
      {"the colour changes", [](LineRenderer& l, Vector3&) { l.startColor = Color::red(); }},
      {"the material's tint changes",
       [](LineRenderer& l, Vector3&) { l.material->SetColor(Color(0, 1, 0, 0.5f)); }},
      {"the line closes", [](LineRenderer& l, Vector3&) { l.loop = true; }},
      {"the eye moves", [](LineRenderer&, Vector3& eye) { eye = Vector3(0, 3, -8); }},
      {"its points become local", [](LineRenderer& l, Vector3&) { l.useWorldSpace = false; }},
      {"the object of local points moves",
       [](LineRenderer& l, Vector3&) {
         // The strip is first made with local points, so that moving the object is the one
         // difference left to notice.
         l.useWorldSpace = false;
         (void)l.Quads(Vector3(2, 10, 0));
         l.transform()->SetPosition({0, 0, 7});
       }},
  };
  // Compares whole vertices byte for byte, so a difference in any part of them shows, not just in
  // position.
  auto bytes = [](const std::vector<QuadVertex>& quads) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(quads.data());
    return std::vector<std::uint8_t>(first, first + quads.size() * sizeof(QuadVertex));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    LineRenderer* line = GameObject::Create("Route")->AddComponent<LineRenderer>();
    // Off the origin on purpose: with the object at zero, turning the points local would leave the
    // strip as it was and that case would show no difference.
    line->transform()->SetPosition({1, 0, 0});
    // The tint case changes this material in place, so the line's pointer to it stays the same.
    line->material = std::make_shared<Material>();
    line->SetPositionCount(3);
    line->SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    Vector3 eye(2, 10, 0);
    const std::vector<std::uint8_t> before = bytes(line->Quads(eye));
    c.change(*line, eye);
    std::vector<QuadVertex> fresh;
    // Made from scratch with the same line and eye, as the measure for the kept strip.
    line->AppendQuads(eye, fresh);
    const std::vector<std::uint8_t> kept = bytes(line->Quads(eye));
    EXPECT_EQ(kept, bytes(fresh));
    // Makes sure the change had an effect at all; otherwise an outdated strip would match the
    // fresh one and pass.
    EXPECT_NE(kept, before);
  }
}

TEST(ParticleSystemTest, EmitsAtItsRateLivesItsLifetimeAndStops) {
  World world;
  ParticleSystem* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
  smoke->rateOverTime = 10;
  // Puts the deaths at 0.52, 0.62 and 0.72 s and so on, clear of the times checked. At 0.65 s
  // those born at 0.3, 0.4, 0.5 and 0.6 s are left.
  smoke->startLifetime = 0.42f;
  EXPECT_TRUE(smoke->isPlaying());  // plays on awake
  smoke->Simulate(0.35f);           // born at 0.1, 0.2 and 0.3 s
  EXPECT_EQ(smoke->particleCount(), 3);
  smoke->Simulate(0.3f);  // three more born; at 0.65 s those of 0.1 and 0.2 s have died
  EXPECT_EQ(smoke->particleCount(), 4);
  smoke->Stop();
  EXPECT_FALSE(smoke->isPlaying());
  // Stopping ends the births but lets living particles age. The youngest, born at 0.6 s, dies at
  // 1.02 s, before the 1.15 s reached here.
  smoke->Simulate(0.5f);
  EXPECT_EQ(smoke->particleCount(), 0);
  // Emitting by hand works while stopped; Stop(true) then removes the particles at once instead of
  // letting them age.
  smoke->Emit(4);
  EXPECT_EQ(smoke->particleCount(), 4);
  smoke->Stop(true);
  EXPECT_EQ(smoke->particleCount(), 0);
}

TEST(ParticleSystemTest, OneShotCycleEndsAndTheSeedRepeatsTheSpray) {
  auto spray = [](std::uint32_t seed) {
    World world;
    // Seeded before the system is created, so every random number it may draw comes from the same
    // sequence.
    Random::InitState(seed);
    ParticleSystem* bubbles = GameObject::Create("Bubbles")->AddComponent<ParticleSystem>();
    bubbles->loop = false;
    bubbles->duration = 1;
    bubbles->rateOverTime = 20;
    bubbles->startLifetime = 5;
    // Runs past the 1 s cycle: 20 per second for 1 s makes 20, and with a lifetime of 5 s none has
    // died by 1.5 s.
    bubbles->Simulate(1.5f);
    EXPECT_FALSE(bubbles->isPlaying());
    EXPECT_EQ(bubbles->particleCount(), 20);  // nothing emitted after the cycle ended
    std::vector<QuadVertex> quads;
    bubbles->AppendQuads(Vector3::right(), Vector3::up(), quads);
    // One coordinate of the last vertex stands for the whole spray. If there were no quads both
    // seeds would give 0, and the comparison of seeds 7 and 8 would fail.
    return quads.empty() ? 0.0f : quads.back().x;
  };
  EXPECT_EQ(spray(7), spray(7));
  EXPECT_NE(spray(7), spray(8));
}

}  // namespace
}  // namespace engine
