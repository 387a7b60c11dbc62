#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/model/partner/MsgFORMATIONPARTNER.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"
#include "ui/custom/BindingTable.h"

namespace kesra {
class MovieClipLoader;
}

namespace kesra::inherit {

/// The inheritance window: a paged row of heads, the giver's stand at the left and the receiver's at the right. A
/// partner is picked up from its head and put down on a stand; the inherit button asks for the move.
class PartnerInheritWnd : public BaseWin, public IAutoBound {
 public:
  using Handler = BindingTable::PointerHandler;
  static constexpr int kHeads = 8;

  PartnerInheritWnd() : BaseWin("PartnerInheritWnd") {}

  /// The partner for the giver's stand once the list holds it; 0 or -1 for none.
  int m_CurrSelectID = -1;
  /// Set by the module.
  Handler onClick_close, onClick_centre_rec_smriti;

  void init() override;
  void describe(BindingTable& table) override;
  /// Draws the heads and the page text from the store.
  void updatePlayerList();
  /// Empties both stands and what is carried.
  void clearLeftAndRight();
  /// 0 for an empty stand.
  int getLeftID() const;
  int getRightID() const;
  /// Unhooks the heads, clears the portraits and undoes the wiring.
  void hide();
  void dispose() override;

 private:
  void onClick_headbox_rec_pageBox_rec_backPage(rt::PointerEvent& event);
  void onClick_headbox_rec_pageBox_rec_nextPage(rt::PointerEvent& event);
  void onFrame(rt::Event& event);
  void onDefaultMouseDown(rt::PointerEvent& event);
  void onHeadDown(rt::PointerEvent& event);
  /// A head's partner carried away with the pointer held is put down where it is let go, as a press there would.
  void onLetGo(rt::PointerEvent& event);
  /// A pointer-down at `at` on the stage, over a stand or elsewhere.
  void dropAt(rt::Point at);
  void updateLeftAndRightInfo();
  void putOnStand(bool giver, const rt::Ref<MsgFORMATIONPARTNER>& partner);
  void drop(bool giver);
  rt::Ref<MsgFORMATIONPARTNER> shown(int id) const;
  rt::Ref<MovieClipLoader> makeFigure(const MsgFORMATIONPARTNER& partner) const;
  /// One of the window's own offsets at the size at which its layout is drawn on this screen.
  double scaled(double offset) const;
  rt::Point pointer() const;
  void destroyFigure(rt::Ref<MovieClipLoader>& figure);

  std::vector<rt::Ref<MsgFORMATIONPARTNER>> shownList_;
  int page_ = 0, lastPage_ = 0;
  /// Held by record id, so that a list in another order keeps them; an id that left the list counts as empty.
  int carriedId_ = 0, giverId_ = 0, receiverId_ = 0;
  rt::Ref<MovieClipLoader> carried_, giver_, receiver_;
  rt::Ref<Graph> m_centre_recinheritStart, m_centre_recinheritEnd;
  /// Empty; the figures are drawn at its scale, which the layout sets for each screen.
  rt::Ref<Graph> figureHolder_;
  std::vector<rt::Ref<Graph>> heads_;
  bool hooked_ = false;
  /// Where the pointer went down on the head whose partner it carries, until it is let go.
  std::optional<rt::Point> liftedAt_;
};

}  // namespace kesra::inherit
