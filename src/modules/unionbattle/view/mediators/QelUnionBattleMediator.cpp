/*
 * Drives the battle window from two sides: notifications open, feed and close it, and listeners on
 * the panel answer the events that bubble up from it. A loaded window asks the server for the turn
 * and the report, the replies come back as ON_RECIEVE_MSG, and the end of a turn's playback
 * settles its losses. The shared proxy record steers this: m_bLookingForReport separates the
 * report alone from the live battle, which takes over scene, layers and menu, and
 * m_bInLookingFight marks a replay. A replay hides the panel instead of closing it, and
 * UNION_BATTLE_END brings it back.
 */
#include "modules/unionbattle/view/mediators/QelUnionBattleMediator.h"

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "modules/fight/model/FightNote.h"
#include "modules/unionbattle/model/QelUnionBattleProxy.h"
#include "modules/unionbattle/model/UnionBattleNote.h"
#include "modules/unionbattle/view/UnionBattleEvent.h"
#include "modules/unionbattle/view/UnionBattlePanel.h"
#include "modules/unionbattle/view/wnd/UnionBattleWnd.h"
#include "res/animation/GameResXMLManager.h"
#include "runtime/mvc/Facade.h"
#include "ui/basic/BasicEventListener.h"
#include "ui/basic/BasicNotification.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/MenuManageVO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"

