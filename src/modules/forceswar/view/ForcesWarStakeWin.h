#pragma once

#include "modules/forceswar/view/ForcesWin.h"

namespace kesra {
class MessageVO;
class TextField;
}  // namespace kesra

namespace kesra::forceswar {

/// Silver and gold staked on one faction in fixed steps, within the allowance of the player's level.
class ForcesWarStakeWin : public ForcesWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.Yazhu";

  ForcesWarStakeWin() : ForcesWin(LAYOUT, {}) {}

  /// The entry window's slot number: 1 is faction 2, 2 faction 1, and any other number is the faction itself.
  void show(int slot);
  static int factionOfSlot(int slot);

  int selectForces = 0;

  /// The amount after an add, a remove or a max of one currency; a refusal's text, if any, comes back too.
  struct Step {
    double amount;
    const char* refusal;
  };
  static Step add(double amount, double room, double step, double balance, bool silver);
  static Step remove(double amount, double step, double balance, bool silver);
  static double most(double room, double step, double balance);

 protected:
  void onMade() override;
  void build() override;
  void openComplete() override;

 private:
  void onState(const rt::Ref<MessageVO>& received);
  void onStaked(const rt::Ref<MessageVO>& received);
  void change(int field, int how);
  void submit();
  rt::Ref<TextField> text(int n) const;

  rt::Value InfluenceConfig;
  rt::Value allowance_;
};

}  // namespace kesra::forceswar
