/*
 * Declares the mediator between the capture window and the server. Its state falls into three
 * groups: the identity and settings that decide what is shown, the lists kept from replies, and
 * the paging and countdown state of what is on screen. Replies fill the lists and the draw methods
 * read them, so a page can change without a request.
 */
#pragma once

#include <vector>

#include "modules/rob/model/RobMessages.h"
#include "ui/basic/ViewMediator.h"

namespace kesra {
class CountDown;
class Graph;
struct GetIdentityVO;
struct EnslaveConfigVO;
}  // namespace kesra

namespace kesra::rob {

class RobWin;
struct OperationEvent;
struct PageingEvent;
struct RobEvent;

/// The capture game: it asks for the lists that the open tab needs, draws them, pages them, prices and confirms the
/// actions, hands the fights to the fight module and back, and counts captives' time. Closing replaces it.
class RobMediator : public ViewMediator<RobMediator, RobWin> {
 public:
  static constexpr char NAME[] = "robMediator";

  RobMediator(std::string_view name, const rt::Ref<RobWin>& window);

  void onRegister() override;
  void onRemove() override;

 private:
  using Entries = std::vector<rt::Ref<MSG_ROB_LIST>>;

  // RobMediator.cpp: showing, lists and paging.
  void onShow();
  void onViewBuilt(const rt::Value& identity);
  void onIdentity(const int& current, const int& previous);
  void onRobEvent(RobEvent& event);
  void onPageing(PageingEvent& event);
  void onLookOthers(OperationEvent& event);
  void onList(const rt::Notification& note);
  void onRecords(const rt::Notification& note);
  void onGuildList(const rt::Notification& note);
  void drawCaptureList();
  void drawRescueList();
  void drawGuildList();
  void drawRecords();
  void drawCaptives(const Entries& captives);
  void drawMaster(const Entries& masters);
  rt::Ref<Graph> holderOf(const rt::Value& entry, int partnerID) const;
  // Works on entries, guild members and record texts alike, and updates the page totals as it cuts
  // the slice.
  template <class List>
  List pageOf(const List& list, int size);
  void askList(int listType);
  void ask(const rt::Ref<MessageVO>& request);
  void close();
  void toFightScene();
  void backToTown();
  void unbindAll();

  // RobMediatorActions.cpp: actions, costs and results.
  void onOperation(OperationEvent& event);
  void offerAttempt(bool ranOut);
  void offerSqueeze(OperationEvent& event);
  void startFight(const char* note, int action, int target);
  void onAction(const rt::Notification& note);
  void onRefusedStart(const GetActionVO& reply);
  void onOtherAction(const GetActionVO& reply, int gain);
  void updateCharacter(const GetActionVO& reply, int gain);
  void onFightOver(int action, const rt::Notification& note);
  void onArrestRefresh(const rt::Notification& note);
  void onSeizable(const rt::Notification& note);
  // Bound to counters, which pass the new and the old value. Both are ignored, as the display is
  // made afresh from the identity.
  void onAttemptCount(const int&, const int&) { showAttempts(); }
  void onCount(const int&, const int&) { showCounters(); }
  void showAttempts();
  void showCounters();
  void showExperience();

  // RobMediatorCountdowns.cpp: captives' time and work.
  void stopCountdowns();
  rt::Ref<CountDown> countTo(double end, rt::Callback<> tick, rt::Callback<> done);
  void startCaptiveCountdowns(int slot);
  void startMasterCountdowns();

  // Shared with the model locator and null until the first show or a freed notice, so code that
  // can run earlier has to check it.
  rt::Ref<GetIdentityVO> identity_;
  // The identity last handed to the window, kept to filter out repeated values.
  int currentIdentity_ = 0;
  int ownID_ = 0;
  rt::Ref<EnslaveConfigVO> settings_;
  Entries captureList_, helpList_, captives_, rescueList_;
  rt::Ref<MSG_ROB_LIST> master_;
  // Starts true, so the rescuable captives are drawn alone until a reply brings calls for help.
  bool helpListEmpty_ = true;
  std::vector<rt::Ref<MSG_ROB_GUILD_LIST>> guildList_;
  std::vector<std::string> recordTexts_;
  // One set for all lists. Pages count from 1, and the page number has to be reset when another
  // list is opened.
  int nowPage_ = 1, sumPage_ = 1, sumCount_ = 0;
  std::vector<rt::Ref<CountDown>> countdowns_;
  int expLimit_ = 0;
  int helpTarget_ = 0;
  // Set at the first layout request, so that showing again during loading does not repeat it.
  bool layoutAsked_ = false;
};

}  // namespace kesra::rob
