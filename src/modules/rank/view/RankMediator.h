#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra::rank {

class RankPanel;
class RankWin;
struct RankEvent;

/// Opens the ranking window, asks for its lists and leads from a place to that player's partners, ship or treasures.
class RankMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "RankMediator";

  explicit RankMediator(const rt::Ref<RankPanel>& panel);

 private:
  rt::Ref<RankWin> window() const;
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onOpenRank();
  void onStartUp();
  void onRanks(const rt::Notification& note);
  void onShip(const rt::Notification& note);
  void onRankEvent(RankEvent& event);
  static rt::Value firstRow();

  const rt::Ref<RankPanel> panel_;
  bool layoutAsked_ = false;
};

}  // namespace kesra::rank
