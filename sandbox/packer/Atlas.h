#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "sandbox/packer/Raster.h"
#include "sandbox/packer/Studio.h"

namespace sandbox {

/// Draws the frames of one job, each distinct picture once.
class Easel {
 public:
  explicit Easel(const Studio& studio) : studio_(studio) {}

  const Raster& draw(const Frame& frame);

 private:
  const Studio& studio_;
  std::map<std::string, Raster> drawn_;
};

/// Named frames side by side in one picture.
class Atlas {
 public:
  struct Region {
    std::string name;
    Frame frame;
    /// The piece of the frame that is kept, and where it lies in the picture.
    Area kept;
    int x = 0;
    int y = 0;
  };

  /// Adds each frame under `name` and its suffix.
  void add(const std::string& name, const Art& art);
  /// Cuts off the transparent borders; call it before arrange().
  void trim(Easel& easel);
  /// Gives every region its place. Equal frames share one.
  void arrange();

  const std::vector<Region>& regions() const { return regions_; }
  std::vector<Frame> frames() const;
  /// Fills a TextureAtlas element.
  void describe(pugi::xml_node element) const;
  std::string png(Easel& easel) const;

 private:
  std::vector<Region> regions_;
  bool trimmed_ = false;
  int width_ = 1;
  int height_ = 1;
};

/// The XML and the picture of an animation.
struct Clip {
  std::string xml;
  std::string png;

  static Clip of(const Art& art, const std::string& name, Easel& easel);
};

std::string toText(pugi::xml_node node);

}  // namespace sandbox
