#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class CMD_MSG_ROLE_DATA;
class ListPanel;
class ListPanelItem;
class LayoutDic;
class MovieClip;
class ResVO;
class ResVOManager;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::info {

/// The character sheet ("personal") and the military rank panel ("friLevel") in one window. It raises an InfoEvent
/// for what its mediator does, and draws from the character record.
class InfoWin : public BaseWin {
 public:
  static constexpr int kPartnerSlots = 5, kListRows = 11, kStars = 5;

  InfoWin() : BaseWin("InfoWin") {}

  void init() override;
  void dispose() override;
  /// Another window or the back key closes it as its close button does, rank panel and all.
  void hideWin() override;
  /// Shows the window when it was hidden, else hides it.
  void showLogic();
  /// Draws everything from the record; only while the window is built.
  void refreshData(const rt::Ref<CMD_MSG_ROLE_DATA>& character);
  /// The claim button acts exactly while the value is 1.
  void rewardDailyLogic(int canRankReward);

  /// Set by the panel: asks for the daily-bonus state; on the touch builds, clean-up after the window is disposed.
  rt::Callback<> askDailyState, cleanUp;

 private:
  struct Slot {
    rt::Ref<TextField> name;
    rt::Ref<Graph> portrait;
    int partnerId = 0;
    std::string icon;
  };
  /// One of the rank panel's two columns.
  struct Column {
    rt::Ref<TextField> nowMilitary, oneInfo, twoInfo, fiveInfo, sixInfo, sevenInfo, eightInfo, costText;
    std::vector<rt::Ref<rt::Node>> stars;
  };
  struct Row {
    rt::Ref<ToggleButton> toggle;
    rt::Ref<rt::Node> acquire;
    int rank = 0;
  };

  void takeWidgets();
  void makeSlots();
  void show();
  void hide();
  void onClick(rt::PointerEvent& event);
  void onOver(rt::PointerEvent& event);
  void addLinesTip(const rt::Ref<Graph>& box, std::vector<std::string> lines);

  // The character page
  void redrawOnExp(const double& exp);
  void showExp(const double& exp);
  void showGuild(const std::string& name);
  void showPower(const int& power);
  void showBounty(const double& exploit);
  void showPartners(const int& reinForcement);
  void showTelm(const std::string& amount);
  void showLilian(const std::string& amount);
  void showPropertyLines(const std::string& rankProp);
  void showPicture();
  void registerPartnerTips();
  void onPortrait(const rt::Ref<ResVO>& answer);

  // The rank panel
  void writeSalutation();
  void drawRankPanel();
  void drawColumn(Column& column, int rank, bool current);
  void openRankPanel();
  void placeFirstRow(int rank);
  void layoutPage(int givenRank);
  void pickRow(const rt::Ref<ToggleButton>& toggle);
  void moveList(int by);
  void buildTouchList();
  void makeTouchRow(const rt::Ref<ListPanelItem>& cell);
  void onTouchToggle(rt::PointerEvent& event);
  void onPromote();

  rt::Ref<CMD_MSG_ROLE_DATA> role_;
  bool lock_ = true, defaultValu_ = true, canRewardDaily_ = false;
  int myRankid_ = 0, viewedRank_ = 0, inx_ = 0;

  rt::Ref<LayoutDic> page_, panel_;
  rt::Ref<Graph> personal_, friLevel_;
  rt::Ref<TextField> salutation_, telm_, txtTelm_, textExp_, textLevel_, exptxt_, numSword_, offeredGold_, nameGuild_;
  rt::Ref<TextField> curtLevel_, curtLevel1_;
  rt::Ref<MovieClip> expBar_;
  rt::Ref<Graph> expBox_, powerBox_, bountyBox_, picture_;
  rt::Ref<Button> reward_, comLv_, levelup_, uparrow_, downarrow_, closePage_, closePanel_;
  std::array<Slot, kPartnerSlots> slots_;
  rt::Ref<ResVOManager> portraits_;
  Column current_, viewed_;
  std::vector<Row> rows_;
  rt::Ref<ToggleButton> chosen_;
  rt::Ref<ListPanel> list_;
};

}  // namespace kesra::info
