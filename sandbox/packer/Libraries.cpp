/*
 * Flattens an XML file of symbols into one art library and plans the job that draws it. A
 * LibraryCompiler reads the file once for each screen it needs, and gathers a plain description,
 * the images by name, and which of those are lettering or digits. planLibrary then takes these
 * results, so read() has to come first. Symbols are rewritten at planning time, while the images
 * are drawn when the job runs.
 */
#include "sandbox/packer/Libraries.h"

#include <fmt/format.h>

#include <set>

#include "runtime/art/ArtFile.h"
#include "runtime/art/ArtLibrary.h"
#include "sandbox/packer/LayoutItems.h"
#include "sandbox/packer/XmlSource.h"

namespace sandbox {
namespace {

/// Turns the symbols of a source file into the client's plain form: art becomes images, and symbols that are written
/// inside others become instances.
class LibraryCompiler {
 public:
  explicit LibraryCompiler(const Studio& studio) : studio_(studio), library_(document_.append_child("library")) {}

  void read(const std::string& file) {
    const bool anyPerScreen = readFile(file).find(" screens=") != std::string::npos;
    for (const Screen& screen : Screen::choose(anyPerScreen)) {
      const XmlSource source(file, screen.variables());
      if (!source.root().child("library")) throw SourceError({file}, "<library> is expected");
      for (pugi::xml_node symbol : source.root().child("library").children()) {
        const bool perScreen = symbol.attribute("screens").as_bool();
        if (!perScreen && screen.name() != Screen().name()) continue;
        // All sizes live in one library, so a symbol made per screen is told apart by the screen's
        // name at the end of its own: "panel" becomes "panel" followed by that name.
        const std::string name = symbol.attribute("name").value() + (perScreen ? screen.name() : "");
        if (symbol.name() == std::string_view("image")) {
          // An image symbol is one picture, so just the first frame of its art is used. If the
          // name is already there, emplace keeps the earlier one.
          const Frame frame = artFor(source, symbol).frames.front();
          images_.emplace(name, frame);
          if (artOf(symbol).name == "label") labels_.insert(name);
        } else {
          addSymbol(source, symbol, name);
        }
      }
    }
  }

  std::string description() const { return toText(document_); }
  const std::map<std::string, Frame>& images() const { return images_; }
  /// The images that are lettering alone, by name; the others may draw lettering into themselves.
  const std::set<std::string>& labels() const { return labels_; }
  /// The images that show digits, read as numbers rather than as lettering.
  const std::set<std::string>& digits() const { return digits_; }

 private:
  Art artFor(const XmlSource& source, pugi::xml_node element) const {
    const Place place = source.placeOf(element);
    // The art is made inside the guarded call, so that a bad call is reported at the element that
    // wrote it.
    return blaming(place, [&] { return studio_.art(artOf(element), place); });
  }

  // The symbol's own art comes first and its parts follow in the order written. An empty node is
  // passed for the own art, which makes addPictures() create a fresh `picture` rather than copy a
  // part.
  void addSymbol(const XmlSource& source, pugi::xml_node written, const std::string& name) {
    pugi::xml_node symbol = library_.append_child(written.name());
    symbol.append_attribute("name") = name.c_str();
    // These are copied before any picture is added, because addPictures() reads `frames` to limit
    // how many it makes.
    for (const char* kept : {"frames", "stopped"}) {
      if (written.attribute(kept)) symbol.append_copy(written.attribute(kept));
    }
    if (written.attribute("art")) addPictures(artFor(source, written), artOf(written).name, {}, symbol);
    for (pugi::xml_node part : written.children()) {
      const std::string_view kind = part.name();
      if (kind == "clip" || kind == "button") {
        addInnerSymbol(source, part, symbol);
      } else if (part.attribute("art")) {
        addPictures(artFor(source, part), artOf(part).name, part, symbol);
      } else if (kind != "key") {
        // Other parts pass through unchanged. A `key` is left out, as it belongs to the instance
        // that shows this symbol, and addInnerSymbol() puts it there.
        symbol.append_copy(part);
      }
    }
  }

