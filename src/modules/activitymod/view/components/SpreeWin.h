#pragma once

#include <vector>

#include "modules/activitymod/view/components/ActivityWin.h"

namespace kesra {
class Button;
class PageBar;
class TextField;
struct SpreeDataVO;
}  // namespace kesra

namespace kesra::activitymod {

/// The gift packs, ten to a page, and the field in which a gift code is typed.
class SpreeWin : public ActivityWin {
 public:
  static constexpr char NAME[] = "SpreeWin";
  static constexpr int kPageSize = 10;

  SpreeWin() : ActivityWin(NAME) {}

  void showOn(const rt::Ref<BasicVO>& body = {}) override;
  void init() override;
  void update(const rt::Ref<BasicVO>& action) override;
  void showOff(const rt::Ref<BasicVO>& = {}) override;
  void setVisible(bool visible) override;

 private:
  struct Row {
    rt::Ref<Graph> box;
    rt::Ref<TextField> name, end;
    rt::Ref<Button> claim;
  };

  void requestList();
  void showPage();
  void onPackClaim(rt::Event& event);
  void onCode();
  void appear();

  std::vector<rt::Ref<SpreeDataVO>> list_;
  std::vector<Row> rows_;
  rt::Ref<PageBar> pages_;
  rt::Ref<TextField> code_;
};

}  // namespace kesra::activitymod
