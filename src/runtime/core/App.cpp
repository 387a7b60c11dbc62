/*
 * Drives one client's loop on its thread. The constructor registers the app in a thread-local
 * pointer, through which the free functions `host`, `post` and `instance` reach it. A turn runs
 * posted tasks, polls the sources, runs due timers, holds at most one frame and then sweeps the
 * heap. The destructor runs the exit steps and tears instances down newest first, with that
 * pointer still set, so destructors can still use the app.
 */
#include "runtime/core/App.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Heap.h"
#include "runtime/core/Log.h"
#include "runtime/core/TimerQueue.h"
#include "runtime/host/Host.h"

namespace rt {
namespace {

constexpr double kFrameMs = 1000.0 / App::kFramesPerSecond;

thread_local App* runningApp = nullptr;

// Walks a copy, because a step may register another and reallocate the vector; one added meanwhile
// is not part of this run.
void runSteps(std::string_view where, std::vector<Callback<>>& steps) {
  std::erase_if(steps, [](const auto& step) { return !step; });
  for (const auto& step : std::vector(steps)) guarded(where, step);
}

}  // namespace

struct App::State {
  struct Task {
    Callback<> run;
    // The callback holds its owner weakly; this strong reference keeps the owner alive until the
    // task has run.
    Ref<Object> owner;
  };
  struct Instance {
    const void* key;
    std::shared_ptr<void> holder;
  };

  explicit State(Host& h) : host(h), nextFrameMs(h.elapsedMs() + kFrameMs) {}

  Host& host;
  Heap heap;
  std::vector<Instance> instances;
  std::unordered_map<const void*, void*> instancesByKey;
  std::vector<Task> tasks;
  std::vector<Weak<IoSource>> sources;
  std::vector<Callback<>> animateSteps, lateSteps, exitSteps;
  double nextFrameMs;
  bool renderRequested = false;
  bool drawRequested = false;
};

App::App(Host& host) : state_(std::make_unique<State>(host)) {
  if (runningApp) throw Error("an app is already running on this thread");
  runningApp = this;
}

App::~App() {
  runSteps("exit", state_->exitSteps);
  // Destructors may post tasks and ask for instances again, hence the rounds.
  do {
    state_->tasks.clear();
    while (!state_->instances.empty()) {
      // Taken out of the list and the map before its holder is released, since the destructor may
      // ask for instances and change both.
      State::Instance newest = std::move(state_->instances.back());
      state_->instances.pop_back();
      state_->instancesByKey.erase(newest.key);
      newest.holder.reset();
      state_->heap.sweep();
    }
  } while (state_->heap.freeAll() || !state_->instances.empty());
  runningApp = nullptr;
}

App& App::current() {
  if (!runningApp) throw Error("no app is running on this thread");
  return *runningApp;
}

App* App::find() { return runningApp; }

Host& App::host() const { return state_->host; }

Heap& App::heap() const { return state_->heap; }

bool App::turn() {
  // Swapping the list out first leaves tasks posted by these tasks for the next turn.
  for (const auto& task : std::exchange(state_->tasks, {})) guarded("task", task.run);

  std::erase_if(state_->sources, [](const auto& source) { return !source; });
  for (const auto& source : std::vector(state_->sources)) guarded("I/O", [&] { source->poll(); });

  const double now = state_->host.elapsedMs();
  rt::instance<TimerQueue>().runDue(now);
  const bool frameDue = now >= state_->nextFrameMs;
  if (frameDue) {
    // Frames that were missed are not made up for.
    state_->nextFrameMs += kFrameMs;
    // With a frame due at 100, a turn at 110 keeps the rhythm and sets 133.3; a turn at 250 finds
    // 133.3 already past and sets 283.3.
    if (state_->nextFrameMs <= now) state_->nextFrameMs = now + kFrameMs;
    frame();
  }
  state_->heap.sweep();
  return frameDue;
}

void App::frame() {
  runSteps("frame", state_->animateSteps);
  EventTarget::broadcast(EnterFrame);
  // Cleared before the broadcast, so a request made by a `Render` listener counts for the next
  // frame.
  if (std::exchange(state_->renderRequested, false)) EventTarget::broadcast(Render);
  runSteps("frame", state_->lateSteps);
}

double App::nextDueMs() const { return std::min(state_->nextFrameMs, rt::instance<TimerQueue>().nextDueMs()); }

bool App::isBusy() const {
  return !state_->tasks.empty() ||
         std::ranges::any_of(state_->sources, [](const auto& source) { return source && source->isBusy(); });
}

void App::post(Callback<> task) {
  Ref<Object> owner = task.owner();
  state_->tasks.push_back({std::move(task), std::move(owner)});
}

void App::addSource(const Ref<IoSource>& source) { state_->sources.emplace_back(source); }

void App::onFrame(FramePhase phase, Callback<> step) {
  (phase == FramePhase::Animate ? state_->animateSteps : state_->lateSteps).push_back(std::move(step));
}

void App::requestRender() { state_->renderRequested = true; }

void App::requestDraw() { state_->drawRequested = true; }

bool App::takeDrawRequest() { return std::exchange(state_->drawRequested, false); }

void App::atExit(Callback<> step) { state_->exitSteps.push_back(std::move(step)); }

void* App::instance(const void* key, std::shared_ptr<void> (*create)()) {
  if (const auto found = state_->instancesByKey.find(key); found != state_->instancesByKey.end()) return found->second;
  std::shared_ptr<void> holder = create();
  // Added only once `create` has returned: an instance that asks for another while being built
  // lands behind it, and so is destroyed before it.
  state_->instances.push_back({key, holder});
  return state_->instancesByKey[key] = holder.get();
}

}  // namespace rt
