/*
 * Reads SVG drawings as templates and turns calls to them into frames of finished SVG. add()
 * stores a drawing under its file's stem; art() finds it, checks the arguments, and makes and
 * names its frames; svg() expands a frame's body, embedding the drawings that it calls in turn.
 * lettering() walks the same calls but works out where captions stand instead of making markup, so
 * its arithmetic has to agree with embed() and element(). The variable @asker goes along with
 * every frame that art() makes and tells which file asked first.
 */
#include "sandbox/packer/Studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <pugixml.hpp>
#include <set>
#include <string_view>

namespace sandbox {
namespace {

constexpr int kDeepestDraw = 16;

/// What every drawing has without declaring it.
const Variables kCommonParameters = {{"w", "64"},    {"h", "64"},      {"frames", "1"},  {"frame", ""},
                                     {"hold", "1"},  {"pad", "0"},     {"suffixes", ""}, {"actions", ""},
                                     {"action", ""}, {"offsetX", "0"}, {"offsetY", "0"}, {"viewBox", ""},
                                     {"i", "0"},     {"t", "0"}};

// Catches misspelt arguments. For embedded drawings x, y and fit have been taken out before this,
// and @asker is added after it, as none of them need be a declared parameter.
void checkArguments(const Drawing& drawing, const Call& call) {
  std::vector<std::string> names;
  for (const auto& parameter : drawing.parameters) names.push_back(parameter.first);
  for (const auto& [name, value] : call.arguments) {
    if (kCommonParameters.contains(name) || std::ranges::count(names, name) > 0) continue;
    throw std::runtime_error(fmt::format("{} has no parameter {}; it has {}", call.name, name, fmt::join(names, ", ")));
  }
}

Frame fillIn(const Drawing& drawing, const Variables& arguments) {
  Variables variables = arguments;
  // insert() leaves what the caller gave. The drawing's own defaults then replace the common ones,
  // expanded in the order of their declaration, so that one can build on those before it.
  variables.insert(kCommonParameters.begin(), kCommonParameters.end());
  for (const auto& [name, fallback] : drawing.parameters) {
    if (!arguments.contains(name)) variables[name] = fallback.expand(variables).text;
  }
  return {drawing, std::move(variables)};
}

/// Adds a run of frames in which `i` counts up and `t` goes from 0 towards 1; each pose is held for `hold` frames.
void addRun(Art& art, const Frame& first, Variables arguments, int count) {
  const int hold = std::max(1, first.number("hold"));
  for (int i = 0; i < count; ++i) {
    // With six frames and a hold of 2, i runs 0, 0, 2, 2, 4, 4 and t runs 0, 0, 0.3333, 0.3333,
    // 0.6667, 0.6667. t never reaches 1, so a loop does not show its first pose twice.
    arguments["i"] = std::to_string(i - i % hold);
    arguments["t"] = fmt::format("{:.4f}", double(i - i % hold) / count);
    art.frames.push_back(fillIn(first.drawing, arguments));
  }
}

/// An action is written `key,alias,alias:frames@hit,hit`.
void addAction(Art& art, const Frame& first, Variables arguments, const std::string& word) {
  const std::vector<std::string> sides = split(word, ':');
  if (sides.size() != 2 || sides[0].empty() || sides[1].empty()) {
    throw std::runtime_error("an action is key:frames or key:frames@hits, not " + word);
  }
  const std::vector<std::string> keys = split(sides[0], ','), timing = split(sides[1], '@');
  // Frames count from 1 and the end is exclusive: a four-frame action after three other frames has
  // from 4 and to 8.
  const int from = int(art.frames.size()) + 1, count = int(numberOf(timing[0]));
  arguments["action"] = keys[0];
  addRun(art, first, arguments, count);
  for (const std::string& key : keys) {
    if (!key.empty()) art.actions.push_back({key, from, from + count, timing.size() > 1 ? timing[1] : ""});
  }
}

/// `glyph=sword|coin|ship` gives one frame for each.
std::vector<Frame> alternatives(const Drawing& drawing, const Variables& arguments) {
  // The longest list sets the count and shorter ones start over: glyph=sword|coin|ship with
  // color=red|blue gives red, blue, red. With no list the result is empty, which tells
  // makeFrames() to go on.
  size_t count = 0;
  for (const auto& [name, value] : arguments) count = std::max(count, split(value, '|').size());
  std::vector<Frame> frames;
  for (size_t i = 0; count > 1 && i < count; ++i) {
    Variables chosen = arguments;
    for (auto& [name, value] : chosen) {
      if (const auto choices = split(value, '|'); !choices.empty()) value = choices[i % choices.size()];
    }
    frames.push_back(fillIn(drawing, chosen));
  }
  return frames;
}

// The first case that fits decides: alternatives, then a single frame asked for by number, then a
// fixed pose, then the drawing's actions, and last a plain run.
Art makeFrames(const Drawing& drawing, const Variables& arguments) {
  Art art{alternatives(drawing, arguments), {}};
  if (!art.frames.empty()) return art;
  const Frame first = fillIn(drawing, arguments);
  if (!first.text("frame").empty()) {
    // The whole run is made so that t fits the chosen frame: with a hold of 1, frame 2 of 8 has t
    // 0.2500. The run grows when the frame lies past its end.
    addRun(art, first, arguments, std::max(first.number("frames"), first.number("frame") + 1));
    return {{art.frames.at(size_t(first.number("frame")))}, {}};
  }
  if (arguments.contains("action") || arguments.contains("i") || arguments.contains("t")) {
    // A caller who sets action, i or t gets one still. With frames given as well a run follows
    // below, where addRun() sets i and t anew and only action stays.
    if (!arguments.contains("frames")) return {{first}, {}};
  } else {
    for (const std::string& word : splitWords(first.text("actions"))) addAction(art, first, arguments, word);
  }
  if (art.frames.empty()) addRun(art, first, arguments, std::max(1, first.number("frames")));
  return art;
}

/// Numbers are padded, because atlases sort their names as text.
void nameFrames(std::vector<Frame>& frames) {
  if (frames.size() == 1) return;
  const std::vector<std::string> given = split(frames[0].text("suffixes"), ',');
  // Twelve frames get two digits, 00 to 11; pad can widen this but not narrow it.
  const int digits = std::max(frames[0].number("pad"), int(std::to_string(frames.size() - 1).size()));
  for (size_t i = 0; i < frames.size(); ++i) {
    frames[i].suffix = i < given.size() ? given[i] : fmt::format("{:0{}}", i, digits);
  }
}

double takeNumber(Variables& arguments, const std::string& name) {
  // Taken out of the arguments, so that checkArguments() and the drawing do not see it; 0 when
  // absent.
  const auto taken = arguments.extract(name);
  return taken ? numberOf(taken.mapped()) : 0;
}

/// The content folder's <feature>/ that holds a drawing.
std::string featureOf(const Drawing& drawing) {
  return drawing.place.file.substr(0, drawing.place.file.rfind("/art/") + 1);
}

/// Where each drawing a body draws stands in its expanded markup, as a mark of its own: "\x1f<number>\x1f".
std::string drawnMark(size_t number) { return fmt::format("\x1f{}\x1f", number); }

/// The numbers of the marks in the markup that stand within an element carrying a transform: what those elements draw
/// stands elsewhere than its box says, turned, skewed or moved, so its lettering cannot be placed exactly.
std::set<size_t> transformedMarks(std::string_view markup) {
  std::set<size_t> moved;
  std::vector<bool> open;  // for each element open here, whether it carries a transform
  for (size_t at = 0; at < markup.size();) {
    if (markup[at] == '\x1f') {
      const size_t end = markup.find('\x1f', at + 1);
      if (end == std::string_view::npos) break;
      if (std::ranges::find(open, true) != open.end())
        moved.insert(std::stoul(std::string(markup.substr(at + 1, end - at - 1))));
      at = end + 1;
    } else if (markup.substr(at, 4) == "<!--") {
      const size_t end = markup.find("-->", at);
      at = end == std::string_view::npos ? markup.size() : end + 3;
    } else if (markup[at] == '<') {
      const size_t end = markup.find('>', at);
      if (end == std::string_view::npos) break;
      const std::string_view tag = markup.substr(at, end - at + 1);
      if (tag.starts_with("</")) {
        if (!open.empty()) open.pop_back();
      } else if (!tag.ends_with("/>") && !tag.starts_with("<?") && !tag.starts_with("<!")) {
        const size_t named = tag.find("transform=");
        // The space before it rules out longer names with the same end, such as data-transform.
        // The tag starts with its bracket, so named is at least 1.
        open.push_back(named != std::string_view::npos && std::isspace(static_cast<unsigned char>(tag[named - 1])));
      }
      at = end + 1;
    } else {
      ++at;
    }
  }
  return moved;
}

}  // namespace

// Two copies of a drawing in one picture would otherwise share ids and could take each other's
// gradients. Nested copies gather prefixes: glow becomes c1-glow inside and c2-c1-glow in the
// drawing around it.
std::string withOwnIds(std::string svg, int copy) {
  for (const char* lead : {" id=\"", "url(#", "href=\"#"}) {
    svg = replaceAll(std::move(svg), lead, fmt::format("{}c{}-", lead, copy));
  }
  return svg;
}

int Frame::number(std::string_view parameter) const { return int(std::ceil(numberOf(text(parameter)))); }

// The parameter must exist: a common one, one that the drawing declares, or one looked for
// beforehand.
const std::string& Frame::text(std::string_view parameter) const { return variables.find(parameter)->second; }

void Studio::add(const std::string& file, std::string_view source) {
  const size_t open = source.find("<svg"), close = source.rfind("</svg>");
  size_t bodyStart = open;
  // The tag ends at the first closing bracket outside double quotes, as an attribute's value may
  // hold one.
  for (bool quoted = false; bodyStart < source.size() && (quoted || source[bodyStart] != '>'); ++bodyStart) {
    quoted ^= source[bodyStart] == '"';
  }
  // Only the opening tag is parsed, closed as an empty element; the body stays text, because a
  // template need not be well-formed XML.
  pugi::xml_document root;
  if (close == source.npos || bodyStart >= close ||
      !root.load_string(fmt::format("{}/>", source.substr(open, bodyStart - open)).c_str())) {
    throw SourceError({file}, "<svg name=\"default\" ...> and </svg> are expected");
  }
  const Place place{file, 1 + int(std::ranges::count(source.substr(0, bodyStart), '\n'))};
  Drawing drawing{place, {}, {source.substr(bodyStart + 1, close - bodyStart - 1), place, Template::Escape::Xml}};
  for (const pugi::xml_attribute attribute : root.first_child().attributes()) {
    const std::string name = attribute.name();
    drawing.parameters.emplace_back(name == "width" || name == "height" ? name.substr(0, 1) : name,
                                    Template(attribute.value(), place, Template::Escape::None));
  }
  drawings_.emplace(stemOf(file), std::move(drawing));
}

const Drawing& Studio::find(const std::string& name, const Place& place) const {
  const auto [first, last] = drawings_.equal_range(name);
  if (first == last) throw std::runtime_error("there is no drawing " + name + ".svg");
  const auto distance = [&](const auto& entry) {
    const std::string feature = featureOf(entry.second);
    // The asking file's own feature comes first, then the skin, then any other; among equals the
    // first one found wins.
    return place.file.starts_with(feature) ? 0 : feature.ends_with("/skin/") ? 1 : 2;
  };
  return std::ranges::min_element(first, last, {}, distance)->second;
}

Art Studio::art(const Call& call, const Place& place) const {
  return blaming(place, [&] {
    const Drawing& drawing = find(call.name, place);
    checkArguments(drawing, call);
    Art art = makeFrames(drawing, call.arguments);
    nameFrames(art.frames);
    for (Frame& frame : art.frames) {
      if (frame.width() < 1 || frame.height() < 1) throw std::runtime_error(call.name + " has no size");
      frame.variables.emplace("@asker", place.file);
    }
    return art;
  });
}

std::string Studio::svg(const Frame& frame) const {
  // Counting starts anew for each picture, so the same frame gives the same text, on which Plan's
  // fingerprints rest.
  int copies = 0;
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                     R"(width="{}" height="{}" font-family="WenQuanYi Micro Hei, sans-serif" )"
                     R"(stroke-linejoin="round" stroke-linecap="round" viewBox="0 0 {} {}">{}</svg>)",
                     frame.width(), frame.height(), frame.number("w"), frame.number("h"), element(frame, 0, copies));
}

