/*
 * Fills the pages of the capture window from portrait holders, whose obj is the entry to show.
 * fillPlayer draws what the rows share, and the page methods add their own widgets and store the
 * role id on the buttons, where onButtonClick later reads it. The capture page has two forms:
 * fixed rows in the web build and a scrolling list elsewhere, which fills its rows through a
 * callback. The counter and time methods at the end write ready-made text into the layout and
 * calculate nothing.
 */
#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "modules/rob/model/RobMessages.h"
#include "modules/rob/view/RobWin.h"
#include "runtime/display/InputEvents.h"
#include "runtime/io/LocalStore.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextBox.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::rob {
namespace {

// Set as the holder's data for a captive under protection, copied into interArr_, and sent by
// onGrasp as the operation's data.
constexpr char kProtectedMark[] = "interacting";

rt::Ref<rt::Node> child(const rt::Ref<rt::Container>& row, std::string_view name) {
  const auto found = row->getChildByName(name);
  // Throwing here names the missing widget, so a mismatch between layout and code shows up at
  // once. group and text go through this check too.
  if (!found) throw rt::Error("a capture row has no " + std::string(name));
  return found;
}

rt::Ref<rt::Container> group(const rt::Ref<rt::Container>& row, std::string_view name) {
  return child(row, name).cast<rt::Container>();
}

rt::Ref<rt::TextBox> text(const rt::Ref<rt::Container>& row, std::string_view name) {
  return child(row, name).cast<rt::TextBox>();
}

std::string colourOf(int quality) { return fmt::format("#{:x}", XMLHelper::getColorByQualityByPartner(quality)); }

/// The summary of an entry: a capture-list entry's, or a guild member's.
rt::Ref<BaseCharacter> summaryOf(const rt::Ref<Graph>& holder) {
  if (const auto entry = holder->obj().as<MSG_ROB_LIST>()) return entry->baseCharacter;
  if (const auto member = holder->obj().as<MSG_ROB_GUILD_LIST>()) return member->baseCharactor;
  return nullptr;
}

// Rows are filled again and again, so digits from an earlier fill are removed first or they would
// pile up. They are found by the name \"lvnum\", which the new digits must therefore carry. The
// placeholder stays in the parent, hidden, because it supplies the position for the next fill.
void setplayerLevel(const rt::Ref<rt::Node>& placeholder, int level) {
  const auto parent = placeholder->parent();
  while (const auto old = parent->getChildByName("lvnum")) parent->removeChild(old);
  // The shared digit pictures come in one size; the large screen takes the placeholder's own, drawn at its size.
  const auto ownPictures = isFullHdScreen() ? placeholder.cast<StateImage>() : nullptr;
  const auto digits =
      ownPictures ? NumHelper::getNum(level, ownPictures->states(), 16) : NumHelper::getNum(level, "lvnumber", 8);
  digits->setName("lvnum");
  digits->setPosition(placeholder->position());
  parent->addChild(digits);
  placeholder->setVisible(false);
}

std::string badgeState(int identity) { return identity == 3 ? "0" : identity == 2 ? "1" : "2"; }

}  // namespace

// An entry of neither known type leaves the row as it was. Guild and badge are drawn only for a
// MSG_ROB_LIST entry, whatever the flags say.
void RobWin::fillPlayer(const rt::Ref<rt::Container>& row, const rt::Ref<Graph>& holder, bool withGuild,
                        bool withBadge) {
  const auto player = summaryOf(holder);
  if (!player) return;
  const auto head = group(row, "playerHeadIcon");
  // The head slot holds one portrait, so the previous holder is taken out before the new one goes
  // in.
  if (head->numChildren() > 0) head->removeChildAt(0);
  head->addChild(holder);
  const auto faction = child(row, "beforeNameIcon").cast<StateImage>();
  faction->setVisible(player->forces != 0);
  // Forces count from 1 and the picture's states from 0, so force 2 selects state \"1\". Force 0
  // means no faction and hides the icon.
  if (player->forces != 0) faction->selectState(rt::toText(player->forces - 1));
  // Role and guild names are escaped because they are placed inside HTML text, where a \"<\" in a
  // name would otherwise be read as markup.
  text(row, "txtname")
      ->setHtmlText("<font color='" + colourOf(player->quality) + "'>" + rt::escapeMarkup(player->roleName) +
                    "</font>");
  const auto entry = holder->obj().as<MSG_ROB_LIST>();
  if (withGuild && entry) {
    // The placeholder is written back into the entry itself, so later readers of this entry see it
    // instead of an empty name.
    if (entry->guildName.empty()) entry->guildName = "无";
    text(row, "txtguild")
        ->setHtmlText(entry->guildName == "无"
                          ? std::string("无")
                          : "<font color='#33FF33'>" + rt::escapeMarkup(entry->guildName) + "</font>");
  }
  setplayerLevel(child(row, "levelNumber"), player->roleLv);
  if (withBadge && entry) child(row, "hbIdentityText").cast<StateImage>()->selectState(badgeState(entry->identity));
}

