/*
 * Each frame the pointer state is compared with the previous one and turned into calls on UI
 * components. Process fills the shared event data, then runs Press or Drag, then Release, and
 * handlers receive that same data by reference. Press stores the objects that will get the later
 * events, and Release clears them. Because callbacks can destroy or disable objects, handlers are
 * looked up again for each send instead of being kept between events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
namespace {

// The enabled components of the object that implement handler H.
template <class H>
std::vector<H*> HandlersOn(GameObject* object) {
  // Dead and disabled components are left out, so an object whose only handler is disabled is
  // passed over and an ancestor can take the event.
  std::vector<H*> found;
  for (const auto& component : object->components()) {
    if (!component->alive() || !component->isActiveAndEnabled()) continue;
    if (H* handler = dynamic_cast<H*>(component.get())) found.push_back(handler);
  }
  return found;
}

// The nearest object from `start` up the hierarchy with a handler H, or nullptr.
template <class H>
GameObject* HandlerObject(GameObject* start) {
  for (GameObject* at = start; at; at = at->parentObject()) {
    if (!HandlersOn<H>(at).empty()) return at;
  }
  return nullptr;
}

// Calls `call` on every handler H of the object; false when the object has none left.
template <class H, class Call>
bool Send(GameObject* object, Call call) {
  if (!object || !object->alive()) return false;
  // The list is complete before the first call, so a handler that adds or removes components does
  // not disturb the loop.
  const std::vector<H*> handlers = HandlersOn<H>(object);
  for (H* handler : handlers) {
    World::SafeCall("UI pointer event", dynamic_cast<Component*>(handler), [&] { call(*handler); });
  }
  return !handlers.empty();
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  world.Service<InputState>();  // applies this frame's pointer; its hook sorts before ours
  hook_ = FrameHook(world, FramePhase::Input, HookOrder::kEventSystem, [this] { Process(); });
}

EventSystem* EventSystem::current() {
  World* world = World::Current();
  return world ? &world->Service<EventSystem>() : nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
  world_.Service<CanvasSystem>().Raycast(screenPoint, hits_);
  std::vector<GameObject*> objects;
  // The caller gets its own list, since hits_ is filled again by the next lookup.
  for (Graphic* graphic : hits_) objects.push_back(graphic->gameObject());
  return objects;
}

GameObject* EventSystem::TopTarget(Vector2 screenPoint) {
  world_.Service<CanvasSystem>().Raycast(screenPoint, hits_);
  return hits_.empty() ? nullptr : hits_.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject() {
  return TopTarget(world_.Service<InputState>().pointer) != nullptr;
}

void EventSystem::Process() {
  const InputState& input = world_.Service<InputState>();
  data_.position = input.pointer;
  // A press may land far from the last position, as with a new touch. From (100, 100) to a press
  // at (400, 300) the delta is zero, not (300, 200), so the jump does not count as movement.
  data_.delta = input.pressedThisFrame ? Vector2::zero() : input.pointer - lastPosition_;
  if (input.pressedThisFrame) {
    Press();
  } else if (pressed_ && data_.delta != Vector2::zero()) {
    Drag();
  }
  // This is a separate test, so a press and release within one frame are both delivered, and
  // movement in the release frame is sent as a drag first.
  if (input.releasedThisFrame) Release();
  lastPosition_ = input.pointer;
}

void EventSystem::Press() {
  pressed_ = true;
  data_.pressPosition = data_.position;
  data_.dragging = false;
  GameObject* target = TopTarget(data_.position);
  data_.pointerEnter = target;
  GameObject* down = HandlerObject<IPointerDownHandler>(target);
  // An object with only a click handler gets no down event but is still recorded, because Release
  // compares against it. The drag target is looked up separately and may be a different ancestor.
  data_.pointerPress = down ? down : HandlerObject<IPointerClickHandler>(target);
  data_.pointerDrag = HandlerObject<IDragHandler>(target);
  if (down)
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Drag() {
  // There is no distance threshold: the first non-zero movement counts as dragging, even when
  // nothing handles drags.
  data_.dragging = true;
  GameObject* dragged = data_.pointerDrag.get();
  if (dragged) Send<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release() {
  if (!pressed_) return;
  pressed_ = false;
  GameObject* press = data_.pointerPress.get();
  GameObject* over = TopTarget(data_.position);
  data_.pointerEnter = over;
  if (press) Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // OnPointerUp may have destroyed the object or disabled its click handler, so both are checked
  // after it. The search climbs from the object under the pointer, so releasing over a child of
  // the pressed object still clicks, unless a nearer object handles clicks.
  if (press && press->alive() && HandlerObject<IPointerClickHandler>(over) == press) {
    Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  // The captured objects are cleared last, so the up and click handlers can still read them.
  data_.pointerPress.reset();
  data_.pointerDrag.reset();
  data_.dragging = false;
}

}  // namespace engine
