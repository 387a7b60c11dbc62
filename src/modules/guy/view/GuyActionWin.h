#pragma once

#include <vector>

#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class TextField;
class TextureAtlas;
}  // namespace kesra

namespace kesra::guy {

struct MessageVO20218;
class SeatPulse;

/// The guests of a bout that is not over, for the whole run of the client: a closed window takes the bout up again.
struct PendingBout {
  std::vector<rt::Ref<PartnerShopExtVO>> queue;
};

/// A drinking bout, seat by seat: one drink per guest, each answered by the server. A liked drink wins favour and
/// passes the turn on; a refused one ends the bout, and the Telm comes back.
class GuyActionWin : public BasePopWin {
 public:
  GuyActionWin();

  /// Takes the guests of a GuyActionVO of show 1.
  void showOn(const rt::Ref<BasicVO>& record) override;
  void init() override;
  /// Action 7 carries a drink's reply.
  void update(const rt::Ref<BasicVO>& record) override;
  void dispose() override;

 private:
  const std::vector<rt::Ref<PartnerShopExtVO>>& boutList();
  void drawSeats();
  void pulseTurn();
  void serveGold();
  void serveOrdinary();
  void serve(int isWin);
  void blockInput(bool blocked);
  void onLiked(const rt::Ref<MessageVO20218>& reply);
  void onRefused(const rt::Ref<MessageVO20218>& reply, bool failed);
  void talk(int seat, const std::string& line);
  void floatText(const std::string& markup);
  void afterLiked();
  void endBout();
  void onClose();
  void applyMoney(const MessageVO20218& reply);
  rt::Ref<PartnerShopExtVO> guestAt(int seat) const;
  rt::Ref<Graph> seatAt(int seat) const;

  std::vector<rt::Ref<PartnerShopExtVO>> partnerShoList;
  std::vector<rt::Ref<PartnerShopExtVO>> guests_;
  int currentIndex = 0;
  std::vector<rt::Ref<Graph>> list;
  std::vector<rt::Ref<SeatPulse>> listAnimation;
  double upSilverNum = 0;
  rt::Ref<TextureAtlas> favourAtlas_;
  rt::Ref<Graph> talk_;
  rt::Ref<TextField> talkText_, favour_;
  rt::Ref<Button> close_;
  std::vector<rt::Ref<Button>> drinks_;
};

}  // namespace kesra::guy
