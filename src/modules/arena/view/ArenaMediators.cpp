/*
 * Connects the arena window with the server, the character record and the scene. Window events
 * become requests, replies fill the window and the record, and bindings on the record pass later
 * changes back to the window. Replies can arrive before the layout is built, so handlers store
 * their data first and touch the window's controls only once `dic` is set. The life cycle runs
 * from onRegister through show and onBuilt to onRemove, and the bindings to the character start
 * with the first own-state reply.
 */
#include "modules/arena/view/ArenaMediators.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/ModelNote.h"
#include "data/model/ServerClock.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ArenaSheets.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/arena/model/ArenaLines.h"
#include "modules/arena/model/ArenaNote.h"
#include "modules/arena/view/ArenaEvent.h"
#include "modules/arena/view/ArenaPanel.h"
#include "modules/arena/view/ArenaWin.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Timer.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/MenuManageVO.h"
#include "world/effect/GO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/TransferMC.h"
#include "world/screen/BtnStateVO.h"
#include "world/screen/SceneEventType.h"

namespace kesra::arena {
namespace {

constexpr int kImageFile = 4;
constexpr int kBuyMessageType = 2, kSurpassMessageType = 3;
constexpr int kRewardEvent = 2;
// Minutes of the day run from 0 to 1439, so this is the first value that has to wrap to 0.
constexpr int kMinutesADay = 1440;
// The first-place fights take log slots 0 to 2. onOwnLog begins at slot 3 with a literal, so both
// must change together.
constexpr std::uint32_t kFirstPlaceEntries = 3;

void request(int id) { wire::send(id, 0, 0); }

// On these two platforms onOwnLog reads just the first entry of the player's own log.
bool readsOneOwnFight() {
  const int platform = clientConfig()->platform;
  return platform == Platform::kAndroid || platform == Platform::kIos;
}

// Call this only for a successful payment: ArenaPayment reads the amounts only then, and otherwise
// its zeros would overwrite the player's money.
void setMoney(const ArenaPayment& paid) {
  role()->giftGold = paid.giftGold;
  role()->silver = paid.silver;
  role()->gold = paid.gold;
}

std::string_view skipOnText(int result) { return result == kSuccess ? "越阶成功" : "您的货币不足"; }

std::string_view boughtText(int result) {
  switch (result) {
    case 1:
      return "购买成功";
    case 2:
      return "角色不存在";
    case 3:
      return " 当天不可再购买";
    case 4:
      return "您的货币不足";
    case 5:
      return "其它错误 ";
    default:
      return {};
  }
}

std::string_view clearedText(int result) {
  switch (result) {
    case 1:
      return "成功";
    case 2:
      return "角色不存在";
    case 3:
      return "您的货币不足";
    case 4:
      return "其他错误";
    default:
      return "";
  }
}

// 13:05 gives 785. The time comes from the server clock, so a wrong clock on the device does not
// shift the reminder.
int minuteOfDayNow() {
  const rt::LocalTime now = rt::toLocalTime(rt::Date{serverNow()});
  return now.hour * 60 + now.minute;
}

}  // namespace

ArenaMediators::ArenaMediators(std::string_view name, const rt::Ref<ArenaPanel>& panel) : ViewMediator(name, panel) {
  // SHOW and HIDE are shared by many modules, and the note's type says which one is meant.
  listen(MainType::SHOW, {this, [this](const rt::Notification& note) {
                            if (note.type == MainType::ARENA) show();
                          }});
  listen(ArenaNote::DAILY_ACTIVITY_JINGJI, {this, [this](const rt::Notification&) { show(); }});
  listen(MainType::HIDE, {this, [this](const rt::Notification& note) {
                            if (note.type != MainType::ARENA) return;
                            window()->setVisible(false);
                            MenuManageVO::sendMenuManageAndPushToHistory(ArenaNote::kArenaMenuState, false);
                          }});
  // Goes back through the SHOW listener above, so a return from a fight takes the same path as
  // opening the arena.
  listen(MainType::RETURN_FIGHT_PVP_OVER,
         {this, [](const rt::Notification&) { rt::sendNotification(MainType::SHOW, {}, MainType::ARENA); }});
  // Answers the load that onChallengeList starts under the same name; the two names must stay
  // equal apart from the suffix.
  listen(std::string(MainType::LOAD_ICON64_ARENA) + "_back", {this, &ArenaMediators::onPortraits});
  listen(ArenaNote::PVP_CD_COST, {this, [](const rt::Notification&) { request(Request::kClearCooldown); }});
  const auto reply = [this](int id, void (ArenaMediators::*handler)(const rt::Notification&)) {
    listen(SwapNoteStr::forMessage(id), {this, handler});
  };
  reply(Reply::kChallengeList, &ArenaMediators::onChallengeList);
  reply(Reply::kSkipOn, &ArenaMediators::onSkipOn);
  reply(Reply::kBuyChallenge, &ArenaMediators::onBought);
  reply(Reply::kSkipOff, &ArenaMediators::onSkipOff);
  reply(Reply::kHeroPage, &ArenaMediators::onHeroPage);
  reply(Reply::kOwnState, &ArenaMediators::onOwnState);
  reply(Reply::kOwnLog, &ArenaMediators::onOwnLog);
  reply(Reply::kFirstPlaceLog, &ArenaMediators::onFirstPlaceLog);
  reply(Reply::kClearCooldown, &ArenaMediators::onCooldownCleared);
  reply(Reply::kFightFought, &ArenaMediators::onFightFought);
  // The four pushes share one handler, which tells them apart by the message id.
  for (const int push : {Reply::kNewFirstPlace, Reply::kFirstPlaceReward, Reply::kStreak, Reply::kStreakEnded}) {
    reply(push, &ArenaMediators::onAnnouncement);
  }
}

rt::Ref<ArenaWin> ArenaMediators::window() const { return view()->arenaWin(); }

void ArenaMediators::onRegister() {
  // Keeps the record itself, so that onRemove unbinds from the same object that bindRole bound to.
  roleData_ = role();
  perid_ = XMLHelper::getRoleID();
  subscribe();
  auto tiers = XMLHelper::getPvpBonusDesc();
  // Sorts the tiers by ascending MaxRank; tiers with the same MaxRank keep their order from the
  // table.
  std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a->MaxRank < b->MaxRank; });
  window()->pvpBounsDesc.assign(tiers.begin(), tiers.end());
  startReminder();
}

