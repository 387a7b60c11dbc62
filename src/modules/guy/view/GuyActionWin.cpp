/*
 * Runs a drinking bout in which guests sit side by side and are served one after another until one
 * refuses or the last seat is done. A drink blocks the tavern's input, plays an effect and sends
 * the request; the reply comes back through update, which starts a chain of effects and timers
 * that ends by giving the input back. The seat on turn is worked out from the server's count of
 * drinks left. The guest queue lives outside the window, so closing the window doesn't lose an
 * unfinished bout.
 */
#include "modules/guy/view/GuyActionWin.h"

#include <algorithm>
#include <array>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/guy/model/GuyActionVO.h"
#include "modules/guy/model/GuyNote.h"
#include "modules/guy/view/GuyTexts.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tween.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "world/effect/AddDigitalEffect.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/IcoEffect.h"
#include "world/effect/SceneEffect.h"
#include "world/effect/TextEffect.h"

namespace kesra::guy {
namespace {

// Rows of the effect table. The flying favour goes to the icon effect; the other three are played
// through playBoutEffect.
constexpr int kServeEffect = 3, kFlyingFavour = 4, kRefusedEffect = 5, kLikedEffect = 6;
constexpr int kSeats = 3;
constexpr int kGoldCash = 2, kTelmCash = 1;
constexpr char kDrinkAtlas[] = "animation/effect/favour3";
// Where the speech bubble stands, one place for each seat from left to right.
constexpr rt::Point kTalkPlaces[] = {{206, 137}, {406, 137}, {606, 137}};

// Lines for a guest who liked the drink; one is picked at random.
constexpr std::array<const char*, 8> winMsg{"也许，我们下次还可以聚一聚!", "看来我们可以更加深入的交谈一番！",
                                            "哟！你你你…能不能再来点？",   "我从这杯酒中看到了你的诚意！",
                                            "看来我们可以好好谈一谈了…",   "你怎么知道我喜欢喝这种酒…",
                                            "这香味…这口感…就是它！",      "你说的太合我胃口了！"};
// Lines for a refusal, also spoken when the server answers a drink with an error.
constexpr std::array<const char*, 8> loseMsg{"看来我们没有太多的共同语言！",
                                             "我家里还有点事情，先回家了！",
                                             "你是个很没劲的家伙！",
                                             "你选的酒我一点也不喜欢,花点心思吧 ",
                                             "一点诚意也没有！也不去查查我喜欢喝什么！",
                                             "拿走拿走拿走…我不喜欢这种酒",
                                             "我讨厌这种酒！你是故意的么！",
                                             "看来我们无缘啊…我爱喝什么都选不中…"};

const char* pick(const std::array<const char*, 8>& lines) {
  return lines[std::min<std::size_t>(static_cast<std::size_t>(rt::random() * lines.size()), lines.size() - 1)];
}

rt::Point stageMiddle() {
  const auto& screen = *FZObj::getInstance();
  return {screen.stageWidth / 2.0, screen.stageHeight / 2.0};
}

/// Plays an effect row once in the middle of the stage. The bout waits for its end with the tavern's input blocked,
/// so a row that the table lacks is reported and the bout goes on at once instead of hanging.
void playBoutEffect(int row, const ClipCallback& onEnd) {
  constexpr std::string_view kEffects = "SceneSystem_AnimationResources";
  if (XMLHelper::findData(kEffects, row).isNone()) {
    XMLHelper::reportMissingRow(kEffects, row);
    // The clip is null here. The callbacks in this file ignore their clip argument, so they run
    // the same way as after a real effect.
    return onEnd(rt::Ref<MovieClip>{});
  }
  EffectHelper::sceneEffect()->playXmlEffect(row, {.point = stageMiddle(), .onEnd = onEnd});
}

}  // namespace

/// A yellow glow that comes up over 1 s and goes over 1 s, again and again, until it is reset.
class SeatPulse : public rt::Object {
 public:
  explicit SeatPulse(rt::Ref<rt::Node> seat) : seat_(std::move(seat)) {}

  void start() {
    // A second start while the glow runs does nothing; otherwise two loops would tween the same
    // seat.
    if (std::exchange(running_, true)) return;
    up();
  }
  void reset() {
    // Clearing the flag ends the loop: a tween that still completes afterwards calls up or down,
    // which then does nothing.
    running_ = false;
    rt::tween(seat_, 0.5s, {.glow = dim()});
  }

