/*
 * Runs a one-to-one chat window whose contents are handed in from outside and whose user actions
 * go back out as events. Lines, partner info and an icon that arrive before init are held in
 * pending_ and replayed at its end, if showing was asked for. After that, each new set of lines
 * replaces the whole output, while typed text and picked faces gather in the input until a click
 * or Enter sends them. The partner's id and info object are kept for the events that concern him.
 */
#include "modules/chat/view/PriChatWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/social/ChatVO.h"
#include "data/utils/ConfigVO.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/chat/view/ChatWin.h"
#include "modules/chat/view/FacePicker.h"
#include "modules/chat/view/components/text/RichTextField.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/Filter.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::chat {
namespace {

constexpr std::uint32_t kOwnHeader = 0xCCCC66, kPartnerHeader = 0x93D1EA, kText = 0xFFFFFF, kOffline = 0xFF0000;
const rt::Filters kOutputGlow{rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 16}};
const rt::Filters kInputGlow{rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 20}};

/// The large screen draws the window twice as large, its fields and their letters too.
double sized(double size) { return isLargeScreen() ? 2 * size : size; }

/// The field's default format in another colour.
void colour(const rt::Ref<RichTextField>& field, std::uint32_t color) {
  auto format = field->defaultTextFormat();
  format.color = color;
  field->setDefaultTextFormat(format);
}

}  // namespace

PriChatWin::PriChatWin() : BaseWin(kLayout) {}

void PriChatWin::init() {
  BaseWin::init();
  smilies_ = widget("private.smilies");
  head_ = widget("private.upperinfo.imghead");
  // The portrait is the 64-pixel one and the faces are the chat's on every screen: the large screen draws them, and
  // the picker's grid, twice as large, as it does the frames around them.
  head_->setScale(sized(1));
  smilies_->setScale(sized(1));
  name_ = widget<TextField>("private.upperinfo.plname");
  level_ = widget<TextField>("private.upperinfo.level_Text");
  // The layout's own text fields are hidden; the rich fields made below stand in for them, since
  // they can hold faces among the letters.
  widget("private.maxchat.content.textview")->setVisible(false);
  widget("private.input.textInput.input")->setVisible(false);

  output_ = rt::make<RichTextField>();
  output_->html = true;
  output_->setSize(sized(300), sized(155));
  output_->setType(RichTextField::DYNAMIC);
  output_->autoScroll = true;
  output_->lineHeight = static_cast<int>(sized(22));
  if (isLargeScreen()) output_->setDefaultTextFormat({.size = sized(12)});
  output_->setFilters(kOutputGlow);
  widget("private.maxchat.content").cast<rt::Container>()->addChild(output_);

  input_ = rt::make<RichTextField>();
  input_->setSize(sized(isWebBuild() ? 280 : 580), sized(20));
  input_->lineHeight = static_cast<int>(sized(13));
  input_->setType(RichTextField::INPUT);
  input_->textfield()->setMultiline(false);
  input_->setDefaultTextFormat({.size = isLargeScreen() ? std::optional(sized(12)) : std::nullopt, .color = kText});
  input_->setFilters(kInputGlow);
  // A limit given before the input existed was only stored, so it is applied here; zero leaves the
  // field as it is.
  if (maxChars_ > 0) input_->textfield()->setMaxChars(maxChars_);
  widget("private.input.textInput").cast<rt::Container>()->addChild(input_);
  widget("private.input.inputBack")->on(rt::Click, {this, &PriChatWin::focusInput});

  smilies_->setVisible(false);
  // The pointer over the picker keeps it; leaving it closes it.
  smilies_->on(rt::RollOut, {this, [this] { smilies_->setVisible(false); }});
  widget("private.close")->on(rt::Click, {this, [this] { setVisible(false); }});
  widget("private.input.enter")->on(rt::Click, {this, &PriChatWin::send});
  widget("private.input.expression")->on(rt::Click, {this, &PriChatWin::toggleFaces});
  widget("private.maxchat.arrow.cuparrow")->on(rt::Click, {this, [this] { scrollLines(-kScrolledLines); }});
  widget("private.maxchat.arrow.cdownarrow")->on(rt::Click, {this, [this] { scrollLines(kScrolledLines); }});
  widget("private.upperinfo.comprehensive")->on(rt::Click, {this, &PriChatWin::look});
  widget("private.upperinfo.channelworld")->on(rt::Click, {this, [this] { raise(kBlock); }});
  widget("private.upperinfo.guildchannel")->on(rt::Click, {this, [this] { raise(kAddFriend); }});
  // addExpresssion does nothing before init, so faces that came earlier are put in now.
  if (SmiliesData::getInstance()->smiliesIsInit) addExpresssion();
  setVisible(false);

  // A chat opened before the layout came shows now.
  auto pending = std::exchange(pending_, {});
  // Only changeIcon and showPriInterface set this flag; lines or info held without it are dropped
  // here, as pending_ has already been emptied.
  if (!pending.shown) return;
  drawLines(pending.lines);
  changeIcon(pending.icon);
  if (pending.info) showInfoFun(pending.info);
  showPriInterface();
}