// Every handler is registered with `this` as owner, which is what lets offAll(this) in onRemove
// take them all off at once.
void ArenaMediators::subscribe() {
  const auto win = window();
  using Self = ArenaMediators;
  win->on(ArenaEvent::START_PVP, {this, &Self::onStartPvp});
  win->on(ArenaEvent::BACK_ARENA, {this, [this](ArenaEvent&) { onBack(); }});
  win->on(ArenaEvent::AUGMENT_CHALLENGE_NUM, {this, [this](ArenaEvent&) { onAugment(); }});
  win->on(ArenaEvent::SURPASS_FIGHT, {this, [this](ArenaEvent&) { onSurpass(); }});
  win->on(ArenaEvent::CANCEL_SURPASS_FIGHT, {this, [](ArenaEvent&) { request(Request::kSkipOff); }});
  win->on(ArenaEvent::LOOK_PERS_INFO, {this, [](ArenaEvent&) { request(Request::kOwnState); }});
  win->on(ArenaEvent::LOOK_OTHERS_INFO, {this, &Self::onLookOthers});
  win->on(ArenaEvent::HERO_LIST_DATA, {this, &Self::onHeroList});
  win->on(ArenaEvent::LOOK_FIGHT, {this, &Self::onLookFight});
  win->on(ArenaEvent::PVPCD_COST, {this, [](ArenaEvent&) { request(Request::kClearCooldown); }});
}

