/*
 * Turns written layouts into the `<element>` texts that make up the layout index, and plans the
 * jobs that draw their pictures. A LayoutCompiler handles one layout for one screen and build: it
 * gives art to a store, checks the names that items use against those stores, then describes the
 * result and plans its files. planLayoutFile picks the screens and builds to compile for and
 * appends the texts to the shared Indexes, while a map of modules shared by all files catches a
 * module that is written twice. The public atlas and the index files are planned after the last
 * layout, because compiling layouts still adds to both.
 */
#include "sandbox/packer/Layouts.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/packer/LayoutItems.h"
#include "sandbox/packer/XmlSource.h"

namespace sandbox {
namespace {

using container::Type;

const std::string kAtlasFolder = "images/valtekui/";
const std::string kClipFolder = "images/mcFiles/";
constexpr int kPublicPictureUse = 2, kLayoutIndexUse = 15;

/// The builds that a made layout serves. The touch builds draw a window from its atlas, the mouse build from its
/// bundle, so each build's own layout needs only its own file.
enum class Builds { Both, Touch, Mouse };

/// Turns one <layout> into the client's form, and plans the files that it needs.
class LayoutCompiler {
 public:
  LayoutCompiler(Plan& plan, const XmlSource& source, pugi::xml_node layout, const Screen& screen, Builds builds)
      : plan_(plan), source_(source), layout_(layout), module_(layout.attribute("module").value()), builds_(builds) {
    if (module_.empty()) throw SourceError(source.placeOf(layout), "<layout module=\"...\"> is expected");
    // compile() would add the same file name once in the touch pass and again in the mouse pass,
    // since the placement doesn't tell the two apart.
    if (builds != Builds::Both && layout.attribute("file")) {
      throw SourceError(source.placeOf(layout), "a layout of a file of its own serves both builds");
    }
    placement_ = {.remote = layout.attribute("remote").as_bool(),
                  .perScreen = layout.attribute("screens").as_bool(),
                  .screen = screen};
  }

  // The order matters. Linking is a walk of its own so that an item may use a texture that a later
  // item draws. The atlas is arranged once nothing more is added to it, and before describe()
  // writes it out and planFiles() copies it into a job.
  std::string compile() {
    forEachItem(layout_, &LayoutCompiler::drawItem);
    forEachItem(layout_, &LayoutCompiler::linkItem);
    atlas_.arrange();
    const std::string element = describe();
    planFiles();
    if (const pugi::xml_attribute file = layout_.attribute("file")) {
      plan_.addXml(source_.placeOf(layout_), file.value(), element, placement_);
    }
    return element;
  }

 private:
  // Visits a parent before its children, at any depth. The recursion stands outside the guarded
  // call, so a child's error is reported at the child's place and isn't caught again by its
  // parent's.
  void forEachItem(pugi::xml_node container, void (LayoutCompiler::*visit)(pugi::xml_node)) {
    for (pugi::xml_node item : container.children()) {
      blaming(source_.placeOf(item), [&] { (this->*visit)(item); });
      forEachItem(item, visit);
    }
  }

