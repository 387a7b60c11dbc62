/*
 * Takes a new character from the player's choice to its creation on the server. open shows a
 * loaded window, sends a preset choice straight to the name check, or loads the window. A free
 * name leads to the create request, and its success removes the module through the facade. A
 * refusal at either step goes through chooseAgain, which gives the player the window back. choice_
 * carries the name and the template from the check to the create request.
 */
#include "shell/createrole/CreateRoleMediator.h"

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/event/EventHelper.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "res/loading/ResMediator.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "res/shared/ResourceVO.h"
#include "res/util/ClassFactory.h"
#include "res/version/LoadConfigDatHelper.h"
#include "runtime/art/ArtClip.h"
#include "runtime/codec/CodecError.h"
#include "runtime/core/Log.h"
#include "shell/createrole/CreateRoleCommand.h"
#include "shell/createrole/CreateRolePanel.h"
#include "shell/createrole/CreateRoleWin.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::createrole {
namespace {

// Each reply has its request's number plus 10000, and the create error has the request's number
// plus 30000.
constexpr int kNameCheckRequest = 10037, kNameCheckReply = 20037;
constexpr int kCreateRequest = 10011, kCreateReply = 20011, kCreateError = 40011;
constexpr int kNameTaken = 1;

/// By the error's result code.
constexpr const char* kCreateErrors[] = {
    "数据库出错", "角色名已存在", "已达到角色最大数量", "角色名存在非法字符，请重新输入", "没有选择角色",
};

// The body is 1 to put the loading background over the window and 0 to take it away, whatever the
// notification's name suggests.
void coverScreen(bool covered) { rt::sendNotification(ResMediator::HIDDEN_BIG_BG, covered ? 1 : 0); }

}  // namespace

CreateRoleMediator::CreateRoleMediator(const rt::Ref<CreateRolePanel>& panel)
    : rt::Mediator(NAME, panel), panel_(panel) {
  listenForOwnKey(MainType::SHOW, {this, &CreateRoleMediator::open});
  listenForOwnKey(MainType::HIDE, {this, [this] { panel_->window()->setVisible(false); }});
  // Only passes the wish on: CreateRoleCommand does the removal, and that in turn removes this
  // mediator.
  listenForOwnKey(MainType::REMOVE, [] { rt::sendNotification(CreateRoleCommand::REMOVE_CREATE_MOD); });
  listen(SwapNoteStr::forMessage(kNameCheckReply), {this, &CreateRoleMediator::onNameChecked});
  listen(SwapNoteStr::forMessage(kCreateReply), {this, &CreateRoleMediator::onCreated});
  listen(SwapNoteStr::forMessage(kCreateError), {this, &CreateRoleMediator::onRefused});
}

void CreateRoleMediator::listenForOwnKey(std::string_view name, rt::Callback<> action) {
  listen(name, {this, [action](const rt::Notification& note) {
                  if (note.type == MainType::CREATE_ROLE) action();
                }});
}

void CreateRoleMediator::onRegister() {
  EventHelper::getInstance()->on(CreateRoleEvent::ROLE_INFO_SUBMIT, {this, &CreateRoleMediator::onSubmit});
  open();
}

void CreateRoleMediator::onRemove() {
  // With the clip gone, a name file that arrives later makes loadBack return at its first line.
  clip_.reset();
  panel_->clear();
  EventHelper::getInstance()->offAll(this);
}

void CreateRoleMediator::open() {
  const auto& preset = resources()->USER_INFO;
  // A loaded window comes before the preset, so once the player has had to choose, showing the
  // module again does not send the preset a second time.
  if (panel_->window()->isGetRes()) {
    panel_->window()->setVisible(true);
  } else if (preset) {
    checkName({preset->name, preset->monster});
  } else {
    loadWindow();
  }
  DisplayHelper::showStatusInfo(false);
}

