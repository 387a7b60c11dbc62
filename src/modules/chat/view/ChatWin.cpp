#include "modules/chat/view/ChatWin.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <vector>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/social/ChatVO.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ToggleButton.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/chat/model/ChatRecords.h"
#include "modules/chat/view/FacePicker.h"
#include "modules/chat/view/components/text/RichTextField.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Filter.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "ui/utils/ScreenClass.h"
#include "world/scene/layer/GameSceneConfig.h"

namespace kesra::chat {
namespace {

constexpr int kTabCount = 4;
/// The plates under the mouse build's lines: dark enough that the palest colour of the chat and the darkest red of
/// the notices (the guild's "#cc0000") both read on the lightest paving.
constexpr double kLineBackAlpha = 0.9;
const rt::Filters kOutline{rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 20}};

/// The touch builds' views, twice as large on a large screen as their text is.
double touchSize(double size) { return isLargeScreen() ? size * 2 : size; }

/// Whether the stage draws `node` over `other`: a later sibling, or what lies within one, is drawn over the earlier,
/// and a container beneath what it holds.
bool drawnOver(const rt::Node& node, const rt::Node& other) {
  const auto fromTheStage = [](const rt::Node& from) {
    std::vector<rt::Ref<rt::Node>> chain;
    for (rt::Ref<rt::Node> at = const_cast<rt::Node*>(&from); at; at = at->parent()) chain.push_back(at);
    std::ranges::reverse(chain);
    return chain;
  };
  const auto mine = fromTheStage(node), theirs = fromTheStage(other);
  const auto [here, there] = std::ranges::mismatch(mine, theirs);
  if (here == mine.end()) return false;  // `node` holds `other`, or is it
  if (there == theirs.end()) return true;
  if (here == mine.begin()) return false;  // not on one stage
  const auto parent = (*std::prev(here)).as<rt::Container>();
  return parent && parent->getChildIndex(*here) > parent->getChildIndex(*there);
}

std::uint32_t colorOf(int kind) {
  switch (kind) {
    case kGuild:
      return 0x00FF00;
    case kFaction:
      return 0xeb6877;
    case kHintLine:
      return 0xFF3333;
    case kSystemLine:
      return 0xffea00;
    default:
      return 0xFFFFFF;
  }
}

std::string colorText(int kind) {
  // The lines write their colours as the tables of the chat do.
  switch (kind) {
    case kGuild:
      return "#00FF00";
    case kFaction:
      return "#eb6877";
    case kHintLine:
      return "#FF3333";
    case kSystemLine:
      return "#ffea00";
    default:
      return "#FFFFFF";
  }
}

std::vector<int> listedTabs(std::string_view list) {
  std::vector<int> tabs;
  for (const auto& part : rt::text::split(list, ",")) {
    const int tab = rt::toInt(rt::Value(part));
    if (tab >= 0 && tab < kTabCount && !rt::text::trimmed(part).empty()) tabs.push_back(tab);
  }
  return tabs;
}

}  // namespace

ChatWin::ChatWin() : BaseWin(kLayout) {}

rt::Ref<rt::Node> ChatWin::row(std::string_view key) const {
  const std::string prefix = isWebBuild() ? "input." : "maxchat.input.";
  return widget(prefix + std::string(key));
}

