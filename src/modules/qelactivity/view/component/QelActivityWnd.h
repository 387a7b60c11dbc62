#pragma once

#include <array>
#include <vector>

#include "modules/qelactivity/model/vo/QelActivityTexts.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class StateImage;
class TextField;
class ToggleButton;
struct ActivityDataVO;
struct MessageVO20150;
}  // namespace kesra

namespace kesra::qelactivity {

class QelActivityPanel;
class QelActivityWndCloneExecutor;
class QelActivityWndInitExecutor;
class QelActivityWndScrollExecutor;
class QelActivityWndUpdateExecutor;

/// The touch builds' list of the server's reward activities: a tab for each group, and a page of the chosen group's
/// activities with their conditions, rewards and claims. It holds the widgets; its executors draw, and the module
/// decides what a click does.
class QelActivityWnd : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.NewWonderful";
  static constexpr char kFolder[] = "wonderful";
  using Titles = std::array<std::vector<rt::Ref<Graph>>, QelActivityTexts::kTitleCount>;

  /// Dispatches the layout's arrival.
  void init() override;
  /// Releases the executors.
  void terminate(const rt::Ref<BasicVO>& = {}) override;

  /// The tabs, then the page.
  void updateActivityList(const rt::Ref<MessageVO20150>& list);
  void setleftLabel_everyLabel_Length(int count);
  void setconText_everyLabel_Length(int count);
  void setLeftLabelScrollBarListMax(int pixels);
  void setConTextScrollBarListMax(int pixels);
  void resetConTextScrollBar();
  /// Whether the tab list, or the page, was dragged since the last press.
  bool bLeftLabelMovieListClick() const;
  bool bConTextMovieListClick() const;
  /// From its ready event on.
  bool isBuilt() const { return isBuilt_; }

  rt::Ref<Graph> m_topbg, m_titleWonderful, m_underbg, m_compTools_Line1, m_compTools_Line2;
  rt::Ref<Button> m_close;

  rt::Ref<Graph> m_leftLabel;
  std::vector<rt::Ref<Graph>> m_leftLabel_everyLabel;
  /// One list for each title, one element for each tab row.
  Titles m_leftLabel_everyLabel_wonderfulable;
  std::vector<rt::Ref<Graph>> m_leftLabel_everyLabel_KeLingQu, m_leftLabel_everyLabel_new;
  std::vector<rt::Ref<StateImage>> m_leftLabel_everyLabel_Time;

  rt::Ref<Graph> m_conText, m_conText_pageBox, m_conText_HDTime;
  rt::Ref<Button> m_conText_pageBox_leftarrow, m_conText_pageBox_rightarrow;
  rt::Ref<TextField> m_conText_HuoDongShiJian, m_conText_HuoDongNeiRong;
  rt::Ref<Graph> m_conText_everyLabel;
  std::array<rt::Ref<ToggleButton>, QelActivityTexts::kTitleCount> m_conText_everyLabel_wonderfulable;
  rt::Ref<Graph> m_conText_everyLabel_KeLingQu, m_conText_everyLabel_new;
  rt::Ref<StateImage> m_conText_everyLabel_Time;
  std::vector<rt::Ref<Graph>> m_conText_everyLabel2, m_conText_everyLabel2_background;
  std::vector<rt::Ref<TextField>> m_conText_everyLabel2_ChargeName, m_conText_everyLabel2_ChargeNeiRong;
  std::vector<rt::Ref<Button>> m_conText_everyLabel2_Charge;

  /// Holds all of the page but its arrows, and scrolls.
  rt::Ref<Graph> m_conTextRoot;
  int m_LeftLabel_Interval = 0, m_conText_Interval = 0;
  /// A place in the tab order, not a group.
  int m_CurrActivityPage = 0;
  /// Each group's representative, in tab order.
  std::vector<rt::Ref<ActivityDataVO>> m_ActTypeList;
  /// The page's activities, in row order.
  std::vector<rt::Ref<ActivityDataVO>> m_CurrActivityList;
  rt::Weak<QelActivityPanel> m_Root;

 protected:
  void onMade() override;

 private:
  friend class QelActivityWndInitExecutor;

  rt::Ref<QelActivityWndInitExecutor> init_;
  rt::Ref<QelActivityWndCloneExecutor> clone_;
  rt::Ref<QelActivityWndScrollExecutor> scroll_;
  rt::Ref<QelActivityWndUpdateExecutor> update_;
  bool isBuilt_ = false;
};

}  // namespace kesra::qelactivity