// The layout draws the input line across the window in every build; the mouse build's field is shorter than it,
// so a press on the line beyond the field's end gives the field the typing as well.
void PriChatWin::focusInput() {
  // The stage can be null, and a field that already has the focus is left alone.
  const auto stage = this->stage();
  if (stage && stage->focus() != input_->textfield().as<rt::Node>()) stage->setFocus(input_->textfield());
}

void PriChatWin::addExpresssion() {
  if (isInit()) FacePicker::fill(smilies_.cast<rt::Container>(), {this, &PriChatWin::onFace});
}

void PriChatWin::onFace(const rt::Event& event) {
  // The face goes in at the caret, as a typed letter would; a click that yields no clip changes
  // nothing.
  if (const auto clip = FacePicker::picked(event)) input_->insertSprite(clip, input_->caretIndex());
}

void PriChatWin::toggleFaces() {
  if (smilies_->visible()) return smilies_->setVisible(false);
  smilies_->setVisible(true);
  // The picker opens even while empty: this event asks for the faces, and addExpresssion can fill
  // the open picker later.
  if (!SmiliesData::getInstance()->smiliesIsInit) raise(kNeedFaces);
}

void PriChatWin::showInfoFun(const rt::Ref<PriChatInfoVO>& info) {
  if (!isInit()) {
    pending_.info = info;
    return;
  }
  // The id goes with the look, block and friend events; the object is kept for the look event and
  // for the name in the offline line.
  personId_ = info->personId;
  personObj_ = info;
  name_->setText(info->personName);
  level_->setText("Lv." + std::to_string(info->personLv));
}

void PriChatWin::changeIcon(const std::string& icon) {
  if (!isInit()) {
    pending_.icon = icon;
    // An early icon counts as a request to show the window, even without a call to
    // showPriInterface.
    pending_.shown = true;
    return;
  }
  const auto head = head_.cast<Graph>();
  if (icon.empty()) {
    // A partner without a portrait shows none, not the last one's.
    while (head->numChildren() > 0) head->removeChildAt(0);
  } else {
    DisplayHelper::setPreLoad(PreloadVO::createVO(head, ConfigVO::getIcon64Path() + icon, PreloadVO::kImage));
  }
  UILayoutManager::centerOneWin(rt::Ref<rt::Node>(this));
}

void PriChatWin::showPriInterface() {
  if (!isInit()) {
    pending_.shown = true;
    return;
  }
  setVisible(true);
  focusInput();
}

void PriChatWin::priOutUpdata(const std::vector<SavedLine>& lines) {
  if (!isInit()) {
    pending_.lines = lines;
    return;
  }
  drawLines(lines);
}