void ChatWin::init() {
  BaseWin::init();
  const bool web = isWebBuild();
  fullView_ = widget("maxchat");
  inputRow_ = widget(web ? "input" : "maxchat.input");
  channels_ = row("choosechannel");
  smilies_ = widget(web ? "smilies" : "maxchat.smilies");
  channelButton_ = row("currentCH").cast<ToggleButton>();
  tabs_.clear();
  entries_.clear();
  for (const auto* key : {"comprehensive", "channelworld", "guildchannel", "Influencechannel"}) {
    tabs_.push_back(row(key).cast<ToggleButton>());
  }
  for (const auto* key : {"channelworld", "guildchannel", "Influencechannel"}) {
    entries_.push_back(row(std::string("choosechannel.") + key).cast<ToggleButton>());
  }
  minButton_ = row("minbtn");
  maxButton_ = web ? row("maxbtn") : widget("minchat.maxchat");
  minView_ = web ? widget("minchat") : rt::Ref<rt::Node>();
  minHolder_ = web ? rt::Ref<rt::Node>() : widget("minchat.input");
  // The screens on which the small view, or the mouse build's input row and tabs, would lie over the fighters say so
  // in the layout, and where the box's button then stands, clear of the fighters.
  const auto foldPlace = dic->find(web ? "input.foldsInFights" : "minchat.foldsInFights");
  foldsInFights_ = bool(foldPlace);
  foldsUnderMenus_ = web && dic->find("input.foldsUnderMenus");
  // So do the screens on which a stage's monsters come at the captain over the box; the mouse build's layout also
  // says where the button then stands on the stage, clear of its buttons and its go arrow.
  const auto stagePlace = dic->find(web ? "input.foldsOnStages" : "minchat.foldsOnStages");
  foldsOnStages_ = bool(stagePlace);
  // And the screens on which the small view lies over the island war's captain and its revive panel, with the button's
  // place there, clear of the war's own buttons and plates.
  const auto islandPlace = web ? rt::Ref<rt::Node>() : dic->find("minchat.foldsInTheIslandWar");
  foldsInTheIslandWar_ = bool(islandPlace);
  {
    rowPlace_ = {maxButton_->x(), maxButton_->y()};
    fightPlace_ = foldPlace ? rt::Point{foldPlace->x(), foldPlace->y()} : rowPlace_;
    stagePlace_ = web && stagePlace ? rt::Point{stagePlace->x(), stagePlace->y()} : fightPlace_;
    islandWarPlace_ = islandPlace ? rt::Point{islandPlace->x(), islandPlace->y()} : fightPlace_;
  }

  // A layout that serves both builds keeps the other build's copies out of sight.
  const auto others =
      web ? std::vector<std::string_view>{"maxchat.input", "maxchat.smilies", "maxchat.shadeTop", "minchat.input",
                                          "minchat.maxchat"}
          : std::vector<std::string_view>{"input", "smilies", "maxchat.arrow", "maxchat.diashy", "maxchat.onStages"};
  for (const auto key : others) {
    if (const auto copy = dic->find(key)) copy->setVisible(false);
  }
  buildViews();
  // The small view lies over the scene and the windows beneath the box: only its names take presses, so its
  // backdrop leaves them to what lies under it.
  if (const auto back = web ? rt::Ref<rt::Node>() : dic->find("minchat.input.minBack")) {
    back->setMouseEnabled(false);
    if (const auto holder = back.as<rt::Container>()) holder->setMouseChildren(false);
  }
  smilies_->setVisible(false);
  channels_->setVisible(false);
  for (const auto& entry : entries_) entry->unselect();
  widget("maxchat.content.textview")->setVisible(false);

  channelButton_->on(rt::Click, {this, &ChatWin::toggleChannels});
  channels_->on(rt::RollOut, {this, [this] { channels_->setVisible(false); }});
  // A finger that lifts is off the list, and it leaves it for good when it presses anywhere else: that press closes it.
  if (!web) rt::stage()->on(rt::Press, {this, &ChatWin::onStagePress});
  for (int tab = 0; tab < kTabCount; ++tab) {
    tabs_[static_cast<std::size_t>(tab)]->on(rt::Click, {this, [this, tab] { chooseTab(tab); }});
  }
  for (int tab = 1; tab < kTabCount; ++tab) {
    entries_[static_cast<std::size_t>(tab - 1)]->on(rt::Click, {this, [this, tab] { chooseTab(tab); }});
  }
  row("expression")->on(rt::Click, {this, &ChatWin::toggleFaces});
  smilies_->on(rt::RollOut, {this, [this] { smilies_->setVisible(false); }});
  row("enter")->on(rt::Click, {this, &ChatWin::send});
  maxButton_->on(rt::Click, {this, &ChatWin::maximise});
  minButton_->on(rt::Click, {this, &ChatWin::minimise});

  // The mouse build's box starts with its history shown, unless the layout folds it at this screen size, where the
  // history would lie over the main screen's entries: then it starts at its input row, and the player unfolds it.
  const bool folded = web && !fullView_->visible();
  if (web) {
    fullView_->setVisible(true);
    minView_->setVisible(false);
    backdrop_ = widget("maxchat.diashy");
    upArrow_ = widget("maxchat.arrow.cuparrow");
    downArrow_ = widget("maxchat.arrow.cdownarrow");
    backdrop_->setAlpha(0);
    // The box lies over the windows: its backdrop and the plain text of its history leave presses to them, so the
    // pointer's place, not what it hits, tells when it is over the box.
    backdrop_->setMouseEnabled(false);
    if (const auto holder = backdrop_.as<rt::Container>()) holder->setMouseChildren(false);
    upArrow_->setVisible(false);
    downArrow_->setVisible(false);
    upArrow_->on(rt::Click, {this, [this] { scrollLines(-kScrolledLines); }});
    downArrow_->on(rt::Click, {this, [this] { scrollLines(kScrolledLines); }});
    rt::stage()->on(rt::Move, {this, &ChatWin::onPointerMove});
    // A pointer that leaves the app's window, as it may at the box's edge of the screen, is over the box no more.
    rt::stage()->on(rt::PointerLeave, {this, [this] {
                                         if (std::exchange(pointerInside_, false)) onRollOut();
                                       }});
    on(rt::EnterFrame, {this, &ChatWin::backLines});
    townHistory_ = {backdrop_->x(), backdrop_->y(), backdrop_->width(), backdrop_->height()};
    fullViewY_ = fullView_->y();
    downArrowY_ = downArrow_->y();
    if (const auto place = dic->find("maxchat.onStages")) {
      place->setVisible(false);
      if (place->y() != townHistory_.y || place->height() != townHistory_.height) {
        stageHistory_ = rt::Rect{place->x(), place->y(), place->width(), place->height()};
      }
    }
  } else {
    fullView_->setVisible(false);
    maxButton_->setVisible(true);
    minHolder_->setVisible(true);
    if (const auto group = fullView_.as<rt::Container>()) {
      const auto bounds = group->getBounds(group);
      group->graphics().beginFill(0x000000, 0.75);
      group->graphics().drawRect(bounds.x, bounds.y, bounds.width, bounds.height);
    }
  }
  chooseTab(kAllTab);
  if (folded) minimise();
  outputMessageArr_.assign(kTabCount, {});
  chatArr_.clear();
  folded_ = foldsNow();
  if (folded_) fold();
  placeHistory();
  if (SmiliesData::getInstance()->smiliesIsInit) addExpresssion();
  auto& covers = GameSceneConfig::get().groundCovers;
  if (const rt::Callback<bool(rt::Point)> box{this, &ChatWin::liesAt}; std::ranges::find(covers, box) == covers.end()) {
    covers.push_back(box);
  }
  raise(kBuilt);
}

