/*
 * Declares the mediators of the war's windows, which all take showing and hiding from
 * CrossServerMediator and add only what their window needs. A mediator that calls methods of its
 * window's own class keeps a typed reference beside the one in the base. Those whose window must
 * hear from the server override onRegister, and two refine onShow.
 */
#pragma once

#include "modules/crossserverwar/view/CrossServerMediator.h"

namespace kesra {
class MessageVO;
}

namespace kesra::crossserverwar {

// Forward declarations are enough here, because the windows appear only inside rt::Ref. Code that
// converts such a reference to the base window needs the full class.
class CrossServerWarBattleRankWin;
class CrossServerWarBattlerRecruitWin;
class CrossServerWarInfoWin;
class CrossServerWarLobbyWin;
class CrossServerWarMyMassElectionWin;
class CrossServerWarMyStakeWin;
class CrossServerWarRankWin;
class CrossServerWarStakeWin;
class CrossServerWarToastWin;
class CrossServerWarZhanBaoWin;

/// The lobby answers only a "show" without a body, and hands it the top four, which change nothing.
class CrossServerWarLobbyMediator : public CrossServerMediator {
 public:
  // Handed to the base as the mediator's name, the key by which the facade finds and removes it.
  static constexpr char NAME[] = "CrossServerWarLobbyMediator";
  explicit CrossServerWarLobbyMediator(const rt::Ref<CrossServerWarLobbyWin>& window);
  void onRegister() override;

 private:
  // Private here although protected in the base: it is reached by virtual call from the base's
  // subscription.
  void onShow(const rt::Notification& note) override;
  rt::Ref<CrossServerWarLobbyWin> lobby_;
};

/// The bracket: its replies and the ends of the replays that it hid for.
class CrossServerWarInfoMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarInfoMediator";
  explicit CrossServerWarInfoMediator(const rt::Ref<CrossServerWarInfoWin>& window);
  void onRegister() override;

 private:
  void onStage(const rt::Ref<MessageVO>& received);
  // The same object as the base's window(), held by its own type.
  rt::Ref<CrossServerWarInfoWin> bracket_;
};

// The heats: passes on the state reply and shows the window again when a replay ends.
class CrossServerWarMyMassElectionMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarMyMassElectionMediator";
  explicit CrossServerWarMyMassElectionMediator(const rt::Ref<CrossServerWarMyMassElectionWin>& window);
  void onRegister() override;

 private:
  rt::Ref<CrossServerWarMyMassElectionWin> heats_;
};

// The player's own stakes, put together from three separate replies that may come in any order.
class CrossServerWarMyStakeMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarMyStakeMediator";
  explicit CrossServerWarMyStakeMediator(const rt::Ref<CrossServerWarMyStakeWin>& window);
  void onRegister() override;

 private:
  rt::Ref<CrossServerWarMyStakeWin> stakes_;
};

// Placing a stake: a successful reply updates the role's silver before the next request goes out.
class CrossServerWarStakeMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarStakeMediator";
  explicit CrossServerWarStakeMediator(const rt::Ref<CrossServerWarStakeWin>& window);
  void onRegister() override;

 private:
  void onStaked(const rt::Ref<MessageVO>& received);
  rt::Ref<CrossServerWarStakeWin> stake_;
};

// Sends a request each time its window is shown, and keeps no typed reference since it only shows
// and hides it.
class CrossServerWarToastMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarToastMediator";
  explicit CrossServerWarToastMediator(const rt::Ref<CrossServerWarToastWin>& window);
  void onRegister() override;

 private:
  void onShow(const rt::Notification& note) override;
};

// The report: takes two kinds of reply and reloads while fights are being shown.
class CrossServerWarZhanBaoMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarZhanBaoMediator";
  explicit CrossServerWarZhanBaoMediator(const rt::Ref<CrossServerWarZhanBaoWin>& window);
  void onRegister() override;

 private:
  void onStage(const rt::Ref<MessageVO>& received);
  rt::Ref<CrossServerWarZhanBaoWin> report_;
};

// Only passes on the player list; the window itself decides whether to use it.
class CrossServerWarBattleRankMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarBattleRankMediator";
  explicit CrossServerWarBattleRankMediator(const rt::Ref<CrossServerWarBattleRankWin>& window);
  void onRegister() override;

 private:
  rt::Ref<CrossServerWarBattleRankWin> rank_;
};

// Adds nothing to the base, as its window reads its rows from a sheet. Note the spelling: the
// window's class says Battler, the mediator's Battle.
class CrossServerWarBattleRecruitMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarBattleRecruitMediator";
  explicit CrossServerWarBattleRecruitMediator(const rt::Ref<CrossServerWarBattlerRecruitWin>& window);
};

class CrossServerWarRankMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarRankMediator";
  explicit CrossServerWarRankMediator(const rt::Ref<CrossServerWarRankWin>& window);
};

}  // namespace kesra::crossserverwar
