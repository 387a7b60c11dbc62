#pragma once

#include <string_view>

#include "modules/sundry/view/SundryWin.h"

namespace kesra {
class Button;
class CountDownHelp;
class MessageVO;
class OtherTipHelper;
class PreloadVO;
}  // namespace kesra

namespace kesra::sundry {

/// What sets the two partner recharge windows apart.
struct PartnerRecharge {
  std::string_view skin;
  int activityID, groupID, partnerID;
  /// The partner's icon on a large screen, in the item icon folder.
  std::string_view largeIcon;
  /// Whether the partner's icon and tip go into a holder of their own inside the first reward cell.
  bool ownHolder;
};

inline constexpr PartnerRecharge kChijiu{"com.quorin.swc.ChiJiu", 168, 47, 1045, "48Icon9992", false};
inline constexpr PartnerRecharge kHanren{"com.quorin.swc.HanRen", 167, 46, 1022, "48Icon1022", true};

/// A timed activity whose main reward is a partner: its dates, a countdown, the partner's figure, three rewards and
/// the claim that the server's state allows.
class PartnerRechargeWin : public SundryWin {
 public:
  explicit PartnerRechargeWin(const PartnerRecharge& kind) : SundryWin(kind.skin), kind_(kind) {}

 protected:
  void initSkin() override;
  void onOpened() override;
  void dispose() override;

 private:
  void fillRewards();
  void onPartnerIcon(const rt::Ref<PreloadVO>& loaded);
  void askState();
  void onState(const rt::Ref<MessageVO>& received);
  void onClaim();
  void onClaimed(const rt::Ref<MessageVO>& received);

  const PartnerRecharge& kind_;
  rt::Ref<Button> claim_;
  rt::Ref<CountDownHelp> countDown_;
  rt::Ref<OtherTipHelper> tip_;
  bool counting_ = false;
};

class ChijiuWin : public PartnerRechargeWin {
 public:
  ChijiuWin() : PartnerRechargeWin(kChijiu) {}
};

class HanrenWin : public PartnerRechargeWin {
 public:
  HanrenWin() : PartnerRechargeWin(kHanren) {}
};

}  // namespace kesra::sundry
