#pragma once

#include "modules/forceswar/view/ForcesMediator.h"

namespace kesra {
class MessageVO;
}

namespace kesra::forceswar {

class ForcesWarFightWin;
class ForcesWarInfoWin;
class ForcesWarStakeWin;
class ForcesWarStarWin;

/// The battle view; after a replay it comes back while the war still fights, or the player goes home.
class ForcesWarFightMediator : public ForcesMediator {
 public:
  static constexpr char NAME[] = "ForcesWarFightMediator";
  explicit ForcesWarFightMediator(const rt::Ref<ForcesWarFightWin>& window);

 private:
  /// A recorded battle's replay is over: back to the battle while the war fights, else home.
  void onReplayEnd(const rt::Ref<MessageVO>& state);

  rt::Ref<ForcesWarFightWin> view_;
};

/// The stake window takes its slot number, and closes when the war leaves the sign-up.
class ForcesWarStakeMediator : public ForcesMediator {
 public:
  static constexpr char NAME[] = "ForcesWarStakeMediator";
  explicit ForcesWarStakeMediator(const rt::Ref<ForcesWarStakeWin>& window);
  void onRegister() override;

 private:
  void onShow(const rt::Notification& note) override;
  rt::Ref<ForcesWarStakeWin> stake_;
};

class ForcesWarStarMediator : public ForcesMediator {
 public:
  static constexpr char NAME[] = "ForcesWarStarMediator";
  explicit ForcesWarStarMediator(const rt::Ref<ForcesWarStarWin>& window);
};

/// The report; after a replay it comes back while the war still fights.
class ForcesWarInfoMediator : public ForcesMediator {
 public:
  static constexpr char NAME[] = "ForcesWarInfoMediator";
  explicit ForcesWarInfoMediator(const rt::Ref<ForcesWarInfoWin>& window);

 private:
  rt::Ref<ForcesWarInfoWin> report_;
};

}  // namespace kesra::forceswar