void CreateRoleMediator::loadWindow() {
  // The held clip also marks a load under way, so a second call sends no second request.
  if (clip_) return;
  clip_ = ClassFactory::getClassRefrenceObj("com.valtek.ks.CreatRole");
  const auto request = ResVO::createResLoad("createRole", {this, &CreateRoleMediator::loadBack});
  request->addFile(FileType::kData, "xml/NameConfig.dat", "XML_CREATE_NAME_CONFIG");
  request->send();
  coverScreen(false);
  DisplayHelper::showStatusInfo(true, "加载创建角色画面...");
}

void CreateRoleMediator::loadBack(const rt::Ref<ResVO>& request) {
  if (!clip_) return;
  // Without the file there are no suggestions, but the player can still type a name. A damaged one is named, as every
  // damaged file of the game is, since playing again would not mend it.
  rt::guarded("name file", [&request] {
    const auto& file = *request->fileList.at(0);
    rt::Value names;
    try {
      names = LoadConfigDatHelper::decode(file.fileData.bytes());
    } catch (const rt::CodecError& error) {
      const std::string damage =
          std::string(FileInfoVO::kLocalRoot) + file.assetPath() + " is damaged: " + error.what();
      DisplayHelper::showInfoTxt(damage);
      // Thrown again with the file's path in the message, so that the guard around this block gets
      // the same text as the player. The code after the block still has to open the window.
      throw rt::CodecError(damage);
    }
    ModelLocator::getInstance()->setXML(ModelKey::NAME_CONFIG_DATA, names);
  });
  DisplayHelper::showStatusInfo(false);

  const auto window = panel_->window();
  // The rows come first, so that the character highlighted at the start is also the one chosen.
  if (window->roleAllType.empty()) window->roleAllType = XMLHelper::getRows("CharacterSystem_CharacterTemp");
  // The field is emptied in the same step that hands the clip over, which ends the loading state
  // described by clip_.
  window->getSWFResBack(std::exchange(clip_, nullptr));
}

void CreateRoleMediator::onSubmit(const CreateRoleEvent& event) {
  checkName(event.roleInfo);
  coverScreen(true);
}

void CreateRoleMediator::checkName(RoleInfo choice) {
  choice_ = std::move(choice);
  // An empty name is checked as "+", while choice_ keeps the name as it was given.
  const std::string name = choice_->name.empty() ? "+" : choice_->name;
  wire::send(kNameCheckRequest, 0, wire::text<64>(name));
}

void CreateRoleMediator::onNameChecked(const rt::Notification& note) {
  int result = 0;
  wire::read(wire::body(note), wire::skip<68>, result);
  // Only the code 1 counts as taken; with any other the creation goes ahead, provided a choice was
  // made.
  if (result == kNameTaken) {
    DisplayHelper::showInfoTxt("该名字已被使用");
    chooseAgain();
  } else if (choice_) {
    // Template 0 stands for no choice and is sent as 1; 1004, for instance, is sent unchanged.
    wire::send(kCreateRequest, 0, 0, choice_->monsterID != 0 ? choice_->monsterID : 1, wire::text<64>(choice_->name));
  }
}

void CreateRoleMediator::onCreated() {
  coverScreen(true);
  // Comes back to this mediator's own REMOVE listener and so leads to its removal, which is why
  // the screen is covered first and nothing follows.
  rt::sendNotification(MainType::REMOVE, {}, MainType::CREATE_ROLE);
}

void CreateRoleMediator::onRefused(const rt::Notification& note) {
  // Unsigned, so that a negative code turns into a huge one and fails the range check below. Code
  // 1 shows the second text; a code above 4 shows none, but the player still chooses again.
  std::uint32_t result = 0;
  wire::read(wire::body(note), wire::skip<4>, result);
  if (result < std::size(kCreateErrors)) DisplayHelper::showInfoTxt(kCreateErrors[result]);
  chooseAgain();
  panel_->window()->randomName();
}

void CreateRoleMediator::chooseAgain() {
  // A loaded window only needs its button and its view back, which undoes what the submission did.
  if (panel_->window()->isGetRes()) {
    panel_->window()->bthEnable(true);
    coverScreen(false);
  } else {
    // The host's own choice was refused, so the player makes one after all.
    loadWindow();
    DisplayHelper::showStatusInfo(false);
  }
}

}  // namespace kesra::createrole
