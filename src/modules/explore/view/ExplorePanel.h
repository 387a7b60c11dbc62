#pragma once

#include "engine/display/Graph.h"

namespace kesra::explore {

class ExploreBuffWin;
class ExploreMapWin;
class ExploreTeamWin;

/// Holds the hunt's three windows, each made and added on first use and kept for the life of the app.
class ExplorePanel : public Graph {
 public:
  rt::Ref<ExploreMapWin> mapWin();
  rt::Ref<ExploreTeamWin> teamWin();
  rt::Ref<ExploreBuffWin> buffWin();
  /// Without making them.
  const rt::Ref<ExploreMapWin>& existingMapWin() const { return mapWin_; }
  const rt::Ref<ExploreTeamWin>& existingTeamWin() const { return teamWin_; }
  /// Whether any of the three shows.
  bool anyShown() const;

 private:
  rt::Ref<ExploreMapWin> mapWin_;
  rt::Ref<ExploreTeamWin> teamWin_;
  rt::Ref<ExploreBuffWin> buffWin_;
};

}  // namespace kesra::explore
