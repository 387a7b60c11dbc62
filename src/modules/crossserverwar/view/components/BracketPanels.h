#pragma once

#include "ui/win/ChildPanel.h"

namespace kesra {
class TextField;
}

namespace kesra::crossserverwar {

/// The player's three currencies, which follow the character, and the way to the fishing window.
class TopPanel : public ChildPanel {
 public:
  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;

 private:
  void showSilver(double silver);
  void showGold(double gold);
  void showGiftGold(double giftGold);

  rt::Ref<TextField> silver_, gold_, giftGold_;
};

/// Four buttons to the other windows of the tournament.
class BottomPanel : public ChildPanel {
 public:
  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;
};

}  // namespace kesra::crossserverwar
