/*
 * Builds a row of the task list from clones of three layout templates and a text field of its own
 * for the name. The toggle's own label stays blank, so the name appears just once. Both marks
 * share one place at the right edge, and the methods that set a mark therefore clear both first.
 */
#include "modules/task/view/TaskListItem.h"

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "runtime/text/Markup.h"
#include "ui/utils/Constrant.h"

namespace kesra::task {
namespace {

constexpr double kTextLeft = 10, kIconRight = 8;
constexpr int kFullHdWidth = 1920, kLargeTextSize = 28, kSmallTextSize = 14;
/// The size of a plain name when the row's own label has none.
constexpr double kPlainTextSize = 16;

}  // namespace

// The templates are cloned, so each row owns its display objects and can move or hide them without
// touching the layout's originals.
TaskListItem::TaskListItem(const rt::Ref<ToggleButton>& menuTemplate, const rt::Ref<Image>& newTemplate,
                           const rt::Ref<Image>& okTemplate)
    : menu(menuTemplate->clone()),
      newIcon_(newTemplate->clone()),
      okIcon_(okTemplate->clone()),
      text_(rt::make<TextField>()) {
  setName(NAME);
  menu->setPosition(0, 0);
  menu->setText(" ");
  // A plain name is lettered as the row's own label would be, at the size that the screen's layout gives it.
  const double labelSize = menu->textFormat().size.value_or(0);
  text_->setDefaultTextFormat({.size = labelSize > 0 ? labelSize : kPlainTextSize, .color = 0xFFFFFF});
  text_->setFilters(Constrant::getInstance()->BLACK_BORDER);
  text_->setAutoSize(rt::AutoSize::Left);
  text_->setSelectable(false);
  text_->setMouseEnabled(false);
  for (const auto& icon : {okIcon_, newIcon_}) {
    // With a toggle 200 wide and an icon 20 wide, the icon sits at x 172, centred vertically.
    icon->setPosition(menu->width() - icon->width() - kIconRight, (menu->height() - icon->height()) / 2);
  }
  // The toggle goes in first, so the marks and the name are drawn above it.
  addChild(menu);
  addChild(okIcon_);
  addChild(newIcon_);
  addChild(text_);
  hideAll();
}

void TaskListItem::setTxt(const std::string& name) {
  if (isWebBuild()) {
    text_->setText(name);
  } else {
    // Only a stage width of exactly 1920 takes the large size; every other width takes the small
    // one.
    const int size = FZObj::getInstance()->stageWidth == kFullHdWidth ? kLargeTextSize : kSmallTextSize;
    // The name is escaped because it is set as markup here, while the web branch sets it as plain
    // text.
    text_->setHtmlText("<font size='" + std::to_string(size) + "'>" + rt::escapeMarkup(name) + "</font>");
  }
  placeText();
}

// Centres the name by its current height, so it has to run after the text is set.
void TaskListItem::placeText() { text_->setPosition(kTextLeft, (menu->height() - text_->height()) / 2); }

void TaskListItem::hideAll() {
  newIcon_->setVisible(false);
  okIcon_->setVisible(false);
  menu->setText(" ");
}

void TaskListItem::newType() {
  hideAll();
  newIcon_->setVisible(true);
}

void TaskListItem::okType() {
  hideAll();
  okIcon_->setVisible(true);
}

void TaskListItem::selected() {
  menu->select();
  // The flag follows the toggle's state; change both together.
  selectble = true;
}

void TaskListItem::unSelected() {
  menu->unselect();
  selectble = false;
}

}  // namespace kesra::task
