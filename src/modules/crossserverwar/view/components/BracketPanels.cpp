/*
 * Runs two panels of the bracket window. One binds its texts to the character's currencies, so a
 * change such as the silver written after a sign-up shows here without a call from the window. The
 * other turns clicks into notifications that ask for a window, two of them held back until the war
 * has passed a given stage.
 */
#include "modules/crossserverwar/view/components/BracketPanels.h"

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/text/TextField.h"
#include "modules/crossserverwar/model/CrossServerProxy.h"
#include "modules/crossserverwar/model/CrossServerStages.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/InfoText.h"

namespace kesra::crossserverwar {
namespace {

// The body is left empty, so the type alone says which window is wanted.
void showWindow(std::string_view type) { rt::sendNotification(MainType::SHOW, {}, type); }

}  // namespace

void TopPanel::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  silver_ = widget<TextField>("Shayin.TxtCount");
  gold_ = widget<TextField>("Gold1.TxtCount");
  giftGold_ = widget<TextField>("Gold2.TxtCount");
  // The text fields are found first, since the bound handlers write to them.
  role()->silver.bind({this, &TopPanel::showSilver});
  role()->gold.bind({this, &TopPanel::showGold});
  role()->giftGold.bind({this, &TopPanel::showGiftGold});
  widget("Shayin.addTelm")->on(rt::Click, {this, [](rt::PointerEvent&) { showWindow(MainType::FISHING); }});
}

void TopPanel::showSilver(double silver) { silver_->setText(rt::toText(silver)); }
void TopPanel::showGold(double gold) { gold_->setText(rt::toText(gold)); }
void TopPanel::showGiftGold(double giftGold) { giftGold_->setText(rt::toText(giftGold)); }

void BottomPanel::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  widget("MyHaixuan")->on(rt::Click, {this, [](rt::PointerEvent&) {
                                        // The state is read at the click, not at init, so the
                                        // button follows the war while the window stays open. The
                                        // test relies on the Stage values rising in the order of
                                        // the war.
                                        if (crossServerProxy()->state <= Stage::kSignUpClosed) {
                                          DisplayHelper::showInfoTxt("海选未开始");
                                          return;
                                        }
                                        showWindow(MainType::CROSS_SERVER_WAR_MY_MASS_ELECTION);
                                      }});
  widget("MyXiazhu")->on(rt::Click, {this, [](rt::PointerEvent&) { showWindow(MainType::CROSS_SERVER_WAR_MY_STAKE); }});
  widget("MyShenjia")->on(rt::Click, {this, [](rt::PointerEvent&) {
                                        // Up to and including the heats, the click gives only a
                                        // hint.
                                        if (crossServerProxy()->state <= Stage::kHeats) {
                                          DisplayHelper::showInfoTxt("暂无排行");
                                          return;
                                        }
                                        showWindow(MainType::CROSS_SERVER_WAR_BATTLE_RANK);
                                      }});
  widget("MyHuoban")->on(rt::Click, {this, [](rt::PointerEvent&) { showWindow(MainType::CROSS_SERVER_WAR_RANK); }});
}

}  // namespace kesra::crossserverwar
