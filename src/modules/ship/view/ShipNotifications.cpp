/*
 * Runs the ship's notifications: they build the panel, load look pictures, send reforms, store the
 * server's replies and play clips. A reply is first written into the character and then handed to
 * the panel. Pictures take a round trip: one notification requests the files, and another turns
 * the answer into a ShipShowVo for the panel. The clip notifications share one execute, which
 * makes the atlas and leaves it to each subclass's play to pick the panel's method.
 */
#include "modules/ship/view/ShipNotifications.h"

#include "data/model/MainType.h"
#include "data/model/goods/GoodsNote.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/message/MessageVO10150.h"
#include "modules/commonmultiuse/model/CommonMultiUseRecords.h"
#include "modules/fight/model/FightNote.h"
#include "modules/ship/model/ShipMessages.h"
#include "modules/ship/model/ShipNote.h"
#include "modules/ship/model/ShipProxy.h"
#include "modules/ship/model/ShipRecords.h"
#include "modules/ship/view/ShipMediator.h"
#include "modules/ship/view/ShipPanel.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "runtime/display/Picture.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/InfoText.h"

namespace kesra::ship {
namespace {

/// The folder of the look pictures.
constexpr std::string_view kLookFolder = "images/corsair/";

// Copies a done reform into the character; results 0 and 4 count as done, and with others the
// character's values stay as they were. The gift gold is not set here, because the reply's parse
// has already written it.
void storeReform(const ShipUpgradeResultMessageVo& reply) {
  if (!reply.isDone()) return;
  const auto character = role();
  character->gold = reply.gold;
  character->silver = reply.coin;
  character->pirateShipLevel = reply.petLv;
  character->shipExp = rt::toInt(reply.petExp);
  rt::ValueList goods;
  // The goods are repacked into a ValueList, the form in which the goods notification is sent its
  // changes.
  for (const auto& entry : reply.goodsList) goods.push_back(entry);
  rt::sendNotification(GoodsNote::CHANGE_GOODS, goods);
  rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD);
}

// Only a successful transformation changes the character, raising both the level and the unlock
// level from the reply; the three known refusals each show their own text instead.
void storeTransformation(const Msg20287& reply) {
  if (reply.isOK()) {
    const auto character = role();
    character->pirateShipLevel = static_cast<int>(reply.pirateShipLv);
    character->pirateShipUnlockLv = static_cast<int>(reply.currentPirateShipUnlockLv);
  } else if (reply.isnoRole()) {
    DisplayHelper::showInfoTxt("角色不存在");
  } else if (reply.isTopLevel()) {
    DisplayHelper::showInfoTxt("已升到了最高级");
  } else if (reply.islowLv()) {
    DisplayHelper::showInfoTxt("角色等级不够");
  }
}

// A refused choice leaves the character's look as it was.
void storeLook(const ShipSelectResultMessageVo& reply) {
  if (reply.isOK()) role()->shipID = reply.shipId;
}

}  // namespace

ShipPanelCreateNotification::ShipPanelCreateNotification() : BasicNotification(ShipNote::CREATE) {}

void ShipPanelCreateNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto request = record.as<CreatePanelVo>();
  if (!request) {
    ValtekDebug::log("ERROR!!ShipPanelCreateNotification;;data is null");
    return;
  }
  // The panel has to exist first, since the mediator is constructed around it.
  const auto panel = rt::make<ShipPanel>();
  request->root->addChild(panel);
  rt::facade().registerProxy(rt::make<ShipProxy>());
  rt::facade().registerMediator(rt::make<ShipMediator>(panel));
}

ShipPanelShowNotification::ShipPanelShowNotification() : BasicNotification(ShipNote::SHOW) {}

void ShipPanelShowNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto shown = panel<ShipPanel>();
  if (!shown) {
    ValtekDebug::log("ERROR!!ShipPanelShowNotification the panel is null.");
    return;
  }
  shown->showOn(record);
}

ShipRequestLoadImageNotification::ShipRequestLoadImageNotification()
    : BasicNotification(ShipNote::REQUEST_LOAD_IMAGE) {}

// Asks for each wanted picture under its bare name as key: "a.png" is loaded from
// "images/corsair/a.png" and comes back keyed "a.png". The answer is taken up by
// ShipRequestLoadImageReturnNotification.
void ShipRequestLoadImageNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto wanted = record.as<ShipRequestLoadImageVo>();
  if (!wanted) return;
  const auto request = ResVO::createResLoad(ShipNote::REQUEST_LOAD_IMAGE);
  request->mFile = true;
  for (const auto& name : wanted->requestData) {
    request->addFile(FileType::kImage, std::string(kLookFolder) + name, name);
  }
  request->send();
}

