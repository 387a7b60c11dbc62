/*
 * Reads a feature's manifest and turns its lines into calls on the plan. For each screen that a
 * line asks for, ManifestReader unrolls its loops, fills in variables and sorts the options from
 * the other words; the result is an Order, which kVerbs hands to the function for its verb.
 * Definitions made with `let` are kept from line to line, so they must stand above the lines that
 * use them. Most of the drawing is left to jobs, which copy what they need from the Order because
 * it doesn't outlive the line.
 */
#include "sandbox/packer/Manifest.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/packer/Libraries.h"
#include "sandbox/packer/Sound.h"
#include "sandbox/packer/TableSets.h"
#include "sandbox/packer/XmlSource.h"

namespace sandbox {
namespace {

using container::Type;

/// One line, with its variables filled in.
struct Order {
  Plan& plan;
  Place place;
  std::string target;
  std::string source;
  Placement placement;
  // Applied to each frame by art(), so it has no effect on verbs that read a file instead, such as
  // `xml` or `library`.
  double zoom = 1;

  Art art() const {
    Art art = plan.studio().art(Call::parse(source), place);
    for (Frame& frame : art.frames) frame.zoom = zoom;
    return art;
  }
  // Sources are relative to the manifest's folder: "data.xml" in hud/manifest.txt is hud/data.xml.
  // Without a slash, rfind gives npos, adding 1 wraps it to 0, and the source stands as it is.
  std::string sourcePath() const { return place.file.substr(0, place.file.rfind('/') + 1) + source; }
  OutputFile file(const std::string& ending, Type type) const {
    return OutputFile::requestedAs(target + ending, type, placement);
  }
};

void planImage(const Order& order) {
  // Only the first frame is used, however many the art has; `atlas` and `clip` pass on all of
  // them.
  const Frame frame = order.art().frames.front();
  order.plan.add({order.place, {order.file("", Type::Image)}, "", {frame}, [frame, name = order.target](Easel& easel) {
                    return std::vector{container::image(name, easel.draw(frame).png())};
                  }});
}

void planAtlasPair(const Order& order) {
  const Art art = order.art();
  // Both files come from one drawing of the clip, so that the XML and the picture agree. The two
  // results must stay in the order of the two files, as they are matched by position.
  order.plan.add({order.place,
                  {order.file(".xml", Type::Xml), order.file(".png", Type::Image)},
                  outlineOf(art),
                  art.frames,
                  [art, name = stemOf(order.target)](Easel& easel) {
                    const Clip clip = Clip::of(art, name, easel);
                    return std::vector{container::xml(name, clip.xml), container::image(name, clip.png)};
                  }});
}

void planXml(const Order& order) {
  // The file is expanded here and not in a job. It sees the screen's variables, but not those that
  // the manifest defined with `let` or `for`.
  const XmlSource source(order.sourcePath(), order.placement.screen.variables());
  order.plan.addXml(order.place, order.target, toText(source.root()), order.placement);
}

void planSound(const Order& order) {
  Call call = Call::parse(order.source);
  // emplace leaves a beat that was written and stores 0.25 otherwise; either way it returns the
  // entry to read.
  const double beat = numberOf(call.arguments.emplace("beat", "0.25").first->second);
  order.plan.addBytes(order.place, OutputFile::requestedAs(order.target, Type::Data, order.placement),
                      synthesize(call.name, beat));
}

void planTableSet(const Order& order) {
  const std::vector<Sheet> sheets = readSheets(order.plan, filesUnder(order.sourcePath(), ".csv"));
  // Here the source is a folder whose sheets go into one file. Finding none is an error rather
  // than an empty set.
  if (sheets.empty()) throw std::runtime_error("there is no CSV file in " + order.sourcePath());
  order.plan.addBytes(order.place, order.file("", Type::Data), encodeTableSet(sheets));
}

// A new verb needs just an entry here. The lambdas capture nothing, which is what lets them be
// plain function pointers.
const std::map<std::string, void (*)(const Order&)> kVerbs = {
    {"texture", [](const Order& o) { o.plan.addTexture(o.place, o.target, o.art()); }},
    {"image", planImage},
    {"clip", [](const Order& o) { o.plan.addClip(o.place, o.target, o.art(), o.placement); }},
    {"atlas", planAtlasPair},
    {"library", [](const Order& o) { planLibrary(o.plan, o.target, o.sourcePath(), o.placement); }},
    {"xml", planXml},
    {"sound", planSound},
    {"tables", planTableSet},
    {"file",
     [](const Order& o) {
       o.plan.addBytes(o.place, {o.target, Type::Data, o.placement}, readFile(o.sourcePath()));
     }},
};

void applyOption(Placement& placement, const std::string& word) {
  // "@group=2" splits into "@group" and "2". Without "=", the name is the whole word, and so is
  // the value, because npos + 1 is 0; the plain flags don't look at it.
  const size_t equals = word.find('=');
  const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
  if (name == "@remote") {
    placement.remote = true;
  } else if (name == "@mouse") {
    // An option may set several flags, and options add up: none of them clears what another has
    // set.
    placement.remote = placement.mouse = true;
  } else if (name == "@screens") {
    placement.perScreen = true;
  } else if (name == "@large" || name == "@doubled") {
    placement.perScreen = placement.isEdition = true;
  } else if (name == "@figure") {
    placement.perScreen = placement.isEdition = placement.byFigureSize = true;
  } else if (name == "@cache") {
    placement.cached = true;
  } else if (name == "@group") {
    placement.group = int(numberOf(value));
  } else if (name == "@use") {
    placement.use = int(numberOf(value));
  } else if (name == "@title") {
    placement.title = value;
  } else {
    throw std::runtime_error("unknown option " + name);
  }
}

// Looks at the line as written, before variables are filled in, because the screens decide what
// the variables are. So these options must be spelled out in the line. "@figure" takes precedence
// over the others.
std::vector<Screen> screensOf(const std::string& line) {
  const auto has = [&](const char* option) { return line.find(option) != std::string::npos; };
  if (has("@figure")) return Screen::figureEditions();
  return has("@large") || has("@doubled") ? Screen::editions() : Screen::choose(has("@screens"));
}

class ManifestReader {
 public:
  explicit ManifestReader(Plan& plan) : plan_(plan) {}

