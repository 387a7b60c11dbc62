#pragma once

#include "ui/basic/BasicEventListener.h"
#include "ui/basic/BasicMediator.h"

namespace kesra::option {

class OptionPanel;

/// Opens and closes the settings window, and stores what it was set to.
class OptionMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "OptionMediator";
  explicit OptionMediator(const rt::Ref<OptionPanel>& panel);
};

/// The settings window's buttons; `cancel` is the one that stores and applies.
class OnMouseClickOptionWndEventListener : public BasicEventListener {
 public:
  explicit OnMouseClickOptionWndEventListener(const rt::Ref<OptionPanel>& panel);

  /// Stores both switches as the boxes show them, and applies them to the sound and the scene.
  static void storeAndApply(bool soundOn, bool hidesOthers);

 protected:
  void handle(rt::Event& event) override;
};

}  // namespace kesra::option
