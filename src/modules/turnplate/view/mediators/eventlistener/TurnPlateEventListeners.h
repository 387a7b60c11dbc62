#pragma once

#include "ui/basic/BasicEventListener.h"

namespace kesra::turnplate {

class TurnPlatePanel;

/// The close and start buttons.
class TurnPlateOnMouseClickEventListener : public BasicEventListener {
 public:
  explicit TurnPlateOnMouseClickEventListener(const rt::Ref<TurnPlatePanel>& panel);

 protected:
  void handle(rt::Event& event) override;

 private:
  void start();

  const rt::Weak<TurnPlatePanel> panel_;
};

/// A ready window fades in, joins the window stack and shows what is known.
class TurnPlateOnLoadAndInitOKEventListener : public BasicEventListener {
 public:
  explicit TurnPlateOnLoadAndInitOKEventListener(const rt::Ref<TurnPlatePanel>& panel);

 protected:
  void handle(rt::Event& event) override;

 private:
  const rt::Weak<TurnPlatePanel> panel_;
};

/// At a spin's stop the rewards are applied, and the list asked for again.
class TurnPlateOnPlateRunningEndEventListener : public BasicEventListener {
 public:
  explicit TurnPlateOnPlateRunningEndEventListener(const rt::Ref<TurnPlatePanel>& panel);

 protected:
  void handle(rt::Event& event) override;
};

/// A free spin is due: the list is asked for again.
class TurnPlateOnTimeOutEventListener : public BasicEventListener {
 public:
  explicit TurnPlateOnTimeOutEventListener(const rt::Ref<TurnPlatePanel>& panel);

 protected:
  void handle(rt::Event& event) override;
};

}  // namespace kesra::turnplate
