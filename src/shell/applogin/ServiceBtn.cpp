/*
 * Fills the list entries and the window's last-server slot through one shared function, which
 * finds the name field and the mark inside the art it is given.
 */
#include "shell/applogin/ServiceBtn.h"

#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/text/TextBox.h"

namespace kesra::applogin {

void showServerIn(const rt::Ref<rt::ArtClip>& slot, const rt::Value& server) {
  slot->part<rt::TextBox>("serviceName")->setText(server ? rt::toText(server["serverName"]) : " ");
  const auto mark = slot->clip("fwqzt");
  mark->setVisible(static_cast<bool>(server));
  mark->gotoAndStop(rt::toInt(server["status"]));
}

void ServiceBtn::onMade() {
  Sprite::onMade();
  skin_ = rt::ArtLibrary::makeInstalled("com.valtek.ks.ListChoice");
  skin_->setMouseChildren(false);
  skin_->setButtonMode(true);
  skin_->gotoAndStop(1);
  addChild(skin_);
}

// Writes straight into the skin, so it may be called only between onMade, which makes the skin,
// and dispose, which drops it.
void ServiceBtn::setServerObj(rt::Value server) {
  serverObj_ = std::move(server);
  showServerIn(skin_, serverObj_);
}

void ServiceBtn::dispose() {
  removeChildren();
  skin_.reset();
  Sprite::dispose();
}

}  // namespace kesra::applogin
