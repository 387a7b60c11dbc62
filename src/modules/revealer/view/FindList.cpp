/*
 * Keeps the last twenty lines in a queue and rewrites the whole text from it on each append. The
 * text sits in a scrolling panel that takes its former place; after appending, fit has to be
 * called to size the text and redraw the panel.
 */
#include "modules/revealer/view/FindList.h"

#include "data/model/ClientConfigVO.h"
#include "engine/text/TextField.h"
#include "runtime/display/Container.h"
#include "ui/list/Panel.h"

namespace kesra::revealer {

FindList::FindList(const rt::Ref<rt::Container>& area) : area_(area) {
  text_ = area->getChildByName("noticeInfoText").cast<TextField>();
  const auto parent = text_->parent();
  panel_ = rt::make<Panel>(Panel::kVertical, text_->width() + 25, text_->height() + 2);
  panel_->setPosition(text_->position());
  panel_->setIsAutoBottom(true);
  panel_->setScrollBarType(isWebBuild() ? 0 : 1);
  parent->addChildAt(panel_, parent->getChildIndex(text_));
  // The panel has already taken over position and depth, so the text can move to the panel's
  // origin.
  text_->setPosition({0, 0});
  text_->setHtmlText("");
  panel_->addChild(text_);
  panel_->draw();
  area_->setVisible(false);
}

void FindList::append(const std::string& line) {
  lines_.push_back(line + "<br></br>");
  while (lines_.size() > kMostLines) lines_.pop_front();
  std::string joined;
  for (const std::string& each : lines_) joined += each;
  text_->setHtmlText(joined);
  area_->setVisible(true);
}

void FindList::fit() {
  // Text without a measured height is left alone.
  if (text_->textHeight() <= 0) return;
  text_->setHeight(text_->textHeight() + 15);
  panel_->addChild(text_);
  panel_->draw();
}

void FindList::scroll(bool forward) { forward ? panel_->upPage() : panel_->nextPage(); }

}  // namespace kesra::revealer