// Undoes what onRegister, subscribe and bindRole set up. The view is disposed of last because
// window() still goes through it. A property newly bound in bindRole needs its unbinding here too,
// or its handler would outlive the mediator.
void ArenaMediators::onRemove() {
  if (roleData_) {
    // The pointers in one braced list must all have the same type, which is why the properties are
    // unbound in separate groups.
    for (auto* property : {&roleData_->nowRanking, &roleData_->maxRanking, &roleData_->arenaNum, &roleData_->surplusSum,
                           &roleData_->militaryRank}) {
      property->unbindAll(this);
    }
    for (auto* property : {&roleData_->silver, &roleData_->gold, &roleData_->giftGold}) property->unbindAll(this);
    roleData_->exploit.unbindAll(this);
  }
  window()->offAll(this);
  if (reminder_) std::exchange(reminder_, nullptr)->stop();
  roleData_ = nullptr;
  view()->dispose();
}

// ---- Showing and leaving

void ArenaMediators::show() {
  const auto win = window();
  if (!win->dic) {
    // The exchange sets the flag while testing it, so a second show during loading does not ask
    // for the layout again.
    if (!std::exchange(layoutAsked_, true)) {
      win->setCallBack({this, [this](const rt::Value&) { onBuilt(); }});
      win->requestLayout(ArenaWin::kLayout, ArenaWin::kFolder);
    }
  } else {
    win->setVisible(true);
    arenaScene();
    refresh();
  }
  MenuManageVO::sendMenuManageAndPushToHistory(ArenaNote::kArenaMenuState);
  win->lookTimes = 0;
  request(Request::kFirstPlaceLog);
  request(Request::kOwnLog);
  rt::sendNotification(MainType::HIDE, {}, MainType::WARCRAFT_SMALL);
}

void ArenaMediators::onBuilt() {
  refresh();
  arenaScene();
}

// Asks for the two replies that change with the player's standing: the challengers and the
// player's own state.
void ArenaMediators::refresh() {
  request(Request::kChallengeList);
  request(Request::kOwnState);
}

// Puts the arena's scene behind the window and hides the town's figures, which onBack brings back.
// Without a game scene there is nothing to switch.
void ArenaMediators::arenaScene() {
  const auto scene = SceneUtils::gameSceneInstance();
  if (!scene) return;
  scene->transferMC->setVisible(false);
  if (const auto roles = SceneUtils::sceneRole()) {
    roles->roleVisible(false, "*");
    roles->stopOSD();
  }
  // A player back from a fight, whose screen covered the arena's, sees its title again as on entering it.
  const auto& shown = scene->gameScene->sceneInfo();
  // Has to be read before updateScene, after which the arena's scene could be the current one on a
  // first entry too.
  const bool back = shown && shown->Scene_ID == ArenaNote::kArenaScene;
  scene->updateScene(ArenaNote::kArenaScene);
  if (back) scene->gameScene->playTitle();
  scene->go->setVisible(false);
}

// Returns to the town. The transfer points and roles are shown again first, then the other modules
// are told, and the menu state is taken back with `false`, the counterpart of the call in show.
void ArenaMediators::onBack() {
  if (const auto scene = SceneUtils::gameSceneInstance()) scene->transferMC->setVisible(true);
  if (const auto roles = SceneUtils::sceneRole()) {
    roles->roleVisible(true, "*");
    // The button state decides about the other players: a non-zero state starts the OSD again, and
    // 0 keeps it stopped and removes them.
    if (BtnStateVO::HIDEBTNSATE() != 0) {
      roles->startOSD();
    } else {
      roles->stopOSD();
      roles->removeOhterPlayer();
    }
  }
  rt::sendNotification(SceneEventType::RETURN_CITY);
  rt::sendNotification(ArenaNote::EXPLOIT);
  rt::sendNotification(MainType::OPEN_MAINMENU_ALL_WIN);
  MenuManageVO::sendMenuManageAndPushToHistory(ArenaNote::kArenaMenuState, false);
  // The chain tracker that the arena put away stands in the town again, with the chain it last heard of.
  rt::sendNotification(MainType::SHOW, {}, MainType::WARCRAFT_SMALL);
  requestReset();
}

