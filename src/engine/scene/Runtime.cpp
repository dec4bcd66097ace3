/*
 * Drives one game. Each `Step` advances time, polls the host, loads at most one scene, then
 * alternates service phases with component hooks, and finally frees what was destroyed on the way.
 * Hooks, routines and phases run through `Guard`, so that a throw ends just that call, whereas
 * scene loading is left to throw. The `running` pointer keeps a second runtime from starting.
 */
#include "engine/scene/Runtime.h"

#include <stdexcept>

#include "engine/core/AtShutdown.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"

namespace Engine {
namespace {

Runtime* running = nullptr;

}  // namespace

Runtime::Runtime(const Seams& seams) : clock(seams.clock), host(seams.host), device(seams.device), files(seams.files) {
  if (running) throw std::logic_error("Another game is still running");
  running = this;
  Time::Start(clock);
  // Needs `Time` to be started, as the seed comes from it.
  Random::Seed(Time::UtcTicks());
}

Runtime::~Runtime() {
  Guard([this] { onQuit(); });
  // All scenes are switched off before one is retired, so `OnDisable` hooks can still use
  // components of other scenes.
  for (Scene& scene : scenes) scene.top().SetActive(false);
  for (Scene& scene : scenes) scene.top().Retire();
  routines.Clear();
  FreeDestroyed();
  while (!scenes.empty()) scenes.pop_back();
  while (!services.empty()) services.pop_back();
  AtShutdown::RunAll();
  Time::Stop();
  running = nullptr;
}

Runtime& Runtime::current() {
  if (!running) throw std::logic_error("No game is running");
  return *running;
}

void Runtime::Step() {
  Time::Advance();
  PollHost();
  LoadNextScene();
  RunPhase(Phase::Input);
  RunPhase(Phase::Pointer);
  RunFrameHook(Component::frame, &Component::OnFrame);
  routines.Step();
  RunPhase(Phase::Animate);
  RunFrameHook(Component::lateFrame, &Component::OnLateFrame);
  RunPhase(Phase::Layout);
  RunPhase(Phase::Draw);
  RunPhase(Phase::End);
  if (drawing) host.Present();
  FreeDestroyed();
}

Scene& Runtime::AddScene(std::string name, Scene::Builder build) {
  Scene& scene = scenes.emplace_back();
  // Made inactive, so nothing added by the builder goes live before `Scene::Load` activates it.
  scene.tree.reset(new SceneObject(*this, std::move(name), false));
  scene.build = std::move(build);
  return scene;
}

Scene* Runtime::FindScene(std::string_view name) {
  const auto found = std::ranges::find(scenes, name, &Scene::name);
  return found == scenes.end() ? nullptr : &*found;
}

void Runtime::Report(const std::exception& failure) { Log::Error("{}", failure.what()); }

void Runtime::AddService(size_t slot, std::shared_ptr<void> service) {
  // Slots are numbered across the whole process, so this runtime's table may be shorter than the
  // count.
  serviceSlots.resize(serviceTypeCount);
  serviceSlots[slot] = service.get();
  services.push_back(std::move(service));
}

void Runtime::PollHost() {
  Guard([this] { host.Poll(); });
  if (host.input.closeRequested) Quit();
  if (std::exchange(focused, host.input.focused) != host.input.focused) Guard([this] { onFocusChanged(focused); });
}

void Runtime::LoadNextScene() {
  const auto next = std::ranges::find(scenes, true, &Scene::loadRequested);
  if (next != scenes.end()) next->Load();
}

void Runtime::RunPhase(Phase phase) {
  Guard([&] { On(phase)(); });
}

void Runtime::RunFirstFrames() {
  UpdateList& waiting = updateLists[Component::firstFrame];
  waiting.Walk([&](Component& component) {
    // Removed before the call, so the hook runs once even if it throws.
    waiting.Remove(component);
    component.wants[Component::firstFrame] = false;
    Guard([&] { component.OnFirstFrame(); });
  });
}

void Runtime::RunFrameHook(int list, void (Component::*hook)()) {
  RunFirstFrames();
  updateLists[list].Walk([&](Component& component) {
    // One that went live during this walk waits until its `OnFirstFrame` has run.
    if (!component.wants[Component::firstFrame]) Guard([&] { (component.*hook)(); });
  });
}

void Runtime::FreeDestroyed() {
  destroyedComponents.clear();
  destroyedObjects.clear();
}

}  // namespace Engine