void ChatWin::buildViews() {
  const bool web = isWebBuild();
  inputRich_ = rt::make<RichTextField>();
  inputRich_->setType(RichTextField::INPUT);
  inputRich_->setSize(web ? 170 : 480, web ? 25 : 60);
  inputRich_->lineHeight = web ? 12 : 28;
  inputRich_->textfield()->setMultiline(false);
  inputRich_->setDefaultTextFormat(formatOf(kWorld));
  inputRich_->setFilters(kOutline);
  row("textInput").cast<rt::Container>()->addChild(inputRich_);

  const auto holder = widget("maxchat.content").cast<rt::Container>();
  const auto views = rt::make<Graph>();
  holder->addChild(views);
  rt::Size size{touchSize(780), touchSize(370)};
  if (web) {
    // The holder serves the touch builds' tall history too; the mouse build's narrow one lies on its own backdrop.
    // It keeps its size where the backdrop holds it, and on a screen that leaves the backdrop less room it shrinks
    // to what the backdrop holds inside its margins, left of the scroll arrows.
    const auto backdrop = widget("maxchat.diashy");
    views->setPosition(backdrop->x() - holder->x() + kBackdropMargin, backdrop->y() - holder->y() + kBackdropMargin);
    const double room = widget("maxchat.arrow")->x() - backdrop->x() - 2 * kBackdropMargin;
    size = {std::min(kWebHistory.width, room), std::min(kWebHistory.height, backdrop->height() - 2 * kBackdropMargin)};
    historyWidth_ = size.width;
    // The backdrop shows only while the pointer is over the box; the rest of the time the lines stand on the town,
    // each on a dark plate of its own beneath them.
    lineBacks_ = rt::make<Graph>();
    lineBacks_->setMouseEnabled(false);
    lineBacks_->setMouseChildren(false);
    views->addChild(lineBacks_);
  }
  outputArr_.clear();
  for (int tab = 0; tab < kTabCount; ++tab) {
    const auto view = rt::make<RichTextField>();
    view->setType(RichTextField::DYNAMIC);
    view->html = true;
    view->autoScroll = true;
    view->lineHeight = 28;
    view->setSize(size.width, size.height);
    view->setDefaultTextFormat(formatOf(kAllTab));
    view->setFilters(kOutline);
    view->setVisible(false);
    view->textfield()->on(rt::Link, {this, &ChatWin::onLink});
    // The box lies over the windows of the mouse build: what is no name in it passes presses on.
    view->textfield()->setLinksOnly(true);
    views->addChild(view);
    outputArr_.push_back(view);
  }

  minInputRich_ = rt::make<RichTextField>();
  minInputRich_->setType(RichTextField::DYNAMIC);
  minInputRich_->html = true;
  minInputRich_->lineHeight = 28;
  minInputRich_->setSize(touchSize(200), touchSize(100));
  minInputRich_->setFilters(kOutline);
  minInputRich_->textfield()->on(rt::Link, {this, &ChatWin::onLink});
  minInputRich_->textfield()->setLinksOnly(true);
  if (minHolder_) minHolder_.cast<rt::Container>()->addChild(minInputRich_);
}