// ---- The window's events

void ArenaMediators::onStartPvp(ArenaEvent& event) {
  rt::sendNotification(MainType::START_FIGHT_PVP, event.playerID);
  rt::sendNotification(MainType::HIDE, {}, MainType::WORLD_MAP);
  rt::sendNotification(MainType::HIDE, {}, MainType::ARENA);
  rt::sendNotification(MainType::CLOSE_MAINMENU_ALL_WIN);
}

void ArenaMediators::onLookFight(ArenaEvent& event) {
  // A replay has no opponent to challenge, so 0 stands in place of a player id and the fight is
  // named by the last notification.
  rt::sendNotification(MainType::START_FIGHT_PVP, 0);
  rt::sendNotification(MainType::HIDE, {}, MainType::ARENA);
  rt::sendNotification(MainType::CLOSE_MAINMENU_ALL_WIN);
  // As decimal text: a number would cut the id.
  rt::sendNotification(MainType::GET_FIGHT_REPEAT, std::to_string(event.fightID));
}

// Prices rise by purchase number, so the lookup uses the next one: after 2 purchases today it asks
// for the price of the 3rd. Without a price or a message text the dialog says that the daily limit
// is reached.
void ArenaMediators::onAugment() {
  const int next = role()->pvpBuyCount() + 1;
  const auto price = XMLHelper::getCostConfigData(next);
  const auto message = XMLHelper::getBroadcasting(kBuyMessageType);
  std::string text = "今日购买次数已达上限";
  if (price && message && !message->OneSelf_Msg.empty()) {
    text = DataHelper::replaceStr(message->OneSelf_Msg, {price->Price, "金币", next});
  }
  // Nothing is sent to the server here. The dialog receives the finished request along with the
  // text and the key of this kind of spending.
  rt::sendNotification(MainType::SHOW,
                       rt::ValueList{text, wire::message(Request::kBuyChallenge, 0, 0), ArenaNote::kAugmentKey},
                       MainType::CONSUME);
}

// The currency word follows CurrencyType, with 1 for "游戏币" and 2 for "金币"; other types leave it
// empty. Missing settings count as a price of 0 and a missing message as empty text.
void ArenaMediators::onSurpass() {
  const auto settings = XMLHelper::getBattleConfig();
  const int currency = settings ? settings->CurrencyType : 0;
  const std::string word = currency == 1 ? "游戏币" : currency == 2 ? "金币" : "";
  const auto message = XMLHelper::getBroadcasting(kSurpassMessageType);
  const std::string text = DataHelper::replaceStr(message ? message->OneSelf_Msg : std::string(),
                                                  {settings ? settings->CurrencyCount : 0, word});
  rt::sendNotification(MainType::SHOW,
                       rt::ValueList{text, wire::message(Request::kSkipOn, 0, 0), ArenaNote::kSurpassKey},
                       MainType::CONSUME);
}

void ArenaMediators::onLookOthers(ArenaEvent& event) {
  // The player's own name in a list or a log line opens no menu.
  if (event.personID == perid_) return;
  rt::ValueMap body;
  body.set("id", event.personID);
  body.set("name", event.personName);
  body.set("quality", event.personQuality);
  body.set("pt", rt::Value::of(event.point));
  body.set("type", 1);
  rt::sendNotification(MainType::SHOW, body, MainType::INTERACITON);
}

void ArenaMediators::onHeroList(ArenaEvent& event) { wire::send(Request::kHeroPage, 0, 0, event.page, event.num); }

// ---- Replies

