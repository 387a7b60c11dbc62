#pragma once

#include <string>

#include "runtime/mvc/Proxy.h"

namespace kesra {
class PartnerData;
}

namespace kesra::partnerskill {

/// Builds the partner requests of the management and inheritance windows, and reads the partner replies whoever
/// asked for them, so that the store and the character record follow every change.
class PartnerSkillProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "PartnerSkillProxy";

  /// Makes the store and puts it into ModelLocator.
  PartnerSkillProxy();

  const rt::Ref<PartnerData>& partnerData() const { return partnerData_; }

  static void send_C2F2DBRequestPartnerMessage(int id);
  static void send_C2F2DBGetFormationMessage();
  static void send_C2F2DBPartnerFireMessage(int id);
  static void send_MSG_C2F2DB_PARTNER_GIVE_EXP(int giverID, int targetID);
  /// Asks `question` first; only OK sends.
  static void send_MSG_C2F2DB_PARTNER_RARE_UP(int id, const std::string& question);

  void onRecieve_CDB2F2CRecievePartnerResultMessage(const rt::Notification& note);
  void onRecieve_DB2F2CGetFormationResultMessage(const rt::Notification& note);
  void onRecieve_DB2F2CPartnerFireResultMessage(const rt::Notification& note);
  void onRecieve_MSG_DB2F2C_PARTNER_RARE_UP_RESULT(const rt::Notification& note);
  void onRecieve_MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT(const rt::Notification& note);

  /// The level that the inheritance's text gives an amount of experience.
  static int showInfoTxtLv(double experience);

 private:
  rt::Ref<PartnerData> partnerData_;
};

}  // namespace kesra::partnerskill
