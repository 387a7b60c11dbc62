/*
 * Shows an NPC's name, line and portrait, with the button that fits his type. Filling the window
 * sends out a portrait request under a fresh key, and the answer to that request makes the window
 * visible and picks the button. The NPC type is stored in between, so show relies on lookinXML
 * having run.
 */
#include "modules/scene/npcdialog/NpcDialogWin.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/text/TextField.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Picture.h"

namespace kesra::scene {
namespace {

/// The tutorial's anchors, and the widgets that they point at.
constexpr std::pair<const char*, const char*> kDialogAnchors[] = {
    {"2001", "tavernBtn.tavern"},
    {"2002", "combiningBtn.combining"},
    {"2003", "intensifyBtn.intensify"},
    {"2004", "close"},
};

}  // namespace

std::vector<NpcDialogWin::Trade> NpcDialogWin::trades() {
  // The last row reuses the names intensify and intensifyText; its widgets differ from those of
  // row 2 only by their group, so a key must include the group.
  return {
      {1, "tavernBtn", "tavern", "tavernText", &NpcDialogWin::tavern_},
      {2, "intensifyBtn", "intensify", "intensifyText", &NpcDialogWin::intensify_},
      {3, "combiningBtn", "combining", "combiningText", &NpcDialogWin::combine_},
      {5, "ExchangeBtn", "intensify", "intensifyText", &NpcDialogWin::snow_},
  };
}

void NpcDialogWin::init() {
  BaseWin::init();
  setName("npcDialog");
  for (const Trade& trade : trades()) {
    // The action is held as a pointer to the member, not as a copy of the callback, so a preset
    // made after init still takes effect.
    const auto press = [this, action = trade.action] {
      (this->*action)();
      hide();
    };
    widget(trade.group + "." + trade.button)->on(rt::Click, {this, press});
  }
  widget("close")->on(rt::Click, {this, &NpcDialogWin::hide});
  setModeAlpha(0.5);
  setMode(true);
  func_({});
}

void NpcDialogWin::lookinXML(int npcID) {
  const auto npc = XMLHelper::getNPCvo(npcID);
  npcType_ = npc->Npc_Type;
  widget<TextField>("name_NPC")->setText(npc->Npc_Name);
  widget<TextField>("talkText")->setText(npc->Default_Dialog);
  widget<rt::Container>("dialogueImage")->removeChildren();
  // The window's own height serves until the portrait is there; onPortrait then centers again by
  // the picture's height.
  center(height());

  // Stored before the request goes out, so that onPortrait can tell this request from earlier
  // ones.
  portraitKey_ = ResVO::uniqueKey("load_npc_icon");
  const auto request = ResVO::createResLoad(portraitKey_, {this, &NpcDialogWin::onPortrait});
  request->addFile(FileType::kImage, "images/dialogue/" + npc->Icon_ID + ".png");
  dispatch(NpcDialogEvent(request));
}

// A dialog that waited in vain for its portrait shows without one: it would be a dead end otherwise.
void NpcDialogWin::onPortrait(const rt::Ref<ResVO>& request) {
  if (request->loadKey != portraitKey_) return;
  const auto holder = widget<rt::Container>("dialogueImage");
  holder->removeChildren();
  if (const auto pixels = request->fileList.at(0)->image()) {
    const auto portrait = rt::make<rt::Picture>(pixels);
    holder->addChild(portrait);
    center(portrait->height());
  }
  show();
}

void NpcDialogWin::center(double height) {
  const FZObj& screen = *FZObj::getInstance();
  // The offset of the view port is taken off the centered position: with a stage 1000 wide, a
  // window 400 wide and viewPort.x at 50, x becomes 300 - 50 = 250.
  setPosition((screen.stageWidth - width()) / 2 - screen.viewPort.x,
              (screen.stageHeight - height) / 2 - screen.viewPort.y);
}

void NpcDialogWin::show() {
  setVisible(true);
  // The tavern group marks the row where the offered button goes. It is itself only ever set to
  // this same y, so the value holds from one show to the next. For type 3 the combining group
  // moves there and the other three are hidden; a type without a row, such as 4, hides all four.
  const double firstRow = widget("tavernBtn")->y();
  for (const Trade& trade : trades()) {
    const bool offered = trade.npcType == npcType_;
    widget(trade.group)->setVisible(offered);
    widget(trade.group + "." + trade.label)->setVisible(offered);
    if (offered) widget(trade.group)->setY(firstRow);
  }
  for (const auto& [anchor, key] : kDialogAnchors) role()->displayList->put(anchor, widget(key));
}

}  // namespace kesra::scene
