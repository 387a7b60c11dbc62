/*
 * Shows the main or branch tasks as a list with the chosen task's text, progress and rewards
 * beside it, and raises events for lists, acknowledgements and claims. A delivered list is stored,
 * and build turns it into parallel row and task lists, of which one type is shown; select then
 * fills the right side. Reward pictures load separately and are placed when all have come. The
 * window stays hidden until the first build, and touch builds dispose of it when it closes, so
 * steps that read its tasks must come before that.
 */
#include "modules/task/view/TaskWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/event/EventHelper.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/reward/BonusType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "modules/task/model/RouteLinks.h"
#include "modules/task/model/SearchPathEvent.h"
#include "modules/task/model/TaskEvent.h"
#include "modules/task/view/TaskDataVO.h"
#include "modules/task/view/TaskItemAcc.h"
#include "modules/task/view/TaskListItem.h"
#include "res/icon/ResVOManager.h"
#include "res/request/FileVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/Constrant.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::task {
namespace {

constexpr double kListHeight = 300, kNarrowList = 175, kWideList = 416;
constexpr double kRowTop = 5, kListStep = 50;
constexpr int kTemplateRows = 8;
constexpr auto kClaimDelay = std::chrono::milliseconds(30);
constexpr char kIconLoadKey[] = "load_task_item";
constexpr std::string_view kPictureSuffix = "_png";
/// The route target of a link that leads nowhere.
constexpr char kNoRoute[] = "taskGoing";
/// The one button without the hand cursor, and the condition's box, which takes the pointer once it is over it.
constexpr char kNoHandButton[] = "rwts", kHintBox[] = "tishi";

/// The anchors of the tutorial, in the order in which they are stored.
constexpr const char* kAnchors[] = {"0301", "0302", "0303", "0304"};

/// The part of a picture that its pixels mark, in the units of its size at its scale 1: a slot's frame stands inside
/// a transparent rim, and an item's picture brings a rim of its own where a partner's portrait fills its square.
rt::Rect drawnPart(const Image& image) {
  // Works in the picture's size at scale 1, so the caller multiplies by the scale it wants.
  // Without pixels, or with no visible ones, the whole picture counts as drawn.
  const rt::Rect whole{0, 0, image.width() / image.scaleX(), image.height() / image.scaleY()};
  const auto pixels = image.bitmapData();
  if (!pixels || pixels->width() <= 0 || pixels->height() <= 0) return whole;
  const rt::PixelBox box = pixels->visibleBox();
  if (box.empty()) return whole;
  // Pixel and display sizes can differ: a 128-pixel picture shown 64 wide gives 0.5, so a mark
  // starting at pixel 10 starts at 5.
  const double across = whole.width / pixels->width(), down = whole.height / pixels->height();
  return {box.left * across, box.top * down, box.width() * across, box.height() * down};
}

std::string hexColor(std::uint32_t color) {
  // Eight characters hold the number sign, six digits and the closing null. The mask keeps a value
  // with higher bits to six digits: 0xFF33EEFF gives #33EEFF.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", color & 0xFFFFFF);
  return text;
}

}  // namespace

void TaskWin::init() {
  BaseWin::init();
  setName("taskWin");
  viewport_ = {0, 0, isLargeScreen() ? kWideList : kNarrowList, kListHeight};
  setMode(true);
  findWidgets();
  on(rt::Click, {this, &TaskWin::onClick});
  on(rt::Over, {this, &TaskWin::onOver});
  condition_->on(rt::Link, {this, &TaskWin::onLink});
  // The callback may open the window, so open_ is read after it. A window that is already open
  // registers its layout and anchors here, since setVisible skips both while there is no layout.
  func_({});
  if (open_) UILayoutManager::getInstance()->addItem(this, UILayoutKey::TASK_WIN_KEY);
  if (open_) putAnchors();
}

