#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modules/explore/model/ExploreData.h"
#include "ui/custom/BaseWin.h"

namespace rt {
class PointerEvent;
class Timer;
}  // namespace rt

namespace kesra {
class ListPanel;
class ListPanelItem;
class ToggleButton;
}  // namespace kesra

namespace kesra::explore {

class ExploreMapBtn;

/// Where teams are sent hunting: the team tabs with the shown team's partners and buffs, five places, the drops of the
/// selected one, the hunt chances, and a row for each team that is out, with its time or its reward.
class ExploreMapWin : public BasePopWin {
 public:
  static constexpr int maxMap = 5;
  static constexpr int maxTeam = 5;

  void init() override;
  void show();
  void hide();
  void updataWin();
  void updataEtiList();
  /// The hunt chances and the purchase tip, as a counter answer changes them.
  void updataCounter();

  int currentTeamID = 0;
  rt::Ref<ExploreMapInfo> currentMapInfo;

  const std::array<rt::Ref<ExploreMapBtn>, maxMap>& places() const { return btns_; }

 protected:
  void onMade() override;

 private:
  void onClick(rt::PointerEvent& event);
  void onTick();
  void selectTab(int index);
  void showTeam(const ExploreTeamInfo& team);
  void selectPlace(const rt::Ref<rt::Node>& image);
  void setDropData();
  void onDropCell(const rt::Ref<ListPanelItem>& cell);
  void startHunt();
  void updataTabs();
  void onBuyAnswer(int answer, const rt::Value&);

  rt::Ref<rt::Timer> timer_;
  std::array<rt::Ref<ExploreMapBtn>, maxMap> btns_;
  std::array<rt::Ref<ExploreMapInfo>, maxMap> mapInfos_;
  std::vector<rt::Ref<ToggleButton>> tabs_;
  std::vector<rt::Ref<rt::Container>> heads_, buffs_;
  rt::Ref<rt::Container> openPanel_;
  rt::Ref<ListPanel> dropList_;
  rt::Rect rect_;
};

/// Shows a portrait or an icon in a container, unless the container was given something else meanwhile; an empty
/// path takes the shown one away.
void showIcon(const rt::Ref<rt::Container>& holder, const std::string& path, const rt::Value& owner);

}  // namespace kesra::explore
