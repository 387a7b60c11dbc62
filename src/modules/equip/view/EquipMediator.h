#pragma once

#include <string_view>

#include "data/model/equip/EquipVO.h"
#include "mdata/MessageVO.h"
#include "ui/basic/BasicMediator.h"

namespace kesra::equip {

class EquipPanel;

class EquiptSteWin;
struct Msg20191;
struct Msg20192;
struct EquipActionVO;

/// Opens the workshop's windows, turns what they ask for into requests and loads, and applies the replies to the
/// character, the bag, the equipment and the partners. A reply applies also while its window is not built; only the
/// drawing then waits for the next opening.
class EquipMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "EquipMediator";

  explicit EquipMediator(const rt::Ref<EquipPanel>& panel);

 private:
  // Openings
  void onShowEquip();
  void onToggleTab();
  void onShowEquipUp(const rt::Notification& note);
  void onShowTelm();
  void loadStoneIcons(const std::vector<rt::Ref<EquipInlay>>& inlays);
  void onStoneIcons(const rt::Notification& note);
  void loadMergeIcon(const rt::Value& product);
  void onMergeIcon(const rt::Notification& note);
  void onGetEquipList(const rt::Notification& note);
  void onClearCooldown();
  void onDoubleBack();
  void openBatch(const rt::Ref<EquipVO>& piece);
  /// The workshop's window, made if need be, and heard.
  rt::Ref<EquiptSteWin> mainWindow();

  // What the windows ask for
  void winCallBack(const rt::Value& action);
  void act(const EquipActionVO& action);

  // Replies
  void onStrengthened(const rt::Notification& note);
  void onEquipList(const rt::Notification& note);
  void onDoubleTime(const rt::Notification& note);
  void onInherited(const rt::Notification& note);
  void onRefined(const rt::Notification& note);
  void onReplaced(const rt::Notification& note);
  void onMerged(const rt::Notification& note);
  void onInlaid(const rt::Notification& note);
  void onRemoved(const rt::Notification& note);
  void onMergedAll(const rt::Notification& note);
  void onCooldownCleared(const rt::Notification& note);
  void onQualityUp(const rt::Notification& note);

  void showSingleRefine(const Msg20191& reply) const;
  void showReplaced(const Msg20192& reply) const;
  void send(const rt::Ref<MessageVO>& request) const;
  /// After a refused inlay or removal.
  void restoreShellWindow() const;
  /// The cool-down goes into the character, and into the workshop's countdown when that is built.
  void showCooldown(double start, double total) const;
  /// The web page's alert where there is one, else the log.
  static void showErrorInfo(std::string_view text);

  const rt::Ref<EquipPanel> panel_;
};

}  // namespace kesra::equip