void ArenaMediators::onChallengeList(const rt::Notification& note) {
  ArenaPlayers players;
  wire::read(wire::body(note), wire::skip<8>, wire::list(players));
  const auto load = ResVO::createResLoad(MainType::LOAD_ICON64_ARENA);
  load->mFile = true;
  for (const auto& player : players) {
    const rt::Value skin = XMLHelper::getImageObj(player->look());
    if (skin.isNone()) continue;  // No portrait: the slot shows the challenger without one.
    const std::string key = portraitKey(player->playerID, rt::random());
    const std::string path = ConfigVO::getPlayerHead_Path() + rt::toText(skin["IsSkinPartner_Icon64"]) + ".png";
    load->fileList.push_back(ResVO::createFile(key, path, kImageFile));
  }
  // Stored before the load is sent, so that onPortraits finds this list even if the answer comes
  // at once.
  window()->arenaData = std::move(players);
  // Sent even when no file was added: in this class the challengers are drawn only in onPortraits,
  // which runs on the load's answer.
  rt::sendNotification(ModelNote::RES_COMMAND, load);
}

void ArenaMediators::onPortraits(const rt::Notification& note) {
  const auto win = window();
  if (const auto load = note.body.as<ResVO>()) {
    for (const auto& file : load->fileList) {
      const double id = portraitOwner(file->fileKey);
      // Matches against the current list, so a late picture for a player no longer in it is
      // dropped. The loop does not stop at the first match, and a player listed twice gets the
      // picture in both places.
      for (const auto& player : win->arenaData) {
        if (player->playerID == id) player->icon = file->image();
      }
    }
  }
  // The portraits of a list that came late may find the window closed.
  if (win->arenaData.empty() || !win->dic) return;
  win->initFightWinData(perid_);
  win->surpassAllowClick();
}

void ArenaMediators::onSkipOn(const rt::Notification& note) {
  const auto paid = wire::reply<ArenaPayment>(note);
  if (paid.result == 1 || paid.result == 2 || paid.result == 6) refresh();
  // The amounts are valid only on success; after a failure they are still 0.
  if (paid.result == kSuccess) setMoney(paid);
  DisplayHelper::showInfoTxt(skipOnText(paid.result));
  if (!window()->dic) return;
  // A failed switch-on ends in the same call as a successful switch-off in onSkipOff, so the
  // control shows the same state after both.
  paid.result == kSuccess ? window()->unSelectSurpassFight() : window()->selectSurpassFight();
}

void ArenaMediators::onBought(const rt::Notification& note) {
  const auto paid = wire::reply<ArenaPayment>(note);
  if (paid.result == kSuccess) {
    setMoney(paid);
    // The reply brings the money but not the counts, so both are raised here. The purchase count
    // is also what onAugment takes the next price from: 2 becomes 3, and the next offer is for the
    // 4th.
    role()->surplusSum = role()->surplusSum() + 1;
    role()->pvpBuyCount = role()->pvpBuyCount() + 1;
  }
  // A result without a text of its own shows nothing.
  if (const std::string_view text = boughtText(paid.result); !text.empty()) DisplayHelper::showInfoTxt(text);
}

void ArenaMediators::onSkipOff(const rt::Notification& note) {
  // On failure nothing has changed on the server's side of the setting, so the window is left as
  // it is.
  if (wire::reply<ArenaSkipOff>(note).result != kSuccess) return;
  refresh();
  if (window()->dic) window()->selectSurpassFight();
}

void ArenaMediators::onHeroPage(const rt::Notification& note) {
  const auto page = wire::reply<ArenaHeroPage>(note);
  if (window()->dic) window()->renderHerolist(page.players, page.pageCount());
}

void ArenaMediators::onOwnState(const rt::Notification& note) {
  const auto state = wire::reply<ArenaOwnState>(note);
  const auto win = window();
  rt::ValueMap data;
  data.set("playerSerialNum", state.playerSerialNum);
  data.set("playerID", state.playerID);
  data.set("skip", state.skip);
  data.set("countDown", state.countDown);
  data.set("nowRanking", state.nowRanking);
  data.set("pvpCD", state.pvpCD);
  // Kept in the window even before the layout exists; the controls are filled below only once they
  // are there.
  win->nowPayerData = data;
  role()->nowRanking = state.nowRanking;
  role()->maxRanking = state.maxRanking;
  role()->surplusSum = state.surplusSum;
  role()->arenaNum = state.arenaNum;
  if (win->dic) win->initNowPlayerData(data);
  // Binds once, on the first reply, and after the figures above are written. The window thus
  // starts from real values, and later replies reach it through the bindings.
  if (std::exchange(firstFlag_, false)) bindRole();
}

