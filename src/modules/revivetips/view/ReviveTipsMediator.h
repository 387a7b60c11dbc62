#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::revivetips {

class ReviveTipsPanel;

/// Shows, hides and redraws the revive countdown; its sender does the counting.
class ReviveTipsMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "ReviveTipsMediator";
  explicit ReviveTipsMediator(const rt::Ref<ReviveTipsPanel>& panel);
};

}  // namespace kesra::revivetips
