#pragma once

#include <memory>
#include <type_traits>

#include "runtime/core/Callback.h"

namespace rt {

class Host;

/// Sockets, transfers and the like: polled once a turn, on the app's thread.
class IoSource : public Object {
 public:
  /// Does what can be done without blocking, and calls the handlers.
  virtual void poll() = 0;
  /// Whether something is under way whose end needs no game time. A test's clock stands still meanwhile.
  virtual bool isBusy() const = 0;
};

/// The parts of a frame, in order. `EnterFrame` is broadcast after Animate, and `Render` before Late.
enum class FramePhase { Animate, Late };

/// One running client: its objects, its instances and its loop. There is one per thread at a time.
class App {
 public:
  static constexpr int kFramesPerSecond = 30;

  explicit App(Host& host);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  /// Throws when no app runs on this thread; `find` gives null instead.
  static App& current();
  static App* find();

  Host& host() const;
  Heap& heap() const;

  /// One turn of the loop: posted tasks, I/O, the timers and the frame that are due; then frees what was dropped.
  /// The host calls it, and hands in input between turns. True when the turn held a frame.
  bool turn();
  /// When, on the host's clock, the next timer or frame is due.
  double nextDueMs() const;
  /// Whether tasks are posted or I/O is under way.
  bool isBusy() const;

  void post(Callback<> task);
  /// The app holds a source weakly.
  void addSource(const Ref<IoSource>& source);
  void onFrame(FramePhase phase, Callback<> step);
  /// Asks for one `Render` broadcast.
  void requestRender();
  /// Asks the host to draw the screen after this turn, even when the turn holds no frame.
  void requestDraw();
  /// Whether a draw was asked for since the last call.
  bool takeDrawRequest();
  /// Runs when the app ends, before anything is freed.
  void atExit(Callback<> step);

  /// See `rt::instance`.
  void* instance(const void* key, std::shared_ptr<void> (*create)());

 private:
  struct State;
  void frame();

  std::unique_ptr<State> state_;
};

inline Host& host() { return App::current().host(); }

/// Runs the task in the next turn, never inline. Keeps its owner alive until then.
inline void post(Callback<> task) { App::current().post(std::move(task)); }

namespace detail {

template <class T>
inline constexpr char kInstanceKey = 0;

template <class T>
std::shared_ptr<void> createInstance() {
  if constexpr (std::is_base_of_v<Object, T>) {
    auto holder = std::make_shared<Ref<T>>(make<T>());
    return {holder, holder->get()};
  } else {
    return std::make_shared<T>();
  }
}

}  // namespace detail

/// The running app's one `T`, made on first use. This is where `getInstance()` and all static state live.
template <class T>
T& instance() {
  return *static_cast<T*>(App::current().instance(&detail::kInstanceKey<T>, &detail::createInstance<T>));
}

}  // namespace rt