void TaskWin::findWidgets() {
  close_ = widget<Button>("close");
  claim_ = widget<Button>("anniu.lqjl");
  mainCon_ = widget("left.liebiao.main");
  branchCon_ = widget("left.liebiao.extension");
  mainHeader_ = widget<ToggleButton>("left.liebiao.main.zhuxian");
  branchHeader_ = widget<ToggleButton>("left.liebiao.extension.zhixian");
  board_ = widget("left.liebiao.renwuliebiao");
  listArea_ = widget<rt::Container>("left.liebiao.renwuliebiao.renwuxnk");
  const std::string rows = "left.liebiao.renwuliebiao.renwuxnk.tasknew";
  for (int row = 0; row < kTemplateRows; ++row) widget(rows, row)->setVisible(false);
  rowTemplate_ = widget<ToggleButton>(rows + ".0.task_Info");
  newTemplate_ = widget(rows + ".0.newTask");
  okTemplate_ = widget(rows + ".0.notComplete");
  descriptionPane_ = widget("right.miaoshu");
  name_ = widget<TextField>("right.mingcheng.rwmcwz");
  description_ = widget<TextField>("right.miaoshu.rwxx");
  condition_ = widget<TextField>("right.tishi.djts");
  silver_ = widget<TextField>("right.jiangli.telmText");
  experience_ = widget<TextField>("right.jiangli.expText");
  giftGold_ = widget<TextField>("right.jiangli.lijinText");
  // A layout may mark each reward text with a picture of its currency, which shows only beside an amount.
  amounts_.clear();
  for (const auto& [text, key] : {std::pair{silver_, "right.jiangli.telmTextIcon"},
                                  {experience_, "right.jiangli.expTextIcon"},
                                  {giftGold_, "right.jiangli.lijinTextIcon"}}) {
    // A mark is optional. The original places are kept because placeAmounts computes its moves
    // from them.
    const auto mark = dic->find(key);
    amounts_.push_back({text, mark, text->position(), mark ? mark->position() : rt::Point{}});
  }
  slots_ = widgets("right.jiangli.zealot");
  // The band that a low screen keeps clear for the strip of news below the frame shows nothing and takes no press.
  if (const auto band = dic->find("newsBand")) band->setVisible(false);

  condition_->setStyleSheet(rt::StyleSheet(Constrant::getInstance()->UNDERLINE));
  condition_->setMouseEnabled(true);
  const auto first = widget(rows, 0);
  rowCon_ = rt::make<Sprite>();
  // Raised by the top gap, which addRow adds again, so the first row lands where the layout's
  // first row stands: with that row at 20, the container is at 15 and the new row at 5 inside it.
  rowCon_->setPosition(first->x(), first->y() - kRowTop);
  listArea_->addChild(rowCon_);
  clampList();
}

void TaskWin::dispose() {
  if (isWebBuild()) return;
  delivered_.clear();
  rows_.clear();
  tasks_.clear();
  shownRows_.clear();
  shownTasks_.clear();
  items_.clear();
  rewards_.clear();
  madeIcons_.clear();
  slots_.clear();
  remembered_ = nullptr;
  icons_ = nullptr;
  close_ = claim_ = nullptr;
  mainHeader_ = branchHeader_ = rowTemplate_ = nullptr;
  mainCon_ = branchCon_ = board_ = newTemplate_ = okTemplate_ = descriptionPane_ = nullptr;
  listArea_ = nullptr;
  rowCon_ = nullptr;
  name_ = description_ = condition_ = silver_ = experience_ = giftGold_ = nullptr;
  amounts_.clear();
  // The hook is taken out before it is called, so it runs once for each time it is set, even if it
  // leads back here.
  if (const auto clean = std::exchange(clean_, {})) clean();
  BaseWin::dispose();
}

// ---- Opening and closing

void TaskWin::showLogic(const rt::Ref<TaskListVO>& task) {
  if (task) remembered_ = task;
  const bool closing = open_;
  if (closing) {
    hide();
  } else {
    setVisible(true);
    fadeIn();
  }
  open_ = !open_;
  // A fresh list is asked for on closing as well as on opening. The request goes out before a
  // touch build disposes of the window.
  TaskEvent::dispatch(this, TaskEvent::kAskList, kMainAndBranchTasks);
  if (closing && isTouchBuild()) dispose();
}

