/*
 * Opens and closes the challenge window and keeps it in step with the shared state. Opening
 * requests the layout; when the window reports that it is ready, the chapters are read and missing
 * progress is asked for, and the proxy's notifications drive the updates from then on. The end of
 * a fight refreshes the stage, may move the selection on, and sends the player home, where the
 * window is shown again.
 */
#include "modules/passingthrough/view/PassingThroughMediator.h"

#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/passingthrough/model/ChallengeRequests.h"
#include "modules/passingthrough/model/ChallengeTables.h"
#include "modules/passingthrough/model/PassingThroughNote.h"
#include "modules/passingthrough/model/PassingThroughVO.h"
#include "modules/passingthrough/view/OnMouseClickPassingThroughEventListener.h"
#include "modules/passingthrough/view/PassingThroughEvent.h"
#include "modules/passingthrough/view/PassingThroughPanel.h"
#include "modules/passingthrough/view/PassingThroughWnd.h"
#include "res/animation/GameResXMLManager.h"
#include "res/icon/IconHelper.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"

namespace kesra::passingthrough {
namespace {

/// The picture that stands in for a figure while it loads. A fight empties the registry, and so does closing.
void loadDefaultPlayer() {
  GameResXMLManager::instance()->registerXMLAndResURL("defaultPlayer", "", "images/defaultPlayer.png");
  GameResXMLManager::instance()->getMovieClipPlayer("defaultPlayer");
}

}  // namespace

PassingThroughMediator::PassingThroughMediator(const rt::Ref<PassingThroughPanel>& panel,
                                               rt::Ref<PassingThroughVO> state)
    : BasicMediator(NAME, panel, Dispatch::BodyAndType), panel_(panel), state_(std::move(state)) {
  using Self = PassingThroughMediator;
  registerNotification(PassingThroughNote::OPEN, {this, &Self::onOpen});
  registerNotification(PassingThroughNote::CLOSE, {this, &Self::onClose});
  registerNotification(PassingThroughNote::UPDATE_ALL, {this, &Self::onUpdateAll});
  registerNotification(fight::FightNote::PASSING_THROUGH_END, {this, &Self::onFightEnd});
  registerNotification(PassingThroughNote::SELECT_BEST_STAGE, {this, &Self::onSelectBestStage});
  watch(panel, PassingThroughEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &Self::onWindowReady});
  watch(rt::make<OnMouseClickPassingThroughEventListener>(panel, state_));
}

void PassingThroughMediator::onOpen() {
  // The stack would otherwise go on holding the window that is replaced.
  UILayoutManager::getInstance()->removeItem(UILayoutKey::PASSINGTHROUGH_KEY);
  panel_->setVisible(false);
  panel_->showOn();
  // wnd() is read after showOn(), so the layout request and the stack both get the window of this
  // opening.
  panel_->wnd()->requestLayout("com.quorin.swc.Conquer", "conquer");
  loadDefaultPlayer();
  UILayoutManager::getInstance()->addItem(panel_->wnd(), UILayoutKey::PASSINGTHROUGH_KEY);
}

void PassingThroughMediator::onWindowReady() {
  state_->m_ChapterList = ChallengeTables::chapters();
  // Later replies may have taken the count below 0, so it starts afresh. With eight chapters and
  // three already held, it rises to 5, and the fifth reply has a stage selected. If all are held
  // it stays at 0, nothing is awaited and the earlier selection stands.
  state_->m_InitCount = 0;
  for (const rt::Value& chapter : *state_->m_ChapterList) {
    const int chapterID = rt::toInt(chapter["Chapter_ID"]);
    if (state_->progressOf(chapterID)) continue;
    ++state_->m_InitCount;
    requestProgress(chapterID);
  }
  // Draws what is already held without waiting for the replies.
  panel_->wnd()->redraw(*state_);
}

void PassingThroughMediator::onClose() {
  // The state is left alone, so the next opening starts with the progress already received.
  panel_->showOff();
  UILayoutManager::getInstance()->removeItem(UILayoutKey::PASSINGTHROUGH_KEY);
  IconHelper::clearAllBuffer();
}

void PassingThroughMediator::onUpdateAll() {
  const auto window = panel_->builtWnd();
  // Replies can arrive while no window is built. The proxy has stored them by then, and the next
  // redraw picks them up.
  if (!window) return;
  window->updateCurrChapterStageList(*state_);
  window->updateStageInfo(*state_);
}

void PassingThroughMediator::onSelectBestStage() {
  const auto window = panel_->wnd();
  if (!window) return;
  window->selectBestStage(*state_);
  window->setCurrStagePartner(*state_);
  // Has to follow selectBestStage(), which settles the stage to ask about.
  requestClears(state_->m_CurrSelectedStageID);
}

void PassingThroughMediator::onFightEnd(const rt::Notification& note) {
  const auto window = panel_->builtWnd();
  if (!window) return;
  requestClears(state_->m_CurrSelectedStageID);
  if (state_->chapter()) {
    window->updateStageInfo(*state_);
    // Goes out before moveOn(), which may turn to the next chapter: the fight counts for the
    // chapter it was fought in.
    requestProgress(state_->chapterID());
    if (leadsOn(note.body)) moveOn(*window);
  }
  // The window was hidden when the fight or replay began; the callback makes it visible again.
  SceneUtils::goHome({this, &PassingThroughMediator::onHomeAgain});
  loadDefaultPlayer();
  window->redraw(*state_);
}

/// A win does, unless the player has paid today to fight this very stage again.
bool PassingThroughMediator::leadsOn(const rt::Value& fightRecord) const {
  const auto record = fightRecord.as<fight::MsgGameData>();
  // A body of another type gives no record, and then the selection stays where it is.
  if (!record || record->m_bFight != fight::kCountedFight || record->m_GameResult != fight::kWon) return false;
  const auto entry = state_->entryOf(state_->m_CurrSelectedStageID);
  // The counter starts at 1, so 1 means no reset today and the selection moves on, while 2 means
  // one reset and it stays. A stage without an entry stays too.
  return entry && entry->resetNum() == 0;
}

void PassingThroughMediator::moveOn(PassingThroughWnd& window) {
  // A reference into the shared state: assigning to it changes the selection itself, and the last
  // line asks about the new stage. After the last stage of the last chapter nothing is assigned,
  // and the selection stays.
  int& selected = state_->m_CurrSelectedStageID;
  if (const int next = state_->findNextStageID(selected); next != 0) {
    selected = next;
  } else if (state_->hasNextChapter()) {
    ++state_->m_CurrChapterIndex;
    // stageInSlot() reads the rows last drawn, so the list must be updated first; otherwise slot 0
    // would still give the first stage of the chapter just left.
    window.updateCurrChapterStageList(*state_);
    if (const int first = state_->stageInSlot(0); first != 0) selected = first;
    window.updateStageInfo(*state_);
    requestProgress(state_->chapterID());
  }
  window.setCurrStagePartner(*state_);
  requestClears(selected);
}

void PassingThroughMediator::onHomeAgain() {
  if (panel_->wnd()) panel_->wnd()->setVisible(true);
  // Starting a replay hides the role layer, so it is turned on again here.
  SceneUtils::gameScene()->layerVisible(true, "role");
  SceneUtils::gameScene()->layerVisible(true, "front");
  SceneUtils::sceneRole()->roleVisible(true);
  SceneUtils::sceneRole()->closeMove(false);
}

}  // namespace kesra::passingthrough
