#include "shell/createrole/CreateRoleWin.h"

#include "data/model/event/EventHelper.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/art/ArtClip.h"
#include "runtime/codec/Charset.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/host/Host.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"
#include "shell/createrole/CreateRoleEvent.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::createrole {
namespace {

/// In characters, and also in bytes of GB2312, where an ideograph takes two.
constexpr int kNameLimit = 12;
constexpr double kNameFieldHeight = 30;

bool isTooLong(const std::string& name) { return std::ssize(rt::charset::encode(name, "gb2312")) > kNameLimit; }

}  // namespace

int CreateRoleWin::draw(int count) { return static_cast<int>(rt::host().random() * count); }

void CreateRoleWin::getSWFResBack(const rt::Ref<rt::ArtClip>& clip) {
  clip_ = clip;
  addChild(clip);
  setUpNameField();
  setUp();
  // Drawn by its clip rather than built from a layout, the window is set up once the clip is in place.
  init();
}

void CreateRoleWin::setUpNameField() {
  playerName_ = clip_->part<rt::TextBox>("playerName");
  playerName_->setBorder(std::nullopt);
  playerName_->setHeight(kNameFieldHeight);
  playerName_->setType(rt::TextType::Input);
  playerName_->setSelectable(true);
  playerName_->setMouseEnabled(true);
  playerName_->setMultiline(false);
  playerName_->setRestrict("0-9a-zA-Z\u4E00-\u9FA5");
  playerName_->setMaxChars(kNameLimit);
  playerName_->setText("请输入角色名");
  playerName_->on(rt::TextInput, {this, &CreateRoleWin::refuseTooLongName});
  playerName_->on(rt::Change, {this, &CreateRoleWin::cutName});
  // The name offered is a suggestion: the one typed replaces it rather than landing inside it.
  DisplayHelper::replaceOnTap(playerName_);
  randomName();
}

void CreateRoleWin::randomName() {
  if (!playerName_) return;
  const auto names = XMLHelper::getNameConfig();
  if (names.empty()) return;
  const int count = static_cast<int>(names.size());
  const std::string first = names[draw(count)]->First_Name;
  playerName_->setText(first + names[draw(count)]->Last_Name);
}

void CreateRoleWin::bthEnable(bool) { playerName_->setText(""); }

void CreateRoleWin::removeVariable() {
  roleAllType.clear();
  currentMonsterID_ = 0;
  if (!clip_) return;
  rt::killChildTweens(clip_);
  clip_->offAll(this);
  for (const auto& part : clip_->children()) part->offAll(this);
}

bool CreateRoleWin::requireName() const {
  if (playerName_->length() > 0) return true;
  DisplayHelper::showInfoTxt("角色名字中含有非法字符 请重新输入");
  return false;
}

void CreateRoleWin::submit() const {
  EventHelper::getInstance()->dispatch(CreateRoleEvent({playerName_->text(), currentMonsterID_}));
}

void CreateRoleWin::refuseTooLongName(rt::TextEvent& event) const {
  if (isTooLong(playerName_->text())) event.preventDefault();
}

/// What the player has just typed stands before the caret: the overflow is cut there, so that typing into the middle of
/// the name takes none of its own characters from its end. At the end of the text the two are one.
void CreateRoleWin::cutName() {
  std::string name = playerName_->text();
  if (!isTooLong(name)) return;
  int caret = playerName_->caretIndex();
  if (caret <= 0 || caret > rt::text::length(name)) caret = rt::text::length(name);
  while (isTooLong(name) && caret > 0) {
    // The field takes only characters of one unit each.
    name = rt::text::slice(name, 0, caret - 1) + rt::text::slice(name, caret);
    --caret;
  }
  while (isTooLong(name)) name = rt::text::slice(name, 0, -1);
  playerName_->setText(name);
  playerName_->setSelection(caret, caret);
}

}  // namespace kesra::createrole