  void readLine(const std::string& line, const Place& place) {
    place_ = place;
    // A definition is handled before the loop over screens: it is made once, and can't use the
    // variables of a screen.
    if (line.starts_with("let ")) return define(line.substr(4));
    for (const Screen& screen : screensOf(line)) {
      Variables variables = screen.variables();
      // insert doesn't replace, so a screen's own variable wins over a `let` of the same name.
      variables.insert(defined_.begin(), defined_.end());
      repeat(line, variables, screen);
    }
  }

 private:
  std::string expand(std::string_view text, const Variables& variables) const {
    return Template(text, place_, Template::Escape::None).expand(variables).text;
  }

  void define(std::string_view definition) {
    const size_t equals = definition.find('=');
    if (equals == definition.npos) throw std::runtime_error("let name = text is expected");
    // The text is expanded at once, with what is defined so far. If `b` is defined from `a` and
    // `a` is then defined anew, `b` keeps its old text. Defining a name again replaces it for the
    // lines below.
    defined_[std::string(trim(definition.substr(0, equals)))] = expand(trim(definition.substr(equals + 1)), defined_);
  }

  /// Unrolls any number of leading `for name in list:`.
  void repeat(std::string_view line, Variables variables, const Screen& screen) {
    // The line is expanded after its last loop is unrolled, and split into words after that, so a
    // value with blanks in it becomes several words.
    if (!line.starts_with("for ")) return carryOut(splitWords(expand(line, variables)), screen);
    const size_t in = line.find(" in "), colon = line.find(": ");
    // A missing " in " is npos, which is greater than any colon's position, so the first test
    // covers it too.
    if (in > colon || colon == line.npos) throw std::runtime_error("for name in list: is expected");
    const std::string name(trim(line.substr(4, in - 4)));
    int position = 0;
    // In "for x in a b: ...", `in` is 5 and `colon` is 12, so the name is the 1 character at 4 and
    // the list the 3 characters at 9. The list may use the variables of the loops around it.
    for (const std::string& value : listValues(trim(line.substr(in + 4, colon - in - 4)), variables)) {
      variables[name] = value;
      // Counts from 0. A nested loop sets its own `index` over the outer one, but in its own copy
      // of the variables, so the outer loop's next turn isn't affected.
      variables["index"] = std::to_string(position++);
      repeat(trim(line.substr(colon + 1)), variables, screen);
    }
  }

  void carryOut(std::vector<std::string> words, const Screen& screen) {
    Placement placement{.screen = screen};
    // Options may stand anywhere in the line. "image @remote a.png @cache star" becomes "image
    // a.png star" followed by "@remote @cache", each part in its written order.
    const auto options = std::ranges::stable_partition(words, [](const auto& word) { return word[0] != '@'; });
    for (const std::string& option : options) applyOption(placement, option);
    const auto has = [&](const char* option) { return std::ranges::count(options, option) > 0; };
    // "@doubled" zooms by 2 on large screens and has no effect on the size elsewhere; "@large"
    // alone picks the same screens but leaves the zoom at 1.
    const double zoom = has("@figure") ? screen.figureZoom() : screen.isLarge() && has("@doubled") ? 2 : 1;
    // `options` points into `words`, so this has to wait until the options are applied and the
    // zoom is chosen.
    words.erase(options.begin(), options.end());
    if (words.size() < 3) throw std::runtime_error("a verb, a target and a source are expected");
    const auto verb = kVerbs.find(words[0]);
    if (verb == kVerbs.end()) throw std::runtime_error("unknown verb " + words[0]);
    // What follows the target is joined again with single blanks, so a source may consist of
    // several words.
    verb->second(
        {plan_, place_, words[1], fmt::to_string(fmt::join(words.begin() + 2, words.end(), " ")), placement, zoom});
  }

  Plan& plan_;
  Place place_;
  Variables defined_;
};

}  // namespace

void planManifest(Plan& plan, const std::string& file) {
  ManifestReader reader(plan);
  Place place{file, 0};
  for (const std::string& text : split(readFile(file), '\n')) {
    // Counted before blank lines and comments are skipped, so that errors name the line as an
    // editor shows it.
    ++place.line;
    // A colour also begins with "#", but no blank follows it.
    const std::string line(trim(text.substr(0, text.find(" # "))));
    if (!line.empty() && !line.starts_with('#')) blaming(place, [&] { reader.readLine(line, place); });
  }
}

}  // namespace sandbox
