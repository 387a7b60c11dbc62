/*
 * Combines two text formats property by property, where an unset property means that nothing is
 * said about it.
 */
#include "runtime/text/TextFormat.h"

namespace rt {
namespace {

void forEachProperty(TextFormat& mine, const TextFormat& theirs, auto visit) {
  visit(mine.font, theirs.font);
  visit(mine.size, theirs.size);
  visit(mine.color, theirs.color);
  visit(mine.bold, theirs.bold);
  visit(mine.italic, theirs.italic);
  visit(mine.underline, theirs.underline);
  visit(mine.url, theirs.url);
  visit(mine.align, theirs.align);
  visit(mine.leading, theirs.leading);
  visit(mine.letterSpacing, theirs.letterSpacing);
}

}  // namespace

void TextFormat::merge(const TextFormat& other) {
  forEachProperty(*this, other, [](auto& mine, const auto& theirs) {
    if (theirs) mine = theirs;
  });
}

void TextFormat::intersect(const TextFormat& other) {
  forEachProperty(*this, other, [](auto& mine, const auto& theirs) {
    // Sizes 12 and 14 leave the size unset, and it stays unset through further calls, so
    // intersecting many formats keeps what they all share.
    if (mine != theirs) mine.reset();
  });
}

}  // namespace rt
