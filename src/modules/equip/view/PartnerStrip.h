#pragma once

#include <vector>

#include "data/model/partner/ExItemBaseVO.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class Event;
}  // namespace rt

namespace kesra {
class Graph;
class ListPanel;
class ListPanelItem;
class StateImage;
}  // namespace kesra

namespace kesra::equip {

/// The workshop windows' row of partners: on the mouse build the layout's slots of one page, on the touch builds a
/// scrolling list made from the first slot. It draws the partners and the one picked, and tells its window which
/// partner the player picks.
class PartnerStrip : public rt::Object {
 public:
  /// Where the touch builds' list goes: at the top left of `parent`, a container that stands where the list belongs.
  struct TouchList {
    rt::Ref<Graph> parent;
    rt::Ref<StateImage> pagePoint;
  };

  /// `picked` hears a partner other than the shown one on the mouse build, and every pick on the touch builds.
  PartnerStrip(std::vector<rt::Ref<Graph>> slots, TouchList touchList,
               rt::Callback<void(const rt::Ref<ExItemBaseVO>&)> picked);

  /// Draws the partners with the first picked; its window then shows the first one's pieces.
  void show(const PartnerList& partners);
  void dispose();

 private:
  void drawSlots(const PartnerList& partners);
  void drawCell(const rt::Ref<ListPanelItem>& cell);
  void drawName(const rt::Ref<Graph>& slot, const ExItemBaseVO& partner, bool isMain);
  void onSlotClick(rt::Event& event);
  void onCellClick(rt::Event& event);

  std::vector<rt::Ref<Graph>> slots_;
  /// The scale at which the layout draws a box's portrait on this screen.
  double portraitScale_ = 1;
  TouchList touchList_;
  rt::Callback<void(const rt::Ref<ExItemBaseVO>&)> picked_;
  rt::Ref<ListPanel> list_;
  rt::Ref<ExItemBaseVO> shown_;
};

}  // namespace kesra::equip
