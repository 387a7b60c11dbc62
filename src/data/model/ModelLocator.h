#pragma once

#include <string_view>

#include "runtime/core/Value.h"

namespace kesra {

/// The keys under which modules find each other's state. Every table is also stored under its own name.
namespace ModelKey {
inline constexpr char TIME_OBJ[] = "timeObj";                 ///< The server clock's anchor; see ServerClock.h.
inline constexpr char CDKEY[] = "CDKEY";                      ///< A map: ip, port, M_ConnectSerial, FEPdate.
inline constexpr char DATAXML[] = "DATAXML";                  ///< The design tables.
inline constexpr char NAMECONFIG[] = "NAMECONFIG";            ///< The name tables of the loading groups.
inline constexpr char NAME_CONFIG_DATA[] = "NameConfigData";  ///< The name tables of character creation.
inline constexpr char ACCOUNT_DATA[] = "accountData";
inline constexpr char LOOBY_DATA[] = "LOOBY_DATA";        ///< A boxed list of CMD_MSG_Lobby_Info.
inline constexpr char ROLE_DATA[] = "ROLE_DATA";          ///< CMD_MSG_ROLE_DATA; see `role()`.
inline constexpr char ROLE_IDENTITY[] = "ROLE_IDENTITY";  ///< GetIdentityVO.
inline constexpr char PARTNER_DATA[] = "PartnerData";
inline constexpr char NAME_STYLE[] = "nameStyle";
inline constexpr char MY_PLAYER[] = "MyPlayer";
inline constexpr char CURRENT_PLAYER_PREFIX[] = "CurrentPlayer_";  ///< Followed by a partner id.
inline constexpr char MISSION_CONDITIONS[] = "MssionSystem_MissionConditionTemp_VO";
inline constexpr char PARTNER_SHOP[] = "RecruitSystem_PartnerShop_VO";
}  // namespace ModelKey

/// The client's key/value store. A key is taken while it holds anything but none. The store announces nothing.
class ModelLocator : public rt::Object {
 public:
  static rt::Ref<ModelLocator> getInstance();

  /// None when the key is free.
  rt::Value getVO(std::string_view key) const { return entries_.get(key); }
  /// Like `getVO`, but counts the read and logs a missing value.
  rt::Value getData(std::string_view key);
  bool containsKey(std::string_view key) const { return !entries_.get(key).isNone(); }

  /// Throws when the key is taken, unless asked to overwrite.
  void setVO(std::string_view key, rt::Value value, bool overwrite = false);
  /// Stores a map, and each of its entries under that entry's name, whatever was there. Throws when `key` is taken.
  void setXML(std::string_view key, const rt::Value& data);

  void removeObject(std::string_view key) { entries_.erase(key); }
  void removeAll() { entries_.clear(); }

  /// How often each key was read through `getData`, for the diagnostics view, which may also empty it.
  rt::ValueMap countObj;

 private:
  rt::ValueMap entries_;
};

}  // namespace kesra