void TaskWin::closeFunc() {
  // Acknowledges the shown tasks, so it must run before dispose clears them.
  hide();
  open_ = false;
  if (isTouchBuild()) dispose();
}

void TaskWin::hide() {
  if (claim_) claim_->setDisabled(true);
  claimable_ = false;
  setVisible(false);
  // Loops over a copy, since a handler that delivers a new list during the dispatch would make
  // build refill shownTasks_ under the loop.
  for (const auto& task : TaskList(shownTasks_)) {
    if (task->hasRead != 0) TaskEvent::dispatch(this, TaskEvent::kAcknowledge, task->missionId());
  }
}

void TaskWin::setVisible(bool visible) {
  if (!dataLoaded_) {
    // Until the first list is built the wish is remembered and the window stays hidden, so it does
    // not appear empty. Hiding it in the meantime cancels the wish.
    pendingShow_ = visible;
    BaseWin::setVisible(false);
  } else {
    BaseWin::setVisible(visible);
  }
  if (!dic) return;
  if (visible) {
    UILayoutManager::getInstance()->addItem(this, UILayoutKey::TASK_WIN_KEY);
    putAnchors();
  } else {
    UILayoutManager::getInstance()->removeItem(UILayoutKey::TASK_WIN_KEY);
    removeAnchors();
  }
}

void TaskWin::markLoaded() {
  if (dataLoaded_) return;
  dataLoaded_ = true;
  if (std::exchange(pendingShow_, false)) BaseWin::setVisible(true);
}

void TaskWin::putAnchors() {
  const rt::Ref<rt::Node> controls[] = {condition_, claim_, close_, rowTemplate_};
  // Anchors and controls pair up by position, so both arrays must keep the same length and order.
  for (std::size_t i = 0; i < std::size(kAnchors); ++i) role()->displayList->put(kAnchors[i], controls[i]);
}

void TaskWin::removeAnchors() {
  for (const char* anchor : kAnchors) role()->displayList->remove(anchor);
}

// ---- The list

void TaskWin::refreshData(const TaskList& list) {
  delivered_ = list;
  // A list that comes before the layout is kept but not built, as build needs the widgets.
  if (dic) build();
}

void TaskWin::build() {
  // Higher states come first, and tasks of the same state keep the order of the delivered list.
  std::ranges::stable_sort(delivered_, std::greater<>(), &TaskListVO::state);
  rows_.clear();
  tasks_.clear();
  for (const auto& task : delivered_) {
    if (task->missionId() == 0) continue;
    // rows_ and tasks_ grow together, so an index means the same task in both; the later steps
    // move and copy them alike.
    rows_.push_back(rt::make<TaskDataVO>(task->missionId(), task->obj->Mission_Name, task->state, task->missionType(),
                                         task->hasRead));
    tasks_.push_back(task);
  }
  if (remembered_) {
    const auto found = std::ranges::find(tasks_, remembered_->missionId(), &TaskListVO::missionId);
    if (found != tasks_.end()) {
      const auto at = found - tasks_.begin();
      // Brings the remembered task to the front without disturbing the rest: taking the third of
      // A, B, C, D gives C, A, B, D. Its type becomes the shown one, so that select(0) below picks
      // it.
      std::rotate(tasks_.begin(), found, found + 1);
      std::rotate(rows_.begin(), rows_.begin() + at, rows_.begin() + at + 1);
      shownType_ = tasks_.front()->missionType();
      // Cleared after use, while a task missing from this list stays remembered for a later one.
      remembered_ = nullptr;
    }
  }
  shownRows_.clear();
  shownTasks_.clear();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i]->tasktype != shownType_) continue;
    shownRows_.push_back(rows_[i]);
    shownTasks_.push_back(tasks_[i]);
  }
  arrangeMenu();
  // Must precede addRow, since it empties items_, whose indexes have to match shownRows_.
  clearRight();
  // Comes before the check for an empty list, so a window without tasks is shown too.
  markLoaded();
  for (int i = 0; i < std::ssize(shownRows_); ++i) addRow(i);
  if (shownRows_.empty()) return;
  storeMissions();
  select(0);
}