rt::TextFormat ChatWin::formatOf(int kind) const {
  const double size = isWebBuild() ? 12 : FZObj::getInstance()->stageHeight > 1000 ? 32 : 16;
  return {.size = size, .color = colorOf(kind)};
}

void ChatWin::raise(int action, const std::string& text) {
  ChatEvent event(action);
  event.sendStr = text;
  if (action == kSend) event.sendType = channelType_;
  dispatch(event);
}

void ChatWin::chooseTab(int tab) {
  for (const auto& button : tabs_) button->unselect();
  for (const auto& entry : entries_) entry->unselect();
  channels_->setVisible(false);
  currentChannelType_ = tab;
  channelType_ = tab == kAllTab ? kWorld : tab;
  tabs_.at(static_cast<std::size_t>(tab))->select();
  const auto& entry = entries_.at(static_cast<std::size_t>(channelType_ - 1));
  if (tab != kAllTab) entry->select();
  channelButton_->setText(entry->text());
  for (const auto& view : outputArr_) view->setVisible(false);
  output(tab)->setVisible(true);
}

void ChatWin::toggleChannels() {
  channelButton_->unselect();
  channels_->setVisible(!channels_->visible());
}

void ChatWin::onStagePress(const rt::Event& event) {
  if (!channels_ || !channels_->visible()) return;
  const auto pressed = event.target().as<rt::Node>();
  if (pressed && (pressed->isWithin(*channels_) || pressed->isWithin(*channelButton_))) return;
  channels_->setVisible(false);
}

void ChatWin::toggleFaces() {
  if (smilies_->visible()) {
    smilies_->setVisible(false);
    expressionSpVisible_ = false;
    return;
  }
  smilies_->setVisible(true);
  expressionSpVisible_ = true;
  if (!SmiliesData::getInstance()->smiliesIsInit) raise(kNeedFaces);
}

void ChatWin::addExpresssion() {
  if (isInit()) FacePicker::fill(smilies_.cast<rt::Container>(), {this, &ChatWin::onFace});
}

void ChatWin::onFace(const rt::Event& event) {
  if (const auto clip = FacePicker::picked(event)) inputRich_->insertSprite(clip, inputRich_->caretIndex());
}

std::string outgoingText(const RichTextField& input) {
  const auto content = input.content();
  const auto sprites = input.exportXML();
  std::string out;
  std::size_t next = 0;
  const int length = rt::text::length(content);
  for (int at = 0; at < length; ++at) {
    if (next < sprites.size() && sprites[next].index == at) {
      out += SmiliesData::setSmiliesString(rt::toText(sprites[next].data));
      ++next;
      continue;
    }
    out += rt::text::substr(content, at, 1);
  }
  return out;
}

std::string ChatWin::sendString() const { return outgoingText(*inputRich_); }

void ChatWin::send() {
  const auto text = sendString();
  if (text.empty()) return;
  raise(kSend, text);
  inputRich_->clear();
}

void ChatWin::enterClick() {
  const auto stage = this->stage();
  if (!stage) return;
  // Folded to its button for a fight, the box has no input to type into.
  if (foldedToButton() && isWebBuild()) return;
  const auto focus = stage->focus();
  if (focus != inputRich_->textfield().as<rt::Node>()) {
    stage->setFocus(inputRich_->textfield());
    return;
  }
  send();
}

