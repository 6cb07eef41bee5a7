#pragma once

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/EventArgs.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventHandler.h"
#include "framework/events/Vector3Args.h"
#include "gameplay/GameTypes.h"

namespace Vandrel::Testing {

// One raise of an input event as a listener saw it during the dispatch.
struct Raised {
  std::string event;
  float x = 0;
  float y = 0;
  float z = 0;
  engine::EventArgsPtr payload;  // kept, so payloads raised apart are told apart
};

// A hub started on a boot fixture with no level, a 1000 x 500 pixel screen with a full-screen touch
// area on a canvas, an event bus whose OnHoldStart, stationary channel and OnHoldFinish are
// recorded, and pointer input through the engine's input queue.
class TouchWidgetFixture : public HubFixture {
 protected:
  TouchWidgetFixture() {
    engine::Screen::SetResolution(1000, 500);
    RegisterGameTypes();
    engine::Content::SetRoot(std::string(FERRYPORT_TEST_FIXTURES) + "/boot");
    engine::Debug::SetStderr(false);  // the hub names the managers this test leaves out
    hub->Initialize();
    engine::Debug::SetStderr(true);
    Record(EventTypes::OnHoldStart, "start");
    Record(EventTypes::OnHoldFinish, "finish");
    bus().RegisterOnStationary(Recorder("stationary", 99), false);
    engine::GameObject* root = world.CreateObject("Canvas");
    root->AddComponent<engine::RectTransform>();
    scaler = root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::Canvas>();
    area = world.CreateObject("TouchArea");
    area->transform()->SetParent(root->transform(), false);
    engine::RectTransform* rect = area->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    area->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
  }

  ~TouchWidgetFixture() override { engine::Content::SetRoot(FERRYPORT_CONTENT_DIR); }

  // A child rectangle of `parent` centred on it.
  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = world.CreateObject(name);
    child->transform()->SetParent(parent->transform(), false);
    child->AddComponent<engine::RectTransform>()->SetSizeDelta({150, 150});
    return child;
  }

  void Press(engine::Vector2 at) {
    engine::Input::QueuePointerDown(at);
    world.Step();
  }
  void Move(engine::Vector2 to) {
    engine::Input::QueuePointerMove(to);
    world.Step();
  }
  void Release(engine::Vector2 at) {
    engine::Input::QueuePointerUp(at);
    world.Step();
  }

  engine::GameObject* area = nullptr;
  engine::CanvasScaler* scaler = nullptr;
  std::vector<Raised> raised;

 private:
  Managers::Events::EventHandler Recorder(std::string what, int key) {
    return Managers::Events::EventHandler::Keyed(
        this, key, [this, what](const engine::EventArgsPtr& args) {
          auto* v = dynamic_cast<Managers::Events::Vector3Args*>(args.get());
          raised.push_back(v ? Raised{what, v->x, v->y, v->z, args}
                             : Raised{what + " without payload", 0, 0, 0, nullptr});
        });
  }
  void Record(EventTypes type, std::string what) {
    bus().Register(type, Recorder(std::move(what), static_cast<int>(type)), false);
  }
};

}  // namespace Vandrel::Testing
