/*
 * Fits the tab list and the reward list to a given number of rows and sets how far each scrolls.
 * Both setters work alike: they add the rows that are lacking, show the first ones and hide the
 * rest. newRow places an empty container and copyInto fills it with copies of row 0's widgets. The
 * parallel widget lists grow together, so that one index names the same row in each. The layout
 * must be bound and the intervals measured before either setter is called.
 */
#include "modules/qelactivity/view/component/executor/QelActivityWndCloneExecutor.h"

#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"

namespace kesra::qelactivity {
namespace {

/// A copy at the source's place in `holder`. A widget that gives no copy becomes an empty container.
template <class Widget>
rt::Ref<Widget> copyInto(const rt::Ref<Widget>& source, const rt::Ref<Graph>& holder) {
  // A missing source still yields an element, a null one, so the caller's lists stay equally long.
  if (!source || !holder) return nullptr;
  rt::Ref<rt::Node> copy = source->clone();
  if (!copy) copy = rt::make<Graph>();
  copy->setPosition(source->x(), source->y());
  holder->addChild(copy);
  return copy.template as<Widget>();
}

/// A new row below row 0 of the same container.
rt::Ref<Graph> newRow(const rt::Ref<Graph>& first, int row, int interval) {
  const auto made = rt::make<Graph>();
  // Rows are spaced evenly from row 0: with row 0 at y 20 and an interval of 50, row 4 lies at y
  // 220.
  made->setPosition(first->x(), first->y() + row * interval);
  if (const auto container = first->parent()) container->addChild(made);
  return made;
}

// Needs at least count rows, which the setters ensure by adding rows first.
void showRows(const std::vector<rt::Ref<Graph>>& rows, int count) {
  for (const auto& row : rows) row->setVisible(false);
  for (int row = 0; row < count; ++row) rows[row]->setVisible(true);
}

}  // namespace

void QelActivityWndCloneExecutor::setleftLabel_everyLabel_Length(int count) {
  QelActivityWnd& wnd = *window_;
  count = std::max(count, 0);
  // Starts at the number of rows already made. With four rows, a count of 6 adds rows 4 and 5; a
  // later count of 2 adds none and just hides four.
  for (int row = int(wnd.m_leftLabel_everyLabel.size()); row < count; ++row) addTabRow(row);
  showRows(wnd.m_leftLabel_everyLabel, count);
  wnd.setLeftLabelScrollBarListMax(count * wnd.m_LeftLabel_Interval);
}

void QelActivityWndCloneExecutor::setconText_everyLabel_Length(int count) {
  QelActivityWnd& wnd = *window_;
  count = std::max(count, 0);
  for (int row = int(wnd.m_conText_everyLabel2.size()); row < count; ++row) addRewardRow(row);
  showRows(wnd.m_conText_everyLabel2, count);
  const int made = int(wnd.m_conText_everyLabel2.size());
  // The formula takes the page's height to cover each row made, hidden ones included, and so takes
  // off an interval for each row not shown. A height of 600 with six rows made, four shown and an
  // interval of 80 gives 600 - 2 * 80 = 440.
  wnd.setConTextScrollBarListMax(int(wnd.m_conText->height()) + (count - made) * wnd.m_conText_Interval);
}

void QelActivityWndCloneExecutor::addTabRow(int row) {
  QelActivityWnd& wnd = *window_;
  const auto holder = newRow(wnd.m_leftLabel_everyLabel.at(0), row, wnd.m_LeftLabel_Interval);
  wnd.m_leftLabel_everyLabel.push_back(holder);
  for (auto& title : wnd.m_leftLabel_everyLabel_wonderfulable) title.push_back(copyInto(title.at(0), holder));
  wnd.m_leftLabel_everyLabel_KeLingQu.push_back(copyInto(wnd.m_leftLabel_everyLabel_KeLingQu.at(0), holder));
  wnd.m_leftLabel_everyLabel_new.push_back(copyInto(wnd.m_leftLabel_everyLabel_new.at(0), holder));
  wnd.m_leftLabel_everyLabel_Time.push_back(copyInto(wnd.m_leftLabel_everyLabel_Time.at(0), holder));
}

void QelActivityWndCloneExecutor::addRewardRow(int row) {
  QelActivityWnd& wnd = *window_;
  const auto holder = newRow(wnd.m_conText_everyLabel2.at(0), row, wnd.m_conText_Interval);
  wnd.m_conText_everyLabel2.push_back(holder);
  wnd.m_conText_everyLabel2_background.push_back(copyInto(wnd.m_conText_everyLabel2_background.at(0), holder));
  wnd.m_conText_everyLabel2_ChargeName.push_back(copyInto(wnd.m_conText_everyLabel2_ChargeName.at(0), holder));
  wnd.m_conText_everyLabel2_ChargeNeiRong.push_back(copyInto(wnd.m_conText_everyLabel2_ChargeNeiRong.at(0), holder));
  wnd.m_conText_everyLabel2_Charge.push_back(copyInto(wnd.m_conText_everyLabel2_Charge.at(0), holder));
}

}  // namespace kesra::qelactivity
