/*
 * Asks the player to confirm a purchase, and sends the request only from the box's answer.
 */
#include "modules/newmainmenu/view/VigourPurchase.h"

#include "modules/newmainmenu/model/MenuRequests.h"
#include "ui/win/AlertBox.h"

namespace kesra::newmainmenu {

void askToBuyVigour(const std::string& offer) {
  AlertBoxVO question("温馨提示", offer, [](int answer) {
    // Any other answer sends nothing.
    if (answer == AlertBoxVO::kOk) sendRequest<Msg10086VigorBuyMessageVO>();
  });
  question.uniqueflag = "openbuyVitality";
  AlertBox::show(question);
}

}  // namespace kesra::newmainmenu
