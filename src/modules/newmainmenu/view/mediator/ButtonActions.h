#pragma once

#include <string>

namespace kesra {
struct CMD_MSG_Account;
}

namespace kesra::newmainmenu {

class NewMainMenuPanel;

/// The signed address of the operator's top-up page. The sign is over the raw account name, as UTF-8.
std::string topUpAddress(const std::string& page, const CMD_MSG_Account& account, const std::string& signingKey);

/// The buttons that do more than send one notification.
namespace ButtonActions {

// The secondary bar
void openActivities(NewMainMenuPanel& menu);
void claimRankSalary(NewMainMenuPanel& menu);
void claimOnlineReward(NewMainMenuPanel& menu);
void claimMobileGift(NewMainMenuPanel& menu);
void openQuiz(NewMainMenuPanel& menu);
void openStageChallenge(NewMainMenuPanel& menu);
void openCrossServerWar(NewMainMenuPanel& menu);
void switchOtherPlayers(NewMainMenuPanel& menu);
void openForum(NewMainMenuPanel& menu);
void openCustomerService(NewMainMenuPanel& menu);
void openHomePage(NewMainMenuPanel& menu);

// The left panel
void skipArenaCooldown(NewMainMenuPanel& menu);
void skipStrengtheningCooldown(NewMainMenuPanel& menu);

// The player's head
void switchSound(NewMainMenuPanel& menu);
void topUp(NewMainMenuPanel& menu);
void buyVigour(NewMainMenuPanel& menu);
void toggleWallet(NewMainMenuPanel& menu);

// Another player's card
void viewPartners(NewMainMenuPanel& menu);
void addFriend(NewMainMenuPanel& menu);
void writeMail(NewMainMenuPanel& menu);
void whisper(NewMainMenuPanel& menu);

}  // namespace ButtonActions
}  // namespace kesra::newmainmenu
