/*
 * Creates the two windows on demand and passes calls on to the one that a type number names.
 * treasureWin() and assistantWin() create what is missing, so code that merely wants to test or
 * refresh a window asks loadWinTF() first, which creates nothing. A refresh for a window that
 * isn't built is dropped.
 */
#include "modules/treasure/view/TreasurePanel.h"

#include "modules/treasure/view/AssistantWin.h"
#include "modules/treasure/view/TreasureHelpers.h"
#include "modules/treasure/view/TreasureWin.h"

namespace kesra::treasure {

const rt::Ref<TreasureWin>& TreasurePanel::treasureWin() {
  if (!treasureWin_) {
    treasureWin_ = rt::make<TreasureWin>();
    addChild(treasureWin_);
  }
  return treasureWin_;
}

const rt::Ref<AssistantWin>& TreasurePanel::assistantWin() {
  if (!assistantWin_) {
    assistantWin_ = rt::make<AssistantWin>();
    addChild(assistantWin_);
  }
  return assistantWin_;
}

bool TreasurePanel::loadWinTF(int type) const {
  if (type == kTreasureWin) return treasureWin_ && treasureWin_->dic;
  if (type == kAssistantWin) return assistantWin_ && assistantWin_->dic;
  return false;
}

// Makes the window if it is missing, unlike closeModule(). The treasure window gets no secondType,
// as it has no tabs.
void TreasurePanel::showModel(int type, int secondType, int companionID) {
  if (type == kTreasureWin) treasureWin()->showModel(companionID);
  if (type == kAssistantWin) assistantWin()->showModel(secondType, companionID);
}

void TreasurePanel::closeModule(int type) {
  if (type == kTreasureWin && treasureWin_) treasureWin_->closeModel();
  if (type == kAssistantWin && assistantWin_) assistantWin_->closeModel();
}

void TreasurePanel::updataTreasureWin(const rt::Ref<CompanionVO>& partner) {
  if (loadWinTF(kTreasureWin)) treasureWin_->updataTreasureWin(partner);
}

void TreasurePanel::updataAssistantWin(const rt::Ref<CompanionVO>& partner, const rt::Ref<Msg20305>& reply) {
  if (loadWinTF(kAssistantWin)) assistantWin_->updataAssistantWin(partner, reply);
}

}  // namespace kesra::treasure
