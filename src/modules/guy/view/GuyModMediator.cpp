/*
 * Turns the tavern's notifications into calls on its panel. A show request goes to the panel as it
 * came, while requests for data and parsed server replies are first wrapped in a GuyActionVO,
 * whose winName picks the window and whose actionType tells that window what it got. Replies that
 * succeed also change the shared role data, and this happens before the window is updated, so the
 * window can already read the new values. The shop entries live in ModelLocator and are read from
 * the sheet only once. The mediator's constructor registers all these handlers.
 */
#include "modules/guy/view/GuyModMediator.h"

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/StorySysEvent.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "modules/fight/model/FightNote.h"
#include "modules/guy/model/GuyActionVO.h"
#include "modules/guy/model/GuyNote.h"
#include "modules/guy/view/GuyModePanel.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "runtime/mvc/Facade.h"
#include "ui/custom/BaseWin.h"

namespace kesra::guy {
namespace {

// Both fields matter: the panel finds the window by winName and drops an update that names none.
// The payload is left for the caller to fill in.
rt::Ref<GuyActionVO> updateFor(std::string_view window, int actionType) {
  auto update = rt::make<GuyActionVO>();
  update->winName = window;
  update->actionType = actionType;
  return update;
}

void refreshTasks() { rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD); }

/// The tavern opens: a window comes to the front, and the guide hears of it, whatever was asked.
class GuyModePanelShowNote : public BasicNotification {
 public:
  GuyModePanelShowNote() : BasicNotification(GuyNote::SHOW) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    panel<GuyModePanel>()->showOn(record);
    StorySysEvent::raiseAction(StoryCondition::kWindowShown, GuyNote::GUIDE_KEY, "1");
  }
};

/// The list window asks for the shop, or the action window hands back the list's controls.
class ActionNotification : public BasicNotification {
 public:
  ActionNotification() : BasicNotification(GuyNote::ACTION) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    const auto action = record.as<GuyActionVO>();
    if (!action) return;
    rt::Ref<GuyActionVO> update;
    // The show type is tested before the action type, so a request for the shop list is answered
    // with entries even if it carries another action type as well.
    if (action->showType == GuyShow::kShopList) {
      update = updateFor(GuyNote::LIST_WIN, GuyAction::kShopList);
      update->partnerShoList = shopList();
    } else if (action->actionType == GuyAction::kControls) {
      update = updateFor(GuyNote::LIST_WIN, GuyAction::kControls);
      update->canClick = action->canClick;
    } else {
      // For any other action the update names no window.
      update = rt::make<GuyActionVO>();
    }
    panel<GuyModePanel>()->update(update);
  }

 private:
  /// The same entries every time, so that the states and portraits written into them stay.
  static ShopList shopList() {
    const auto store = ModelLocator::getInstance();
    // The key's presence decides, not the content: once a list is stored, even an empty one, the
    // sheet is not read again.
    if (!store->containsKey(ModelKey::PARTNER_SHOP)) {
      ShopList entries;
      for (const rt::Value& row : XMLHelper::getRows(PartnerShopVO::kSheet)) {
        entries.push_back(PartnerShopVO::readData(row));
      }
      store->setVO(ModelKey::PARTNER_SHOP, rt::Value::of(std::move(entries)));
    }
    return store->getVO(ModelKey::PARTNER_SHOP).unbox<ShopList>();
  }
};

