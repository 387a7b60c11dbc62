#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ui/custom/BaseWin.h"

namespace rt {
class PointerEvent;
class TextBox;
class TextEvent;
}  // namespace rt

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class StateImage;
class ToggleButton;
}  // namespace kesra

namespace kesra::rob {

/// The capture game: a badge of the player's identity, that identity's tabs, eight pages, paging, a hover tip and
/// the day's counters. It sends nothing itself: it raises RobEvent, PageingEvent and OperationEvent.
class RobWin : public BasePopWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.PartnerZD";
  static constexpr char kFolder[] = "partnerZD";
  using Nodes = std::vector<rt::Ref<Graph>>;

  RobWin() : BasePopWin(kLayout) {}

  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;
  void show() { setVisible(true); }

  /// Rebuilds the tabs and pages of the identity that `setIdentity` stored, and calls back with it.
  void initIdentity();
  void setIdentity(int identity) { identity_ = identity; }

  /// The record texts, set before `initRecordList`.
  std::vector<std::string> msgList;
  void initRecordList();
  void setIndexPage(const std::string& text);

  // The pages' data: portrait holders whose `obj` holds the entry.
  void setCaptureData(const Nodes& rows, int ownID);
  void setHelpData(const Nodes& rows);
  void setHelpmeData(int ownID, const Nodes& rows);
  void setSqueezeData(const Nodes& rows);
  void setSnatcherInteractData(const Nodes& rows);
  void setResistData(const rt::Ref<Graph>& row);
  void setSlaveInteractData(const rt::Ref<Graph>& row);

  // Counters.
  void captureTxt(const std::string& text);
  void rescueTxt(const std::string& text);
  void expTxt(const std::string& text);
  void interactionTxt(const std::string& text);
  void helpTxt(const std::string& text);
  void resistanceTxt(const std::string& text);

  // Times: slots A to C are the first three own captives; D and E the player's captivity and the master's protection.
  void interactionTimeShow(int slot, const std::string& text);
  void interactionSlaveTimeShow(int slot, const std::string& text);
  void setTxtJobTime(int slot, const std::string& text);
  void interactionDTimeShow(const std::string& text);
  void slaveTimeShow(const std::string& text);
  void interactionETimeShow(const std::string& text);

  // Enable and display rules.
  void collectBtnVisiable(int slot, int state);
  void sethdButtonVisiable(int slot, int state);
  void setInteraction(int slot, int state);
  void interactionDTimeVisiable(bool shown);
  void pagingVisiable(int state);

 private:
  // RobWin.cpp
  rt::Ref<rt::Node> content(std::string_view key) const;
  rt::Ref<rt::Container> page(int number) const;
  void takeWidgets();
  void showTabs(std::string_view bar, const std::vector<std::string_view>& tabs, std::string_view first);
  void onTabPress(rt::Event& event);
  void fillRecordRow(const rt::Ref<ListPanelItem>& cell);
  void onRecordLink(rt::TextEvent& event);

  // RobWinControls.cpp
  void onButtonClick(rt::Event& event);
  void onTab(const rt::Ref<rt::Node>& tab);
  void onGrasp(const rt::Ref<Button>& button);
  int arrowPageType() const;
  void setStyle(int number);
  void setVisible11(const rt::Ref<rt::Node>& tab);
  void showPage(const rt::Ref<rt::Node>& shown);
  /// In the touch builds, the arrows for the page that a paging state of 1 shows.
  void touchArrowsFor(int pageNumber);
  void onMouseOver(rt::PointerEvent& event);
  void onMouseOut(rt::PointerEvent& event);
  void tipsMove(rt::PointerEvent& event);
  void hideTip();
  void textLinkHandle(rt::TextEvent& event);
  void hookButton(const rt::Ref<rt::Node>& button, bool withTip);

  // RobWinPages.cpp
  void fillPlayer(const rt::Ref<rt::Container>& row, const rt::Ref<Graph>& holder, bool withGuild, bool withBadge);
  void fillCaptureRow(const rt::Ref<rt::Container>& row, const rt::Ref<Graph>& holder, int ownID);
  void catchItemInited(const rt::Ref<ListPanelItem>& cell);
  void fillOwnCaptives(int pageNumber, const Nodes& rows, const std::vector<std::string_view>& buttons, bool withGuild);
  void fillMaster(int pageNumber, const rt::Ref<Graph>& holder, std::string_view button);

  int identity_ = 0;
  int captiveViewBuilt_ = false;
  rt::Ref<rt::Node> currentTarget_;
  std::vector<rt::Ref<ToggleButton>> tabs_;
  std::vector<rt::Ref<ToggleButton>> rowToggles_;
  std::vector<std::pair<int, std::string>> interArr_;
  int snatcherLength_ = 0;
  int captureOwnID_ = 0;
  int catchNumber_ = 0;
  rt::Ref<Graph> tipGraph_;
  rt::Ref<rt::TextBox> tipTextField_;
  rt::Ref<ListPanel> recordListPanel_, catchListPanel_;
  std::vector<rt::Ref<rt::TextBox>> spstimes_;
};

}  // namespace kesra::rob
