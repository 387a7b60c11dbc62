#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::qelactivity {

class QelActivityPanel;

/// Opens and closes the list, and hands it the replies, through one notification object each.
class QelActivityMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "QelActivityMediator";

  explicit QelActivityMediator(const rt::Ref<QelActivityPanel>& panel);
};

}  // namespace kesra::qelactivity