void TaskWin::arrangeMenu() {
  if (!mainHeader_ || !branchHeader_ || !mainCon_ || !branchCon_ || !board_) return;
  // In the web build, with the main header at 0, a header of 30 and a board of 300, the main list
  // puts the board at 30 and the branch header at 330; the branch list puts the branch header at
  // 30 and the board at 60. In the other builds the board starts level with its header, at 0 or
  // 30.
  const double header = mainCon_->height() - 2, board = board_->height() - 1;
  const bool web = isWebBuild();
  if (shownType_ == kMainMission) {
    mainHeader_->select();
    branchHeader_->unselect();
    branchCon_->setY(mainCon_->y() + board + (web ? header : 0));
    board_->setY(mainCon_->y() + (web ? header : 0));
  } else {
    branchHeader_->select();
    mainHeader_->unselect();
    branchCon_->setY(mainCon_->y() + header);
    board_->setY(branchCon_->y() + (web ? header : 0));
  }
}

void TaskWin::clearRight() {
  claim_->setDisabled(true);
  claimable_ = false;
  name_->setText(" ");
  description_->setText(" ");
  condition_->setText("");
  for (const auto& text : {silver_, experience_, giftGold_}) text->setText("");
  placeAmounts();
  // Walks rewards_ to detach the pictures, so it must run before the vector is cleared.
  removeIcons();
  rewards_.clear();
  madeIcons_.clear();
  for (const auto& item : items_) item->detach();
  items_.clear();
}

void TaskWin::addRow(int index) {
  const auto item = rt::make<TaskListItem>(rowTemplate_, newTemplate_.cast<Image>(), okTemplate_.cast<Image>());
  const TaskDataVO& row = *shownRows_.at(index);
  item->taskdatavo = shownRows_.at(index);
  // With rows 30 high, the third stands at 5 + 2 * 30 = 65.
  item->setY(kRowTop + index * item->height());
  item->setTxt(row.taskname);
  // A claimable task shows the finished mark even when it is unread.
  if (row.taskstate == kClaimable) {
    item->okType();
  } else if (row.hasRead == 1) {
    item->newType();
  }
  rowCon_->addChild(item);
  items_.push_back(item);
  clampList();
}

void TaskWin::storeMissions() {
  std::vector<MssionVO> missions;
  for (std::size_t i = 0; i < shownRows_.size(); ++i) {
    missions.push_back({shownRows_[i]->taskid, shownRows_[i]->taskstate, shownTasks_[i]->processlist});
  }
  // Replaces the character's task states with those of the shown type alone, in the order of the
  // rows.
  role()->mssionVOlist = missions;
}

void TaskWin::scrollList(double by) {
  viewport_.y += by;
  clampList();
}

void TaskWin::clampList() {
  double rows = 0;
  for (const auto& item : items_) rows += item->height();
  // The top gap counts as content: 12 rows of 30 in a view of 300 may scroll by 360 - 300 + 5 =
  // 65. A list that fits stays at 0, and so does one that has no rows yet.
  viewport_.y = std::clamp(viewport_.y, 0.0, std::max(0.0, rows - viewport_.height + kRowTop));
  rowCon_->setScrollRect(viewport_);
}

// ---- The chosen task

void TaskWin::select(int index) {
  if (shownTasks_.empty()) return;
  selected_ = index;
  for (const auto& item : items_) item->unSelected();
  items_.at(index)->selected();
  const TaskListVO& task = *shownTasks_.at(index);
  showTask(task);
  claimable_ = task.state == kClaimable;
  if (!claimable_) return claim_->setDisabled(true);
  // The button comes on a little later, and enableClaim reads claimable_ at that moment, so
  // another choice or a closing within the delay still counts.
  rt::after(kClaimDelay, {this, &TaskWin::enableClaim});
}

