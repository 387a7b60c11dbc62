/*
 * Keeps one bridge to the native side, shares its context among the channel wrappers and
 * dispatches native statuses as `ANESyncEvent`s.
 */
#include "res/native/ValtekANEHelper.h"

#include <utility>

#include "runtime/core/App.h"
#include "runtime/host/NativeExtension.h"

namespace kesra {

namespace {

// The shared instance is a reference that can be empty, so `clear` can drop the bridge and
// `getInstance` make a new one.
rt::Ref<ValtekANEHelper>& currentBridge() { return rt::instance<rt::Ref<ValtekANEHelper>>(); }

template <class... Wrappers>
std::vector<rt::Ref<BaseInterface>> makeWrappers(const rt::Ref<rt::NativeExtension>& context) {
  // Braces expand the types from left to right, so the wrappers keep the order of the template
  // arguments.
  return {rt::make<Wrappers>(context)...};
}

}  // namespace

rt::Ref<ValtekANEHelper> ValtekANEHelper::getInstance() {
  if (!currentBridge()) currentBridge() = rt::make<ValtekANEHelper>();
  return currentBridge();
}

void ValtekANEHelper::clear() {
  if (const auto bridge = std::exchange(currentBridge(), nullptr)) bridge->dispose();
}

void ValtekANEHelper::onMade() {
  context_ = rt::make<rt::NativeExtension>("com.valtek.ANEManager", "aneutilmanager");
  const auto passOn = [this](const rt::StatusEvent& status) { dispatch(ANESyncEvent(status.code, status.level)); };
  context_->on(rt::Status, {this, passOn});
  wrappers_ = makeWrappers<ValtekSDKInterface, QRVDKInterface, FenwickInterface, CorvelInterface, TavishInterface,
                           OrbelInterface, KMBInterface, PEMBInterface, MirethInterface>(context_);
}

void ValtekANEHelper::dispose() {
  // Exchanging with null makes a second disposal harmless; `offAll` removes the listener
  // registered under `this`.
  if (const auto context = std::exchange(context_, nullptr)) context->offAll(this);
  for (const auto& wrapper : std::exchange(wrappers_, {})) wrapper->dispose();
}

}  // namespace kesra