  /// Puts the item's own art where its type looks for it, and names it in `n`.
  void drawItem(pugi::xml_node item) {
    // This comes before `t` and `art` are read, because it may be what supplies them.
    completeItem(item);
    if (!item.attribute("art")) return;
    const Place place = source_.placeOf(item);
    const std::string type = item.attribute("t").value();
    const Call call = type == "pgb" ? barArtOf(item) : artOf(item);
    const Art art = plan_.studio().art(call, place);
    for (const Frame& frame : art.frames) {
      if (call.name == "label") {
        plan_.addLettering(item.attribute("key").value(), frame);
      } else if (call.name != "digits") {  // the digits' pictures are read as numbers
        plan_.addDrawnLettering(item.attribute("key").value(), frame);
      }
    }
    // describe() copies items with whatever attributes they still have, so the source call must go
    // before then.
    item.remove_attribute("art");

    // Names are matched by prefix and by substring, so a made-up one must not resemble any other.
    const size_t hash = plan_.fingerprint("", art.frames);
    const bool shared = type == "pgb" || type == "cmc";
    // Bars and clips are stored beyond this layout, so their names carry the type and all 16 hex
    // digits. Other names need to differ only within this atlas: hash 5123456789 gives
    // ~123456789~. The closing tilde keeps ~12~ from being a prefix of ~123~, and the opening one
    // keeps it from being found inside ~312~.
    setDefault(item, "n", shared ? fmt::format("{}{:016x}", type, hash) : fmt::format("~{}~", hash % 1'000'000'000));
    // Read back from the item, so that what follows uses the name that the client will see.
    const std::string name = item.attribute("n").value();
    if (type == "pgb") {
      plan_.addTexture(place, name, art);
    } else if (type == "cmc") {
      // The first item with a name adds the texture. A later one with the same name and the same
      // hash adds nothing and shares it, and one with another hash is an error, as the name could
      // then mean two pictures.
      plan_.addClip(place, kClipFolder + name, art, {});
    } else if (const auto [drawn, isNew] = drawn_.emplace(name, hash); isNew) {
      // Types that take a list, and `texture` items, keep all their frames. Any other type keeps
      // its first frame without a suffix, so that the region's name is exactly `n`, as
      // findTexture() wants for such types.
      atlas_.add(name, takesTextureList(type) || type == "texture" ? art : Art{{unsuffixed(art.frames.front())}, {}});
    } else if (drawn->second != hash) {
      throw std::runtime_error("this layout already has another texture " + name);
    }
  }

  // Carries over the drawing and its variables and leaves the frame's other fields at their
  // defaults.
  static Frame unsuffixed(const Frame& frame) { return {frame.drawing, frame.variables}; }

  /// Checks that the item's `n` will be found, and collects what the mouse build wants as whole entries.
  void linkItem(pugi::xml_node item) {
    // The type is read afresh, as drawItem() has completed the item by now. An item without a name
    // has nothing to look up, and a `texture` item is itself what others look up.
    const std::string type = item.attribute("t").value(), name = item.attribute("n").value();
    if (name.empty() || type == "texture") return;
    if (type == "cmc") {
      // Kept as a vector without duplicates, in order of first use, which is also the order of the
      // clips in the bundle. planFiles() fetches them again by the same folder, name and screen.
      if (std::ranges::count(clipNames_, name) == 0) clipNames_.push_back(name);
      plan_.clip(kClipFolder + name, placement_.screen);
    } else if (type == "pgb") {
      linkBar(item, name);
    } else {
      const Frame& frame = findTexture(atlasFor(name), name, takesTextureList(type));
      // Images are wanted under their own name as well as in the atlas. Items that repeat a name
      // add nothing here.
      if (type == "image") pictures_.emplace(name, frame);
      // The grid depends on the size of the texture, so it has to wait until the texture is found.
      if (type == "sor" || item.attribute("sor").as_bool()) completeGrid(item, frame.width(), frame.height());
    }
  }

  void linkBar(pugi::xml_node item, const std::string& name) {
    // A bar has no texture called `n` itself, only its parts. With `n` "hp" and `hasbg` set, the
    // public atlas must have hp_l, hp_m, hp_r and hp_b, which become the entries hp_l.png to
    // hp_b.png. A part that is missing throws.
    std::vector<std::string> parts = {"_l", "_m", "_r"};
    if (item.attribute("hasbg").as_bool()) parts.push_back("_b");
    if (item.attribute("hasfore").as_bool()) parts.push_back("_f");
    for (const std::string& part : parts) {
      pictures_.emplace(name + part + ".png", findTexture(plan_.publicAtlas(), name + part, false));
    }
  }

  // One region that contains the name anywhere is enough to choose the layout's own atlas, even if
  // it isn't the texture that was meant. If this layout has "book" and an item wants the public
  // "ok", the own atlas is chosen, and findTexture() then reports that "ok" is hidden.
  const Atlas& atlasFor(const std::string& name) const {
    const auto contains = [&](const Atlas::Region& region) { return region.name.find(name) != std::string::npos; };
    return std::ranges::any_of(atlas_.regions(), contains) ? atlas_ : plan_.publicAtlas();
  }

  const Frame& findTexture(const Atlas& atlas, const std::string& name, bool byPrefix) const {
    for (const Atlas::Region& region : atlas.regions()) {
      if (byPrefix ? region.name.starts_with(name) : region.name == name) return region.frame;
    }
    // The addresses tell which atlas was searched, so callers must pass the atlases themselves and
    // not copies. Failing in the own atlas means that atlasFor() found the name inside a longer
    // one.
    throw std::runtime_error(&atlas == &atlas_ ? "a texture of this layout contains \"" + name + "\" and hides it"
                                               : "the public atlas has no texture " + name);
  }

  std::string describe() {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("element");
    element.append_attribute("module") = module_.c_str();
    pugi::xml_node atlas = element.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = (module_ + ".png").c_str();
    // A missing number is written as 0, here and for `x` and `y` below, whereas a missing `scale`
    // is left out altogether.
    atlas.append_attribute("loadintype") = layout_.attribute("loadintype").as_int();
    atlas_.describe(atlas);
    pugi::xml_node root = element.append_child("rec");
    root.append_attribute("x") = layout_.attribute("x").as_int();
    root.append_attribute("y") = layout_.attribute("y").as_int();
    if (const pugi::xml_attribute scale = layout_.attribute("scale"))
      root.append_attribute("scale") = scale.as_double();
    for (pugi::xml_node item : layout_.children()) {
      // Such an item exists to put art into the atlas, and that has been described above. The
      // others are copied as the two walks left them, with their names and grids filled in.
      if (item.name() != std::string_view("texture")) root.append_copy(item);
    }
    return toText(document);
  }

  void planFiles() {
    Placement onServer = placement_;
    // The bundle is remote whatever the layout says; the atlas picture follows the layout's own
    // `remote`.
    onServer.remote = true;
    std::vector<OutputFile> files;
    if (builds_ != Builds::Mouse)
      files.push_back(OutputFile::requestedAs(kAtlasFolder + module_ + ".png", Type::Image, placement_));
    if (builds_ != Builds::Touch)
      files.push_back(OutputFile::requestedAs(kAtlasFolder + module_ + ".qdat", Type::Bundle, onServer));
    // The inputs and the frames are what decide whether the job must run again, so whatever
    // changes the bytes has to be in one of them.
    Job job{source_.placeOf(layout_), files, "", atlas_.frames(), {}};
    for (const auto& [name, frame] : pictures_) {
      // The name is stored in the bundle, but the frame doesn't hold it. Without it here, renaming
      // a picture would leave the old bundle in place.
      job.inputs += name + " ";
      job.frames.push_back(frame);
    }
    std::vector<std::pair<std::string, Art>> clips;
    for (const std::string& name : clipNames_) {
      // The reference points into the vector and holds only until the next emplace_back, so it
      // isn't kept beyond this turn of the loop.
      const Art& art = clips.emplace_back(name, plan_.clip(kClipFolder + name, placement_.screen)).second;
      job.inputs += name + outlineOf(art);
      for (const Frame& frame : art.frames) job.frames.push_back(frame);
    }
    // Everything is captured by value, because the job runs after this compiler is gone, and on
    // another thread.
    job.make = [module = module_, builds = builds_, atlas = atlas_, pictures = pictures_, clips](Easel& easel) {
      const std::string atlasImage = container::image(module + ".png", atlas.png(easel));
      if (builds == Builds::Touch) return std::vector{atlasImage};
      std::vector<std::string> entries = {atlasImage};
      for (const auto& [name, frame] : pictures) entries.push_back(container::image(name, easel.draw(frame).png()));
      for (const auto& [name, art] : clips) {
        const Clip clip = Clip::of(art, name, easel);
        entries.push_back(container::atlas(name, clip.xml, clip.png));
      }
      const std::string bundle = container::group(Type::Bundle, module, entries);
      // The contents must come in the order of `files` above, since they are matched by position:
      // the picture first, then the bundle.
      return builds == Builds::Mouse ? std::vector{bundle} : std::vector{atlasImage, bundle};
    };
    plan_.add(std::move(job));
  }

  Plan& plan_;
  const XmlSource& source_;
  // A handle into the source's document, not a copy. Items are changed in place, so the source
  // must outlive the compiler.
  pugi::xml_node layout_;
  std::string module_;
  Builds builds_;
  Placement placement_;
  Atlas atlas_;
  // The hash of the frames behind each name in the atlas, to tell a repeated texture from a
  // conflicting one.
  std::map<std::string, size_t> drawn_;
  // The single pictures of the mouse bundle, by entry name. Being sorted, they give the same
  // inputs and entries from one run to the next.
  std::map<std::string, Frame> pictures_;
  std::vector<std::string> clipNames_;
};

/// The text of the layout index for each design size, by the size's name: the touch builds' and the mouse build's.
struct Indexes {
  // Elements are appended in the order in which layouts are compiled. A size that got none reads
  // as an empty text.
  std::map<std::string, std::string> touch, mouse;
};

/// A file that holds a layout made for each build is expanded once for each, with `mouse` 0 or 1; the layouts that
/// serve both builds are made in the first pass.
void planLayoutFile(Plan& plan, const std::string& file, Indexes& indexes, std::map<std::string, Place>& modules) {
  const std::string text = readFile(file);
  // A search of the raw text, made before the variables that parsing needs are known. A chance
  // match costs some extra expansions but changes nothing, because each layout's own attributes
  // are checked again below.
  const bool anyPerScreen = text.find(" screens=") != std::string::npos;
  const bool anyPerBuild = text.find(" builds=") != std::string::npos;
  for (const Builds pass : anyPerBuild ? std::vector{Builds::Touch, Builds::Mouse} : std::vector{Builds::Both}) {
    for (const Screen& screen : Screen::choose(anyPerScreen)) {
      Variables variables = screen.variables();
      // Set in both passes, so a layout that serves both builds but shares a file with one that
      // doesn't is expanded with `mouse` 0.
      if (anyPerBuild) variables["mouse"] = pass == Builds::Mouse ? "1" : "0";
      const XmlSource source(file, variables);
      for (pugi::xml_node layout : source.root().children()) {
        const bool perScreen = layout.attribute("screens").as_bool();
        const bool perBuild = layout.attribute("builds").as_bool();
        // A layout that is the same at all sizes is compiled once, at the default screen.
        if (!perScreen && screen.name() != Screen().name()) continue;
        if (!perBuild && pass == Builds::Mouse) continue;
        const Place place = source.placeOf(layout);
        // emplace keeps the first place of a module. The same layout comes by again for other
        // screens and builds, but at the same place, so it passes; a layout elsewhere with that
        // module is skipped with a warning.
        const Place& first = modules.emplace(layout.attribute("module").value(), place).first->second;
        if (first.text() != place.text()) {
          plan.warn(place.text() + ": warning: this module already has a layout at " + first.text());
          continue;
        }
        const Builds builds = perBuild ? pass : Builds::Both;
        const std::string element = LayoutCompiler(plan, source, layout, screen, builds).compile();
        // A layout made per screen goes into the index of its own size, and any other goes into
        // the index of each size. A touch pass fills the touch index, a mouse pass the mouse
        // index, and a layout for both fills the two alike.
        for (const Screen& served : perScreen ? std::vector{screen} : Screen::choose(true)) {
          if (builds != Builds::Mouse) indexes.touch[served.name()] += element;
          if (builds != Builds::Touch) indexes.mouse[served.name()] += element;
        }
      }
    }
  }
}

/// Plans the picture, and gives the layout that describes it.
std::string planPublicAtlas(Plan& plan) {
  // A copy, so textures that are added to the plan after this point would be in neither the
  // picture nor its description.
  Atlas atlas = plan.publicAtlas();
  atlas.arrange();
  const Placement placement{.group = 2, .use = kPublicPictureUse, .title = "界面图片"};
  // The job has no place and no inputs beyond its frames, as its textures come from many sources.
  plan.add({{},
            {OutputFile::requestedAs(kAtlasFolder + "Public.png", Type::Image, placement)},
            "",
            atlas.frames(),
            [atlas](Easel& easel) { return std::vector{container::image("Public.png", atlas.png(easel))}; }});

  pugi::xml_document document;
  pugi::xml_node element = document.append_child("element");
  element.append_attribute("module") = "com.quorin.swc.Public";
  atlas.describe(element.append_child("TextureAtlas"));
  element.append_child("rec");
  return toText(document);
}

}  // namespace

void planLayouts(Plan& plan, const std::vector<std::string>& files) {
  Indexes indexes;
  std::map<std::string, Place> modules;
  for (const std::string& file : files) planLayoutFile(plan, file, indexes, modules);
  // This must follow the loop, because the layouts' progress bars add their art as textures while
  // they are compiled.
  const std::string publicLayout = planPublicAtlas(plan);
  // Where a window has a layout of each build's own, the mouse build takes its index from its own asset folder,
  // at the sizes where the two differ; so the other builds take theirs from the asset server too.
  const bool split = indexes.touch != indexes.mouse;
  // `split` is judged over all sizes together. If the two differ at just one size, the touch index
  // is remote at every size, but only that size gets an index for the mouse build.
  for (const Screen& screen : Screen::choose(true)) {
    Placement placement{
        .remote = split, .perScreen = true, .screen = screen, .group = 1, .use = kLayoutIndexUse, .title = "界面布局"};
    const std::string touch = indexes.touch[screen.name()], mouse = indexes.mouse[screen.name()];
    plan.addXml({}, "xml/modules.xml", "<modules>" + publicLayout + touch + "</modules>", placement);
    // Whenever the texts differ here, `split` is true, so the mouse build's index is remote as
    // well.
    placement.mouse = true;
    if (mouse != touch)
      plan.addXml({}, "xml/modules.xml", "<modules>" + publicLayout + mouse + "</modules>", placement);
  }
}

}  // namespace sandbox