void ChatWin::limitFun(int max) { inputRich_->textfield()->setMaxChars(max); }

bool ChatWin::maximised() const { return fullView_ && fullView_->visible(); }

void ChatWin::chatUpdata(const rt::Ref<ChatVO>& record, const std::string& name, const ChatContent& content,
                         double time) {
  if (!isInit()) return;
  Held held{record, name, content, time};
  if (maximised()) return show(held);
  chatArr_.push_back(std::move(held));
  if (chatArr_.size() > kHeldMax) chatArr_.pop_front();
  if (isWebBuild()) return;
  // A kind that shows nothing leaves the small view empty.
  minInputRich_->clear();
  show(chatArr_.back());
}

void ChatWin::show(const Held& held) {
  const int type = held.record->type;
  std::vector<int> tabs;
  Entry entry;
  if (type == kPostedLine) {
    const auto* list = std::get_if<std::string>(&held.content);
    tabs = listedTabs(list ? *list : std::string());
    entry.line = held.name;
  } else {
    tabs = tabsOf(type);
    const auto* result = std::get_if<SmiliesResult>(&held.content);
    entry.line = fmt::format("{}{}: {}", channelTag(type), held.name, result ? result->changeStr : std::string());
    if (result) entry.faces = result->smilies;
    entry.kind = type;
  }
  if (tabs.empty()) return;
  if (maximised()) {
    for (const int tab : tabs) {
      Entry copy = entry;
      if (type == kPostedLine) copy.kind = tab;
      if (tab != kAllTab) copy.faces = copies(entry.faces);
      sendChatMessages(tab, std::move(copy));
    }
  }
  // The small view, which only the touch builds show, keeps the newest line.
  if (isWebBuild()) return;
  Entry small = entry;
  if (type == kPostedLine) small.kind = tabs.front();
  small.faces = copies(entry.faces);
  minInputRich_->clear();
  appendTo(minInputRich_, small);
}

std::vector<FaceRecord> ChatWin::copies(const std::vector<FaceRecord>& faces) const {
  std::vector<FaceRecord> made;
  for (const auto& face : faces) {
    const auto clip = SmiliesData::getInstance()->getSmiliesStrings(face.data);
    if (clip) made.push_back({face.index, clip, face.data});
  }
  return made;
}

void ChatWin::sendChatMessages(int tab, Entry entry) {
  auto& list = outputMessageArr_.at(static_cast<std::size_t>(tab));
  const auto& view = output(tab);
  list.push_back(std::move(entry));
  if (list.size() <= kTabLines) return appendTo(view, list.back());
  list.erase(list.begin(), list.begin() + kTrimmed);
  view->clear();
  for (const auto& kept : list) appendTo(view, kept);
}

void ChatWin::appendTo(const rt::Ref<RichTextField>& view, const Entry& entry) const {
  view->setDefaultTextFormat(formatOf(entry.kind));
  std::vector<RichTextField::SpriteRecord> sprites;
  for (const auto& face : entry.faces) {
    if (!face.src) continue;
    if (face.src->parent()) face.src->parent()->removeChild(face.src);
    sprites.push_back({face.src, face.index});
    FZObj::getInstance()->mJuggler->add(face.src);
  }
  view->append(lineMarkup(entry.line, colorText(entry.kind)), std::move(sprites));
}

void ChatWin::chatUpdataErr(int type, const std::string& text) {
  if (!isInit()) return;
  if (type == kHintLine) {
    return sendChatMessages(currentChannelType_, {std::string(kSystemPrefix) + text, {}, kHintLine});
  }
  if (type == kSystemLine) return sendChatMessages(kAllTab, {text, {}, kSystemLine});
  if (const auto hint = refusalHint(type)) {
    sendChatMessages(currentChannelType_, {std::string(kHintPrefix) + *hint, {}, kHintLine});
  }
}

void ChatWin::immediatelyInfo(int type, const std::string& text) {
  if (!isInit()) return;
  if (type == 1) sendChatMessages(currentChannelType_, {text, {}, kHintLine});
  if (type == 2) raise(kToBar, text);
}