// Makes sure both log arrays exist, since either log reply can be the first to arrive. The
// first-place log also needs its low slots to be present because it writes by index without
// growing the arrays; the own log grows them itself and passes false.
void ArenaMediators::prepareLog(bool appendShort) {
  const auto win = window();
  if (!win->arrayBBS) {
    win->initBBSIndex();
  } else if (appendShort && win->arrayBBS->size() < ArenaWin::kLogSlots) {
    win->initBBSIndex();
  }
  if (!win->arrayBBSText) win->initBBSTextIndex();
}

void ArenaMediators::onFirstPlaceLog(const rt::Notification& note) {
  prepareLog(true);
  const auto win = window();
  const auto entries = readFightLog(wire::body(note), kFirstPlaceEntries);
  const std::size_t n = entries.size();
  // Fills the slots in reverse: with 3 entries, entry 0 goes to slot 2 and entry 2 to slot 0. With
  // 2 entries only slots 0 and 1 are written.
  for (std::size_t i = 0; i < n; ++i) {
    (*win->arrayBBS).at(n - 1 - i) = entries[i];
    (*win->arrayBBSText).at(n - 1 - i) = firstPlaceLine(*entries[i]);
  }
  if (win->dic) win->initUpdataBBS();
}

void ArenaMediators::onOwnLog(const rt::Notification& note) {
  prepareLog(false);
  const auto win = window();
  const auto entries = readFightLog(wire::body(note), readsOneOwnFight() ? 1 : UINT32_MAX);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Leaves slots 0 to 2 to the first-place log, so the two replies can come in either order
    // without overwriting each other.
    const std::size_t slot = 3 + i;
    // Both arrays grow together, because a slot's fight and its text are found by the same index.
    if (win->arrayBBS->size() <= slot) win->arrayBBS->resize(slot + 1);
    if (win->arrayBBSText->size() <= slot) win->arrayBBSText->resize(slot + 1);
    (*win->arrayBBS)[slot] = entries[i];
    (*win->arrayBBSText)[slot] = ownFightLine(*entries[i], perid_);
  }
  if (win->dic) win->initUpdataBBS();
}

void ArenaMediators::onCooldownCleared(const rt::Notification& note) {
  const auto paid = wire::reply<ArenaPayment>(note);
  if (paid.result == kSuccess) {
    role()->silver = paid.silver;
    role()->gold = paid.gold;
    role()->giftGold = paid.giftGold;
    role()->pvpCDTime = 0;
    // The cooldown is cleared locally at once, and the own state is asked for again so that the
    // window's stored pvpCD follows.
    request(Request::kOwnState);
  }
  DisplayHelper::showInfoTxt(clearedText(paid.result));
}

// ---- Pushes

void ArenaMediators::onFightFought(const rt::Notification& note) {
  auto& body = wire::body(note);
  wire::read(body, wire::skip<4>);
  const auto fight = FIGHT_LOG_INFO::readData(body);
  const bool fought = fight->attackID == perid_ || fight->defendID == perid_;
  // Other players' fights matter only for the first-place log, which shows neither losses nor
  // draws, so those need no request.
  if (!fought && (fight->result == FIGHT_LOG_INFO::kLost || fight->result == FIGHT_LOG_INFO::kDraw)) return;
  // The short form carries no ranks or qualities: the log asks for the whole entry again.
  request(fought ? Request::kOwnLog : Request::kFirstPlaceLog);
}