// ---- The capture page

void RobWin::fillCaptureRow(const rt::Ref<rt::Container>& row, const rt::Ref<Graph>& holder, int ownID) {
  const auto entry = holder->obj().as<MSG_ROB_LIST>();
  if (!entry) return;
  const auto& player = *entry->baseCharacter;
  // Must come before the name is set below, since fillPlayer writes a plain name into the same
  // field and would overwrite the link.
  fillPlayer(row, holder, true, true);
  const std::string shown = rt::escapeMarkup(player.roleName);
  const auto name = text(row, "txtname");
  // Role 12 named Ann with quality 3 gets the link \"event:12,Ann,3\".
  name->setHtmlText(fmt::format("<u><font color='{}'><a href='event:{},{},{}'>{}</a></font></u>",
                                colourOf(player.quality), player.roleId, shown, player.quality, shown));
  name->setMouseEnabled(true);
  name->on(rt::Link, {this, &RobWin::textLinkHandle});
  const auto grasp = child(row, "graspBTN").cast<Button>();
  grasp->setDisabled(false);
  // A captive the player already owns shows arrestOver in place of the button.
  const bool ownCaptive = entry->identity == 1 && entry->masterId == ownID;
  // onGrasp reads this label back to choose the action, so the text is more than decoration.
  grasp->setText(entry->identity == 3 ? "抢  夺" : "抓  捕");
  grasp->setVisible(!ownCaptive);
  child(row, "arrestOver")->setVisible(ownCaptive);
  // Cleared first because a holder can be drawn again after its protection has run out, and the
  // old mark would stick. With interactionTime 1000 the mark is set at server time 990, but no
  // longer at 1000.
  holder->setData(rt::Value());
  if (entry->identity == 1 && entry->interactionTime - serverNow() > 0) holder->setData(kProtectedMark);
  grasp->setObj(player.roleId);
  grasp->on(rt::Click, {this, &RobWin::onButtonClick});
  if (isWebBuild()) {
    grasp->on(rt::Over, {this, &RobWin::onMouseOver});
    grasp->on(rt::Move, {this, &RobWin::tipsMove});
    grasp->on(rt::Out, {this, &RobWin::onMouseOut});
  }
  row->setVisible(true);
}

void RobWin::setCaptureData(const Nodes& rows, int ownID) {
  // Kept for catchItemInited, which the list calls without the player's id.
  captureOwnID_ = ownID;
  if (isWebBuild()) {
    interArr_.clear();
    const auto slots = widgets<rt::Container>("rightContent.theFirstContent.selectBtn");
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (i >= rows.size()) {
        slots[i]->setVisible(false);
        continue;
      }
      // Has to run before the holder's data is read two lines down, because it is what sets the
      // protection mark.
      fillCaptureRow(slots[i], rows[i], ownID);
      const auto entry = rows[i]->obj().as<MSG_ROB_LIST>();
      interArr_.emplace_back(entry ? entry->baseCharacter->roleId : 0, rt::toText(rows[i]->data()));
    }
    return;
  }
  // Blank pairs, one for each row, are laid out now and filled in by catchItemInited as the list
  // creates its cells.
  interArr_.assign(rows.size(), {});
  // The list is built once. The first fixed row becomes its template, and its position is read
  // before the fixed rows are detached; later calls only hand over new data.
  if (!catchListPanel_) {
    const auto slots = widgets<rt::Container>("rightContent.theFirstContent.selectBtn");
    const auto rowTemplate = slots.at(0);
    const bool large = isLargeScreen();
    ListPanelOptions options{.onItemInitCall = {this, &RobWin::catchItemInited}, .type = ScrollView::kVertical};
    options.w = large ? 1160 : 580;
    options.h = large ? 670 : 335;
    options.xgap = 0;
    options.ygap = 10;
    catchListPanel_ = rt::make<ListPanel>(rowTemplate, options);
    catchListPanel_->setScrollBarType(1);
    catchListPanel_->setPosition(rowTemplate->x(), rowTemplate->y() - (large ? 60 : 0));
    page(1)->addChild(catchListPanel_);
    for (const auto& slot : slots) slot->detach();
  }
  // Reset before setData, so that the cells created for the new rows are counted from 0 again.
  catchNumber_ = 0;
  catchListPanel_->setData(rows);
}

