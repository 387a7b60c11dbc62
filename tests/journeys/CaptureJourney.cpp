#include "data/model/ModelLocator.h"
#include "data/model/role/GetIdentityVO.h"
#include "sandbox/server/features/Capture.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::CaptureStanding;

constexpr int kCaptureIdentity = 10246, kCaptureIdentityChanged = 30223;

class CaptureJourney : public BothBuildsJourney {
 protected:
  static rt::Ref<GetIdentityVO> stored() {
    return ModelLocator::getInstance()->getVO(ModelKey::ROLE_IDENTITY).cast<GetIdentityVO>();
  }
};

TEST_P(CaptureJourney, TheStandingReachesTheMenuAndANewDaysZeroCountsAreTaken) {
  server.prepare([](sandbox::Player& player) {
    CaptureStanding& standing = player.state<CaptureStanding>();
    standing.identity = CaptureStanding::kMaster;
    standing.counts = {5, 1, 0, 0, 2, 0, 0};
    standing.presses = 3;
  });
  player.logIn(GetParam());
  player.waitUntil("the identity", [] { return stored() && stored()->identity() == GetIdentityVO::kMaster; });
  // The mouse build's left panel tells it; the touch builds keep that panel folded at first.
  if (!isTouch()) player.waitForText("当前身份为【奴隶主】");
  EXPECT_EQ(stored()->arrestCount(), 5);
  EXPECT_EQ(stored()->pressCount, 3);

  // At a new day the server counts from 0, and so does the client: the day's captures are allowed again.
  server.player().state<CaptureStanding>().newDay();
  server.player().state<CaptureStanding>().identity = CaptureStanding::kCaptive;
  const int asked = server.countReceived(kCaptureIdentity);
  server.push(kCaptureIdentityChanged, sandbox::Player::head());
  player.waitUntil("the identity asked again", [&] { return server.countReceived(kCaptureIdentity) > asked; });
  player.waitUntil("the new identity", [] { return stored()->identity() == GetIdentityVO::kCaptive; });
  if (!isTouch()) player.waitForText("当前身份为【奴隶】");
  EXPECT_EQ(stored()->arrestCount(), 0);
  EXPECT_EQ(stored()->pressCount, 0);
  EXPECT_EQ(stored()->interactionCount(), 0);
}

PLAY_IN_BOTH_BUILDS(CaptureJourney);

}  // namespace
}  // namespace kesra::test
