#pragma once

#include <string>
#include <vector>

#include "modules/explore/model/ExploreData.h"

namespace rt {
class Container;
class Event;
class Node;
}  // namespace rt

namespace kesra {
class Button;
class LayoutDic;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::explore {

/// One hunt place of the map window: its island, its panel with the explore button, and a row for each team that is
/// out there, with the time left or, once the hunt is over, a reward button.
class ExploreMapBtn : public rt::Object {
 public:
  /// The island images of places 1 to 5.
  static constexpr const char* kIslands[] = {"tarnbay", "disordered", "Moorholm", "Brackwell", "ghost"};

  struct TeamRow {
    rt::Ref<rt::Container> row;
    rt::Ref<Button> awardBtn;
    rt::Ref<TextField> teamTxt, textime;
    rt::Ref<ExploreTeamInfo> team;
  };

  void init(const rt::Ref<LayoutDic>& mapChoice, int index);
  void addExploreInfo(const rt::Ref<ExploreTeamInfo>& team);
  void allRemove();
  void timeHandler();
  double calcTime(const ExploreTeamInfo& team) const;
  static std::string timeFormat(double ms) { return ExploreData::timeFormat(ms); }
  void select();
  void unselect();
  void lock();

  rt::Ref<ExploreMapInfo> mapInfo;
  bool selected = false;
  rt::Ref<StateImage> mapSImage;
  rt::Ref<rt::Container> instance;
  rt::Ref<Button> exploreBtn;
  rt::Ref<TextField> levelTxt, durationTxt;
  rt::Ref<rt::Node> lockImage;
  std::vector<TeamRow> completeArr;

 private:
  void onAward(const rt::Event& event);
};

}  // namespace kesra::explore