void RobWin::catchItemInited(const rt::Ref<ListPanelItem>& cell) {
  const auto ui = cell->ui<rt::Container>();
  const auto holder = cell->getData().as<Graph>();
  if (!ui || !holder) return;
  fillCaptureRow(ui, holder, captureOwnID_);
  const auto entry = holder->obj().as<MSG_ROB_LIST>();
  // catchNumber_ counts calls, not row positions. With two rows, a third call still draws its cell
  // but stores no pair.
  if (static_cast<std::size_t>(catchNumber_) < interArr_.size()) {
    interArr_[catchNumber_] = std::make_pair(entry ? entry->baseCharacter->roleId : 0, rt::toText(holder->data()));
  }
  ++catchNumber_;
  ui->getChildByName("targetChooseTBTN")->setMouseEnabled(false);
}

// ---- The rescue and help-me pages

void RobWin::setHelpData(const Nodes& rows) {
  const auto slots = widgets<rt::Container>("rightContent.theSecondContent.selectBtn");
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i >= rows.size()) {
      slots[i]->setVisible(false);
      continue;
    }
    const auto entry = rows[i]->obj().as<MSG_ROB_LIST>();
    fillPlayer(slots[i], rows[i], true, false);
    // A request for help is marked by flag 1. Without an entry the button gets role id 0.
    child(slots[i], "pleaseYouHelp")->setVisible(entry && entry->flag == 1);
    text(slots[i], "txtmaster")->setText(entry ? entry->masterName : "");
    const auto help = child(slots[i], "helpyBtn").cast<Sprite>();
    help->setObj(entry ? entry->baseCharacter->roleId : 0);
    hookButton(help, true);
    slots[i]->setVisible(true);
  }
}

void RobWin::setHelpmeData(int ownID, const Nodes& rows) {
  const auto slots = widgets<rt::Container>("rightContent.theSeventhContent.selectBtn");
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i >= rows.size()) {
      slots[i]->setVisible(false);
      continue;
    }
    const auto member = rows[i]->obj().as<MSG_ROB_GUILD_LIST>();
    fillPlayer(slots[i], rows[i], false, false);
    // Sets the faction icon again from the member's own force field, replacing what fillPlayer
    // took from the summary.
    const auto faction = child(slots[i], "beforeNameIcon").cast<StateImage>();
    faction->setVisible(member && member->force != 0);
    if (member && member->force != 0) faction->selectState(rt::toText(member->force - 1));
    const auto help = group(slots[i], "btnTeam")->getChildByName("helpBTN").cast<Button>();
    hookButton(help, true);
    help->setObj(member ? member->roleId : 0);
    // Whether help was already asked is kept on this machine, in a store for each pair of player
    // and member: player 7 and member 42 use \"7_HELP_STATE_42\". The value 1 under key \"0\"
    // switches the label to the asked form.
    const auto asked =
        rt::LocalStore::open(fmt::format("{}_HELP_STATE_{}", ownID, member ? member->roleId : 0))->get("0");
    help->setText(rt::toInt(asked) == 1 ? "已求救" : "求  救");
    slots[i]->setVisible(true);
  }
}

// ---- The own captives

void RobWin::fillOwnCaptives(int pageNumber, const Nodes& rows, const std::vector<std::string_view>& buttons,
                             bool withGuild) {
  // Page 3 uses theThirdContent, and other numbers use theForceContent.
  const auto slots = dic->sub("rightContent")
                         ->sub(pageNumber == 3 ? "theThirdContent" : "theForceContent")
                         ->all<rt::Container>("selectBtn");
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto possess = group(slots[i], "possess"), empty = group(slots[i], "notPossess");
    // Slots beyond the captives swap to the empty view, which names the current count and offers a
    // button to the capture page. With two captives, the third slot says 2.
    if (i >= rows.size()) {
      possess->setVisible(false);
      empty->setVisible(true);
      text(empty, "textInfoTip")->setText(fmt::format("你只有{}名海奴，是否再去抓捕？", rows.size()));
      hookButton(child(empty, "gotoArrest"), false);
      continue;
    }
    const auto entry = rows[i]->obj().as<MSG_ROB_LIST>();
    fillPlayer(possess, rows[i], withGuild, false);
    // The third page wraps its buttons in buttonTeam, while the fourth has them directly in
    // possess.
    const auto team = pageNumber == 3 ? group(possess, "buttonTeam") : possess;
    for (const std::string_view key : buttons) {
      const auto button = child(team, key).cast<Sprite>();
      const int id = entry ? entry->baseCharacter->roleId : 0;
      // The release action also needs the name, so this button stores a pair; onButtonClick
      // unpacks it by position, id first.
      button->setObj(key == "releaseBtn" ? rt::Value(rt::ValueList{id, entry ? entry->baseCharacter->roleName : ""})
                                         : rt::Value(id));
      hookButton(button, true);
    }
    possess->setVisible(true);
    empty->setVisible(false);
  }
}

