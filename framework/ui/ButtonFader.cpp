/*
 * Dims an image on one bus event and restores it on another. Start finds the image and registers
 * both handlers, and OnDestroy takes them off again only if Start got that far. Both handlers work
 * through SetAlpha.
 */
#include "framework/ui/ButtonFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/services/Haptic.h"

namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;

// The image's alpha while a route is drawn.
constexpr float kDrawingAlpha = 0.2f;

}  // namespace

void ButtonFader::Start() {
  img = GetComponent<engine::Image>();
  auto* bus = MainManager::Bus("ButtonFader.Start");
  if (!bus) return;
  bus->Register(EventTypes::PlayerDrawing, EventHandler::Of(this, &ButtonFader::Drawing), false);
  bus->Register(EventTypes::DrawingStopped, EventHandler::Of(this, &ButtonFader::StoppedDrawing),
                false);
  registered_ = true;
}

void ButtonFader::OnDestroy() {
  if (!registered_) return;
  // The hub or its event manager may already be gone at teardown; then there is nothing to
  // unregister from.
  MainManager* hub = gameObject()->world().FindObjectOfType<MainManager>(true);
  if (!hub || !hub->eventManager) return;
  // The object and method pairs must match those registered in Start.
  hub->eventManager->Unregister(EventTypes::PlayerDrawing,
                                EventHandler::Of(this, &ButtonFader::Drawing));
  hub->eventManager->Unregister(EventTypes::DrawingStopped,
                                EventHandler::Of(this, &ButtonFader::StoppedDrawing));
}

void ButtonFader::Haptic() {
  Vandrel::Managers::Haptic::Medium();
}

void ButtonFader::Drawing(const engine::EventArgsPtr& payload) {
  SetAlpha(kDrawingAlpha);
}

// Full opacity is set outright; the alpha the image had before drawing is not remembered.
void ButtonFader::StoppedDrawing(const engine::EventArgsPtr& payload) {
  SetAlpha(1.0f);
}

void ButtonFader::SetAlpha(float alpha) {
  // Without an image on the object the events still arrive but change nothing.
  if (!img) return;
  engine::Color color = img->color();
  color.a = alpha;
  img->SetColor(color);
}
