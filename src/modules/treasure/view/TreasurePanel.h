#pragma once

#include "engine/display/Graph.h"

namespace kesra {
class CompanionVO;
}

namespace kesra::treasure {

class AssistantWin;
struct Msg20305;
class TreasureWin;

/// Holds the treasure window and the workshop, each made and added on first use and kept.
class TreasurePanel : public Graph {
 public:
  static constexpr int kTreasureWin = 1, kAssistantWin = 2;

  const rt::Ref<TreasureWin>& treasureWin();
  const rt::Ref<AssistantWin>& assistantWin();

  /// Whether that window's layout has been built; false for any other type.
  bool loadWinTF(int type) const;
  void showModel(int type, int secondType, int companionID);
  void closeModule(int type);
  void updataTreasureWin(const rt::Ref<CompanionVO>& partner);
  void updataAssistantWin(const rt::Ref<CompanionVO>& partner, const rt::Ref<Msg20305>& reply);

 private:
  rt::Ref<TreasureWin> treasureWin_;
  rt::Ref<AssistantWin> assistantWin_;
};

}  // namespace kesra::treasure
