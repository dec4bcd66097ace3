/*
 * Turns raw finger samples into presses, camera rotation, panning and pinch zoom. Each late frame
 * feeds the touches to one tracker per finger id, gathers the fingers that came down on the game
 * view, and then follows either a press or, once a finger has dragged, a camera gesture. `state`
 * carries the gesture from frame to frame, and `EndGesture` puts it back to idle, releasing the
 * press or letting the rotation coast. Sampling has to come first, since a tracker counts as
 * active only if it was written in the current frame.
 */
#include "input/Toucher.h"

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "input/MasterClicker.h"
#include "input/OrbitalCamera.h"

namespace Isleforge::Ui {
namespace {

constexpr size_t maxSamples = 256;
constexpr double flickWindow = 0.1;
constexpr float stillness = 1e-10f;

// The margin that is left to the system's own gestures is the smaller of these.
constexpr float edgeInches = 1.1f;
constexpr float edgeFraction = 0.05f;

/// Dragging down steepens the view.
float2 ToDegrees(float2 pixels) { return pixels * float2(1, -1) * Toucher::rotationMultiplier; }

}  // namespace

void Toucher::Tracker::Begin(float2 position) {
  startData = lastData = {position, position, float2(0), Time::frameCount(), Time::unscaledTime()};
  // Drops the samples of the finger that last had this id, so a flick is not measured across two
  // touches.
  datas.assign(1, lastData);
}

void Toucher::Tracker::Follow(float2 position) {
  // Small moves are mostly the sensor's noise; fast ones are followed all the way.
  const float2 delta = position - lastData.smoothPos;
  // A 17 pixel gap is halfway between 4 and 30, so the smoothed point covers 0.65 of it, about 11
  // pixels. The rest remains as a gap for the next sample to close.
  const float2 smoothDelta = delta * Lerp(0.3f, 1.f, InverseLerp(4, 30, glm::length(delta)));
  lastData = {position, lastData.smoothPos + smoothDelta, smoothDelta, Time::frameCount(), Time::unscaledTime()};
  datas.push_back(lastData);
  if (datas.size() > maxSamples) datas.pop_front();
}

bool Toucher::Tracker::active() const { return lastData.frame == Time::frameCount(); }

bool Toucher::Tracker::IsDragged(float threshold) const {
  // A finger rolls as it lands, so a young touch may go further.
  const auto age = static_cast<float>(Time::unscaledTime() - startData.time);
  // The bounds run backwards, so the radius shrinks with age: with a threshold of 10 it is 30 at
  // 0.04 seconds, 20 at 0.07 and 10 at 0.1.
  const float radius = Lerp(threshold, 3 * threshold, InverseLerp(0.1f, 0.04f, age));
  return SqrLength(lastData.smoothDelta) >= stillness &&
         glm::distance(lastData.smoothPos, startData.smoothPos) > radius;
}

std::optional<float2> Toucher::Tracker::FlickSpeed() const {
  // The search below leaves out the newest and the oldest sample, so it needs at least one between
  // them.
  if (datas.size() < 3) return std::nullopt;
  // Walks back from the newest sample to the first one older than the window. If there is none,
  // the search ends on the oldest sample, which can still be read.
  const auto from = std::find_if(datas.rbegin() + 1, datas.rend() - 1,
                                 [&](const Data& sample) { return sample.time < lastData.time - flickWindow; });
  const float2 way = lastData.smoothPos - from->smoothPos;
  if (SqrLength(way) < stillness || from->time == lastData.time) return std::nullopt;
  return way / static_cast<float>(lastData.time - from->time);
}

void Toucher::DrawPoint(float2 center, float size) const {
  runtime().Service<Renderer>().screenSketch.Fill({center - size / 2, center + size / 2}, Color(1));
}

void Toucher::OnStart(UiMaster& uiMaster) {
  master = &uiMaster;
  draggableArea = &master->masterClicker->object();
}

void Toucher::OnSetup(UiMaster&) {
  master->SubscribeToMenuState([this](MenuState, MenuState word) {
    SetEnabled(!HasAny(word, MenuState::KeyInputBlockingMask));
    if (enabled()) return;
    EndGesture(false);
    // Fingers that come down meanwhile are not seen to begin, and must not pass for the old ones.
    for (Tracker& tracker : trackers) tracker.draggable = false;
  });
}

void Toucher::OnLateFrame() {
  for (const Touch& touch : runtime().host.input.touches) Sample(touch);
  // Cleared only after sampling, because `Sample` compares a new touch with the fingers of the
  // previous frame.
  draggables.clear();
  for (int id = 0; id < std::ssize(trackers); ++id) {
    if (trackers[id].active() && trackers[id].draggable) draggables.push_back(id);
  }
  // The last finger has gone, so a press that is still pending acts now.
  if (draggables.empty()) return EndGesture(true);

  const auto threshold = static_cast<float>(master->eventSystem->dragThreshold);
  // `Dragging` is the mask of all the camera states and does not include `Pressing`. A gesture
  // that has begun therefore goes on even while its fingers rest.
  if (Has(State::Dragging) ||
      std::ranges::any_of(draggables, [&](int id) { return trackers[id].IsDragged(threshold); })) {
    FollowGesture();
  } else {
    FollowPress();
  }
}

void Toucher::Sample(const Touch& touch) {
  // Finger ids are used as indices. The reference below is taken after the resize, which may move
  // the trackers.
  if (touch.fingerId >= std::ssize(trackers)) trackers.resize(touch.fingerId + 1);
  Tracker& tracker = trackers[touch.fingerId];
  if (touch.phase != TouchPhase::Began) {
    tracker.Follow(touch.position);
    // The system took the finger back: what it was pressing is called off, not done.
    if (touch.phase == TouchPhase::Canceled && tracker.draggable && state == State::Pressing) EndGesture(false);
    return;
  }
  // The next tap can take the number of a finger that was lifted only a frame ago.
  if (draggables.size() == 1 && draggables[0] == touch.fingerId) EndGesture(true);
  // This wipes the samples that the flick speed is worked out from, so the old gesture has to end
  // before it.
  tracker.Begin(touch.position);
  tracker.draggable = IsOnGameView(touch.position);
}

bool Toucher::IsOnGameView(float2 position) const {
  const Display& display = runtime().host.display;
  const float2 screen(display.size);
  // Taken for each axis: a screen of 2000 by 1000 pixels at 50 dpi gets margins of 55 and 50.
  const float2 margin = glm::min(screen * edgeFraction, edgeInches * display.dpi);
  return master->eventSystem->Raycast(position) == draggableArea && Rect{margin, screen - margin}.Contains(position);
}

void Toucher::FollowPress() {
  if (state == State::Pressing) {
    // A second finger calls the press off, as the two are taken for the start of a camera gesture.
    if (draggables.size() > 1) EndGesture(false);
    return;
  }
  master->orbitalCamera->StopRotation();
  const Tracker::Data& start = trackers[draggables[0]].startData;
  // A press starts only in the frame in which its finger lands. The finger that remains after a
  // called off press cannot start another.
  if (draggables.size() > 1 || start.frame != Time::frameCount()) return;
  master->masterClicker->TouchDown(start.pos);
  state = State::Pressing;
}

void Toucher::FollowGesture() {
  if (state == State::Pressing) EndGesture(false);
  const Tracker::Data& first = trackers[draggables[0]].lastData;
  if (draggables.size() == 2) {
    state = State::ZoomingAndPanning;
    return PanAndPinch(first, trackers[draggables[1]].lastData);
  }
  // Only an idle state becomes a rotation. When one of two panning fingers lifts, the other goes
  // on panning and does not suddenly turn the view.
  if (draggables.size() == 1 && state == State::Idle) state = State::Rotating;
  if (state == State::Rotating) {
    // Kept because `draggables` is already empty when the lifted finger's flick is looked up.
    lastRotator = draggables[0];
    master->orbitalCamera->RotateCamera(ToDegrees(first.smoothDelta));
  } else if (draggables.size() == 1) {
    master->orbitalCamera->PanCamera(first.smoothPos, first.smoothDelta);
  }
}

void Toucher::PanAndPinch(const Tracker::Data& a, const Tracker::Data& b) {
  master->orbitalCamera->PanCamera((a.smoothPos + b.smoothPos) / 2.f, (a.smoothDelta + b.smoothDelta) / 2.f);
  const float now = glm::distance(a.smoothPos, b.smoothPos);
  // Taking this frame's moves back off gives the distance between the fingers one sample earlier.
  const float before = glm::distance(a.smoothPos - a.smoothDelta, b.smoothPos - b.smoothDelta);
  if (now == 0 || before == 0) return;
  // Fingers that move the same way only pan.
  const float agreement = glm::dot(Normalized(a.smoothDelta), Normalized(b.smoothDelta));
  // For fingers that go from 100 to 200 pixels apart the full factor is 0.5. An agreement of 0.6
  // is halfway between the bounds and gives 0.75.
  master->orbitalCamera->PinchZoom(Lerp(1.f, before / now, InverseLerp(0.8f, 0.4f, agreement)));
}

void Toucher::EndGesture(bool pressActs) {
  // The state is idle before anyone is told, so a second call finds nothing to end.
  const State ended = std::exchange(state, State::Idle);
  if (ended == State::Pressing) master->masterClicker->TouchUp(pressActs);
  if (ended == State::Rotating) EndRotation();
}

void Toucher::EndRotation() {
  if (const auto speed = trackers[lastRotator].FlickSpeed()) master->orbitalCamera->SetRotationSpeed(ToDegrees(*speed));
}

}  // namespace Isleforge::Ui
