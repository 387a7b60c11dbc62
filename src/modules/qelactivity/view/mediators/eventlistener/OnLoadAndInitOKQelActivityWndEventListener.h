#pragma once

#include "ui/basic/BasicEventListener.h"

namespace kesra::qelactivity {

class QelActivityPanel;

/// Asks for the list once a new window is ready for it.
class OnLoadAndInitOKQelActivityWndEventListener : public BasicEventListener {
 public:
  explicit OnLoadAndInitOKQelActivityWndEventListener(const rt::Ref<QelActivityPanel>& panel);

 protected:
  void handle(rt::Event& event) override;
};

}  // namespace kesra::qelactivity