void TaskWin::enableClaim() {
  // The window may have been disposed of during the delay, which leaves the button null.
  if (claim_) claim_->setDisabled(!claimable_);
}

void TaskWin::showTask(const TaskListVO& task) {
  const MissionTempVO& row = *task.obj;
  name_->setText(row.Mission_Name);
  description_->setText(row.Mission_Desc);
  // Back to the first line, as the previous task's text may have been scrolled.
  description_->setScrollV(1);
  if (row.MissionCompleteCondition_Desc.empty()) {
    condition_->setText("");
  } else {
    const std::string progress =
        " (" + std::to_string(shownProgress(task)) + "/" + conditionTarget(row.Mission_CompleteCondition) + ")";
    condition_->setHtmlText(rt::inColor(
        0xFFFFFF, RouteLinks::parse(row.MissionCompleteCondition_Desc).markup + rt::escapeMarkup(progress)));
  }
  showRewards(row.Mission_FixBonus);
}

void TaskWin::showRewards(const std::string& rewards) {
  for (const auto& text : {silver_, experience_, giftGold_}) text->setText("");
  removeIcons();
  rewards_.clear();
  madeIcons_.clear();
  for (const std::string& entry : rt::text::split(rewards, ";")) {
    // An entry is a kind, a colon and values separated by commas; one without a colon is skipped.
    // Missing numbers count as 0, so the values 501,2 give 501, 2 and 0.
    const auto parts = rt::text::split(entry, ":");
    if (parts.size() < 2) continue;
    const int kind = rt::toInt(rt::Value(parts[0]));
    if (kind == BonusType::kSilver) silver_->appendText(parts[1]);
    if (kind == BonusType::kExperience) experience_->appendText(parts[1]);
    if (kind == BonusType::kGiftGold) giftGold_->appendText(parts[1]);
    if (kind != BonusType::kItem && kind != BonusType::kPartner) continue;
    const auto values = rt::text::split(parts[1], ",");
    const auto number = [&values](std::size_t i) { return i < values.size() ? rt::toInt(rt::Value(values[i])) : 0; };
    rewards_.push_back({parts[0], number(0), number(1), number(2)});
  }
  placeAmounts();
  // Requests start when rewards_ is complete: a picture that came earlier would find all rewards
  // so far made and place them too soon, and growing the vector could move an entry that is in
  // use.
  for (Reward& reward : rewards_) askIcon(reward);
}

void TaskWin::placeAmounts() {
  // The amounts that a task gives take the layout's places from the first on, so that one alone stands first.
  std::vector<const Amount*> order;
  // Two passes put the filled amounts first and keep the layout's order within each group: without
  // silver, experience takes the first place, gift gold the second and the empty silver the third.
  for (const Amount& amount : amounts_) {
    if (!amount.text->text().empty()) order.push_back(&amount);
  }
  for (const Amount& amount : amounts_) {
    if (amount.text->text().empty()) order.push_back(&amount);
  }
  for (std::size_t place = 0; place < order.size(); ++place) {
    const Amount& amount = *order[place];
    const rt::Point to = amounts_[place].place;
    amount.text->setPosition(to);
    if (!amount.mark) continue;
    // The mark keeps its layout distance from the text: a mark at 10 with its text at 30 goes to
    // 80 when the text goes to 100. The stored places stay unchanged, so repeated calls do not
    // drift.
    amount.mark->setPosition(amount.markPlace.x + to.x - amount.place.x, amount.markPlace.y + to.y - amount.place.y);
    amount.mark->setVisible(!amount.text->text().empty());
  }
}

