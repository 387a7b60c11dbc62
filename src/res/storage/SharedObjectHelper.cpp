#include "res/storage/SharedObjectHelper.h"

#include "data/model/ClientConfigVO.h"
#include "engine/utils/ValtekDebug.h"
#include "res/storage/Cookie.h"
#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "runtime/io/LocalStore.h"

namespace kesra::SharedObjectHelper {

namespace {

constexpr std::string_view kInfo = "info";
constexpr std::string_view kProbeStore = "largeStoreProbe";
constexpr std::uint32_t kConsentHours = 999999;

struct CacheConsent {
  bool isGranted = false;
};

rt::Value infoOf(std::string_view address) { return rt::LocalStore::open(storeNameOf(address))->get(kInfo); }

void writeInfo(std::string_view address, rt::ValueMap info) {
  try {
    const auto store = rt::LocalStore::open(storeNameOf(address));
    store->set(kInfo, std::move(info));
    store->flush();
  } catch (const rt::Error&) {
    ValtekDebug::log("设置不再提示 sharedobject  0kb");
  }
}

}  // namespace

bool& WRITE() { return rt::instance<CacheConsent>().isGranted; }

// The device never asks the player: a store that can be written is a store that was granted.
void openShared() {
  try {
    const Cookie consent("cacheFile", kConsentHours);
    WRITE() = static_cast<bool>(consent.get("value"));
    const auto probe = rt::LocalStore::open(kProbeStore);
    probe->set("asked", rt::now());
    probe->flush();
    WRITE() = true;
    consent.put("value", true);
  } catch (const rt::Error& error) {
    ValtekDebug::log(error.what());
  }
}

bool hasUrlFile(std::string_view address) {
  if (!isWebBuild()) return false;
  const rt::Value info = infoOf(address);
  return info["url"] == rt::Value(address) && !info["value"].isNone();
}

rt::Value readUrlFile(std::string_view address) { return infoOf(address)["value"]; }

void writeUrlFile(std::string_view address, rt::Value value) {
  if (!WRITE()) return;
  if (value.isBytes()) value = rt::Bytes(value.bytes());
  writeInfo(address, {{"url", address}, {"value", std::move(value)}});
}

void removeUrlFile(std::string_view address) {
  if (infoOf(address).size() > 0) writeInfo(address, {});
}

std::string storeNameOf(std::string_view address) {
  std::string name = rt::text::replaceFirst(address, "http://", "");
  name = "/" + rt::text::replaceFirst(rt::text::replaceFirst(name, ":", "/"), ".", "_");
  return name.substr(0, name.find('?', name.rfind('/')));
}

}  // namespace kesra::SharedObjectHelper
