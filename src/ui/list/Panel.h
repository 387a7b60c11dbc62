#pragma once

#include "ui/list/ScrollView.h"

namespace kesra {

/// A scrolling box for any content, without cells, snapping or events.
class Panel : public ScrollView {
 public:
  explicit Panel(int type = kVertical, double w = 100, double h = 100) : ScrollView(type, w, h) {}

  /// Into the scrolling content.
  void addChild(const rt::Ref<rt::Node>& child) override;
  /// Measures the content: call it after every change.
  void draw();
  /// True glides to the bar's value, for a window that set the bar itself. Only on the stage.
  void setIsAutoSc(bool apply);
};

}  // namespace kesra
