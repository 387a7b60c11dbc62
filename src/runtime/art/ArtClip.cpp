/*
 * Builds a symbol's parts as display nodes and shows the right ones for each frame. onMade makes
 * all nodes once and puts them in `parts_`; from then on showFrame only adds, removes and poses
 * them, which is how a part keeps its state while out of sight. Playing means that showNextFrame
 * is hooked to EnterFrame, and every way of changing the frame ends in showFrame. `parts_[i]`
 * belongs to `symbol_.parts[i]`, and the frame, insertion and search code all rely on that match.
 */
#include "runtime/art/ArtClip.h"

#include <algorithm>

#include "runtime/art/ArtLibrary.h"
#include "runtime/art/ArtSymbol.h"
#include "runtime/core/Log.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextBox.h"

namespace rt {
namespace {

/// Makes the node for each kind of part.
struct PartMaker {
  ArtLibrary& library;

  /// A picture carries the name of its image, as a layout's picture carries its key.
  Ref<Node> operator()(const art::PicturePart& part) const {
    auto picture = make<Picture>(library.image(part.image), true);
    picture->setKey(part.image);
    return picture;
  }

  Ref<Node> operator()(const art::InstancePart& part) const { return library.instantiate(part.symbol); }

  Ref<Node> operator()(const art::BoxPart& part) const {
    auto box = make<Shape>();
    box->graphics().beginFill(part.color, part.opacity);
    box->graphics().drawRect(0, 0, part.size.width, part.size.height);
    box->graphics().endFill();
    return box;
  }

  Ref<Node> operator()(const art::TextPart& part) const {
    auto box = make<TextBox>();
    box->setWidth(part.size.width);
    box->setHeight(part.size.height);
    box->setMultiline(part.multiline);
    box->setWordWrap(part.multiline);
    box->setType(part.input ? TextType::Input : TextType::Dynamic);
    box->setSelectable(part.input);
    box->setMouseEnabled(part.input || part.html);
    box->setDefaultTextFormat(part.format);
    part.html ? box->setHtmlText(part.value) : box->setText(part.value);
    if (part.outline) box->setFilters({GlowFilter{.color = *part.outline, .blurX = 3, .blurY = 3, .strength = 6}});
    return box;
  }
};

void applyPose(const Ref<Node>& node, const art::Part& part, int frame) {
  art::Pose pose = part.poseAt(frame);
  if (const auto* picture = std::get_if<art::PicturePart>(&part.content)) {
    const Rect pixels = node.cast<Picture>()->region();
    // A wanted size becomes a scale on top of the pose: a 200 pixel wide image with a width of 400
    // gets its scaleX doubled.
    if (picture->width) pose.scaleX *= *picture->width / pixels.width;
    if (picture->height) pose.scaleY *= *picture->height / pixels.height;
  }
  node->setPosition(pose.x, pose.y);
  node->setScaleX(pose.scaleX);
  node->setScaleY(pose.scaleY);
  node->setRotation(pose.rotation);
  node->setAlpha(pose.alpha);
}

}  // namespace

void ArtClip::onMade() {
  for (const art::Part& part : symbol_.parts) {
    const Ref<Node> node = std::visit(PartMaker{*library_}, part.content);
    node->setName(part.name);
    node->setVisible(!part.hidden);
    // For a part with a single pose this is the only time it is applied.
    applyPose(node, part, part.from);
    parts_.push_back(node);
  }
  // `currentFrame_` is still 0 here, so showFrame sees a change and inserts the parts of frame 1.
  showFrame(1);
  if (!symbol_.stopped) play();
}

int ArtClip::totalFrames() const { return symbol_.frames; }

void ArtClip::play() {
  // A clip of one frame never counts as playing and takes no frame event.
  playing_ = totalFrames() > 1;
  if (playing_) on(EnterFrame, {this, &ArtClip::showNextFrame});
}

void ArtClip::stop() {
  if (std::exchange(playing_, false)) off(EnterFrame, {this, &ArtClip::showNextFrame});
}

void ArtClip::gotoAndStop(int frame) {
  stop();
  showFrame(frame);
}

void ArtClip::gotoAndPlay(int frame) {
  play();
  showFrame(frame);
}

// With 3 frames, 1 leads to 2, 2 to 3, and 3 back to 1, as 3 % 3 + 1 is 1.
void ArtClip::showNextFrame() { showFrame(currentFrame_ % totalFrames() + 1); }

void ArtClip::showFrame(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  const int former = std::exchange(currentFrame_, frame);
  // Going to the frame already shown does nothing, so poses that code has changed are left alone.
  if (frame == former) return;

  for (std::size_t index = 0; index < parts_.size(); ++index) {
    const art::Part& part = symbol_.parts[index];
    const Ref<Node>& node = parts_[index];
    if (part.isIn(frame)) {
      // Only a part with several keys is posed again; the others keep the position that code gave
      // them.
      if (part.keys.size() > 1) applyPose(node, part, frame);
      if (!part.isIn(former)) insertPart(index);
    } else if (part.isIn(former) && node->parent() == this) {
      removeChild(node);
    }
  }
}

void ArtClip::insertPart(std::size_t index) {
  const Ref<Node>& node = parts_[index];
  // A part that already has a parent, here or elsewhere, stays where it is.
  if (node->parent()) return;
  // Just above the nearest part beneath it, so that children added by code stay on top.
  while (index > 0 && parts_[index - 1]->parent() != this) --index;
  // If part 1 is out of the frame, part 2 goes right above part 0. With no part of this clip
  // beneath it, the node goes to the bottom.
  addChildAt(node, index == 0 ? 0 : getChildIndex(parts_[index - 1]) + 1);
}

Ref<Node> ArtClip::findPart(std::string_view path) const {
  const std::size_t dot = path.find('.');
  const std::string_view name = path.substr(0, dot);
  Ref<Node> found;
  for (std::size_t index = 0; index < parts_.size(); ++index) {
    const art::Part& part = symbol_.parts[index];
    // Several parts may share a name. The first is taken at the start, and any later one that is
    // in the current frame replaces it, so among those in the frame the last wins.
    if (part.name == name && (!found || part.isIn(currentFrame_))) found = parts_[index];
  }
  if (dot == std::string_view::npos) return found;
  const Ref<ArtClip> inner = found.as<ArtClip>();
  // The rest of the path is searched in the nested clip, so "a.b.c" takes one call per name. A
  // part that is no clip ends the search empty.
  return inner ? inner->findPart(path.substr(dot + 1)) : nullptr;
}

void ArtClip::throwMissing(std::string_view path) const {
  reportMissing("widget", path);
  throw NullError("the clip has no part " + std::string(path) + " of the kind asked for");
}

}  // namespace rt
