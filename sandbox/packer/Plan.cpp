/*
 * Collects the jobs that turn content into output files, along with the clips, textures, lettering
 * and warnings that go with them. Each clip, XML text or block of bytes becomes a job through
 * add(), which keeps the first claim on a file and compares a later one by fingerprint; textures
 * go to one shared atlas by the same rule. The bytes are made later, when a job's make function
 * runs, so those functions hold copies of what they need. Screens and placements decide which
 * copies of a file exist and in which folders they lie.
 */
#include "sandbox/packer/Plan.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/art/ArtLibrary.h"

namespace sandbox {
namespace {

std::string withScreenFolder(const OutputFile& file, const Screen& screen) {
  return file.placement.perScreen ? "screensize/" + screen.name() + "/" + file.path : file.path;
}

std::string withScreenFolder(const OutputFile& file) { return withScreenFolder(file, file.placement.screen); }

/// What the copies of one edition share.
double editionOf(const Placement& placement, const Screen& screen) {
  // Either a zoom, or 0 and 1 for small and large; the number only serves to be compared with
  // another made from the same placement.
  return placement.byFigureSize ? screen.figureZoom() : screen.isLarge();
}

/// A clip's copy for one screen, for all screens as large (or as small), or for every screen.
std::string clipKey(const std::string& path, const Placement& placement) {
  if (!placement.perScreen) return path;
  // The figure sizes are tested first, since such a placement is an edition too: at 800x480 the
  // key for hero is "hero figures at 0.75", not "hero small".
  if (placement.isEdition && placement.byFigureSize) {
    return fmt::format("{} figures at {}", path, placement.screen.figureZoom());
  }
  if (placement.isEdition) return path + (placement.screen.isLarge() ? " large" : " small");
  return path + " " + placement.screen.name();
}

/// Tells the copies of one file apart: one for each screen, and the mouse build's own beside the others'.
std::string copyKey(const OutputFile& file) { return (file.placement.mouse ? "mouse:" : "") + withScreenFolder(file); }

std::string clashWarning(const Place& place, const std::string& what, const Place& first) {
  return fmt::format("{}: warning: {} is already made differently at {}", place.text(), what, first.text());
}

}  // namespace

std::vector<Screen> Screen::choose(bool all) {
  if (!all) return {Screen{}};
  // The usual screen stays first and the large one last: editions() and figureEditions() take the
  // large one with back().
  return {{1250, 650}, {960, 640}, {1024, 768}, {1136, 640}, {800, 480}, {960, 540}, {1920, 1080}};
}

std::vector<Screen> Screen::editions() { return {Screen{}, choose(true).back()}; }

std::vector<Screen> Screen::figureEditions() { return {Screen{}, {800, 480}, choose(true).back()}; }

double Screen::figureZoom() const {
  constexpr int kLowScreen = 600;
  return isLarge() ? 2.25 : height < kLowScreen ? 0.75 : 1;
}

std::string Screen::name() const { return fmt::format("{}x{}", width, height); }

Variables Screen::variables() const {
  return {{"W", std::to_string(width)},
          {"H", std::to_string(height)},
          {"screen", name()},
          {"figure", fmt::format("{}", figureZoom())}};
}

OutputFile OutputFile::requestedAs(const std::string& path, container::Type type, const Placement& placement) {
  // The client looks for these anywhere in the path, not only at its end.
  constexpr std::string_view kMarksOfACompletePath[] = {rt::ArtLibrary::kExtension, ".dat", "config.xml"};
  const bool complete = std::ranges::any_of(
      kMarksOfACompletePath, [&](std::string_view mark) { return path.find(mark) != std::string::npos; });
  return {complete ? path : path + ".dat", type, placement};
}

std::vector<std::string> OutputFile::locations() const {
  // The mouse build's folder is chosen first, so it holds whether or not the placement is remote
  // as well.
  const std::string root = placement.mouse    ? "server/mouse/assets/"
                           : placement.remote ? "server/assets/"
                                              : "package/assets/";
  if (!placement.isEdition) return {root + withScreenFolder(*this)};
  std::vector<std::string> copies;
  for (const Screen& screen : Screen::choose(true)) {
    // An edition by figure size made at 800x480 is copied to 800x480 and 960x540, both at 0.75; a
    // plain small one made at 1250x650 goes to six sizes, all but 1920x1080.
    if (editionOf(placement, screen) == editionOf(placement, placement.screen)) {
      copies.push_back(root + withScreenFolder(*this, screen));
    }
  }
  return copies;
}

void Plan::add(Job job) {
  for (const OutputFile& file : job.files) {
    const auto taken = jobByFile_.find(copyKey(file));
    if (taken == jobByFile_.end()) continue;
    const Job& first = jobs_[taken->second];
    if (fingerprint(first.inputs, first.frames) != fingerprint(job.inputs, job.frames)) {
      warn(clashWarning(job.place, file.path, first.place));
    }
    // One taken file is enough to drop the whole job, and nothing of it has been registered by
    // then.
    return;
  }
  // The index is the place that the job is about to take, so this comes before push_back, which
  // also moves the job away.
  for (const OutputFile& file : job.files) jobByFile_[copyKey(file)] = jobs_.size();
  jobs_.push_back(std::move(job));
}

void Plan::addLettering(const std::string& key, const Frame& frame) {
  const auto has = [&](std::string_view parameter) { return frame.variables.contains(parameter); };
  if (key.empty() || !has("caption") || !has("color")) return;
  // The set drops repeated lines and keeps the rest sorted, so the order of calls does not show in
  // lettering().
  lettering_.insert(fmt::format("{}\t{}\t{}\t{}\t{}\n", key, frame.width(), frame.height(), frame.text("caption"),
                                frame.text("color")));
}

void Plan::addDrawnLettering(const std::string& key, const Frame& frame) {
  if (key.empty()) return;
  for (const Lettering& drawn : studio_.lettering(frame)) {
    // Lettering that a drawing moves by a transform of its own stands elsewhere than its box says: it is left out.
    if (drawn.x < -1 || drawn.y < -1 || drawn.x >= frame.width() || drawn.y >= frame.height()) continue;
    lettering_.insert(fmt::format("{}\t{}\t{}\t{}\t{}\t{:.0f}\t{:.0f}\t{:.0f}\t{:.0f}\t{}\t{}\n", key, frame.width(),
                                  frame.height(), drawn.caption, drawn.color, drawn.x, drawn.y, drawn.width,
                                  drawn.height, drawn.light, drawn.outline));
  }
}

std::string Plan::lettering() const { return fmt::to_string(fmt::join(lettering_, "")); }

void Plan::addBytes(const Place& place, const OutputFile& file, std::string bytes) {
  // The bytes serve as the job's input too, so that a change in them makes the file again.
  add({place, {file}, bytes, {}, [bytes](Easel&) { return std::vector{bytes}; }});
}

void Plan::addXml(const Place& place, const std::string& path, const std::string& text, const Placement& placement) {
  add({place, {OutputFile::requestedAs(path, container::Type::Xml, placement)}, text, {}, [=](Easel&) {
         return std::vector{container::xml(path, text)};
       }});
}

void Plan::addClip(const Place& place, const std::string& path, const Art& art, const Placement& placement) {
  // Layouts take the clip into the mouse build's bundle of the window, where it is placed as in the other builds.
  if (!placement.mouse) clips_.emplace(clipKey(path, placement), art);
  const OutputFile file = OutputFile::requestedAs(path + ".valtek", container::Type::Data, placement);
  // The SVG need not show offsets, suffixes or actions, so outlineOf() puts them among the inputs.
  add({place, {file}, outlineOf(art), art.frames, [art, name = stemOf(path)](Easel& easel) {
         const Clip clip = Clip::of(art, name, easel);
         return std::vector{container::atlas(name, clip.xml, clip.png)};
       }});
}

void Plan::addTexture(const Place& place, const std::string& name, const Art& art) {
  const auto [entry, isNew] = textures_.try_emplace(name, place, art);
  const auto& [firstPlace, firstArt] = entry->second;
  if (isNew) {
    publicAtlas_.add(name, art);
  } else if (fingerprint("", firstArt.frames) != fingerprint("", art.frames)) {
    warn(clashWarning(place, "the texture " + name, firstPlace));
  }
}

const Art& Plan::clip(const std::string& path, const Screen& screen) const {
  // From the most particular copy to the most general: for 960x540 the keys end in "960x540", then
  // "figures at 0.75", then "small", and last comes the bare path.
  for (const Placement& copy : {Placement{.perScreen = true, .screen = screen},
                                Placement{.perScreen = true, .screen = screen, .isEdition = true, .byFigureSize = true},
                                Placement{.perScreen = true, .screen = screen, .isEdition = true}, Placement{}}) {
    if (const auto found = clips_.find(clipKey(path, copy)); found != clips_.end()) return found->second;
  }
  throw std::runtime_error("no manifest makes the clip " + path);
}

// Takes in the SVG of every frame, so a change inside a nested drawing counts as well.
size_t Plan::fingerprint(const std::string& inputs, const std::vector<Frame>& frames) const {
  std::string all = inputs;
  for (const Frame& frame : frames) all += studio_.svg(frame);
  return std::hash<std::string>()(all);
}

std::string outlineOf(const Art& art) {
  // Needs at least one frame. The offsets are read from the first alone.
  std::string outline = art.frames.front().text("offsetX") + "," + art.frames.front().text("offsetY");
  for (const Frame& frame : art.frames) outline += " " + frame.suffix;
  for (const Action& action : art.actions) {
    outline += fmt::format(" {}:{}-{}@{}", action.key, action.from, action.to, action.hitFrames);
  }
  return outline;
}

}  // namespace sandbox