void TaskWin::askIcon(Reward& reward) {
  std::string folder;
  if (reward.type == std::to_string(BonusType::kItem)) {
    const auto item = XMLHelper::getItemVO(reward.id);
    if (!item) return;
    reward.icon = item->Item_Icon;
    folder = ConfigVO::getTask_ItemPath();
  } else {
    const auto partner = XMLHelper::getPartnerObj(reward.id);
    if (!partner) return;
    reward.icon = isWebBuild() ? partner->Partner_Icon48 : partner->Partner_Icon64;
    folder = isWebBuild() ? ConfigVO::getTask_PartnerPath() : ConfigVO::getTask_Partner64Path();
  }
  if (!icons_) icons_ = rt::make<ResVOManager>();
  icons_->initIconRes({this, &TaskWin::onIcon}, reward.icon, folder, kIconLoadKey);
}

void TaskWin::onIcon(const rt::Ref<ResVO>& request) {
  if (!dic) return;
  for (const auto& file : request->fileList) {
    const auto pixels = file->image();
    if (!pixels || !file->fileKey.ends_with(kPictureSuffix)) continue;
    // Turns the file key back into the icon name that was asked for, so sword_png matches a reward
    // whose icon is sword.
    const std::string name = file->fileKey.substr(0, file->fileKey.size() - kPictureSuffix.size());
    for (Reward& reward : rewards_) {
      // One picture serves all rewards with that icon. A reward that already has its picture is
      // passed over, so a repeated answer adds nothing, and an answer for an earlier task finds no
      // match unless the icon is the same.
      if (reward.made || reward.icon != name) continue;
      reward.made = rt::make<TaskItemAcc>(Texture::fromBitmapData(pixels), reward.count);
      reward.made->type = reward.type;
      reward.made->itemID = reward.made->id = reward.id;
      reward.made->quality = reward.quality;
      const auto icon = reward.made;
      madeIcons_.push_back(icon);
      // The tip is made when the pointer arrives, from copied values, because rewards_ is emptied
      // when another task is shown.
      icon->on(rt::Over, {icon, [icon, type = reward.type, id = reward.id, quality = reward.quality] {
                            if (type == std::to_string(BonusType::kItem)) {
                              const auto goods =
                                  GoodsVO::readGoodsExcel(rt::make<GoodDataVO>(), rt::Value(XMLHelper::getItemVO(id)));
                              icon->setObj(rt::make<TipDataVO>(TipKind::kGoods, goods));
                            } else {
                              const auto lines = rt::make<SimpleTipsVO>();
                              const auto partner = XMLHelper::getPartnerObj(id);
                              const std::string color =
                                  quality == 0 ? "" : hexColor(XMLHelper::getColorByQualityByPartner(quality));
                              lines->arr = {"奖励伙伴:<br><font color='" + color + "'>" +
                                            rt::escapeMarkup(partner ? partner->Partner_Name : "") + "</font>"};
                              icon->setObj(rt::make<TipDataVO>(TipKind::kText, lines));
                            }
                            TipsVO::getInstance()->bagTipsWin->showTip(icon);
                          }});
      icon->on(rt::Out, {icon, [] {
                           // A held finger opens the touch builds' tip and switches the icon's input off, which
                           // takes the pointer off it; the tip stays until the finger lifts, which hides it.
                           if (isTouchBuild() && rt::stage()->isPointerDown()) return;
                           TipsVO::getInstance()->bagTipsWin->unShowTip();
                         }});
    }
  }
  // Waits for the last picture, so the rewards appear together rather than one by one.
  if (std::ranges::all_of(rewards_, [](const Reward& reward) { return static_cast<bool>(reward.made); })) {
    placeIcons();
  }
}