void ChatWin::getSkill(const std::string& html) {
  if (!isInit()) return;
  // The field's markup carries the sizes of the field that wrote it; the line takes the size of the box's own lines.
  static const std::regex kSizes(R"re(\s+SIZE\s*=\s*("[^"]*"|'[^']*'))re", std::regex::icase);
  sendChatMessages(kAllTab, {std::regex_replace(html, kSizes, ""), {}, kAllTab});
}

void ChatWin::changWin(std::string_view state) {
  if (!isInit()) return;
  if (state == "max") maximise();
  if (state == "min") minimise();
}

void ChatWin::maximise() {
  if (maximised()) return;
  fullView_->setVisible(true);
  if (minView_) minView_->setVisible(false);
  showTabs(true);
  showFoldedRow(true);
  minButton_->setVisible(true);
  maxButton_->setVisible(false);
  if (minHolder_) minHolder_->setVisible(false);
  const auto held = std::exchange(chatArr_, {});
  for (const auto& line : held) show(line);
}

void ChatWin::minimise() {
  if (!maximised()) return;
  fullView_->setVisible(false);
  if (minView_) minView_->setVisible(true);
  showTabs(false);
  minButton_->setVisible(false);
  maxButton_->setVisible(!resultShown_);
  if (minHolder_) minHolder_->setVisible(!foldedForFight());
  showFoldedRow(!foldedForFight());
}

bool ChatWin::foldedForFight() const { return folded_ && foldsInFights_; }

bool ChatWin::foldedToButton() const { return foldedForFight() && !maximised(); }

void ChatWin::setFightShown(bool shown) {
  const bool stageFight = isInit() && folded_ && foldsInFights_ && foldsOffFights() && shown != fightShown_;
  fightShown_ = shown;
  if (!stageFight) return refold();
  // A stage or a war that folds the box keeps it folded through its fights: a box that the player opened on the stage
  // folds for the fight and opens again after it, as does one opened in the fight, and the button moves between its
  // places.
  if (shown) {
    openBeforeStageFight_ = maximised();
    minimise();
  } else {
    resultShown_ = false;
    const bool opened = std::exchange(openedInFight_, false);
    if (std::exchange(openBeforeStageFight_, false) || opened) maximise();
  }
  if (maximised()) return;
  maxButton_->setPosition(foldedPlace());
  maxButton_->setVisible(true);
}

void ChatWin::setStageShown(bool shown) {
  stageShown_ = shown;
  refold();
  placeHistory();
}

void ChatWin::setIslandWarShown(bool shown) {
  islandWarShown_ = shown;
  refold();
}

void ChatWin::placeHistory() {
  if (!isInit() || !isWebBuild() || !stageHistory_) return;
  // The backdrop, its arrows and the views move together with the full view; a place of another height stretches
  // the backdrop, takes the lower arrow with its foot and holds the views inside its margins.
  const rt::Rect place = stageShown_ ? *stageHistory_ : townHistory_;
  fullView_->setY(fullViewY_ + place.y - townHistory_.y);
  backdrop_->setHeight(place.height);
  downArrow_->setY(downArrowY_ + place.height - townHistory_.height);
  for (const auto& view : outputArr_) {
    view->setSize(historyWidth_, std::min(kWebHistory.height, place.height - 2 * kBackdropMargin));
    view->textfield()->setScrollV(view->textfield()->maxScrollV());
  }
}

rt::Point ChatWin::foldedPlace() const {
  if (fightShown_) return fightPlace_;
  return islandWarShown_ && foldsInTheIslandWar_ ? islandWarPlace_ : stagePlace_;
}

bool ChatWin::foldsOffFights() const {
  return (stageShown_ && foldsOnStages_) || (islandWarShown_ && foldsInTheIslandWar_);
}

bool ChatWin::foldsNow() const { return fightShown_ || foldsOffFights(); }

void ChatWin::refold() {
  if (!isInit() || foldsNow() == folded_) return;
  folded_ = !folded_;
  folded_ ? fold() : unfold();
}

void ChatWin::setUnderMainMenu(bool under) {
  if (!isInit() || !foldsUnderMenus_) return;
  if (!under) {
    if (std::exchange(maximisedBeforeMenu_, false)) maximise();
    return;
  }
  maximisedBeforeMenu_ = maximised();
  minimise();
}

void ChatWin::setFightResultShown(bool shown) {
  if (!foldedForFight() || shown == resultShown_) return;
  resultShown_ = shown;
  // The result takes the next press anywhere, and its band reaches over the button's place on the smaller screens:
  // the box goes out of sight until the result goes, and a box that the player opened in the fight opens again
  // after it.
  if (shown && maximised()) {
    openedInFight_ = true;
    minimise();
  }
  maxButton_->setVisible(!shown && !maximised());
}

void ChatWin::fold() {
  maximisedBeforeFight_ = openedInFight_ = resultShown_ = openBeforeStageFight_ = false;
  if (!foldsInFights_) return;
  maximisedBeforeFight_ = maximised();
  minimise();
  if (minHolder_) minHolder_->setVisible(false);
  showFoldedRow(false);
}

void ChatWin::unfold() {
  if (!foldsInFights_) return;
  resultShown_ = false;
  maxButton_->setPosition(rowPlace_);
  maxButton_->setVisible(!maximised());
  // The player may have opened the box during the fight; then it stays open.
  if (!maximised()) {
    if (minHolder_) minHolder_->setVisible(true);
    showFoldedRow(true);
  }
  const bool opened = std::exchange(openedInFight_, false);
  if (std::exchange(maximisedBeforeFight_, false) || opened) maximise();
}

void ChatWin::showTabs(bool shown) {
  // The mouse build's tabs stand beside its history, outside the full view, and choose what the history shows: its
  // folded box is the input row alone. The touch builds' lie inside the full view.
  if (!isWebBuild()) return;
  for (const auto& tab : tabs_) tab->setVisible(shown);
}

void ChatWin::showFoldedRow(bool shown) {
  // Folded for a fight the box is its maximise button alone, moved to where it lies over no fighter and no text of
  // the fight; the mouse build's folded box is otherwise its input row.
  maxButton_->setPosition(shown ? rowPlace_ : foldedPlace());
  if (!isWebBuild()) return;
  for (const auto* key : {"currentCH", "inputBack", "textInput", "expression", "enter"}) row(key)->setVisible(shown);
  if (!shown) {
    channels_->setVisible(false);
    smilies_->setVisible(false);
  }
}

bool ChatWin::liesAt(rt::Point at) const {
  if (!isShowing()) return false;
  const auto over = [&](const rt::Ref<rt::Node>& part) {
    if (!part || !part->isOnStage() || !part->globalBounds().contains(at)) return false;
    for (const rt::Node* shown = part.get(); shown; shown = shown->parent().get()) {
      if (!shown->visible()) return false;
    }
    return true;
  };
  // The touch builds' box is its full view, or folded its small view and the button that opens it.
  if (!isWebBuild()) return maximised() ? over(fullView_) : over(minHolder_) || over(maxButton_);
  // A group's bounds hold its hidden pieces too: the folded history counts only while it shows, the input row is what
  // shows of it (the folded box's tabs and closed list of channels are away), and the box folded to its button for a
  // fight is that button alone.
  const auto overRow = [&] {
    const auto row = inputRow_.as<rt::Container>();
    if (!row) return over(inputRow_);
    return over(inputRow_) && std::ranges::any_of(row->children(), over);
  };
  // The plates of the history's lines reach a little past its backdrop.
  return (maximised() && (over(backdrop_) || over(lineBacks_))) || (foldedToButton() ? over(maxButton_) : overRow()) ||
         over(smilies_);
}

void ChatWin::onPointerMove(const rt::Event& event) {
  const auto& move = static_cast<const rt::PointerEvent&>(event);
  const rt::Point at{move.stageX, move.stageY};
  // A window over the box keeps the pointer to itself: the box beneath it does not light up through it.
  const auto hit = rt::stage()->pointerTargetAt(at);
  const bool covered = !hit->isWithin(*this) && drawnOver(*hit, *this);
  const bool inside = !covered && liesAt(at);
  if (inside == pointerInside_) return;
  pointerInside_ = inside;
  inside ? onRollOver() : onRollOut();
}

void ChatWin::onRollOver() {
  upArrow_->setVisible(true);
  downArrow_->setVisible(true);
  if (expressionSpVisible_ && !foldedToButton()) smilies_->setVisible(true);
  backdrop_->setAlpha(1);
}

void ChatWin::onRollOut() {
  upArrow_->setVisible(false);
  downArrow_->setVisible(false);
  if (smilies_->visible()) expressionSpVisible_ = true;
  smilies_->setVisible(false);
  backdrop_->setAlpha(0);
}

void ChatWin::scrollLines(int lines) {
  const auto& text = output(currentChannelType_)->textfield();
  text->setScrollV(std::clamp(text->scrollV() + lines, 1, std::max(1, text->maxScrollV())));
}

void ChatWin::backLines() {
  const auto& view = output(currentChannelType_);
  const auto& text = view->textfield();
  const auto lines =
      std::tuple{currentChannelType_, text->scrollV(), text->length(), view->viewHeight(), view->y(), maximised()};
  if (lines == backedLines_) return;
  backedLines_ = lines;
  auto& pen = lineBacks_->graphics();
  pen.clear();
  if (!maximised() || text->length() == 0) return;
  // A plate reaches a little past its line's letters at both ends, and the plates of lines that follow each other
  // meet without overlapping, so that the lines of one message stand on one band.
  constexpr double kPad = 3;
  const int first = text->scrollV() - 1, last = text->bottomScrollV() - 1;
  double top = rt::TextBox::kGutter;
  for (int line = first; line <= last && line < text->numLines(); ++line) {
    const auto metrics = text->getLineMetrics(line);
    const double from = line == first ? 0 : top, to = top + metrics.height + (line == last ? kPad : 0);
    top += metrics.height;
    if (metrics.width <= 0 || from >= view->viewHeight()) continue;
    const double left = std::max(0.0, metrics.x - kPad);
    const double right = std::min(view->viewWidth() + kPad, metrics.x + metrics.width + kPad);
    pen.beginFill(0x000000, kLineBackAlpha);
    pen.drawRect(view->x() + left, view->y() + from, right - left, std::min(to, view->viewHeight()) - from);
    pen.endFill();
  }
}

void ChatWin::onLink(const rt::Event& event) {
  const auto& link = static_cast<const rt::TextEvent&>(event).text;
  const auto target = readNameLink(link);
  if (!target) return;
  ChatEvent clicked(kLinkClicked);
  clicked.personID = target->id;
  clicked.personName = target->name;
  clicked.personQuality = target->quality;
  dispatch(clicked);
}

void ChatWin::openInteraction(int id, const std::string& name, int quality) {
  ChatEvent open(kOpenMenu);
  open.personID = id;
  open.personName = name;
  open.personQuality = quality;
  if (const auto stage = this->stage()) open.point = {stage->mouseX(), stage->mouseY()};
  dispatch(open);
}

void ChatWin::systemChatTimerFun() {
  const auto notices = SystemChatVO::getInstance();
  if (notices->systemChatInfoArr.empty()) {
    if (systemChatTimer_) systemChatTimer_->stop();
    return;
  }
  const auto interval = rt::Millis(notices->systemChatIntervalTime);
  if (!systemChatTimer_) {
    systemChatTimer_ = rt::make<rt::Timer>(interval, rt::Callback<>{this, &ChatWin::showNotice});
  } else {
    systemChatTimer_->stop();
    systemChatTimer_->setInterval(interval);
  }
  if (notices->systemChatIntervalTime <= 0) return;
  showNotice();
  systemChatTimer_->start();
}

void ChatWin::showNotice() {
  const auto notices = SystemChatVO::getInstance();
  auto& list = notices->systemChatInfoArr;
  auto& index = notices->systemChatNum;
  const double now = serverNow();
  while (true) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
      index = 0;
      return;
    }
    const auto& notice = list[static_cast<std::size_t>(index)];
    if (!(now > notice.startTime && now < notice.endTime)) {
      ++index;
      continue;
    }
    const auto text = notice.outStr;
    const bool chat = notice.inChat(), bar = notice.inBar();
    index = index + 1 >= static_cast<int>(list.size()) ? 0 : index + 1;
    if (text.empty()) return;
    if (chat) chatUpdataErr(kSystemLine, text);
    if (bar) raise(kToBar, "<font color='#ffea00'>" + text + "</font>");
    return;
  }
}

void ChatWin::showInterface() { setVisible(true); }

void ChatWin::closeInterface() {
  // Also before the layout arrives: a box hidden while it loads stays hidden once it is built.
  if (visible()) setVisible(false);
}

std::vector<std::string> ChatWin::tabLines(int tab) const {
  std::vector<std::string> lines;
  for (const auto& entry : outputMessageArr_.at(static_cast<std::size_t>(tab))) lines.push_back(entry.line);
  return lines;
}

}  // namespace kesra::chat