namespace kesra::unionbattle {
namespace {

constexpr int kBattleScreen = 9, kAllScreens = 0;

rt::Ref<QelUnionBattleVO> state() { return rt::facade().retrieveProxy<QelUnionBattleProxy>()->m_Data; }

/// A scene of the encounter settings' row 1; 0 when the sheet or the row is missing.
int encounterScene(std::string_view column) {
  const rt::Value row = XMLHelper::findData("UnionSystem_EncounterConfig", 1);
  return row ? rt::toInt(row[column]) : 0;
}

// A missing sheet or row, which reads as scene 0, leaves the current scene standing.
void switchScene(std::string_view column) {
  const auto scene = SceneUtils::gameScene();
  if (const int sceneID = encounterScene(column); scene && sceneID != 0) scene->updateSeneById(sceneID);
}

void layer(std::string_view type, bool visible) {
  if (const auto scene = SceneUtils::gameScene()) scene->layerVisible(visible, type);
}

void actors(bool visible) {
  if (const auto figures = SceneUtils::sceneRole()) figures->roleVisible(visible, "*");
}

void menuManage(int screen) { rt::sendNotification(MainType::MENU_MANAGE, rt::make<MenuManageVO>(screen)); }

void sendRequest(const rt::Ref<MessageVO>& request) { rt::sendNotification(UnionBattleNote::SEND_MSG, request); }

int characterID() {
  const auto character = XMLHelper::getRoleData();
  return character ? character->roleID() : 0;
}

void askTurn() { sendRequest(rt::make<RequestUnionBattleResultMessageVo>(characterID())); }
void askReport() { sendRequest(rt::make<RequestUnionBattleCharInfoMessageVo>(characterID())); }
void close() { rt::sendNotification(UnionBattleNote::CLOSE_WND); }

// Ends a live battle that the server reports as no longer fighting. The played-turn mark goes back
// to -1, so this battle's turn number does not stay behind for the next one.
void battleOver() {
  state()->m_CurrPlayEndTurn = -1;
  DisplayHelper::showInfoTxt("本次遭遇战已结束");
  close();
}

// ---- notifications

class OpenUnionBattleWndNotification : public BasicNotification {
 public:
  OpenUnionBattleWndNotification() : BasicNotification(UnionBattleNote::OPEN_WND) {}
  void execute(const rt::Ref<BasicVO>& record) override {
    const auto panel = this->panel<UnionBattlePanel>();
    const auto data = state();
    // Both flags must stand before showOn, because the listener for the loaded window reads
    // m_bLookingForReport to choose its requests.
    data->m_bLookingForReport = record != nullptr;
    data->m_bInLookingFight = false;
    if (const auto shown = panel->wnd()) {
      shown->m_CurrCharInfoVO = nullptr;
      shown->m_CurrResultVO = nullptr;
    }
    // Done before the window is made, so that the ships find their clips in the registry when they
    // are built.
    registerShipAnimations();
    panel->showOn(record);
    // The report opens over the scene as it is. CloseUnionBattleWndNotification returns at the
    // same flag, so it undoes the changes below just for a live battle.
    if (data->m_bLookingForReport) return;
    switchScene("Secen_ID");
    if (const auto figures = SceneUtils::sceneRole()) figures->stopOSD();
    layer("role", false);
    layer("front", false);
    rt::sendNotification(MainType::HIDE, {}, MainType::UNION);
    actors(false);
    menuManage(kBattleScreen);
    // The chain tracker's card would stand over the ships at the screen's edge; it keeps away until the town.
    rt::sendNotification(MainType::HIDE, {}, MainType::WARCRAFT_SMALL);
  }
};

class CloseUnionBattleWndNotification : public BasicNotification {
 public:
  CloseUnionBattleWndNotification() : BasicNotification(UnionBattleNote::CLOSE_WND) {}
  void execute(const rt::Ref<BasicVO>&) override {
    panel<UnionBattlePanel>()->showOff();
    if (state()->m_bLookingForReport) return;
    actors(true);
    menuManage(kAllScreens);
    // The chain tracker's card, kept away from the battle, stands again once the town is up: from a battle entered
    // on another map, the trip home waits for the town's map.
    SceneUtils::goHome({this, [] { rt::sendNotification(MainType::SHOW, {}, MainType::WARCRAFT_SMALL); }});
  }
};

class OnRecieveUnionBattleMsgNotification : public BasicNotification {
 public:
  OnRecieveUnionBattleMsgNotification() : BasicNotification(UnionBattleNote::ON_RECIEVE_MSG) {}
  void execute(const rt::Ref<BasicVO>& record) override {
    registerShipAnimations();
    const auto panel = this->panel<UnionBattlePanel>();
    const auto window = panel->wnd();
    if (!window || !window->dic) return;
    const auto data = state();
    if (const auto turn = record.as<UnionBattleResultMessegeVo>()) {
      if (window->m_guildLost) window->m_guildLost->setVisible(false);
      if (window->m_waitNext) window->m_waitNext->setVisible(false);
      // During a replay the turn is not played; OnLookUnionBattleEndNotification takes up
      // m_CurrBattleResult when the replay ends.
      if (!panel->visible()) return;
      // The cases exclude one another, in this order: battle over, no fighters left, a bye. With 5
      // fighters, no duel and the player alive, the third applies and just a notice appears. In
      // all three the turn still goes to updateMsg, which does nothing once the window is gone.
      if (turn->activityState != UnionBattleResultMessegeVo::ActivityState_Fighting) {
        battleOver();
      } else if (turn->fightPowerCount <= 0) {
        window->playFail({this, [] {
                            // Read when the animation ends, not when it starts: the player may
                            // have entered a replay meanwhile, and closing then would send him
                            // home out of it.
                            if (!state()->m_bInLookingFight) close();
                          }});
      } else if (turn->fightCount <= 0 && turn->bSelfAlive) {
        DisplayHelper::showInfoTxt("本局轮空");
      }
      panel->updateMsg(turn, *data);
    } else if (record.as<UnionBattleCharInfoResultMessageVo>()) {
      panel->updateMsg(record, *data);
    }
  }
};

class OnLookUnionBattleEndNotification : public BasicNotification {
 public:
  OnLookUnionBattleEndNotification() : BasicNotification(fight::FightNote::UNION_BATTLE_END) {}
  void execute(const rt::Ref<BasicVO>&) override {
    registerShipAnimations();
    const auto panel = this->panel<UnionBattlePanel>();
    const auto data = state();
    data->m_bInLookingFight = false;
    panel->setVisible(true);
    // A report was opened over the ordinary scene, so the way back undoes what the look button
    // changed and frees the menu. A live battle goes back to its own encounter scene instead, with
    // the layers and actors still hidden.
    if (data->m_bLookingForReport) {
      layer("role", true);
      layer("front", true);
      actors(true);
      if (const auto figures = SceneUtils::sceneRole()) figures->closeMove(false);
      if (const auto scene = SceneUtils::gameScene(); scene && data->m_PrevSceneID != 0) {
        scene->updateSeneById(data->m_PrevSceneID);
      }
      menuManage(kAllScreens);
      rt::sendNotification(MainType::SHOW, {}, MainType::UNION);
      return;
    }
    switchScene("Secen_ID");
    layer("front", false);
    actors(false);
    layer("role", false);
    bool closed = false;
    // The turn held in the shared record covers what arrived during the replay. It is judged by
    // the same rules as on arrival, but without the notice for a bye.
    if (const auto turn = data->m_CurrBattleResult) {
      if (turn->activityState != UnionBattleResultMessegeVo::ActivityState_Fighting) {
        battleOver();
        closed = true;
      } else if (turn->fightPowerCount <= 0) {
        if (const auto window = panel->wnd()) {
          if (window->m_ourTeamFighter_maxView_lookscro) window->m_ourTeamFighter_maxView_lookscro->setVisible(false);
          if (window->m_zhanbao) window->m_zhanbao->setVisible(false);
          window->playFail({this, [] { close(); }});
        }
      }
      panel->updateMsg(turn, *data);
    }
    // The player has been sent home when the battle is over.
    if (!closed) menuManage(kBattleScreen);
  }
};

// ---- window events

class UnionBattleListener : public BasicEventListener {
 public:
  UnionBattleListener(const rt::Ref<UnionBattlePanel>& panel, std::string_view event)
      : BasicEventListener(panel, event), panel_(panel) {}

