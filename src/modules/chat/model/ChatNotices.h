#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/chat/model/ChatMessages.h"

namespace kesra::chat {

/// What a notice of the server shows: lines for the chat box's tab 0, texts for the broadcast bar.
struct NoticeTexts {
  std::vector<std::string> chat, bar;
};

/// The world lines that are notices of the server.
bool isNoticeLine(int type);
/// A notice line of reply 20022, from its filtered text and its text as received. Names in it are escaped.
NoticeTexts composeNoticeLine(int type, std::string_view filtered, std::string_view received, std::string_view ownName);

NoticeTexts compose(const StageCleared& push);
NoticeTexts compose(const SiegeBossKilled& push);
NoticeTexts compose(const BossDefeated& push);
NoticeTexts compose(const ArenaChampion& push);

/// The texts of reward entries "type:value" one after another, items without their caption.
std::string switchBonusString(const std::vector<std::string>& entries);
/// The texts of reward records one after another.
std::string rewardsText(const std::vector<Bonus>& rewards);

}  // namespace kesra::chat
