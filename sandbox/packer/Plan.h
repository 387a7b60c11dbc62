#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sandbox/common/Sheet.h"
#include "sandbox/packer/Atlas.h"
#include "sandbox/packer/Containers.h"

namespace sandbox {

/// One of the client's design sizes.
struct Screen {
  int width = 1250;
  int height = 650;

  /// All seven, or only the usual one.
  static std::vector<Screen> choose(bool all);
  /// The usual one, standing for all that are not large, and the large one.
  static std::vector<Screen> editions();
  /// The usual one, a low one standing for all lower than 600, and the large one: the sizes of figures.
  static std::vector<Screen> figureEditions();
  /// Whether the client expects art of double size.
  bool isLarge() const { return height > 1000; }
  /// Pixels to a unit of a figure's drawing, and of what is drawn around it: two and a quarter on the large screen,
  /// where the client sets every name 330 above the feet and a doubled figure's hat would stand 50 below it, and
  /// three quarters on a screen lower than 600, where a figure of the usual size and its name take a third of the
  /// height.
  double figureZoom() const;
  std::string name() const;
  /// W, H, screen ("1250x650") and figure, the figures' zoom.
  Variables variables() const;
};

/// Where a file lies and when the client loads it.
struct Placement {
  /// Only on the asset server, not in the package.
  bool remote = false;
  /// The mouse build's own copy, on the asset server that its servers name. The other builds take the remote copy of
  /// the same path, which must exist.
  bool mouse = false;
  /// One copy for each design size; `screen` says which this is.
  bool perScreen = false;
  Screen screen;
  /// The copy for `screen` also serves the other sizes that are as large, or as small.
  bool isEdition = false;
  /// The copies of an edition are those whose figures have one size: the low screens have their own.
  bool byFigureSize = false;
  bool cached = false;
  /// The loading group that fetches it at the start, and the slot that it then fills (Files_Type).
  int group = 0;
  int use = 0;
  /// Shown on the loading bar.
  std::string title = "资源文件";
};

struct OutputFile {
  /// Under assets/, as the version-control table spells it.
  std::string path;
  container::Type type = container::Type::Data;
  Placement placement;

  /// The file that the client reads when it is asked for `path`.
  static OutputFile requestedAs(const std::string& path, container::Type type, const Placement& placement);
  /// Of each copy, under the packer's output folder.
  std::vector<std::string> locations() const;
};

/// Files that are made together. They are made again only when `inputs` or the SVG of a frame has changed.
struct Job {
  Place place;
  std::vector<OutputFile> files;
  std::string inputs;
  std::vector<Frame> frames;
  /// Gives the bytes of each file. Jobs run side by side.
  std::function<std::vector<std::string>(Easel&)> make;
};

/// Everything that the content asks to be made.
class Plan {
 public:
  /// Of two jobs for one file the first holds; when they differ that is a warning.
  void add(Job job);
  void addBytes(const Place& place, const OutputFile& file, std::string bytes);
  void addXml(const Place& place, const std::string& path, const std::string& text, const Placement& placement);
  /// `path` has no extension.
  void addClip(const Place& place, const std::string& path, const Art& art, const Placement& placement);
  /// Adds to the public atlas.
  void addTexture(const Place& place, const std::string& name, const Art& art);
  void warn(const std::string& line) { warnings_.push_back(line); }
  /// Notes a picture of lettering that a layout shows, so that its caption and ink can be told from its key and size.
  void addLettering(const std::string& key, const Frame& frame);
  /// Notes the lettering that a picture of a layout draws into it, such as a button's caption, with where it stands.
  void addDrawnLettering(const std::string& key, const Frame& frame);

  Studio& studio() { return studio_; }
  const Studio& studio() const { return studio_; }
  const std::vector<Job>& jobs() const { return jobs_; }
  const Atlas& publicAtlas() const { return publicAtlas_; }
  /// The copy for that screen, of the builds other than the mouse build. Throws when no such clip was added.
  const Art& clip(const std::string& path, const Screen& screen) const;
  const std::vector<std::string>& warnings() const { return warnings_; }
  /// One line for each picture of lettering: key, width, height, caption and colour, apart by tabs; for lettering
  /// drawn into a larger picture, then its box in the picture (x, y, width, height), the colour at the top of its
  /// fill and its outline's.
  std::string lettering() const;

  size_t fingerprint(const std::string& inputs, const std::vector<Frame>& frames) const;

 private:
  Studio studio_;
  std::vector<Job> jobs_;
  std::map<std::string, size_t> jobByFile_;
  Atlas publicAtlas_;
  std::map<std::string, std::pair<Place, Art>> textures_;
  std::map<std::string, Art> clips_;
  std::vector<std::string> warnings_;
  std::set<std::string> lettering_;
};

/// What an atlas of the art says beyond its pictures, as a job's input.
std::string outlineOf(const Art& art);

}  // namespace sandbox