/// A reply of the tavern, parsed: what it changes in the character, and the window that shows it.
class MessageActionNotification : public BasicNotification {
 public:
  MessageActionNotification() : BasicNotification(GuyNote::MESSAGE_ACTION) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    // A record of none of the known reply types yields null and leaves the windows alone.
    if (const auto update = updateOf(record)) panel<GuyModePanel>()->update(update);
  }

 private:
  rt::Ref<GuyActionVO> updateOf(const rt::Ref<BasicVO>& record) const {
    // The reply's type alone selects the branch. Each branch tests result for itself, since 0
    // means success and only then are the role's values to be taken over.
    if (const auto states = record.as<MessageVO20215>()) {
      auto update = updateFor(GuyNote::LIST_WIN, GuyAction::kStates);
      update->list = states->partnerList;
      return update;
    }
    if (const auto hire = record.as<MessageVO20219>()) return onHire(hire);
    if (const auto banquet = record.as<MessageVO20216>()) {
      if (banquet->result == 0) {
        role()->gold = banquet->gold;
        role()->silver = banquet->silver;
        refreshTasks();
      }
      // A refused banquet is handed on too, with gold and silver untouched, so the window gets its
      // answer in either case.
      return withReply(GuyNote::LIST_WIN, GuyAction::kBanquetReply, banquet);
    }
    if (const auto drink = record.as<MessageVO20218>()) {
      // The action window sets the money and favour once its show of the drink is over.
      if (drink->result == 0) refreshTasks();
      return withReply(GuyNote::ACTION_WIN, GuyAction::kDrinkReply, drink);
    }
    if (const auto bout = record.as<MessageVO20217>()) {
      // A bout changes the money at once, unlike a drink, but does not refresh the task board as a
      // banquet does.
      if (bout->result == 0) {
        role()->gold = bout->gold;
        role()->silver = bout->silver;
      }
      return withReply(GuyNote::LIST_WIN, GuyAction::kBoutReply, bout);
    }
    return {};
  }

  // A successful hire concerns two windows. The list is updated directly here, and the detail
  // window gets its update through the returned value, which execute passes to the panel
  // afterwards. So the favour is set first, then the list hears of the hire, then the details. On
  // failure only the detail window is told.
  rt::Ref<GuyActionVO> onHire(const rt::Ref<MessageVO20219>& hire) const {
    if (hire->result == 0) {
      role()->favour = hire->favour;
      panel<GuyModePanel>()->update(updateFor(GuyNote::LIST_WIN, GuyAction::kHired));
      refreshTasks();
    }
    return withReply(GuyNote::DETAIL_WIN, GuyAction::kHireReply, hire);
  }

  static rt::Ref<GuyActionVO> withReply(std::string_view window, int actionType, const rt::Ref<MessageVO>& reply) {
    auto update = updateFor(window, actionType);
    // The whole reply goes along, result included, so that the window can tell success from
    // failure.
    update->messageVO = reply;
    return update;
  }
};

/// The list window's scene picture has come: it goes behind everything in the window.
class LoadGuySceneBgNote : public BasicNotification {
 public:
  LoadGuySceneBgNote() : BasicNotification(std::string(MainType::LOAD_GUY_SCENE) + "_back") {}

  void execute(const rt::Ref<BasicVO>& record) override {
    const auto request = record.as<ResVO>();
    const auto window = panel<GuyModePanel>()->findWin(GuyNote::LIST_WIN);
    // Without a file or a window to put it in, the picture is dropped.
    if (!request || request->fileList.empty() || !window) return;
    const auto pixels = request->fileList.front()->image();
    if (!pixels) return;
    const auto picture = rt::make<Image>(Texture::fromBitmapData(pixels));
    // The picture lies under the whole window and must not become a mouse target itself.
    picture->setMouseEnabled(false);
    // Index 0 is the bottom of the display order, so widgets already in the window stay visible
    // above it.
    window->addChildAt(picture, 0);
  }
};

}  // namespace

GuyModMediator::GuyModMediator(const rt::Ref<GuyModePanel>& panel) : BasicMediator(NAME, panel) {
  // The two handlers that serve several notifications, LoadWinNotification and
  // SendMessageNotification, take the name as an argument; the others carry their own.
  registerNotification(rt::make<LoadGuySceneBgNote>());
  registerNotification(rt::make<GuyModePanelShowNote>());
  registerNotification(rt::make<LoadWinNotification>(GuyNote::LOAD_LIST_WIN));
  registerNotification(rt::make<LoadWinNotification>(GuyNote::LOAD_ACTION_WIN));
  registerNotification(rt::make<ActionNotification>());
  registerNotification(rt::make<LoadWinNotification>(GuyNote::LOAD_DETAIL));
  registerNotification(rt::make<MessageActionNotification>());
  registerNotification(rt::make<SendMessageNotification>(GuyNote::SEND_MESSAGE));
  registerReplies(GuyNote::MESSAGE_ACTION);
}

}  // namespace kesra::guy