 protected:
  rt::Ref<UnionBattlePanel> panel() const { return panel_; }

 private:
  // Weak, so that this reference does not keep the panel alive; panel() is empty once the panel is
  // gone.
  rt::Weak<UnionBattlePanel> panel_;
};

class UnionBattleOnClickCloseEventListener : public UnionBattleListener {
 public:
  explicit UnionBattleOnClickCloseEventListener(const rt::Ref<UnionBattlePanel>& panel)
      : UnionBattleListener(panel, UnionBattleEvent::EVENT_ONCLICKCLOSE) {}
  void handle(rt::Event&) override { close(); }
};

class UnionBattleOnStartLoadWndEventListener : public UnionBattleListener {
 public:
  explicit UnionBattleOnStartLoadWndEventListener(const rt::Ref<UnionBattlePanel>& panel)
      : UnionBattleListener(panel, UnionBattleEvent::EVENT_LOAD_AND_INIT_WND) {}
  void handle(rt::Event& event) override {
    if (const auto window = event.target().as<UnionBattleWnd>())
      window->requestLayout(UnionBattleWnd::LAYOUT, "killboss");
  }
};

class UnionBattleOnWndLoadInitOKEventListener : public UnionBattleListener {
 public:
  explicit UnionBattleOnWndLoadInitOKEventListener(const rt::Ref<UnionBattlePanel>& panel)
      : UnionBattleListener(panel, UnionBattleEvent::EVENT_LOAD_AND_INIT_WND_OK) {}
  void handle(rt::Event& event) override {
    const auto window = event.target().as<UnionBattleWnd>();
    // A live battle needs both the turn and the report. A player who just looks at the report asks
    // for no turn here.
    if (!state()->m_bLookingForReport) {
      askTurn();
      askReport();
      return;
    }
    askReport();
    if (!window) return;
    for (const auto& part : {rt::Ref<rt::Node>(window->m_bossWin), rt::Ref<rt::Node>(window->m_ourTeamFighter),
                             rt::Ref<rt::Node>(window->m_fightTitle)}) {
      if (part) part->setVisible(false);
    }
    if (window->m_zhanbao) window->m_zhanbao->setVisible(true);
  }
};

class UnionBattleOnTimeOutEvenrListener : public UnionBattleListener {
 public:
  explicit UnionBattleOnTimeOutEvenrListener(const rt::Ref<UnionBattlePanel>& panel)
      : UnionBattleListener(panel, UnionBattleEvent::EVENT_TIME_OUT) {}
  void handle(rt::Event&) override {
    askReport();
    askTurn();
  }
};

class UnionBattleOnClickLookBattleEventListener : public UnionBattleListener {
 public:
  explicit UnionBattleOnClickLookBattleEventListener(const rt::Ref<UnionBattlePanel>& panel)
      : UnionBattleListener(panel, UnionBattleEvent::EVENT_ONCLICK_LOOKBATTLE) {}
  void handle(rt::Event& event) override {
    const auto button = event.target().as<DisplaySlots>();
    const auto line = button ? button->data().as<UnionBattleLookVO>() : nullptr;
    if (!line) return;
    const auto data = state();
    // Hiding keeps the window and its records for the return, and the hidden state makes an
    // arriving turn wait.
    panel()->setVisible(false);
    const auto scene = SceneUtils::gameScene();
    // Recorded before switchScene, which would otherwise make the replay's own scene the one to
    // return to.
    if (scene && scene->sceneInfo()) data->m_PrevSceneID = scene->sceneInfo()->Scene_ID;
    switchScene("Secen_BattleID");
    layer("role", false);
    layer("front", true);
    rt::sendNotification(MainType::HIDE, {}, MainType::UNION);
    actors(false);
    // Set before the fight starts, so that a failure animation still running does not close the
    // battle when it ends.
    data->m_bInLookingFight = true;
    // All 64 bits of the fight id.
    rt::sendNotification(fight::FightNote::UNION_BATTLE_START, std::to_string(line->info.fighterID));
  }
};

class UnionBattleOnPlayAllEndEventListener : public UnionBattleListener {
 public:
  explicit UnionBattleOnPlayAllEndEventListener(const rt::Ref<UnionBattlePanel>& panel)
      : UnionBattleListener(panel, UnionBattleEvent::EVENT_ONMOVEPLAYEND) {}
  void handle(rt::Event&) override {
    const auto data = state();
    const auto turn = data->m_CurrBattleResult;
    // If the end of playback is raised again for the same turn, this mark keeps the wins from
    // being counted twice.
    if (!turn || turn->m_bPlayEnd) return;
    auto& fighters = turn->fightPowerList;
    // Settles the played turn on its own list. With A ending at 40 HP and B at 0, A keeps 40 and
    // gains a win, while B is removed. The index then stands still, because the next fighter moves
    // into the freed place. A fighter without a duel gains a win too and keeps its HP.
    for (std::size_t i = 0; i < fighters.size();) {
      auto& fighter = fighters[i];
      ++fighter.winCount;
      bool out = false;
      for (const auto& duel : turn->fightList) {
        if (duel.playerID != fighter.charID) continue;
        fighter.currHP = duel.HPAfterFight;
        if (fighter.currHP <= 0) out = true;
      }
      if (out) {
        turn->removeFighter(i);
      } else {
        ++i;
      }
    }
    const auto panel = this->panel();
    const auto window = panel ? panel->wnd() : nullptr;
    if (window) {
      // Judged after the removals. With nobody left the failure animation plays, here without
      // closing the window when it ends.
      if (turn->fightPowerCount > 0) {
        if (window->m_waitNext) window->m_waitNext->setVisible(true);
      } else {
        window->playFail();
      }
    }
    // Both marks are set before updateMsg, so that the window receives the turn as already played.
    data->m_CurrPlayEndTurn = turn->currTurn;
    turn->m_bPlayEnd = true;
    if (!panel) return;
    panel->updateMsg(turn, *data);
    if (const auto shown = panel->wnd(); shown && shown->m_zhanbao) shown->m_zhanbao->setVisible(true);
  }
};

class UnionBattleOnClickCloseReportEventListener : public UnionBattleListener {
 public:
  explicit UnionBattleOnClickCloseReportEventListener(const rt::Ref<UnionBattlePanel>& panel)
      : UnionBattleListener(panel, UnionBattleEvent::EVENT_ONCLOSE_REPORT) {}
  void handle(rt::Event&) override {
    // In a live battle the window outlives its report, so closing the report does not close it.
    if (state()->m_bLookingForReport) close();
  }
};

}  // namespace

void registerShipAnimations() {
  const auto registry = GameResXMLManager::instance();
  // The key is the row's Map_Image, the same text by which UnionBattleShipPlayer asks for its
  // clip; a row without one has nothing to register. A key of "boat" would give animation/boat.xml
  // and animation/boat.png.
  for (const rt::Value& row : XMLHelper::getRows("PirateShipSystem_PirateShipImage")) {
    const std::string key = rt::toText(row["Map_Image"]);
    if (key.empty()) continue;
    registry->registerXMLAndResURL(key, "animation/" + key + ".xml", "animation/" + key + ".png");
  }
  registry->registerXMLAndResURL("shipDead", "animation/shipDead.xml", "animation/shipDead.png");
  registry->registerXMLAndResURL("lifeBlood", "animation/lifeBlood.xml", "animation/lifeBlood.png");
  registry->registerXMLAndResURL("monBlood", ConfigVO::getAnimatonBase() + "monBlood.xml",
                                 ConfigVO::getAnimatonBase() + "monBlood.png");
}

QelUnionBattleMediator::QelUnionBattleMediator(const rt::Ref<UnionBattlePanel>& panel) : BasicMediator(NAME, panel) {
  registerNotification(rt::make<OpenUnionBattleWndNotification>());
  registerNotification(rt::make<CloseUnionBattleWndNotification>());
  registerNotification(rt::make<OnRecieveUnionBattleMsgNotification>());
  registerNotification(rt::make<OnLookUnionBattleEndNotification>());
  // The events bubble up to the panel, so these are attached once and serve the windows it opens
  // later.
  watch(rt::make<UnionBattleOnClickCloseEventListener>(panel));
  watch(rt::make<UnionBattleOnStartLoadWndEventListener>(panel));
  watch(rt::make<UnionBattleOnWndLoadInitOKEventListener>(panel));
  watch(rt::make<UnionBattleOnTimeOutEvenrListener>(panel));
  watch(rt::make<UnionBattleOnClickLookBattleEventListener>(panel));
  watch(rt::make<UnionBattleOnPlayAllEndEventListener>(panel));
  watch(rt::make<UnionBattleOnClickCloseReportEventListener>(panel));
}

}  // namespace kesra::unionbattle