  void addInnerSymbol(const XmlSource& source, pugi::xml_node written, pugi::xml_node outer) {
    // The number is taken before the recursion, so a symbol nested in ~symbol1 becomes ~symbol2.
    // Inner symbols are appended to the library itself, not to the outer symbol, which gets an
    // instance in their place.
    const std::string name = fmt::format("~symbol{}", ++innerSymbols_);
    addSymbol(source, written, name);
    pugi::xml_node instance = outer.append_child("instance");
    for (pugi::xml_attribute attribute : written.attributes()) instance.append_copy(attribute);
    // These have shaped the inner symbol already. What remains, such as a position, applies to the
    // instance.
    for (const char* own : {"art", "w", "h", "frames", "stopped"}) instance.remove_attribute(own);
    for (pugi::xml_node key : written.children("key")) instance.append_copy(key);
    instance.append_attribute("symbol") = name.c_str();
  }

  /// Art of several frames shows one in each frame of the symbol, and its last from then on.
  void addPictures(const Art& art, const std::string& call, pugi::xml_node written, pugi::xml_node symbol) {
    constexpr int kButtonFrames = 3;
    const bool isButton = symbol.name() == std::string_view("button");
    int count = int(art.frames.size());
    if (!isButton && count > 1) setDefault(symbol, "frames", std::to_string(count));
    // A button shows at most three frames. Elsewhere, art of three frames in a symbol without
    // `frames` gives it `frames` 3 and three pictures: from 1 to 1, from 2 to 2, and from 3 with
    // no end. Art of one frame gets neither `from` nor `to`, and so shows throughout.
    count = std::min(count, isButton ? kButtonFrames : symbol.attribute("frames").as_int(1));
    for (int frame = 1; frame <= count; ++frame) {
      pugi::xml_node picture = written ? symbol.append_copy(written) : symbol.append_child("picture");
      // A copied part still has the attributes that made its art. The image holds their effect
      // now, so they must not reach the client.
      for (const char* used : {"art", "w", "h"}) picture.remove_attribute(used);
      const std::string image = imageOf(art.frames[size_t(frame - 1)]);
      setDefault(picture, "image", image);
      if (call == "label") labels_.insert(image);
      if (call == "digits") digits_.insert(image);
      if (count > 1) setDefault(picture, "from", std::to_string(frame));
      if (frame < count) setDefault(picture, "to", std::to_string(frame));
    }
  }

  std::string imageOf(const Frame& frame) {
    // Named by a hash of what is drawn, so equal drawings share one image however many symbols use
    // them, and the name changes with the drawing.
    const std::string name = fmt::format("~{:x}", std::hash<std::string>()(studio_.svg(frame)));
    images_.emplace(name, frame);
    return name;
  }

  const Studio& studio_;
  // It must be declared before `library_`, which is initialized with a child of it.
  pugi::xml_document document_;
  pugi::xml_node library_;
  std::map<std::string, Frame> images_;
  std::set<std::string> labels_, digits_;
  int innerSymbols_ = 0;
};

}  // namespace

void planLibrary(Plan& plan, const std::string& path, const std::string& file, const Placement& placement) {
  LibraryCompiler compiler(plan.studio());
  compiler.read(file);
  const std::string fullPath = path + std::string(rt::ArtLibrary::kExtension);
  // The description is the job's input text, so a change to a symbol remakes the library even when
  // no picture has changed.
  Job job{
      {file}, {OutputFile::requestedAs(fullPath, container::Type::Library, placement)}, compiler.description(), {}, {}};
  for (const auto& [name, frame] : compiler.images()) {
    job.inputs += name;
    job.frames.push_back(frame);
    // Its pictures carry their image's name when shown, as a layout's carry their key.
    if (compiler.labels().contains(name)) {
      // A label counts as lettering under its image's name, other art as a picture that may have
      // lettering in it, and digits as neither.
      plan.addLettering(name, frame);
    } else if (!compiler.digits().contains(name)) {
      plan.addDrawnLettering(name, frame);
    }
  }
  // The compiler is a local that is gone by the time the job runs, so the description and the
  // images are copied into it.
  job.make = [path, description = compiler.description(), images = compiler.images()](Easel& easel) {
    rt::ArtFile library{rt::Xml::parse(description), {}};
    for (const auto& [name, frame] : images) library.images[name] = rt::toBytes(easel.draw(frame).png());
    return std::vector{container::library(path, std::string(rt::asText(library.encode())))};
  };
  plan.add(std::move(job));
}

}  // namespace sandbox
