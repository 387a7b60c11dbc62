/*
 * Stores two on/off switches in cookies and applies the sound one to the sound manager. Storing
 * the sound switch only announces it; the volumes change when applySound runs.
 */
#include "ui/utils/PlayerSwitches.h"

#include "res/storage/Cookie.h"
#include "runtime/mvc/Notification.h"
#include "ui/utils/SoundManager.h"

namespace kesra::PlayerSwitches {
namespace {

// Each switch is the one entry, "true" or "false", of a cookie of the same name.
constexpr std::string_view kSoundSwitch = "sound";
constexpr std::string_view kConcealSwitch = "m_concealBtn";
constexpr std::uint32_t kSwitchHours = 1000;

// Whatever is not exactly "false" counts as on, which is how a switch never stored comes out on.
bool readSwitch(std::string_view name) { return rt::toText(Cookie(name, kSwitchHours).get(name)) != "false"; }

void writeSwitch(std::string_view name, bool on) { Cookie(name, kSwitchHours).put(name, on ? "true" : "false"); }

}  // namespace

bool isSoundOn() { return readSwitch(kSoundSwitch); }

void setSoundOn(bool on) {
  // Stored before the announcement, so a listener that calls isSoundOn gets the new state.
  writeSwitch(kSoundSwitch, on);
  rt::sendNotification(SOUND_SWITCHED, on);
}

void applySound() {
  const double volume = isSoundOn() ? 1 : 0;
  SoundManager::instance()->SetBgmVolume(volume);
  SoundManager::instance()->SetSeVolume(volume);
}

bool hidesOtherPlayers() { return readSwitch(kConcealSwitch); }

void setHidesOtherPlayers(bool hides) { writeSwitch(kConcealSwitch, hides); }

}  // namespace kesra::PlayerSwitches