void TaskWin::placeIcons() {
  removeIcons();
  // The first picture to arrive takes the first slot.
  for (std::size_t i = 0; i < madeIcons_.size() && i < slots_.size(); ++i) {
    const auto& slot = slots_[i];
    const auto& icon = madeIcons_[i];
    // A picture covers the frame its slot draws, whatever size the screen's layout gives the slot.
    icon->setScale(1);
    const auto frame = slot.as<Image>();
    const rt::Rect drawn = drawnPart(*icon);
    rt::Rect target{slot->x(), slot->y(), slot->width(), slot->height()};
    if (frame) {
      const rt::Rect part = drawnPart(*frame);
      // The frame's drawn part, moved from the slot's own units to its parent's: a slot at 100
      // with scale 2 and a rim of 3 gives a left edge of 106.
      target = {slot->x() + part.x * frame->scaleX(), slot->y() + part.y * frame->scaleY(),
                part.width * frame->scaleX(), part.height * frame->scaleY()};
    }
    const double scale =
        drawn.width > 0 && drawn.height > 0 ? std::min(target.width / drawn.width, target.height / drawn.height) : 1;
    // The smaller ratio keeps the shape and fits both ways: 64 by 60 into 48 by 48 gives min(0.75,
    // 0.8) = 0.75. The position then takes back the scaled rim, 4 becoming 3, so that the drawn
    // corner meets the target's.
    icon->setScale(scale);
    icon->setPosition(target.x - drawn.x * scale, target.y - drawn.y * scale);
    // Joins the slot's parent, in whose coordinates the target was computed.
    slot->parent()->addChild(icon);
    slot->setVisible(false);
  }
}

void TaskWin::removeIcons() {
  for (const Reward& reward : rewards_) {
    if (reward.made) reward.made->detach();
  }
  // Slots come back here, since placeIcons hides those it fills.
  for (const auto& slot : slots_) slot->setVisible(true);
}

// ---- Input

void TaskWin::onOver(const rt::PointerEvent& event) {
  const auto over = event.target().as<rt::Container>();
  if (!over) return;
  if (const auto button = over.as<Button>()) button->setUseHandCursor(button->name() != kNoHandButton);
  if (over->name() == kHintBox) {
    over->setMouseEnabled(true);
    over->setButtonMode(true);
  }
}

void TaskWin::onClick(const rt::PointerEvent& event) {
  const auto clicked = event.target().as<rt::Node>();
  if (!clicked || !dic) return;
  const std::string& name = clicked->name();
  if (clicked == close_) return closeFunc();
  if (clicked == mainHeader_ || clicked == branchHeader_) {
    lastClicked_ = clicked;
    // A press on either header switches to the other type. Without a list the type alone changes,
    // and the next build uses it.
    shownType_ = shownType_ == kMainMission ? kBranchMission : kMainMission;
    if (delivered_.empty()) return;
    return build();
  }
  if (clicked == claim_) return claim();
  if (name == "downarrow" || name == "uparrow") {
    const int step = name == "downarrow" ? 1 : -1;
    // The arrows of the text and of the list share their names, so the box around them decides:
    // one line of text, or 50 units of the list.
    const auto box = clicked->parent();
    if (box && box->parent() == descriptionPane_) return description_->setScrollV(description_->scrollV() + step);
    return scrollList(step * kListStep);
  }
  const auto row = clicked->parent();
  if (!row || row->name() != TaskListItem::NAME || !clicked.as<ToggleButton>()) return;
  const auto item = row.as<TaskListItem>();
  // A repeated press on the same row renews its selected look and does not fill the right side
  // again.
  if (lastClicked_ == clicked.as<rt::EventTarget>()) return item->selected();
  lastClicked_ = clicked;
  for (int i = 0; i < std::ssize(shownRows_); ++i) {
    if (shownRows_[i]->taskid == item->taskdatavo->taskid) return select(i);
  }
}

void TaskWin::claim() {
  if (shownTasks_.empty() || !claimable_) return;
  // Sent before closeFunc, which clears shownTasks_ in a touch build. Clearing claimable_
  // afterwards makes a second press do nothing.
  TaskEvent::dispatch(this, TaskEvent::kClaimReward, shownTasks_.at(selected_)->missionId());
  claim_->setDisabled(true);
  claimable_ = false;
  closeFunc();
}

void TaskWin::onLink(const rt::TextEvent& event) {
  if (event.text.empty() || event.text == kNoRoute) return;
  // The tracer's mediator listens for this event and resolves the route. It goes out before the
  // window closes.
  EventHelper::getInstance()->dispatch(SearchPathEvent(SearchPathEvent::SEARCH_PATH_EVENT.name, event.text));
  closeFunc();
}

}  // namespace kesra::task