void RobWin::setSqueezeData(const Nodes& rows) {
  fillOwnCaptives(3, rows, {"releaseBtn", "collectBtn", "squeezeBtn", "extractBtn"}, false);
}

void RobWin::setSnatcherInteractData(const Nodes& rows) {
  // onGrasp compares this number with 3 to refuse a capture when the list is full. setSqueezeData
  // does not update it.
  snatcherLength_ = static_cast<int>(rows.size());
  fillOwnCaptives(4, rows, {"awardButton", "chengfaButton"}, true);
}

// ---- The master

void RobWin::fillMaster(int pageNumber, const rt::Ref<Graph>& holder, std::string_view button) {
  const auto pageNode = page(pageNumber);
  fillPlayer(pageNode, holder, true, true);
  const auto entry = holder->obj().as<MSG_ROB_LIST>();
  const auto control = child(pageNode, button).cast<Sprite>();
  // hdButton acts on the master, so it stores masterId; other buttons store the id of the role
  // shown.
  control->setObj(button == "hdButton" ? (entry ? entry->masterId : 0) : (entry ? entry->baseCharacter->roleId : 0));
  hookButton(control, true);
  spstimes_.push_back(text(pageNode, "spstime"));
}

void RobWin::setResistData(const rt::Ref<Graph>& row) {
  pagingVisiable(2);
  // Call this before setSlaveInteractData: clearing the list drops page 6's time field as well,
  // and slaveTimeShow would then no longer reach it.
  spstimes_.clear();
  fillMaster(8, row, "resistButton");
  const auto entry = row->obj().as<MSG_ROB_LIST>();
  const auto redeem = child(page(8), "redeemButton");
  redeem.cast<Sprite>()->setObj(entry ? entry->baseCharacter->roleId : 0);
  hookButton(redeem, true);
}

void RobWin::setSlaveInteractData(const rt::Ref<Graph>& row) { fillMaster(6, row, "hdButton"); }

// ---- Counters and times

void RobWin::captureTxt(const std::string& shown) {
  content("theFirstContent.figureTimes1").cast<rt::TextBox>()->setText(shown);
}
void RobWin::rescueTxt(const std::string& shown) {
  content("theSecondContent.figureTimes2").cast<rt::TextBox>()->setText(shown);
}
void RobWin::expTxt(const std::string& shown) {
  content("theThirdContent.figureTimes3").cast<rt::TextBox>()->setText(shown);
}
void RobWin::interactionTxt(const std::string& shown) {
  // sethdButtonVisiable reads this field back as a number, so the text must start as one that
  // converts.
  content("theForceContent.figureTimes4").cast<rt::TextBox>()->setText(shown);
  content("theSixthContent.figureTimes5").cast<rt::TextBox>()->setText(shown);
}
void RobWin::helpTxt(const std::string& shown) {
  content("theSeventhContent.figureTimes6").cast<rt::TextBox>()->setText(shown);
}
void RobWin::resistanceTxt(const std::string& shown) {
  content("theEighthContent.figureTimes7").cast<rt::TextBox>()->setText(shown);
}

void RobWin::interactionTimeShow(int slot, const std::string& shown) {
  const auto row = widgets<rt::Container>("rightContent.theForceContent.selectBtn").at(slot - 1);
  text(group(row, "possess"), "protectime")->setText(shown);
}

void RobWin::interactionSlaveTimeShow(int slot, const std::string& shown) {
  const auto row = widgets<rt::Container>("rightContent.theThirdContent.selectBtn").at(slot - 1);
  text(group(row, "possess"), "txtSurplusTime")->setText(shown);
}

void RobWin::setTxtJobTime(int slot, const std::string& shown) {
  const auto row = widgets<rt::Container>("rightContent.theThirdContent.selectBtn").at(slot - 1);
  text(group(row, "possess"), "txtJobTime")->setText(shown);
}

void RobWin::interactionDTimeShow(const std::string& shown) {
  for (const char* pageKey : {"theEighthContent", "theSixthContent"}) {
    // These are the same spstime fields that fillMaster collects for slaveTimeShow, so whichever
    // method runs last decides the text.
    content(std::string(pageKey) + ".spstime").cast<rt::TextBox>()->setText(shown);
  }
}

void RobWin::slaveTimeShow(const std::string& shown) {
  // Writes nothing until fillMaster has registered a field.
  for (const auto& field : spstimes_) field->setText(shown);
}

void RobWin::interactionETimeShow(const std::string& shown) {
  for (const char* pageKey : {"theEighthContent", "theSixthContent"}) {
    // Sets the text alone; interactionDTimeVisiable decides whether these fields are seen.
    content(std::string(pageKey) + ".protectime").cast<rt::TextBox>()->setText(shown);
  }
}

}  // namespace kesra::rob
