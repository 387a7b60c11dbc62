#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "sandbox/packer/Template.h"

namespace sandbox {

/// An SVG template. The attributes of its root element are its parameters, with their defaults.
struct Drawing {
  Place place;
  std::vector<std::pair<std::string, Template>> parameters;
  Template body;
};

/// One picture of a piece of art. Its size is known without drawing it.
struct Frame {
  const Drawing& drawing;
  Variables variables;
  /// What tells it from the art's other frames in an atlas.
  std::string suffix = {};
  /// Pixels to a unit of the drawing; the sizes are rounded to whole pixels.
  double zoom = 1;

  int width() const { return pixels("w"); }
  int height() const { return pixels("h"); }
  int pixels(std::string_view parameter) const { return static_cast<int>(std::lround(number(parameter) * zoom)); }
  int number(std::string_view parameter) const;
  const std::string& text(std::string_view parameter) const;
};

/// A named run of frames, counted from 1; `to` is one past the last.
struct Action {
  std::string key;
  int from = 0;
  int to = 0;
  std::string hitFrames;
};

/// Lettering that a drawing draws into its picture, as a button its caption: where, in units of the drawing, and in
/// what colours. Its fill pales from `light` at the top to `color`, inside `outline` where that is not empty.
struct Lettering {
  double x = 0, y = 0, width = 0, height = 0;
  std::string caption, color, light, outline;
};

/// A drawing with its parameters filled in: one picture, the states of a widget or the frames of a clip.
struct Art {
  std::vector<Frame> frames;
  std::vector<Action> actions;
};

/// The drawings of all features. A feature's own drawing hides another's of the same name, and the skin's come next.
class Studio {
 public:
  void add(const std::string& file, std::string_view source);

  /// `place` is where the art is asked for.
  Art art(const Call& call, const Place& place) const;
  /// The SVG document of a frame.
  std::string svg(const Frame& frame) const;
  /// The lettering that the frame's drawing draws into it, at any depth: the captions of a button, a tab, a ribbon
  /// or a window's title.
  std::vector<Lettering> lettering(const Frame& frame) const;

 private:
  const Drawing& find(const std::string& name, const Place& place) const;
  std::string element(const Frame& frame, int depth, int& copies) const;
  std::string embed(Call call, const Frame& host, int depth, int& copies) const;
  /// The drawing that a host's `draw` names, and the frame that it draws.
  Frame embedded(Call& call, const Frame& host) const;
  void addLettering(const Frame& frame, double x, double y, double scale, int depth,
                    std::vector<Lettering>& found) const;

  std::multimap<std::string, Drawing> drawings_;
};

/// Keeps the gradients and clip paths of one embedded copy apart from all others.
std::string withOwnIds(std::string svg, int copy);

}  // namespace sandbox