std::string Studio::element(const Frame& frame, int depth, int& copies) const {
  if (depth > kDeepestDraw) throw std::runtime_error("a drawing draws itself");
  const auto draw = [&](const Call& call) { return embed(call, frame, depth + 1, copies); };
  const std::string body = frame.drawing.body.expand(frame.variables, draw).text;
  if (frame.text("viewBox").empty()) return body;
  return fmt::format(R"(<svg width="{}" height="{}" viewBox="{}" overflow="visible">{}</svg>)", frame.number("w"),
                     frame.number("h"), frame.text("viewBox"), body);
}

Frame Studio::embedded(Call& call, const Frame& host) const {
  // A name handed in as a parameter, such as a glyph, means what it means to whoever asked for the host.
  const bool handedIn = std::ranges::any_of(host.variables, [&](const auto& v) { return v.second == call.name; });
  const Drawing& drawing = find(call.name, handedIn ? Place{host.text("@asker")} : host.drawing.place);
  checkArguments(drawing, call);
  // The first asker is handed on unchanged through every level, so a name passed down several
  // drawings is still looked up from there.
  call.arguments.emplace("@asker", host.text("@asker"));
  return fillIn(drawing, call.arguments);
}

std::vector<Lettering> Studio::lettering(const Frame& frame) const {
  std::vector<Lettering> found;
  addLettering(frame, 0, 0, frame.zoom, 0, found);
  return found;
}

