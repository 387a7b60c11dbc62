#pragma once

#include <string>

#include "res/native/ChannelInterfaces.h"
#include "runtime/core/Event.h"

namespace kesra {

/// A status of the native side, passed on unchanged.
class ANESyncEvent : public rt::Event {
 public:
  static constexpr std::string_view NAME = "ane_sysc_event";

  ANESyncEvent(std::string statusCode, std::string statusLevel)
      : Event(NAME), code(std::move(statusCode)), level(std::move(statusLevel)) {}

  std::string code;
  /// A short text or a JSON document, depending on the code.
  std::string level;
};

/// The bridge to the native extension: calls go out through the wrappers, and every answer comes back as `Status`.
class ValtekANEHelper : public rt::EventTarget {
 public:
  static constexpr rt::EventType<ANESyncEvent> Status{ANESyncEvent::NAME};

  static rt::Ref<ValtekANEHelper> getInstance();
  /// Disposes the bridge; the next `getInstance` makes a new one.
  static void clear();

  // Empty once the bridge is disposed.
  rt::Ref<ValtekSDKInterface> ValtekSDK() const { return wrapper<ValtekSDKInterface>(); }
  rt::Ref<QRVDKInterface> QRVDK() const { return wrapper<QRVDKInterface>(); }
  rt::Ref<FenwickInterface> FenwickSDK() const { return wrapper<FenwickInterface>(); }
  rt::Ref<CorvelInterface> CVSDK() const { return wrapper<CorvelInterface>(); }
  rt::Ref<TavishInterface> PZSDK() const { return wrapper<TavishInterface>(); }
  rt::Ref<OrbelInterface> OrbelSDK() const { return wrapper<OrbelInterface>(); }
  rt::Ref<KMBInterface> KMBSDK() const { return wrapper<KMBInterface>(); }
  rt::Ref<PEMBInterface> PEMBSDK() const { return wrapper<PEMBInterface>(); }
  rt::Ref<MirethInterface> MRSDK() const { return wrapper<MirethInterface>(); }

  void dispose();

 private:
  void onMade() override;

  template <class Wrapper>
  rt::Ref<Wrapper> wrapper() const {
    for (const auto& candidate : wrappers_) {
      if (candidate.is<Wrapper>()) return candidate.as<Wrapper>();
    }
    return nullptr;
  }

  rt::Ref<rt::NativeExtension> context_;
  std::vector<rt::Ref<BaseInterface>> wrappers_;
};

}  // namespace kesra