ShipRequestLoadImageReturnNotification::ShipRequestLoadImageReturnNotification()
    : BasicNotification(ShipNote::REQUEST_LOAD_IMAGE_BACK) {}

void ShipRequestLoadImageReturnNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto answer = record.as<ResVO>();
  if (!answer) return;
  const auto show = rt::make<ShipShowVo>();
  for (const auto& file : answer->fileList) {
    // A file without an image still adds an entry, so the count below follows the files requested,
    // not those that loaded.
    const auto picture = rt::make<rt::Picture>(file->image());
    picture->setName(file->fileKey);
    show->addbitmap(picture);
  }
  // The number of files alone picks the display: one is drawn as the ship, two or more fill the
  // look selector, and none sets neither flag. A selector request for a single look would
  // therefore be drawn as the ship.
  show->showShip = show->bitmap.size() == 1;
  show->showSelect = show->bitmap.size() > 1;
  if (const auto shown = panel<ShipPanel>()) shown->showOn(show);
}

ShipRecieveMessageNotification::ShipRecieveMessageNotification() : BasicNotification(ShipNote::RECIEVE_MESSAGE) {}

// Stores the reply by its type, then refreshes. Refused replies take the same path as successful
// ones, so the panel hears of them too; a record of another type ends here without a refresh.
void ShipRecieveMessageNotification::execute(const rt::Ref<BasicVO>& record) {
  if (const auto reform = record.as<ShipUpgradeResultMessageVo>()) {
    storeReform(*reform);
  } else if (const auto transformation = record.as<Msg20287>()) {
    storeTransformation(*transformation);
  } else if (const auto look = record.as<ShipSelectResultMessageVo>()) {
    storeLook(*look);
  } else {
    return;
  }
  // This comes after the store, so that the panel's update runs with the character's new values in
  // place. The activity message below goes out even when there is no panel.
  if (const auto shown = panel<ShipPanel>()) shown->update(record);
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10150>());
}

ShipMultiUpgradeNotification::ShipMultiUpgradeNotification() : BasicNotification(ShipNote::MULTI_UPGRADE) {}

// Turns the count chosen in the multi-use window into one gold reform message: a count of 10 sends
// type 2 with times 10, not ten messages.
void ShipMultiUpgradeNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto answer = record.as<commonmultiuse::CommonMultiUseResultVo>();
  if (!answer) return;
  const auto reform = rt::make<ShipUpgradeMessageVo>();
  reform->type = 2;
  reform->times = answer->count;
  rt::sendNotification(ShipNote::SEND_MESSAGE, reform);
}

// Common to the level and crit clips: checks the answer, builds the atlas and passes it to the
// subclass's play. The order in which the files were requested matters, as they are told apart by
// position only.
void ShipClipNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto answer = record.as<ResVO>();
  const auto shown = panel<ShipPanel>();
  // The first file is the atlas's text, the second its picture.
  if (!answer || answer->fileList.size() < 2 || !shown) return;
  const rt::Xml xml = answer->fileList[0]->xml();
  const auto image = answer->fileList[1]->image();
  // Without the picture there is nothing to cut the atlas from, so no clip plays.
  if (!image) return;
  // The clip goes by the atlas text's own imagePath attribute, not by the file's key.
  play(*shown, xml.attr("imagePath"), TextureAtlas::fromFile(Texture::fromBitmapData(image), xml));
}

ShipPanelLoadShipLevelNotification::ShipPanelLoadShipLevelNotification()
    : ShipClipNotification(MainType::LOAD_SHIP_LEVEL) {}

void ShipPanelLoadShipLevelNotification::play(ShipPanel& panel, const std::string& clip,
                                              const rt::Ref<TextureAtlas>& atlas) {
  panel.showShipAnimation(clip, atlas);
}

ShipPanelLoadShipUpdateSmallCritNotification::ShipPanelLoadShipUpdateSmallCritNotification()
    : ShipClipNotification(MainType::LOAD_SHIP_UPDATE_SMALL_CRIT) {}

// Small and big crits end in the same panel method; only the clip name and the atlas passed to it
// tell them apart.
void ShipPanelLoadShipUpdateSmallCritNotification::play(ShipPanel& panel, const std::string& clip,
                                                        const rt::Ref<TextureAtlas>& atlas) {
  panel.showShipCrit(clip, atlas);
}

ShipPanelLoadShipUpdateBigCritNotification::ShipPanelLoadShipUpdateBigCritNotification()
    : ShipClipNotification(MainType::LOAD_SHIP_UPDATE_BIT_CRIT) {}

void ShipPanelLoadShipUpdateBigCritNotification::play(ShipPanel& panel, const std::string& clip,
                                                      const rt::Ref<TextureAtlas>& atlas) {
  panel.showShipCrit(clip, atlas);
}

}  // namespace kesra::ship