void Studio::addLettering(const Frame& frame, double x, double y, double scale, int depth,
                          std::vector<Lettering>& found) const {
  if (depth > kDeepestDraw) throw std::runtime_error("a drawing draws itself");
  // A drawing with a view box draws in the box's units, stretched over its size.
  if (const std::vector<std::string> box = splitWords(frame.text("viewBox")); box.size() == 4) {
    const double across = numberOf(box[2]), down = numberOf(box[3]);
    if (across <= 0 || down <= 0) return;
    const double stretch = frame.number("w") / across;
    if (std::abs(stretch - frame.number("h") / down) > 0.02 * stretch) return;  // stretched unevenly: left out
    // Moves the origin to where the box's 0,0 stands. With viewBox 10 0 100 50 on 200 by 100 the
    // stretch is 2, so at scale 1 x falls by 20.
    x -= numberOf(box[0]) * stretch * scale, y -= numberOf(box[1]) * stretch * scale;
    scale *= stretch;
  }
  std::vector<std::vector<Lettering>> drawn;  // for each drawing the body draws, its lettering
  const auto draw = [&](const Call& asked) {
    Call call = asked;
    std::vector<Lettering>& own = drawn.emplace_back();
    const double left = x + takeNumber(call.arguments, "x") * scale, top = y + takeNumber(call.arguments, "y") * scale;
    const double fit = takeNumber(call.arguments, "fit");
    const Frame inner = embedded(call, frame);
    // The same fit rule as in embed(); the two must change together.
    const double size = scale * (fit > 0 ? fit / std::max(inner.width(), inner.height()) : 1);
    // Only the drawing called label counts as lettering itself; calls to any other are searched in
    // turn.
    if (call.name != "label") {
      addLettering(inner, left, top, size, depth + 1, own);
    } else if (!inner.text("caption").empty()) {
      const std::string& outline = inner.text("outline");
      own.push_back({left, top, inner.number("w") * size, inner.number("h") * size, inner.text("caption"),
                     inner.text("color"),
                     outline.empty() ? inner.text("color") : evaluate("shade(color, 0.3)", inner.variables), outline});
    }
    // The mark stands in the body where the drawing would, so that transformedMarks() can tell
    // what surrounds it.
    return drawnMark(drawn.size() - 1);
  };
  // Lettering that the drawing turns, skews or moves by a transform around it is left out; the rest is listed.
  const std::set<size_t> moved = transformedMarks(frame.drawing.body.expand(frame.variables, draw).text);
  for (size_t number = 0; number < drawn.size(); ++number) {
    if (!moved.contains(number)) found.insert(found.end(), drawn[number].begin(), drawn[number].end());
  }
}

std::string Studio::embed(Call call, const Frame& host, int depth, int& copies) const {
  const double x = takeNumber(call.arguments, "x"), y = takeNumber(call.arguments, "y");
  const double fit = takeNumber(call.arguments, "fit");
  const Frame frame = embedded(call, host);
  // The longer side becomes fit: a 64 by 32 drawing with fit 16 is scaled by 0.25 to 16 by 8.
  const double scale = fit > 0 ? fit / std::max(frame.width(), frame.height()) : 1;
  // Done before the count goes up, so that inner copies are numbered first and this one's prefix
  // goes in front of theirs.
  const std::string content = element(frame, depth, copies);
  return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", x, y, scale,
                     withOwnIds(content, ++copies));
}

}  // namespace sandbox