void ArenaMediators::onAnnouncement(const rt::Notification& note) {
  // The id decides which fields follow in the body, so it is needed before reading and again for
  // the text.
  const int id = note.body.cast<MessageVO>()->messageID;
  const auto read = readAnnouncement(id, wire::body(note));
  rt::sendNotification(newmainmenu::MenuNote::BROADCAST, announcementText(id, read));
  // The broadcast above goes out whether or not the arena is open. Only a new first place changes
  // the lists, and they are fetched again only while the window is visible; show asks for them
  // anyway on the next opening.
  if (id != Reply::kNewFirstPlace || !window()->dic || !window()->visible()) return;
  request(Request::kOwnState);
  request(Request::kChallengeList);
  request(Request::kFirstPlaceLog);
  request(Request::kOwnLog);
}

// ---- The character's figures

template <class T>
void ArenaMediators::bindFigure(auto& property, void (ArenaWin::*show)(T, int)) {
  using Held = std::remove_cvref_t<decltype(property())>;
  // Type 1 marks a real change of the figure and 2 a mere display. Silver going from 100 to 80
  // later on is shown with 1, while a call made during bindRole gets 2 even if the values differ.
  property.bind({this, [this, show](const Held& current, const Held& previous) {
                   if (!window()->dic) return;
                   const int type = !binding_ && !(current == previous) ? 1 : 2;
                   (window().get()->*show)(static_cast<T>(current), type);
                 }});
}

void ArenaMediators::bindRole() {
  // Set for the whole of the binding, so that handlers called from within bind do not present the
  // first values as changes.
  binding_ = true;
  bindFigure(roleData_->silver, &ArenaWin::telmShow);
  bindFigure(roleData_->gold, &ArenaWin::goldShow);
  bindFigure(roleData_->giftGold, &ArenaWin::giftGoldShow);
  bindFigure(roleData_->exploit, &ArenaWin::exploitShow);
  // Bound by hand because the current rank also chooses the colour of the reward box.
  roleData_->nowRanking.bind({this, [this](const int& current, const int& previous) {
                                if (!window()->dic) return;
                                window()->nowRankingShow(current, !binding_ && current != previous ? 1 : 2);
                                window()->chooseBoxColor(static_cast<unsigned>(current));
                              }});
  bindFigure(roleData_->maxRanking, &ArenaWin::maxRankingShow);
  bindFigure(roleData_->arenaNum, &ArenaWin::arenaNumShow);
  bindFigure(roleData_->surplusSum, &ArenaWin::surplusSumShow);
  // militaryRankShow takes no type, so this one cannot go through bindFigure.
  roleData_->militaryRank.bind({this, [this](const int& current, const int&) {
                                  if (window()->dic) window()->militaryRankShow(current);
                                }});
  binding_ = false;
}

// ---- The reward reminder

void ArenaMediators::startReminder() {
  const rt::Value row = rt::itemOr(XMLHelper::getDataByExactKey("TimeEvent_TimeEvent", {"Event"}, {kRewardEvent}), 0);
  // Compared with a minute of the day in onReminderTick. Without a row it is 0, and the difference
  // there is then never positive, so no reminder appears.
  awardTime_ = row.isNone() ? 0 : rt::toInt(row["Time1"]);
  // The clock is read once and the ticks count on from there. Started at 20:47 the count is 1247;
  // with an awardTime_ of 1260 the third tick leaves 10 minutes and the eighth leaves 5.
  awardTimeCount_ = minuteOfDayNow();
  reminder_ = rt::every(60000ms, {this, &ArenaMediators::onReminderTick});
}

void ArenaMediators::onReminderTick() {
  // Counts first and then compares, since a minute has passed by the time of a tick. After 1439
  // the count returns to 0 for the new day.
  if (++awardTimeCount_ >= kMinutesADay) awardTimeCount_ = 0;
  const std::string text = rewardReminder(awardTime_ - awardTimeCount_);
  if (!text.empty()) rt::sendNotification(newmainmenu::MenuNote::BROADCAST, text);
}

}  // namespace kesra::arena
