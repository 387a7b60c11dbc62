#pragma once

#include <vector>

#include "modules/sundry/view/SundryWin.h"

namespace kesra {
class MessageVO;
class OtherTipHelper;
}  // namespace kesra

namespace kesra::sundry {

/// Three partners for sale, each for silver, gold and orange favour at once; one of each for good.
class EnlistWin : public SundryWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.NewCrossServerBattleRecruit";
  static constexpr int kFigures[] = {1047, 1048, 1049};
  static constexpr int kOffers = 3;
  static constexpr int kLevelNeeded = 90;

  EnlistWin() : SundryWin(kLayout) {}

 protected:
  void initSkin() override;
  void onOpened() override;
  void dispose() override;

 private:
  struct Offer {
    double partnerID = 0, silver = 0, gold = 0, favour = 0;
  };

  void readOffers();
  void showPrices();
  void showButtons();
  void onRecruit(rt::Event& event);
  void onRecruited(const rt::Ref<MessageVO>& received);
  std::string key(int offer, std::string_view name) const;

  std::vector<Offer> offers_;
  std::vector<rt::Ref<OtherTipHelper>> tips_;
};

}  // namespace kesra::sundry
