/*
 * Checks how templates become objects: where references inside an instance, across the scene and
 * into data assets end up, and which values an instance takes from its template. SetUp loads the
 * scene and runs one frame, so the tests begin with objects that have already had their
 * first-frame calls. Most checks compare pointers, because the question is which object a
 * reference reached and not whether two objects look alike. Tests that read the journal first call
 * Take to throw away what loading wrote there.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"

namespace engine::scenetest {
namespace {

// The committed Harbour scene: a port and two instances of the Car template, one with
// overrides, and data assets that refer to each other and back to the template.
class TemplateInstanceTest : public ContentTest {
 protected:
  void SetUp() override {
    // The content root must change before the load, or the scene would be looked up in the
    // temporary folder.
    UseFixtures();
    ASSERT_TRUE(SceneManager::LoadScene("Harbour"));
    world.Step();
    port = Find<Mover>("Port");
    carA = Find<Mover>("Car A");
    carB = Find<Mover>("Car B");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these three
    // pointers without checking them.
    ASSERT_TRUE(port && carA && carB);
  }

  Mover* port = nullptr;
  Mover* carA = nullptr;
  Mover* carB = nullptr;
};

TEST_F(TemplateInstanceTest, SceneReferencesReachTheInstancesTheyName) {
  ASSERT_EQ(port->convoy.size(), 2u);
  EXPECT_EQ(port->convoy[0].get(), carA);
  EXPECT_EQ(port->convoy[1].get(), carB);
  EXPECT_EQ(port->target.get(), carA->gameObject());
  // Loading the path again gives the very object the scene refers to, so a loaded asset exists
  // once.
  EXPECT_EQ(port->anything.get(), Assets::Load<CarData>("data/Fast.asset.json"));
}

TEST_F(TemplateInstanceTest, TemplateReferencesStayInsideEachInstance) {
  // Both cars come from one file and carry the same authored references. Checking each against its
  // own root shows that Car B's references do not land in Car A.
  for (Mover* car : {carA, carB}) {
    GameObject* root = car->gameObject();
    GameObject* wheel = root->child(0);
    EXPECT_EQ(car->target.get(), root);
    EXPECT_EQ(car->recorder.get(), root->GetComponent<Recorder>());
    EXPECT_EQ(car->anchor.get(), wheel->transform());
    // This reference points upwards, from the child back to a component on the root.
    EXPECT_EQ(wheel->GetComponent<Mover>()->buddy.get(), car);
    ASSERT_EQ(car->onArrive.calls.size(), 1u);
    EXPECT_EQ(car->onArrive.calls[0].target.get(), root->GetComponent<Recorder>());
  }
}

TEST_F(TemplateInstanceTest, OverridesChangeOnlyTheirInstance) {
  // The template's own speed is 1.5, which Car B keeps, while Car A has 4.
  EXPECT_EQ(carA->speed, 4.0f);
  EXPECT_EQ(carB->speed, 1.5f);
  EXPECT_EQ(carA->label, "template");  // not overridden: the template's value
  EXPECT_EQ(carA->buddy.get(), port);  // an override's reference uses the scene's ids
  EXPECT_EQ(carB->buddy.get(), nullptr);
  EXPECT_TRUE(carA->gameObject()->child(0)->activeSelf());
  EXPECT_FALSE(carB->gameObject()->child(0)->activeSelf());
  // Asserted before child(1) is read; the added Roof comes after the template's wheel.
  ASSERT_EQ(carB->gameObject()->childCount(), 2);
  EXPECT_EQ(carB->gameObject()->child(1)->name(), "Roof");
}

TEST_F(TemplateInstanceTest, InstancesKeepTheTemplatePlacementUnlessTheSceneMovesThem) {
  Transform* a = carA->transform();
  Transform* b = carB->transform();
  // The scene's position replaces the template's (0, 0.5, 0) as a whole: adding the two would have
  // left y at 0.5.
  EXPECT_EQ(a->localPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(b->localPosition(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(a->localRotation(), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(a->localScale(), Vector3(1, 1, 2));
  EXPECT_EQ(carA->gameObject()->tag(), "Car");
  EXPECT_EQ(carA->gameObject()->layer(), 3);
  EXPECT_EQ(carA->gameObject()->name(), "Car A");
}

// A template read without placing it: its components hold the authored fields and refer
// inside the template, nothing of it runs or is found, and placing it is unaffected.
TEST_F(TemplateInstanceTest, ATemplateIsReadWithoutBeingPlaced) {
  auto* car = Assets::Load<Prefab>("templates/Car.template.json");
  ASSERT_NE(car, nullptr);
  // Both counts are taken before the first GetComponent on the template, so objects built by that
  // read would show up as a difference later.
  const size_t movers = world.FindObjectsOfType<Mover>(true).size();
  const int scenes = SceneManager::sceneCount();
  Take();
  Mover* authored = car->GetComponent<Mover>();
  ASSERT_NE(authored, nullptr);
  EXPECT_EQ(authored->speed, 1.5f);
  EXPECT_EQ(authored->data.get(), Assets::Load<CarData>("data/Slow.asset.json"));
  EXPECT_EQ(authored->recorder.get(), authored->gameObject()->GetComponent<Recorder>());
  EXPECT_EQ(authored->gameObject()->layer(), 3);
  Mover* wheel = authored->gameObject()->child(0)->GetComponent<Mover>();
  EXPECT_EQ(wheel->buddy.get(), authored);
  EXPECT_EQ(car->GetComponent<Mover>(), authored) << "built once";
  EXPECT_EQ(car->GetComponentInChildren<Recorder>(), authored->recorder.get());
  // Two frames give a pending Start the chance to run, which makes the empty journal below
  // meaningful.
  world.StepFrames(2);
  EXPECT_TRUE(Take().empty()) << "never woken: no creation, enable or first-frame calls";
  EXPECT_EQ(world.FindObjectsOfType<Mover>(true).size(), movers) << "no search finds it";
  EXPECT_EQ(SceneManager::sceneCount(), scenes);
  // Changes the copy that was read, to show that placing the template does not copy from it.
  authored->speed = 9;
  GameObject* placed = car->Instantiate();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetComponent<Mover>()->speed, 1.5f) << "instances come from the file";
  // Start is missing because no frame has run since the template was placed.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Car(Clone).Awake", "Car(Clone).OnEnable"}));
}

TEST_F(TemplateInstanceTest, DataAssetsAreSharedAndMayReferToEachOther) {
  auto* slow = Assets::Load<CarData>("data/Slow.asset.json");
  auto* fast = Assets::Load<CarData>("data/Fast.asset.json");
  ASSERT_TRUE(slow && fast);
  EXPECT_EQ(carA->data.get(), slow);
  EXPECT_EQ(carB->data.get(), slow);
  EXPECT_EQ(slow->name(), "Slow");
  EXPECT_EQ(slow->side, Side::Up);
  EXPECT_FLOAT_EQ(slow->ease.Evaluate(0.5f), 0.5f);
  // The two assets refer to each other, so the loader has to hand back the object it already has
  // when it meets a path again.
  EXPECT_EQ(slow->next.get(), fast);
  EXPECT_EQ(fast->next.get(), slow);
  EXPECT_EQ(slow->prefab.get(), Assets::Load<Prefab>("templates/Car.template.json"));
  ASSERT_EQ(slow->wallets.size(), 1u);
  EXPECT_EQ(slow->wallets[0].sign, "$");
  EXPECT_EQ(slow->wallets[0].history, (std::vector<int>{1, 2}));
  slow->speed = 30;  // changed in memory, seen by every later load
  EXPECT_EQ(Assets::Load<CarData>("data/Slow.asset.json")->speed, 30.0f);
}

TEST_F(TemplateInstanceTest, AuthoredCallsRunInOrderOnTheirTargets) {
  Recorder* recorder = port->GetComponent<Recorder>();
  port->onArrive.Invoke();
  EXPECT_FALSE(carA->gameObject()->activeSelf());
  EXPECT_EQ(recorder->pings, 1);
  EXPECT_EQ(recorder->lastTarget.get(), carB->gameObject());
  // Car A was switched off by the port's calls above, yet its own call still reaches its recorder.
  carA->onArrive.Invoke();
  EXPECT_EQ(carA->GetComponent<Recorder>()->lastInt, 7);
}

TEST_F(TemplateInstanceTest, CloneRepointsReferencesInsideTheCopy) {
  // References that point into the copied subtree must move to the copy, including those held by
  // call lists; the others stay as they were.
  GameObject* copy = world.Clone(*carA->gameObject());
  auto* mover = copy->GetComponent<Mover>();
  EXPECT_EQ(copy->name(), "Car A(Clone)");
  EXPECT_EQ(mover->target.get(), copy);
  EXPECT_EQ(mover->recorder.get(), copy->GetComponent<Recorder>());
  EXPECT_EQ(mover->anchor.get(), copy->child(0)->transform());
  EXPECT_EQ(copy->child(0)->GetComponent<Mover>()->buddy.get(), mover);
  EXPECT_EQ(mover->onArrive.calls[0].target.get(), copy->GetComponent<Recorder>());
  EXPECT_EQ(mover->buddy.get(), port);  // outside the copied subtree: kept
  // Data assets are shared by the copy, not duplicated.
  EXPECT_EQ(mover->data.get(), carA->data.get());
}

TEST_F(TemplateInstanceTest, InstantiatedTemplatesAreLiveAtOnceAndStartNextFrame) {
  Prefab* car = Assets::Load<Prefab>("templates/Car.template.json");
  ASSERT_TRUE(car);
  Take();
  GameObject* free = SceneManager::Instantiate(*car, Vector3(1, 2, 3), Quaternion::Euler(0, 0, 0));
  GameObject* held = SceneManager::Instantiate(*car, port->transform());
  // Waking happens inside Instantiate, and the first object is both awake and enabled before the
  // second is made; otherwise the two Awake entries would stand together.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Car(Clone).Awake", "Car(Clone).OnEnable",
                                              "Car(Clone).Awake", "Car(Clone).OnEnable"}));
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Car(Clone).Start", "Car(Clone).Start"}));
  EXPECT_EQ(free->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(free->transform()->rotation(), Quaternion::identity());
  // An object placed without a parent goes to the active scene.
  EXPECT_EQ(free->scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(held->transform()->parent(), port->transform());
  // Given only a parent, the template's placement is kept as the local position, where the other
  // overload replaced it with (1, 2, 3).
  EXPECT_EQ(held->transform()->localPosition(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(free->GetComponent<Mover>()->target.get(), free);
  EXPECT_EQ(held->GetComponent<Mover>()->target.get(), held);
}

// Which component types an instance of a template carries, its placed templates included.
TEST_F(ContentTest, TemplateKnowsTheComponentTypesOfItsInstances) {
  // Runs on the plain ContentTest, so these files go to the temporary folder and leave the
  // committed templates of the same kind alone.
  Write("templates/Wheel.template.json", R"({"name": "Wheel", "components": [{"type": "Mover"}]})");
  Write("templates/Car.template.json", R"({"name": "Car", "components": [{"type": "Recorder"}],
      "children": [{"name": "Axle", "children": [{"template": "templates/Wheel.template.json"}]}]})");
  auto* car = Assets::Load<Prefab>("templates/Car.template.json");
  auto* wheel = Assets::Load<Prefab>("templates/Wheel.template.json");
  ASSERT_TRUE(car && wheel);
  // Car's file does not mention Mover: it is found by going through the Axle child into the Wheel
  // template placed there.
  EXPECT_TRUE(car->Holds(TypeOf<Mover>()));
  EXPECT_TRUE(car->Holds(TypeOf<Recorder>()));
  // Neither file lists Component, so a base type also counts as held.
  EXPECT_TRUE(car->Holds(TypeOf<Component>()));
  EXPECT_TRUE(wheel->Holds(TypeOf<Mover>()));
  // Holding goes one way: the wheel knows nothing of the car that contains it.
  EXPECT_FALSE(wheel->Holds(TypeOf<Recorder>()));
}

}  // namespace
}  // namespace engine::scenetest
