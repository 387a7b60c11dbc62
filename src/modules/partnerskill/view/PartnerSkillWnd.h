#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/model/partner/MsgFORMATIONPARTNER.h"
#include "modules/partnerskill/model/PartnerInfo.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/TextFormat.h"
#include "ui/custom/BaseWin.h"
#include "ui/custom/BindingTable.h"

namespace kesra {
class MouseScrollbar;
class MovieClipLoader;
class PartnerData;
class TextField;
}  // namespace kesra

namespace kesra::partnerskill {

/// The partner management window: the partners but the main character, the skill tree of the selected one in four
/// slots, its information with the rank-up, and the counting-up of its values after a rank-up. It sends nothing
/// itself: its buttons run the handlers that the module installs.
class PartnerSkillWnd : public BaseWin, public IAutoBound {
 public:
  using Handler = BindingTable::PointerHandler;
  static constexpr int kSlots = 4;

  PartnerSkillWnd() : BaseWin("PartnerSkillWnd") {}

  // Set by the module before the layout is built.
  rt::Callback<void(int)> m_GetPartnerInfo;
  int m_CurrSelectID = -1;
  Handler onClick_myskill_rec_inbox_rec_lvstage, onClick_myskill_rec_close,
      onClick_myskill_rec_infopartner_rec_replskill, onClick_myskill_rec_infopartner_rec_layoff,
      onClick_myskill_rec_infopartner_rec_succeed;

  void init() override;
  void describe(BindingTable& table) override;
  void updatePartnerList();
  void updatePartnerInfo();
  /// 0 when nothing is selected.
  int getCurrSelectID() const;
  rt::Ref<MsgFORMATIONPARTNER> getCurrSelectInfo() const;
  /// Undoes the wiring of `init`.
  void hide();
  void setVisible(bool visible) override;
  void dispose() override;

 private:
  struct Effect {
    rt::Ref<TextField> text;
    double start = 0, delay = 0;
    std::string value, increment;
    std::uint32_t colour = 0;
    rt::TextFormat format;
    rt::Point at;
    rt::Ref<TextField> overlay;
  };

  // The list and the skills (PartnerSkillWnd.cpp)
  rt::Ref<MsgFORMATIONPARTNER> listed(int index) const;
  int selectedIndex() const;
  void setupScroller();
  void onScroll(const rt::Ref<MouseScrollbar>& scroller);
  void onClick_myskill_rec_labelpartner_rec_package(rt::PointerEvent& event);
  void onClick_myskill_rec_pageBox_rec_backPage(rt::PointerEvent& event);
  void onClick_myskill_rec_pageBox_rec_nextPage(rt::PointerEvent& event);
  void onClick_myskill_rec_labelpartner_rec_pageBox_rec_backPage(rt::PointerEvent& event);
  void onClick_myskill_rec_labelpartner_rec_pageBox_rec_nextPage(rt::PointerEvent& event);
  void onFrame(rt::Event& event);
  void computeSkills();
  void showSkillSlots();
  void placeAndRegister();

  // The information (PartnerSkillInfo.cpp)
  void initTips();
  void calculatePersonInfo();
  void updatePersonInfoDisplay();
  /// Empties the information panel: no partner is selected.
  void showNoPartner();
  void setTip(std::string_view key, std::vector<std::string> lines);
  void playUpdate(std::string_view key, int value, double delay);
  void clearAllPlayUpdate(const rt::Ref<TextField>& only = {});
  void restore(Effect& effect);
  void updateEffectOnFrame();
  std::string tipKey(int role) const;

  rt::Ref<PartnerData> store() const;

  int rows_ = 0;  ///< R: the row backgrounds of the layout.
  std::vector<rt::Ref<MsgFORMATIONPARTNER>> m_CurrPartnerList;
  /// The record held, so that a list in another order or a shorter one keeps it or loses it; 0 for none.
  int selectedId_ = 0;
  bool selectedOnce_ = false;
  int m_CurrStartPartnerIndex = 0, m_CurrStartPage = 0, m_CurrPageMax = 0;
  double m_PartnerSingleHeight = 0;
  std::vector<double> rowStartY_;
  double nameStartY_ = 0, markStartY_ = 0;
  rt::Ref<MouseScrollbar> m_PartnerScrollBar;
  rt::Ref<Graph> scrollInner_;
  std::vector<SkillEntry> m_SkillList;
  bool hasSkillList_ = false;
  int m_CurrStartIndex = 0;
  int m_PrevSelectIndex = -1;
  int prevSelectId_ = 0;
  /// The record whose detail was asked for and could not be had, so that it is not asked for again.
  int givenUpId_ = 0;
  bool fetching_ = false;
  PartnerInfo m_PartnerInfo;
  double m_LastFrameTime = 0;
  std::vector<Effect> m_UpdateEffectQueue;
  rt::Ref<Graph> inputMask_;
  rt::Ref<MovieClipLoader> levelUpMovie_;
};

}  // namespace kesra::partnerskill
