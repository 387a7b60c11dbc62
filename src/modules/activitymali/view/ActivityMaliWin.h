#pragma once

#include <optional>
#include <vector>

#include "data/model/activity/ErnieMessages.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class MovieClip;
class PreloadVO;
class TextField;
class Button;
class ListPanel;
class ListPanelItem;
}  // namespace kesra

namespace kesra::activitymali {

/// What the window asks of its mediator.
struct ActivityMaliEvent {
  static constexpr char TYPE[] = "activitymali_event";
  static constexpr int kJump = 1;
  int actionType = 0;
};

/// The jump game: the next price of a helmet jump and of a gold jump, the helmets in the bag, the jump played with
/// three clips, the reward icons thrown out of the block, and a record of the rewards.
class ActivityMaliWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.JumpDudu";
  static constexpr int useGoodsType = 51003, useGoldType = 6;

  ActivityMaliWin();

  void init() override;
  void setJump(rt::Callback<void(const ActivityMaliEvent&)> jump) { jump_ = std::move(jump); }
  /// Opens the window when hidden, with the use counts of a state reply.
  void openInterface(const rt::Ref<Msg20297>& list = nullptr);
  void closeInterface();
  /// Plays a successful jump.
  void activityBack(const rt::Ref<Msg20298>& result);
  /// The window's input and the jump button.
  void isEnabled(bool enabled);
  bool loadFriendsWinTF() const { return dic != nullptr; }
  /// All three clips have arrived.
  bool isReady() const { return loadedClips_ == kClips; }
  void setVisible(bool visible) override;

  /// The `Cost` of the first row whose threshold, the second value of its `Condition`, is at most `used`.
  static std::optional<std::string> priceFor(int currency, int used);
  /// Icons of a box's goods: their count, and what each stands for.
  struct Throw {
    int item = 0, icons = 0, each = 1;
  };
  static Throw throwOf(int box);
  /// A line of the record: the character's name in its quality colour and the goods.
  static std::string recordLine(int item, int count);

  int helmetUses() const { return helmetUses_; }
  int goldUses() const { return goldUses_; }
  const std::string& record() const { return record_; }

 private:
  static constexpr int kClips = 3;

  void onClip(const rt::Ref<PreloadVO>& loaded);
  void onJumpClick();
  void setPrices();
  /// The bag's count of helmets, over the icon in its lower right corner.
  void showHelmetCount();
  void showRewards();
  void throwIcons(int box, int item);
  void onIconArrived(const rt::Ref<PreloadVO>&);
  void launch(const rt::Ref<Graph>& holder, int each, const std::string& name, int total);
  void onLanded(const rt::Ref<Graph>& arc, const std::string& name, int total);
  void playOnce(const rt::Ref<MovieClip>& clip, bool hideAtEnd);
  void checkRecovery();
  void addRecord(const std::string& line);
  void makeRecordList();
  void showRecord();
  void onRecordCell(const rt::Ref<ListPanelItem>& cell);

  rt::Callback<void(const ActivityMaliEvent&)> jump_;
  std::optional<rt::Rect> centring_;
  rt::Ref<MovieClip> cube_, effect_, dudu_;
  int loadedClips_ = 0;
  int helmetUses_ = 0, goldUses_ = 0;
  rt::Ref<Msg20298> last_;
  std::string record_;
  rt::Ref<TextField> recordText_, helmetCount_;
  /// One cell, a copy of the record text in its container "cloneTF", that scrolls as the record grows.
  rt::Ref<ListPanel> recordList_;
  rt::Ref<Button> jumpBtn_;
  // Touch builds: the throw's icons wait until all have loaded.
  bool thrownReady_ = false, landedReady_ = false;
  int iconsLoaded_ = 0, iconsToLoad_ = 0;
  struct Waiting {
    rt::Ref<Graph> holder;
    int each = 1;
    std::string name;
    int total = 0;
  };
  std::vector<Waiting> waiting_;
  int arcsInFlight_ = 0, clipsPlaying_ = 0;
};

}  // namespace kesra::activitymali
