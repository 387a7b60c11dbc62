#pragma once

#include <cstdint>
#include <vector>

#include "data/model/partner/ExItemBaseVO.h"
#include "runtime/core/Value.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class MovieClip;
class StateImage;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::gangjin {

/// The aura upgrade: the partners on the left, the shown partner's figure, styles and bonuses in the middle, and on
/// the right the ten level points of the style, its experience bar, the practice buttons and the reset.
class GangjinWin : public BaseWin {
 public:
  using Send = rt::Callback<void(int id, const std::vector<std::uint32_t>& arguments)>;

  GangjinWin();

  void init() override;
  void showModel();
  void closeModel();
  /// A reply succeeded, and the records have changed already.
  void upFromServer();
  void setBack(Send send) { send_ = std::move(send); }
  void setVisible(bool visible) override;
  void dispose() override;

 private:
  struct Point {
    rt::Ref<Graph> dian;
    rt::Ref<MovieClip> bwball, shineClose;
    rt::Ref<Button> point;
  };
  struct StylePage {
    rt::Ref<Graph> page;
    std::vector<Point> points;
    rt::Ref<StateImage> lvNumber, lvNumber2;
  };

  void takeWidgets();
  void fillPage();
  void pickPartner(const rt::Ref<ExItemBaseVO>& partner);
  void showFigure();
  void selectTab(int tab, bool force = false);
  void resetPoints();
  void refreshRight();
  void refreshTips();
  void startClip(const rt::Ref<MovieClip>& clip);
  const GangjinEntry* entry() const;
  double need(int level) const;

  void onWebEntry(int index);
  void onTouchCell(const rt::Ref<ListPanelItem>& cell);
  void fillTouchCell(const rt::Ref<ListPanelItem>& cell);
  void onPractice(int button);
  void onMaximum();
  void onReset();
  void onLevelUp();

  Send send_;
  int currentPage = 1, totalPages = 1, currentTab = 0, currentStyle = 3;
  static constexpr int kPageSize = 8;
  rt::Ref<ExItemBaseVO> shown_;
  rt::Value table_;
  std::vector<rt::Ref<MovieClip>> started_;

  std::vector<rt::Ref<ToggleButton>> tabs_, entries_;
  std::vector<rt::Ref<rt::Node>> inBattle_;
  std::vector<rt::Ref<TextField>> names_;
  std::vector<StylePage> pages_;
  std::vector<rt::Ref<Button>> practice_;
  rt::Ref<Button> close_, back_, next_, reset_;
  rt::Ref<TextField> spotpage_, exptxt_, mylilian2_, mytupo2_, mytupo4_;
  std::vector<rt::Ref<TextField>> bonuses_;
  rt::Ref<MovieClip> exp1_, exp2_;
  rt::Ref<rt::Node> tupoExp_;
  rt::Ref<Graph> roleBlank_;
  rt::Ref<ListPanel> touchList_;
};

}  // namespace kesra::gangjin
