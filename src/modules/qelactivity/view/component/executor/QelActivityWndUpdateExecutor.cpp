/*
 * Draws the window from a list message joined with the rows of the activity sheet.
 * updateActivityList gathers the activities into groups, one tab per group, and stores a
 * representative of each in m_ActTypeList. updateCurrActivityPage takes the group at
 * m_CurrActivityPage from there, collects its activities into m_CurrActivityList and fills one
 * reward row for each. The click handler reads both lists by row number, so their order has to
 * match what is drawn.
 */
#include "modules/qelactivity/view/component/executor/QelActivityWndUpdateExecutor.h"

#include <map>

#include "data/model/activity/ActivityMessages.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"

namespace kesra::qelactivity {
namespace {

constexpr char kSheet[] = "Activity_ActivityInfo";

/// The activity's row, when the list is to show it.
rt::Value listedRow(const ActivityDataVO& activity) {
  const rt::Value row = XMLHelper::findData(kSheet, activity.activityId);
  // An activity without a sheet row, or whose ActivityDisplay is not 1, gives an empty value,
  // which callers treat as not listed.
  return row && rt::toInt(row["ActivityDisplay"]) == 1 ? row : rt::Value();
}

int groupOf(const rt::Value& row) { return rt::toInt(row["Group_Id"]); }

const std::vector<rt::Ref<ActivityDataVO>>& activitiesOf(const rt::Ref<MessageVO20150>& list) {
  // Static, because the function returns a reference that must outlive the call. A null list or a
  // null group record reads as no activities.
  static const std::vector<rt::Ref<ActivityDataVO>> kNone;
  return list && list->activityGroupVO ? list->activityGroupVO->activityDataList : kNone;
}

struct Group {
  rt::Ref<ActivityDataVO> representative;
  rt::Value row;
  bool claimable = false;
};

template <class Title>
void showTitle(const std::array<Title, QelActivityTexts::kTitleCount>& titles, int groupId) {
  // For title number 2 only titles[2] is shown. An empty optional equals no number, so a group
  // without a title hides them all.
  const std::optional<int> shown = QelActivityTexts::titleOf(groupId);
  for (int title = 0; title < QelActivityTexts::kTitleCount; ++title) titles[title]->setVisible(shown == title);
}

void showTime(StateImage& picture, const rt::Value& row) {
  const std::optional<std::string> state = QelActivityTexts::timeState(rt::toText(row["Time"]));
  picture.setVisible(state.has_value());
  // There is a state to select only when the Time text yields one; otherwise the picture stays
  // hidden.
  if (state) picture.selectState(*state);
}

}  // namespace

void QelActivityWndUpdateExecutor::updateActivityList(const rt::Ref<MessageVO20150>& list) {
  QelActivityWnd& wnd = *window_;
  std::map<int, Group> groups;
  for (const auto& activity : activitiesOf(list)) {
    const rt::Value row = listedRow(*activity);
    if (!row) continue;
    Group& group = groups[groupOf(row)];
    // The last listed activity of a group becomes its representative and supplies the row, while a
    // single claimable one marks the whole group: states claimable, claimed give the second
    // activity and a claimable tab.
    group.representative = activity;
    group.row = row;
    if (activity->activityType == ClaimState::kClaimable) group.claimable = true;
  }

  // Claimable groups first, then by `Group_Order`; equals keep the order of their ids.
  std::vector<const Group*> tabs;
  // The pointers stay valid because map entries do not move and groups is not changed from here
  // on.
  for (const auto& [id, group] : groups) {
    tabs.push_back(&group);
    for (auto place = tabs.size() - 1; place > 0; --place) {
      const Group& ahead = *tabs[place - 1];
      const Group& moving = *tabs[place];
      const bool later = rt::toInt(ahead.row["Group_Order"]) > rt::toInt(moving.row["Group_Order"]);
      if (!later && !(!ahead.claimable && moving.claimable)) break;
      std::swap(tabs[place - 1], tabs[place]);
    }
  }

  wnd.m_ActTypeList.clear();
  // A tab's row number is also its index here, which is what m_CurrActivityPage holds.
  for (const Group* tab : tabs) wnd.m_ActTypeList.push_back(tab->representative);
  // Set the length before filling, as fillTab reaches the widgets with at(row), which throws past
  // the end.
  wnd.setleftLabel_everyLabel_Length(int(tabs.size()));
  for (int row = 0; row < int(tabs.size()); ++row) {
    const Group& tab = *tabs[row];
    fillTab(row, *tab.representative, tab.claimable);
  }
  wnd.setVisible(true);
}

void QelActivityWndUpdateExecutor::fillTab(int row, const ActivityDataVO& representative, bool claimable) {
  QelActivityWnd& wnd = *window_;
  // Not empty here: the representative passed the same filter when the groups were built.
  const rt::Value tableRow = listedRow(representative);
  std::array<rt::Ref<Graph>, QelActivityTexts::kTitleCount> titles;
  for (int title = 0; title < QelActivityTexts::kTitleCount; ++title) {
    titles[title] = wnd.m_leftLabel_everyLabel_wonderfulable[title].at(row);
  }
  showTitle(titles, groupOf(tableRow));
  const auto& mark = wnd.m_leftLabel_everyLabel_KeLingQu.at(row);
  mark->setVisible(claimable);
  const auto& time = wnd.m_leftLabel_everyLabel_Time.at(row);
  // These pictures must not take the mouse: a tab is chosen only when the click's target is the
  // title itself.
  for (const rt::Ref<rt::Node>& overlay :
       {mark.as<rt::Node>(), wnd.m_leftLabel_everyLabel_new.at(row).as<rt::Node>(), time.as<rt::Node>()}) {
    overlay->setMouseEnabled(false);
  }
  showTime(*time, tableRow);
}

void QelActivityWndUpdateExecutor::updateCurrActivityPage(const rt::Ref<MessageVO20150>& list) {
  QelActivityWnd& wnd = *window_;
  // With three tabs, pages 0 to 2 go on; -1 or 3 ends here.
  if (wnd.m_CurrActivityPage < 0 || wnd.m_CurrActivityPage >= int(wnd.m_ActTypeList.size())) {
    // The group of an open page has left the list: back to the tabs rather than an outdated page.
    wnd.m_conText->setVisible(false);
    wnd.m_leftLabel->setVisible(true);
    return;
  }
  const ActivityDataVO& representative = *wnd.m_ActTypeList[wnd.m_CurrActivityPage];
  const rt::Value page = listedRow(representative);
  if (!page) return;

  std::map<int, rt::Ref<ActivityDataVO>> ordered;
  for (const auto& activity : activitiesOf(list)) {
    const rt::Value row = listedRow(*activity);
    // Keyed by Order_ID, so the rows come out ascending whatever the list's order: 3, 1, 2 is
    // drawn as 1, 2, 3. Of two activities with the same Order_ID the later one stays.
    if (row && groupOf(row) == groupOf(page)) ordered[rt::toInt(row["Order_ID"])] = activity;
  }
  wnd.m_CurrActivityList.clear();
  bool claimable = false;
  for (const auto& [order, activity] : ordered) {
    // Row n of the page is entry n here; a claim takes its activity id from this entry.
    wnd.m_CurrActivityList.push_back(activity);
    claimable = claimable || activity->activityType == ClaimState::kClaimable;
  }

  showTitle(wnd.m_conText_everyLabel_wonderfulable, groupOf(page));
  wnd.m_conText_everyLabel_KeLingQu->setVisible(claimable);
  showTime(*wnd.m_conText_everyLabel_Time, page);
  wnd.m_conText_HuoDongNeiRong->setHtmlText(rt::toText(page["Description"]));
  // The dates come from the group's representative, not from the separate reward rows.
  wnd.m_conText_HuoDongShiJian->setText(QelActivityTexts::dates(representative.startTime, representative.endTime));

  const int count = int(wnd.m_CurrActivityList.size());
  wnd.setconText_everyLabel_Length(count);
  for (int row = 0; row < count; ++row) fillRewardRow(row, *wnd.m_CurrActivityList[row]);
}

void QelActivityWndUpdateExecutor::fillRewardRow(int row, const ActivityDataVO& activity) {
  QelActivityWnd& wnd = *window_;
  const rt::Value tableRow = listedRow(activity);
  const auto& claim = wnd.m_conText_everyLabel2_Charge.at(row);
  // Text and both switches change together, so only a claimable row has a button that answers the
  // mouse.
  const auto setClaim = [&claim](const char* text, bool claimable) {
    claim->setText(text);
    claim->setDisabled(!claimable);
    claim->setMouseEnabled(claimable);
  };
  switch (activity.activityType) {
    case ClaimState::kNotMet:
      setClaim("未满足", false);
      break;
    case ClaimState::kClaimable:
      setClaim("领取", true);
      break;
    case ClaimState::kClaimed:
      setClaim("已领取", false);
      break;
    default:
      break;
  }
  wnd.m_conText_everyLabel2_ChargeName.at(row)->setHtmlText(
      QelActivityTexts::condition(rt::toText(tableRow["Condition"])));
  const std::optional<std::string> rewards = QelActivityTexts::rewards(rt::toText(tableRow["Bonus"]));
  // Without rewards the whole row is hidden, and its reward text is left as it was.
  wnd.m_conText_everyLabel2.at(row)->setVisible(rewards.has_value());
  if (rewards) wnd.m_conText_everyLabel2_ChargeNeiRong.at(row)->setHtmlText(*rewards);
}

}  // namespace kesra::qelactivity
