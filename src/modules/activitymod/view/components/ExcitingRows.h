#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace rt {
class Event;
}  // namespace rt

namespace kesra {
class Button;
class Graph;
class LayoutDic;
class PageBar;
class ScrollBar;
class TextField;
struct ActivityDataVO;
struct MessageVO20151;
}  // namespace kesra

namespace kesra::activitymod {

class ExcitingWin;

/// The exciting window's rows: one for each activity of the selected group, with its condition, its claim button,
/// a pulsing outline while the reward waits, and a tip of its rewards.
class ExcitingRows : public rt::Object {
 public:
  ExcitingRows(ExcitingWin* window, const LayoutDic& dic, rt::Ref<ScrollBar> scrollBar, rt::Ref<Graph> content);

  void fill(int group);
  void onClaim(MessageVO20151& reply);

 private:
  struct Row {
    rt::Ref<Graph> box;
    rt::Ref<TextField> condition;
    rt::Ref<Button> claim;
    rt::Ref<Graph> highlight;
    rt::Ref<Graph> tipArea;
    rt::Ref<ActivityDataVO> activity;
    bool pulsing = false, partnerHover = false;
  };

  void fillRow(Row& row, const rt::Ref<ActivityDataVO>& activity);
  void setClaimState(Row& row, int state);
  void stopHighlight(Row& row);
  void onPulse();
  void onClaimClick(rt::Event& event);
  void onScroll();
  void onTipOver(rt::Event& event);
  void onTipOut();
  void followPointer();

  rt::Weak<ExcitingWin> window_;
  std::vector<Row> rows_;
  rt::Ref<ScrollBar> scrollBar_;
  rt::Ref<Graph> content_;
  rt::Ref<PageBar> rowPages_;
  rt::Ref<Graph> partnerPicture_;
  rt::Weak<Button> pendingButton_;
  rt::Ref<ActivityDataVO> pendingActivity_;
  bool following_ = false;
};

/// The text of a reward list of the activity table, as the rows' tips show it.
std::string activityRewardText(std::string_view bonus, bool* hasPartner = nullptr);
/// A condition of the activity table in words.
std::string activityConditionText(std::string_view condition);

}  // namespace kesra::activitymod
