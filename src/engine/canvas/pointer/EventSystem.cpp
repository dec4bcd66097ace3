/*
 * Follows the mouse buttons and each finger as separate pointers and sends their events to
 * handlers in the scene. In the pointer phase, every pointer finds what it is over, then goes
 * through hovering, pressing or moving, and releasing. Press and drag targets are chosen at the
 * press and kept across frames, while `over` is found anew. At the end of the frame, targets
 * without a live handler are dropped, so that the next frame does not use them.
 */
#include "engine/canvas/pointer/EventSystem.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// The handler interfaces are not components, so each component is cast to see whether it has the
// wanted one.
template <class Handler, class Visit>
void ForEachLive(const SceneObject& object, Visit&& visit) {
  object.ForEach<Component>([&](Component& component) {
    if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.live()) visit(component, *handler);
  });
}

template <class Handler>
bool Handles(const SceneObject& object) {
  bool any = false;
  ForEachLive<Handler>(object, [&](Component&, Handler&) { any = true; });
  return any;
}

// Starts at the object itself and climbs. Null if nothing on the way has a live handler, or if the
// object is null.
template <class Handler>
SceneObject* NearestHandler(SceneObject* object) {
  while (object && !Handles<Handler>(*object)) object = object->parent();
  return object;
}

// Liveness is tested just before each call, so a handler that an earlier one has switched off is
// passed over.
template <class Handler>
void Send(SceneObject* target, void (Handler::*handle)(PointerEvent&), PointerEvent& event) {
  if (!target) return;
  ForEachLive<Handler>(*target,
                       [&](Component&, Handler& handler) { Runtime::Guard([&] { (handler.*handle)(event); }); });
}

// The entries were found as hover handlers, so the cast holds. Each one that leaves is told and
// taken off the list in the same pass.
template <class Leaves>
void SendExits(std::vector<Component*>& hovered, PointerEvent& event, Leaves leaves) {
  std::erase_if(hovered, [&](Component* component) {
    if (!leaves(component)) return false;
    Runtime::Guard([&] { dynamic_cast<IHoverHandler&>(*component).OnPointerExit(event); });
    return true;
  });
}

bool Holds(const std::vector<Component*>& components, const Component* wanted) {
  return std::ranges::find(components, wanted) != components.end();
}

}  // namespace

SceneObject* EventSystem::Raycast(float2 screenPoint) const { return CanvasSystem::Of(*this).Raycast(screenPoint); }

bool EventSystem::typing() const { return CanvasSystem::Of(*this).typing(); }

void EventSystem::OnEnable() {
  runtime().On(Phase::Pointer).Add(this, [this] { Process(); });
  runtime().On(Phase::End).Add(this, [this] { ForgetSwitchedOff(); });
}

void EventSystem::OnDisable() {
  runtime().On(Phase::Pointer).Remove(this);
  runtime().On(Phase::End).Remove(this);
  buttons = {};
  fingers.clear();
}

void EventSystem::Process() {
  const RawInput& input = runtime().host.input;
  ProcessMouse(input);
  for (const Touch& touch : input.touches) ProcessTouch(touch);
}

void EventSystem::ProcessMouse(const RawInput& input) {
  SceneObject* over = input.mouseInside ? Raycast(input.mousePosition) : nullptr;
  for (int index = 0; index < static_cast<int>(buttons.size()); ++index) {
    Pointer& pointer = buttons[index];
    pointer.over = over;
    // Gives -1, -2 and -3 for the indexes 0, 1 and 2, matching the constants in `PointerEvent`.
    pointer.event.pointerId = PointerEvent::leftButton - index;
    pointer.event.position = input.mousePosition;
    pointer.event.delta = input.mouseDelta;
    pointer.event.scrollDelta = input.wheel;
    pointer.event.used = false;
    // Only one button's pointer hovers, or each enter and exit would be sent three times.
    if (index == 0) Hover(pointer);

    const ButtonState button = input.mouseButtons[static_cast<MouseButton>(index)];
    // A button that goes down and up within one frame gets `Press` here and `Release` below, so a
    // quick click is not lost.
    if (button.pressed) {
      Press(pointer);
    } else if (button.held || button.released) {
      Move(pointer);
    }
    // Buttons also come up when the window loses the focus, which is no click.
    if (!input.focused) pointer.over = nullptr;
    if (button.released) Release(pointer);
  }
  // Stands after the loop, which has filled in the event's position and scroll for this frame.
  if (input.wheel != float2(0)) Send(NearestHandler<IScrollHandler>(over), &IScrollHandler::OnScroll, buttons[0].event);
}

