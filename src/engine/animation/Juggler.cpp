/*
 * Passes each frame's seconds on to the objects on the clock and sweeps out the finished ones once
 * the pass is over.
 */
#include "engine/animation/Juggler.h"

#include "runtime/core/Log.h"

namespace kesra {

void Juggler::add(const rt::Ref<IAnimatable>& object) {
  if (object) objects_.push_back(object);
}

void Juggler::remove(const rt::Ref<IAnimatable>& object) { std::erase(objects_, object); }

void Juggler::advanceTime(double seconds) {
  elapsedTime_ += seconds;
  if (objects_.empty()) return;

  // The copy keeps the loop valid while objects come and go, and keeps a dropped object alive
  // until `drop` has logged its name.
  const auto snapshot = objects_;
  for (const auto& object : snapshot) {
    try {
      if (object) object->advanceTime(seconds);
    } catch (const DisposedError&) {
      drop(object);
    } catch (const std::exception& error) {
      drop(object);
      rt::reportError("animation", error);
    }
  }
  std::erase_if(objects_, [](const auto& object) { return !object || object->isComplete(); });
}

void Juggler::drop(const rt::Ref<IAnimatable>& failed) {
  remove(failed);
  rt::log(failed->debugName() + "出错");
}

}  // namespace kesra