 private:
  static rt::GlowFilter lit() { return {0xFFFF33, 1, 30, 30, 1.5, 3}; }
  // Same colour and size as the lit glow with alpha 0, so the tween changes only the strength.
  static rt::GlowFilter dim() { return {0xFFFF33, 0, 30, 30, 1.5, 3}; }
  void up() {
    if (running_)
      rt::tween(seat_, 1s, {.glow = lit()}, {.ease = rt::ease::linear, .onComplete = {this, &SeatPulse::down}});
  }
  void down() {
    if (running_)
      rt::tween(seat_, 1s, {.glow = dim()}, {.ease = rt::ease::linear, .onComplete = {this, &SeatPulse::up}});
  }

  rt::Ref<rt::Node> seat_;
  bool running_ = false;
};

GuyActionWin::GuyActionWin() : BasePopWin(GuyNote::ACTION_WIN) {}

void GuyActionWin::showOn(const rt::Ref<BasicVO>& record) {
  currentIndex = 0;
  if (const auto show = record.as<GuyActionVO>()) partnerShoList = show->partnerShoList;
  // The first opening has no layout yet, so it only asks for one; init then draws the seats
  // itself. The guests are stored before this return so that init finds them.
  if (!dic) {
    auto request = rt::make<LoadWinVo>("com.quorin.swc.RecruitDetail", "recruit", this);
    request->pngName = "com.quorin.swc.Recruit";
    callBack_(GuyNote::LOAD_ACTION_WIN, request);
    return;
  }
  setVisible(true);
  fadeIn();
  drawSeats();
}

void GuyActionWin::init() {
  BasePopWin::init();
  setVisible(true);
  // The room covers the stage and keeps the tavern's own controls from a touch during the bout; the frame stands
  // where the layout puts it in the room.
  standRoomOnStage(*this, *widget<Graph>("room"));
  talk_ = widget<Graph>("talkabout");
  talkText_ = widget<TextField>("talkabout.textTalk");
  talk_->setVisible(false);
  talk_->setMouseEnabled(false);
  list = widgets<Graph>("comEnlist");
  // Pulses are matched to seats by index, so this list is rebuilt together with the seats and in
  // the same order.
  listAnimation.clear();
  for (const auto& seat : list) listAnimation.push_back(rt::make<SeatPulse>(seat));
  close_ = widget<Button>("close");
  close_->on(rt::Click, {this, &GuyActionWin::onClose});

  const auto settings = DataHelper::getRecruitConfigVO();
  // Without settings the tip shows a cost of 0.
  const int goldCost = settings ? settings->SuccessPersuade_Cost : 0;
  const struct {
    const char* key;
    std::vector<std::string> tip;
    bool gold;
  } drinks[] = {
      {"muwBtn",
       {"巴罗斯酒", "所有海上英雄都喜欢的酒,当然价格也不会太便宜.",
        "费用：<font color='#ffea00'>" + rt::toText(goldCost) + "金币</font>"},
       true},
      {"oKeyBtn", {"故乡的酒", "带来故乡的味道"}, false},
      {"langmuBtn", {"朗姆酒", "以甘蔗糖蜜为原料生产的一种蒸馏酒"}, false},
      {"cuiwanBtn", {"翠湾的酒", "产自翠湾的酒，每个小镇都可以买到"}, false},
  };
  drinks_.clear();
  for (const auto& drink : drinks) {
    const auto button = widget<Button>(drink.key);
    // Only the first drink is served as the gold one. The other three differ in their tips but
    // send the same request.
    if (drink.gold) {
      button->on(rt::Click, {this, &GuyActionWin::serveGold});
    } else {
      button->on(rt::Click, {this, &GuyActionWin::serveOrdinary});
    }
    setTextTip(button, drink.tip);
    drinks_.push_back(button);
  }

  // This field shows the favour total, and the favour number of a liked drink later rises from it.
  favour_ = widget<TextField>("textGB2");
  for (const auto& [key, property] : {std::pair{"txtTelm", &role()->silver}, std::pair{"textGB1", &role()->gold},
                                      std::pair{"textGB2", &role()->favour}}) {
    // The fields follow the character's values, so changing the money in applyMoney is enough to
    // redraw them.
    const auto field = widget<TextField>(key);
    property->bind(
        {field, [field = field.get()](const double& now, const double&) { field->setText(rt::toText(now)); }});
  }
  drawSeats();
  role()->displayList->put("1305", widget("oKeyBtn"));
  role()->displayList->put("1306", close_);
}

const std::vector<rt::Ref<PartnerShopExtVO>>& GuyActionWin::boutList() {
  auto& pending = rt::instance<PendingBout>().queue;
  // A queue that still holds guests wins over the list brought by the latest show. Only an empty
  // queue, left by a finished bout or before the first one, takes the new guests.
  if (pending.empty()) pending = partnerShoList;
  return pending;
}

rt::Ref<PartnerShopExtVO> GuyActionWin::guestAt(int seat) const {
  // Null for a seat without a guest, so callers must check before they use it.
  return seat >= 0 && seat < std::ssize(guests_) ? guests_[seat] : nullptr;
}

rt::Ref<Graph> GuyActionWin::seatAt(int seat) const {
  // Unlike guestAt, this clamps: with three seats, seat 3 gives the last one. It is null only when
  // the layout has no seats.
  return list.empty() ? nullptr : list[std::clamp(seat, 0, static_cast<int>(list.size()) - 1)];
}

void GuyActionWin::drawSeats() {
  // This opening's guests: the bout that ends empties the queue, not this list.
  guests_ = boutList();
  const auto& guests = guests_;
  // Brings back the colour of seats that an earlier drawing turned grey, before the seats already
  // served are greyed below.
  for (const auto& seat : list) rt::tween(seat, 0.3s, {.saturation = 1});
  for (int i = 0; i < std::ssize(list); ++i) {
    const auto& seat = list[i];
    seat->setVisible(i < std::ssize(guests));
    // Seats beyond the guest list stay hidden, and their parts aren't filled.
    if (i >= std::ssize(guests)) continue;
    const auto& guest = *guests[i];
    const auto parts = dic->sub("comEnlist", i);
    const auto name = parts->get<TextField>("bName");
    name->setText(guest.partner_Name);
    name->setTextColor(guest.state == 0 ? 0xFFFFFF : XMLHelper::getColorByQualityByPartner(guest.Quality));
    const auto& favours = role()->favorbilityList;
    // The favour list may be shorter than the guest list; a seat without an entry shows no number.
    parts->get<TextField>("needEnlist")->setText(i < std::ssize(favours) ? rt::toText(favours[i]) : "");
    const auto head = parts->get<Graph>("headIcon");
    // The seats are reused from one bout to the next, so the old portrait is taken out before the
    // new one loads.
    head->removeChildren();
    DisplayHelper::setPreLoad(
        PreloadVO::createVO(head, ConfigVO::getIcon64Path() + guest.Icon_Name, PreloadVO::kImage));
  }
  // Guests less drinks left gives the seat on turn: 3 guests with 1 drink left give 2, so seats 0
  // and 1 turn grey and seat 2 pulses.
  currentIndex = static_cast<int>(guests.size()) - static_cast<int>(role()->tavernNumRemain());
  for (int i = 0; i < std::min<int>(currentIndex, std::ssize(list)); ++i) rt::tween(list[i], 0.3s, {.saturation = 0});
  pulseTurn();
}

// At most one seat pulses. An index outside the seats, such as 3 after the last of three, stops
// them all.
void GuyActionWin::pulseTurn() {
  for (int i = 0; i < std::ssize(listAnimation); ++i) {
    i == currentIndex ? listAnimation[i]->start() : listAnimation[i]->reset();
  }
}

// ---- Serving

void GuyActionWin::serveGold() {
  const auto settings = DataHelper::getRecruitConfigVO();
  // Gift gold counts as gold: at a cost of 20, 5 gold and 15 gift gold are enough, but 5 and 14
  // are not. Without settings, or with another currency, the drink goes to the server unchecked.
  if (settings && settings->SuccessPersuade_CashType == kGoldCash &&
      role()->gold() + role()->giftGold() < settings->SuccessPersuade_Cost) {
    DisplayHelper::showInfoTxt("您的货币不足");
    return;
  }
  serve(1);
}

void GuyActionWin::serveOrdinary() { serve(0); }

void GuyActionWin::serve(int isWin) {
  // Before every drink, so that a refusal after a gold drink counts its refund from the right sum.
  upSilverNum = role()->silver();
  blockInput(true);
  // The request leaves only when the serving effect has ended, so the reply can't overtake it.
  playBoutEffect(kServeEffect, {this, [this, isWin](const auto&) {
                                  auto drink = rt::make<MessageVO10218>();
                                  drink->isWin = isWin;
                                  callBack_(GuyNote::SEND_MESSAGE, drink);
                                }});
}

// The block is set on the parent, so it covers this window's drinks and close button as well as
// the rest of the panel.
void GuyActionWin::blockInput(bool blocked) {
  if (const auto panel = parent()) panel->setMouseChildren(!blocked);
}

// ---- Replies

void GuyActionWin::update(const rt::Ref<BasicVO>& record) {
  const auto action = record.as<GuyActionVO>();
  if (!action || action->actionType != GuyAction::kDrinkReply) return;
  const auto reply = action->messageVO.as<MessageVO20218>();
  if (!reply || !dic) return;
  // An error and a refusal share one path; the flag tells them apart. With result 0, a favour of 0
  // is the refusal.
  if (reply->result != 0) return onRefused(reply, true);
  reply->currentFavour > 0 ? onLiked(reply) : onRefused(reply, false);
}

void GuyActionWin::talk(int seat, const std::string& line) {
  // The seat is clamped to the three places, so an index out of range still puts the bubble beside
  // a seat.
  talk_->setPosition(kTalkPlaces[std::clamp(seat, 0, 2)]);
  talkText_->setText(line);
  talk_->setVisible(true);
  rt::after(2000ms, {talk_, [talk = talk_.get()] { talk->setVisible(false); }});
}

void GuyActionWin::floatText(const std::string& markup) {
  const auto& screen = *FZObj::getInstance();
  getLoseOrWinMessageTF(markup, panelContainer, panelContainer->globalToLocal({screen.stageWidth / 2.0, 350}), 180);
}

void GuyActionWin::onLiked(const rt::Ref<MessageVO20218>& reply) {
  // The seat is kept by value because afterLiked moves currentIndex on while later steps may still
  // be running.
  const int seat = currentIndex;
  const auto guest = guestAt(seat);
  // After the last guest the queue is emptied at once, before any effect, so the next opening
  // takes a new list. With three guests this happens at seat 2.
  if (seat >= std::ssize(guests_) - 1) rt::instance<PendingBout>().queue.clear();
  talk(seat, pick(winMsg));
  if (guest) floatText(likingMarkup(*guest, static_cast<int>(reply->currentFavour)));
  rt::after(
      1000ms,
      {this, [this, reply, seat] {
         playBoutEffect(
             kLikedEffect,
             {this, [this, reply, seat](const auto&) {
                const auto place = seatAt(seat);
                if (!place) return;
                const rt::Point from = place->localToGlobal({20, 80});
                EffectHelper::icoEffect()->MCMoveToPointByXML(
                    kFlyingFavour,
                    {.time = 0.5s,
                     .startPoint = from,
                     .endPoint = rt::Point{100, 75},
                     .autoRemove = true,
                     .moveComplete =
                         {this,
                          [this, reply](const auto&) {
                            // The favour flies first, then the atlas is loaded and played, and
                            // only at its end do the money fields change and the number rise.
                            EffectHelper::loadAnimation(
                                kDrinkAtlas,
                                {this, [this, reply](const auto& atlas) {
                                   favourAtlas_ = atlas;
                                   EffectHelper::sceneEffect()->playAnimationByTextureAtlas(
                                       atlas,
                                       {.point = rt::Point{10, 195},
                                        .onEnd = {
                                            this, [this, reply](const auto&) {
                                              applyMoney(*reply);
                                              const rt::Point at = favour_->localToGlobal({favour_->width() / 2, 0});
                                              AddDigitalEffect::instance()->playNumberEffect(
                                                  static_cast<int>(reply->currentFavour), at.x, at.y);
                                            }}});
                                 }});
                          }},
                     .easing = rt::ease::backIn});
                const double w = place->width(), h = place->height();
                const rt::Point at = place->position();
                // At scale 1.1 the seat grows by a tenth, so it moves back by half of that to
                // swell around its middle: a seat 100 wide at x 300 moves to 295. The second tween
                // returns it to the place saved before.
                rt::tween(place, 1s, {.x = at.x - w * 0.05, .y = at.y - h * 0.05, .scaleX = 1.1, .scaleY = 1.1},
                          {.ease = rt::ease::elasticOut,
                           .onComplete = {place, [place = place.get(), at] {
                                            rt::tween(place, 1s, {.x = at.x, .y = at.y, .scaleX = 1, .scaleY = 1},
                                                      {.ease = rt::ease::elasticIn});
                                          }}});
                // This timer starts with the flight and doesn't wait for the favour chain to
                // finish.
                rt::after(1500ms, {this, &GuyActionWin::afterLiked});
              }});
       }});
}

void GuyActionWin::afterLiked() {
  ++currentIndex;
  blockInput(false);
  // Serving seat 2 makes the index 3, which ends the bout; before that the next seat starts to
  // pulse.
  if (currentIndex >= kSeats) return endBout();
  pulseTurn();
}

void GuyActionWin::onRefused(const rt::Ref<MessageVO20218>& reply, bool failed) {
  // One refusal ends the whole bout, even with guests still waiting, so the queue goes and the
  // next opening starts afresh.
  rt::instance<PendingBout>().queue.clear();
  const int seat = currentIndex;
  talk(seat, pick(loseMsg));
  if (failed) {
    // An error claims no refund: it says what went wrong.
    if (!reply->messageInfo().empty()) DisplayHelper::showInfoTxt(reply->messageInfo());
  } else if (const auto guest = guestAt(seat)) {
    floatText(likingMarkup(*guest, 0));
  }
  rt::after(
      1000ms,
      {this, [this, reply, failed, seat] {
         playBoutEffect(
             kRefusedEffect,
             {this, [this, reply, failed, seat](const auto&) {
                // An error reply carries no money, and its sums stay 0. Applying them would wipe
                // the character's money, so both the refund and applyMoney are kept for a real
                // refusal.
                if (!failed) {
                  // The refund is the silver in the reply less the silver before the drink: 520
                  // against 500 shows 20.
                  const std::string refund = rt::toText(reply->silver - upSilverNum);
                  DisplayHelper::showInfoTxt("<font color='#ffffff'>请酒失败,返还沙银 </font><font color='#fff799'> " +
                                             refund + "</font>");
                  const auto place = seatAt(seat);
                  const rt::Point from = place ? place->localToGlobal({0, 0}) : stageMiddle();
                  EffectHelper::textEffect()->playText("<font color='#fff799'>+ " + refund + "</font>", from, {100, 20},
                                                       1s, 0x666666, {this, [this, reply] { applyMoney(*reply); }});
                }
                rt::after(1500ms, {this, [this] {
                                     blockInput(false);
                                     endBout();
                                   }});
              }});
       }});
}

// The sums are new totals and replace the old ones. They wait for the effects so that the bound
// fields change along with them; giftGold isn't here because reading the reply has already set it.
void GuyActionWin::applyMoney(const MessageVO20218& reply) {
  role()->silver = reply.silver;
  role()->gold = reply.gold;
  role()->favour = reply.favour;
}

// Hides the window and tells the list window to take input again. The queue isn't touched here, so
// the caller decides whether the bout is over.
void GuyActionWin::endBout() {
  setVisible(false);
  auto back = rt::make<GuyActionVO>();
  back->actionType = GuyAction::kControls;
  back->canClick = true;
  callBack_(GuyNote::ACTION, back);
}

void GuyActionWin::onClose() {
  // A bout left open goes on at the next opening, at the seat that the server's count of drinks gives.
  endBout();
  // A web build only hides the window and keeps its layout for the next opening; other builds
  // release it.
  if (!isWebBuild()) dispose();
}

void GuyActionWin::dispose() {
  list.clear();
  partnerShoList.clear();
  guests_.clear();
  // The pulses are stopped before they are dropped, so their tweens don't start another round. The
  // queue of an open bout is left alone.
  for (const auto& pulse : listAnimation) pulse->reset();
  listAnimation.clear();
  drinks_.clear();
  talk_ = nullptr;
  talkText_ = favour_ = nullptr;
  close_ = nullptr;
  BasePopWin::dispose();
}

}  // namespace kesra::guy