void EventSystem::ProcessTouch(const Touch& touch) {
  // Grown before the reference is taken, because growing can move the pointers. The finger's
  // number is the index, so it must not be negative.
  if (touch.fingerId >= static_cast<int>(fingers.size())) fingers.resize(touch.fingerId + 1);
  Pointer& pointer = fingers[touch.fingerId];
  // A canceled touch is over nothing, so its release brings no click and no drop; a drag still
  // gets its end.
  pointer.over = touch.phase == TouchPhase::Canceled ? nullptr : Raycast(touch.position);
  pointer.event.pointerId = touch.fingerId;
  pointer.event.position = touch.position;
  pointer.event.delta = touch.delta;
  pointer.event.used = false;
  Hover(pointer);

  touch.phase == TouchPhase::Began ? Press(pointer) : Move(pointer);
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    Release(pointer);
    // A lifted finger no longer points anywhere, so whatever it hovered over gets its exit.
    pointer.over = nullptr;
    Hover(pointer);
  }
}

void EventSystem::Hover(Pointer& pointer) {
  // One list shared by all pointers, to save allocations; its contents count only within this
  // call.
  underPointer.clear();
  for (const SceneObject* object = pointer.over; object; object = object->parent()) {
    ForEachLive<IHoverHandler>(*object,
                               [&](Component& component, IHoverHandler&) { underPointer.push_back(&component); });
  }
  // Exits go out before enters. A component on both the old and the new path hears neither, as
  // when the pointer moves between two children of one panel.
  SendExits(pointer.hovered, pointer.event,
            [&](const Component* component) { return !Holds(underPointer, component); });
  for (Component* component : underPointer) {
    if (Holds(pointer.hovered, component)) continue;
    pointer.hovered.push_back(component);
    Runtime::Guard([&] { dynamic_cast<IHoverHandler&>(*component).OnPointerEnter(pointer.event); });
  }
}

void EventSystem::Press(Pointer& pointer) {
  pointer.event.pressPosition = pointer.event.position;
  pointer.event.clickTime = Time::unscaledTime();
  pointer.event.dragging = false;
  // The two targets are sought apart and may differ: a button can take the press while the list
  // around it takes the drag.
  pointer.pressed = NearestHandler<IPressHandler>(pointer.over);
  pointer.dragged = NearestHandler<IDragHandler>(pointer.over);
  Send(pointer.pressed, &IPressHandler::OnPointerDown, pointer.event);
}

void EventSystem::Move(Pointer& pointer) const {
  PointerEvent& event = pointer.event;
  if (!pointer.dragged || event.delta == float2(0)) return;
  if (!event.dragging) {
    // Measured straight from the press, not along the path, so trembling on the spot starts
    // nothing. With a threshold of 10, a move of 6 across and 8 up is exactly 10 and does start
    // the drag.
    if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
    event.dragging = true;
    Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
    // Clearing `pressed` also rules out a click at the release. An object that is both pressed and
    // dragged keeps its press, and can still get a click with `dragging` set.
    if (pointer.pressed != pointer.dragged) {
      Send(std::exchange(pointer.pressed, nullptr), &IPressHandler::OnPointerUp, event);
    }
  }
  Send(pointer.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  // Taken out before any handler runs, so the pointer is already free of both targets while they
  // are told.
  SceneObject* pressed = std::exchange(pointer.pressed, nullptr);
  SceneObject* dragged = std::exchange(pointer.dragged, nullptr);
  Send(pressed, &IPressHandler::OnPointerUp, event);
  // Compares the handling objects, not the graphics hit: a press on a button's caption and a
  // release on its face still make a click. Two nulls are equal too, but `Send` ignores null.
  if (pressed == NearestHandler<IPressHandler>(pointer.over)) Send(pressed, &IPressHandler::OnPointerClick, event);
  if (event.dragging) {
    Send(NearestHandler<IDropHandler>(pointer.over), &IDropHandler::OnDrop, event);
    Send(dragged, &IDragHandler::OnEndDrag, event);
  }
  // Reset only now, because the click handler may ask whether this was a drag.
  event.dragging = false;
}

// Runs at the end of the frame, while what was destroyed in it is still in memory.
void EventSystem::ForgetSwitchedOff() {
  // A target counts as long as any handler of its kind on the object is live, not necessarily the
  // one that heard the press.
  const auto forget = [](Pointer& pointer) {
    if (pointer.pressed && !Handles<IPressHandler>(*pointer.pressed)) pointer.pressed = nullptr;
    if (pointer.dragged && !Handles<IDragHandler>(*pointer.dragged)) pointer.dragged = nullptr;
    SendExits(pointer.hovered, pointer.event, [](const Component* component) { return !component->live(); });
  };
  std::ranges::for_each(buttons, forget);
  std::ranges::for_each(fingers, forget);
}

}  // namespace Engine
