#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"
#include "runtime/display/Container.h"

namespace rt {
class Picture;
}

namespace kesra {

class Graph;
class ResVO;

/// What a cover shows.
struct CoverData {
  /// A ready picture, which gets a reflection.
  rt::Ref<Graph> g{};
  /// The path of a picture to load.
  std::string url{};
  /// The owner's.
  rt::Value data{};
};

/// One cover of a `CoverFlow`.
class Cover : public rt::Container {
 public:
  /// Where a cover stands in the strip.
  struct Pose {
    double x = 0, rotationY = 0, z = 0;
  };

  Cover(std::string caption, CoverData data, std::uint32_t backgroundColor);

  const std::string& caption() const { return caption_; }
  const CoverData& data() const { return data_; }
  void load(std::string_view path);

  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t color);
  /// 0 leaves the cover as it is; 1 paints it in the background colour.
  void setDropOff(double share);

  // For the strip.
  void setPose(const Pose& pose);
  /// The movement starts from where the cover stands now.
  void setEndPose(const Pose& pose);
  void updateTween(double elapsed, double duration);

 protected:
  void onMade() override;

 private:
  void drawReflection();
  void onLoaded(const rt::Ref<ResVO>& request);

  std::string caption_;
  CoverData data_;
  std::uint32_t backgroundColor_;
  rt::Ref<rt::Picture> reflection_;
  rt::Ref<Graph> pictureBox_;
  Pose start_, end_;
};

}  // namespace kesra
