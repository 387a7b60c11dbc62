#pragma once

#include <vector>

#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
}

namespace kesra::guy {

struct GuyActionVO;
struct MessageVO20219;

/// One partner of the tavern before it is hired: its look, price, conditions, base attributes, talent and skills. Its
/// hire button asks the server; a hire answers here wherever it was asked for.
class GuyDetailWin : public BasePopWin {
 public:
  GuyDetailWin();

  /// Takes the partner of a GuyActionVO of show 2, and builds or shows the window for it.
  void showOn(const rt::Ref<BasicVO>& record) override;
  void init() override;
  /// Action 3 carries the hire's reply.
  void update(const rt::Ref<BasicVO>& record) override;
  void setVisible(bool visible) override;
  void dispose() override;

 private:
  void showPartner();
  void showAttributes(const rt::Value& partnerRow);
  void showSkills(const rt::Value& partnerRow);
  void onClose();
  void onHire();
  void dismiss();
  void onHireReply(const MessageVO20219& reply);

  rt::Ref<GuyActionVO> record_;
  rt::Ref<PartnerShopExtVO> psv_;
  rt::Ref<Button> close_, cancel_, recruit_;
  std::vector<rt::Ref<Graph>> skillSlots_;
};

}  // namespace kesra::guy
