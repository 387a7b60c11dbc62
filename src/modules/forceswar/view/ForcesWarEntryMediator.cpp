/*
 * Turns the war messages that reach the client into lines for the broadcast, and keeps the last
 * known war state. Registering subscribes the handlers and then asks for the state with M10342. A
 * pushed state makes it ask again, and the M20342 reply ends in onState, which acts when the state
 * differs from the stored one. Knock-outs, announcements and the faction and player news go
 * straight to announce. Opening the sign-up also starts a reminder timer, which the next state
 * push stops.
 */
#include "modules/forceswar/view/ForcesWarEntryMediator.h"

#include <array>
#include <string>

#include "data/model/MainType.h"
#include "data/model/war/ForcesWarMessages.h"
#include "engine/utils/StringUtils.h"
#include "mdata/Core.h"
#include "modules/forceswar/model/ForcesWarState.h"
#include "modules/forceswar/view/ForcesWarEntryWin.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/core/Timer.h"
#include "runtime/mvc/Facade.h"

namespace kesra::forceswar {
namespace {

constexpr int kSignUpOpened = 125, kReminder = 127, kTotals = 131, kSignUpClosed = 132;
constexpr int kKnockOut = 140, kFactionOf = 142, kPlayerOf = 143;
constexpr int kTypeAnnouncedThrice = 1, kTimes = 3;

/// Row 131: the faction names and each faction's silver and gold staked, in one pass.
std::string totalsText(const M20342& reply) {
  // Nine places, three for each faction: name, silver, gold. The amounts start as "0", so a
  // faction without a stake still shows a number.
  rt::ValueList values(9, std::string("0"));
  values[0] = std::string("翠湾");
  values[3] = std::string("绛湾");
  values[6] = std::string("玄湾");
  std::array<bool, 9> filled{};
  for (const auto& sum : reply.globalList) {
    if (sum->forcesID < 1 || sum->forcesID > 3) continue;
    // Faction 2 with silver gives 3 * 1 + 1 = 4, and with other money 3 * 1 + 2 = 5. The range
    // check above keeps the slot between 1 and 8.
    const auto slot =
        static_cast<std::size_t>(3 * (sum->forcesID - 1) + (sum->moneyType == forces::kMoneySilver ? 1 : 2));
    // The first entry of a slot holds, as it took every place of its mark.
    if (!std::exchange(filled[slot], true)) values[slot] = rt::toText(sum->value);
  }
  return StringUtils::format(broadcastRow(kTotals), values);
}

std::string nameOf(const BaseCharacter& who) { return qualityName(who.quality, who.roleName); }

}  // namespace

ForcesWarEntryMediator::ForcesWarEntryMediator(const rt::Ref<ForcesWarEntryWin>& window)
    : ForcesMediator(NAME, MainType::FORCES_WAR_ENTRY, window) {}

void ForcesWarEntryMediator::onRegister() {
  auto& messages = Core::msg();
  messages.addListener(M30252::kId, {this, &ForcesWarEntryMediator::onStatePush});
  messages.addListener(M30253::kId, {this, &ForcesWarEntryMediator::onAnnouncement});
  messages.addListener(M30254::kId, {this, &ForcesWarEntryMediator::onKnockOuts});
  messages.addListener(M30255::kId, {this, &ForcesWarEntryMediator::onFactionAndPlayer});
  messages.addListener(M20342::kId, {this, &ForcesWarEntryMediator::onState});
  // Sent after the listeners are in place, so that the reply finds onState.
  messages.send(M10342::create());
}

void ForcesWarEntryMediator::onStatePush(const rt::Ref<MessageVO>& received) {
  const M30252 push = M30252::readData(received->contentData);
  rt::sendNotification(newmainmenu::MenuNote::UPDATE_FORCES, {}, std::to_string(push.state));
  if (reminder_) reminder_->stop();
  Core::msg().send(M10342::create());
}

void ForcesWarEntryMediator::onAnnouncement(const rt::Ref<MessageVO>& received) {
  const M30253 push = M30253::readData(received->contentData);
  const std::string text = push.getMsg();
  for (int n = 0; n < (push.type == kTypeAnnouncedThrice ? kTimes : 1); ++n) announce(text);
}

void ForcesWarEntryMediator::onKnockOuts(const rt::Ref<MessageVO>& received) {
  const M30254 push = M30254::readData(received->contentData);
  for (const auto& out : push.dieList) {
    // One pass, so that a name holding a placeholder stays as it is.
    announce(StringUtils::format(broadcastRow(kKnockOut),
                                 {factionName(out->dieStar->forces), nameOf(*out->dieStar), nameOf(*out->killStarP)}));
  }
}

void ForcesWarEntryMediator::onFactionAndPlayer(const rt::Ref<MessageVO>& received) {
  const M30255 push = M30255::readData(received->contentData);
  announce(StringUtils::format(broadcastRow(kPlayerOf), {nameOf(*push.baseCharacter)}), true);
  announce(StringUtils::format(broadcastRow(kFactionOf), {factionName(push.forcesID)}), true);
}

void ForcesWarEntryMediator::onState(const rt::Ref<MessageVO>& received) {
  const M20342 reply = wire::reply<M20342>(received);
  // The entry window asks for the same message, so equal states arrive repeatedly; without this
  // check each reply would announce the state again.
  if (reply.state == ForcesWarState) return;
  ForcesWarState = reply.state;
  if (reply.state == forces::kSignUp) {
    // Back to no round, so that round 1 of the coming war differs from the stored round and the
    // battle view plays it.
    forcesWarState().LUNCI = 0;
    announce(broadcastRow(kSignUpOpened));
    // The timer is made at the first sign-up and reused later; the reset makes it count its full
    // 30 minutes again.
    if (!reminder_)
      reminder_ = rt::make<rt::Timer>(rt::Millis(kReminderMs), rt::Callback<>{this, &ForcesWarEntryMediator::remind});
    reminder_->reset();
    reminder_->start();
    state1BroadCastNoteShowTimerId = 1;
    // The timer first fires after a whole interval, so the first reminder is given here directly.
    remind();
  } else if (reply.state == forces::kSignUpClosed) {
    forcesWarState().LUNCI = 0;
    announce(broadcastRow(kSignUpClosed));
    announce(totalsText(reply), true);
  }
}

void ForcesWarEntryMediator::remind() { announce(broadcastRow(kReminder)); }

}  // namespace kesra::forceswar
