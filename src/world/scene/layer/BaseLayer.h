#pragma once

#include "engine/display/Graph.h"

namespace kesra {

/// A layer of the scene. Its size is what it was given, whatever it holds, and decides how fast it scrolls: as fast
/// as the camera when it is as large as the scene, slower when it is smaller.
class BaseLayer : public Graph {
 public:
  virtual void init() { setPosition(0, 0); }
  virtual void sceneSize(double width, double height) { sceneSize_ = {width, height}; }
  /// Scrolls as for a camera on that scene point, at once whatever the speed.
  virtual void scenePointCenter(rt::Point point, double speed = 10);

  double width() const override { return size_.width; }
  void setWidth(double width) override { size_.width = width; }
  double height() const override { return size_.height; }
  void setHeight(double height) override { size_.height = height; }

 protected:
  rt::Size size_;

 private:
  rt::Size sceneSize_;
};

}  // namespace kesra
