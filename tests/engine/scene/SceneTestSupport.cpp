/*
 * Makes the test types known to the engine by name and gives each content test a known starting
 * point. The fixture's constructor registers the engine's types and then the test types, points
 * Content at a temporary folder and empties the journal; the destructor resets the global
 * settings. In between, a test writes files or switches to the committed ones, runs the world and
 * reads what the components noted with Take.
 */
#include "SceneTestSupport.h"

#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/core/TypeInfo.h"

namespace engine::scenetest {

// Static, so an entry such as an OnDestroy call can still be read after the component that wrote
// it is gone.
std::vector<std::string> Recorder::journal;
int Recorder::alive = 0;

void RegisterSceneTestTypes() {
  RegisterEnum<Side>("Side").Value("Down", Side::Down).Value("Up", Side::Up);
  RegisterType<Wallet>("Wallet")
      .Field("amount", &Wallet::amount)
      .Field("sign", &Wallet::sign)
      .Field("icon", &Wallet::icon)
      .Field("history", &Wallet::history);
  RegisterType<CarData, Asset>("CarData", "Test.Data.CarData")
      .Field("speed", &CarData::speed)
      .Field("side", &CarData::side)
      .Field("ease", &CarData::ease)
      .Field("prefab", &CarData::prefab)
      .Field("next", &CarData::next)
      .Field("wallets", &CarData::wallets);
  RegisterType<Recorder>("Recorder")
      .Method("Ping", &Recorder::Ping)
      .Method("TakeInt", &Recorder::TakeInt)
      .Method("TakeFloat", &Recorder::TakeFloat)
      .Method("TakeText", &Recorder::TakeText)
      .Method("TakeTarget", &Recorder::TakeTarget);
  RegisterType<Mover>("Mover")
      .Field("lanes", &Mover::lanes)
      .Field("gear", &Mover::gear)
      .Field("speed", &Mover::speed)
      .Field("range", &Mover::range)
      .Field("loop", &Mover::loop)
      .Field("label", &Mover::label)
      .Field("side", &Mover::side)
      .Field("offset", &Mover::offset)
      .Field("goal", &Mover::goal)
      .Field("weights", &Mover::weights)
      .Field("turn", &Mover::turn)
      .Field("tint", &Mover::tint)
      .Field("ease", &Mover::ease)
      .Field("stops", &Mover::stops)
      .Field("sides", &Mover::sides)
      .Field("wallet", &Mover::wallet)
      .Field("target", &Mover::target)
      .Field("buddy", &Mover::buddy)
      .Field("anchor", &Mover::anchor)
      .Field("recorder", &Mover::recorder)
      .Field("convoy", &Mover::convoy)
      .Field("data", &Mover::data)
      .Field("spawn", &Mover::spawn)
      .Field("anything", &Mover::anything)
      .Field("onArrive", &Mover::onArrive)
      .Field("horn", &Mover::horn)
      .Field("hits", &Mover::hits);
  RegisterType<Truck, Mover>("Truck").Field("axles", &Truck::axles);
}

std::string FixturesFolder() {
  // Built from this source file's own path, so the source tree has to be present when the tests
  // run.
  return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

ContentTest::ContentTest() {
  Debug::SetStderr(false);
  RegisterEngineTypes();
  RegisterSceneTestTypes();
  contentRoot = temp / "content";
  std::filesystem::create_directories(contentRoot);
  Content::SetRoot(contentRoot);
  Recorder::journal.clear();
}

ContentTest::~ContentTest() {
  Content::SetRoot(FERRYPORT_CONTENT_DIR);
  // The world member is destroyed after this body, so anything its teardown notes comes after this
  // clear; the constructor's clear removes it for the next test.
  Recorder::journal.clear();
  Debug::SetStderr(true);
}

void ContentTest::Write(const std::string& path, const std::string& text) const {
  std::filesystem::path file = std::filesystem::path(contentRoot) / path;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the text is flushed before the
  // test goes on to load it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void ContentTest::UseFixtures() const {
  // Write still goes to the temporary folder after this, since it uses contentRoot.
  Content::SetRoot(FixturesFolder());
}

std::vector<std::string> ContentTest::Take() {
  std::vector<std::string> taken = std::move(Recorder::journal);
  // A moved-from vector has no promised contents, so it is emptied explicitly.
  Recorder::journal.clear();
  return taken;
}

}  // namespace engine::scenetest