void PriChatWin::drawLines(const std::vector<SavedLine>& lines) {
  output_->clear();
  // A line is the player's own when it starts with the own-speaker name and a full-width colon;
  // the rest take the partner's colour.
  const auto own = std::string(kOwnSpeaker) + "：";
  for (const auto& line : lines) {
    colour(output_, line.changeStr.starts_with(own) ? kOwnHeader : kPartnerHeader);
    // The header shows ten of its eleven blanks.
    const auto& header = line.changeStrArr[0];
    // With a header of 20 letters this is 14: letters 0 to 13 and 15 to 19 are joined, and the one
    // at 14 is left out.
    const int beforeTime = rt::text::length(header) - 6;
    const auto& text = line.changeStrArr[1];
    // A text of faces only appends no paragraph of its own, so the header breaks the line for its faces.
    output_->append(
        rt::escapeMarkup(rt::text::substr(header, 0, beforeTime) + rt::text::substr(header, beforeTime + 1)) +
            (text.empty() ? "<br>" : ""),
        {}, true);
    colour(output_, kText);
    std::vector<RichTextField::SpriteRecord> faces;
    for (const auto& face : line.smilies) {
      // A record without a clip is skipped; the others join the juggler so that they play.
      if (!face.src) continue;
      faces.push_back({face.src, face.index});
      FZObj::getInstance()->mJuggler->add(face.src);
    }
    // The output reads html, so the text is escaped to show typed angle brackets as plain letters.
    output_->append(rt::escapeMarkup(text), std::move(faces));
  }
}

void PriChatWin::clearPriOut() {
  if (!isInit()) {
    // Only the held lines go; held info, icon and the request to show stay for init.
    pending_.lines.clear();
    return;
  }
  output_->clear();
}

void PriChatWin::chatUpdataErr() {
  // The notice needs the partner's name, so without one it is dropped; before init it is dropped
  // too, not held like the lines.
  if (!isInit() || !personObj_) return;
  // The red stays the default format until drawLines sets its own colours for each line.
  colour(output_, kOffline);
  output_->append(offlineLine(personObj_->personName));
}

void PriChatWin::limitFun(int max) {
  // The value is stored in every case, so that init can apply it if the input is not made yet.
  maxChars_ = max;
  if (input_) input_->textfield()->setMaxChars(max);
}

std::string PriChatWin::sendString() const { return outgoingText(*input_); }

void PriChatWin::send() {
  if (input_->content().empty()) return;
  // The text is read before the field is cleared, and the field is already empty when the event
  // goes out.
  const auto text = sendString();
  ChatEvent event(kSend);
  event.sendType = kPrivate;
  event.sendStr = text;
  input_->clear();
  dispatch(event);
}

void PriChatWin::enterClick() {
  if (!isInit()) return;
  const auto stage = this->stage();
  if (!stage) return;
  // With the focus elsewhere, Enter only brings the typing here; the next Enter sends.
  if (stage->focus() != input_->textfield().as<rt::Node>()) return stage->setFocus(input_->textfield());
  send();
}

void PriChatWin::look() {
  ChatEvent event(kLook);
  event.personID = personId_;
  // The whole info object travels with the id, and the window hides itself only after the event
  // has gone out.
  event.personObj = rt::Value(personObj_);
  dispatch(event);
  setVisible(false);
}

void PriChatWin::raise(int action) {
  ChatEvent event(action);
  event.personID = personId_;
  dispatch(event);
}

void PriChatWin::scrollLines(int lines) {
  const auto& text = output_->textfield();
  // Scroll positions start at 1, and the inner max keeps the upper bound from falling below that,
  // as std::clamp requires. From position 3, six lines up gives -3, which becomes 1.
  text->setScrollV(std::clamp(text->scrollV() + lines, 1, std::max(1, text->maxScrollV())));
}

}  // namespace kesra::chat
