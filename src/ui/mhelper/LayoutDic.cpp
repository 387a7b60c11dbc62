/*
 * Stores widgets and nested dictionaries by key, and resolves dotted keys by walking from one
 * dictionary into the next. `match` does the walk for widgets and `findSub` the one for
 * containers, both through `enter`; the throwing lookups are built on these two. Entries stand in
 * a vector that keeps layout order, with a map from key to position beside it, so both must change
 * together.
 */
#include "ui/mhelper/LayoutDic.h"

#include <fmt/core.h>

#include "runtime/core/Lookup.h"
#include "runtime/core/Text.h"

namespace kesra {
namespace {

// "0" is tested by itself because a result of 0 from `toInt` is taken to mean that the segment is
// no number.
bool isCopyNumber(const std::string& segment) { return segment == "0" || rt::toInt(segment) != 0; }

}  // namespace

const LayoutDic::Entry* LayoutDic::entry(const std::string& key) const {
  const auto found = positions_.find(key);
  return found == positions_.end() ? nullptr : &entries_[found->second];
}

// Needs `at` to be inside `segments`. For "alonehead.3" it tries "alonehead_rec_3" first and moves
// past both segments if that exists. Otherwise it falls back to "alonehead_rec" and then
// "alonehead", and the 3 stays unread for the next step. An entry without a nested dictionary ends
// the walk with null.
const LayoutDic* LayoutDic::enter(const Segments& segments, std::size_t& at) const {
  const std::string& name = segments[at++];
  const bool numbered = at < segments.size() && isCopyNumber(segments[at]);
  const Entry* found = numbered ? entry(name + "_rec_" + segments[at]) : nullptr;
  if (found) ++at;
  if (!found) found = entry(name + "_rec");
  if (!found) found = entry(name);
  return found ? found->nested.get() : nullptr;
}

LayoutDic::Match LayoutDic::match(std::string_view key) const {
  const Segments segments = rt::text::split(key, ".");
  const LayoutDic* dic = this;
  std::size_t at = 0;
  while (dic && at + 1 < segments.size()) {
    // A number at the very end may pick a widget, so "stars.2" is looked up as copy 2 of "stars"
    // before it is tried as a container. An unwrapped item can't be picked this way.
    if (at + 2 == segments.size() && isCopyNumber(segments.back())) {
      const Entry* item = dic->entry(segments[at]);
      const auto copy = item && !item->unwrapped ? rt::itemOr(item->widgets, rt::toInt(segments.back())) : nullptr;
      if (copy) return {.widgets = {copy}, .pathExists = true, .keyExists = true};
    }
    dic = dic->enter(segments, at);
  }
  // When the last step consumed a copy number, as with "body.2" naming a container, no segment is
  // left: the path exists but the key does not.
  const Entry* item = dic && at < segments.size() ? dic->entry(segments[at]) : nullptr;
  if (!item) return {.pathExists = dic != nullptr};
  return {.widgets = item->widgets, .pathExists = true, .keyExists = true, .unwrapped = item->unwrapped};
}

rt::Ref<LayoutDic> LayoutDic::findSub(std::string_view key) const {
  const Segments segments = rt::text::split(key, ".");
  const LayoutDic* dic = this;
  for (std::size_t at = 0; dic && at < segments.size();) dic = dic->enter(segments, at);
  return const_cast<LayoutDic*>(dic);
}

rt::Ref<LayoutDic> LayoutDic::sub(std::string_view key) const {
  if (auto nested = findSub(key)) return nested;
  throw rt::Error("no container " + describe(key));
}

// A container with a single copy is stored without a number, so copy 0 tries the plain key first
// and "key.0" after it. Other copies go straight to the numbered form.
rt::Ref<LayoutDic> LayoutDic::sub(std::string_view key, int copy) const {
  if (auto only = copy == 0 ? findSub(key) : nullptr) return only;
  return sub(fmt::format("{}.{}", key, copy));
}

rt::Ref<rt::Node> LayoutDic::findNode(std::string_view key, int index) const {
  return rt::itemOr(match(key).widgets, index);
}

rt::Ref<rt::Node> LayoutDic::require(std::string_view key, int index) const {
  if (auto widget = rt::itemOr(requireAll(key), index)) return widget;
  throw rt::Error(fmt::format("no copy {} of the widget {}", index, describe(key)));
}

Widgets LayoutDic::requireAll(std::string_view key) const {
  Match found = match(key);
  if (!found.keyExists) throw rt::Error("no widget " + describe(key));
  return std::move(found.widgets);
}

void LayoutDic::throwWrongKind(const rt::Node& widget, std::string_view key, const std::type_info& wanted) const {
  throw rt::TypeError(
      fmt::format("the widget {} is a {}, not a {}", describe(key), rt::typeName(widget), rt::typeName(wanted)));
}

std::string LayoutDic::describe(std::string_view key) const { return fmt::format("\"{}\" in {}", key, origin_); }

// A replaced key keeps its old place in the order, but its widgets, nested dictionary and flag are
// all reset. The reference holds only until the next new key, which may make the vector
// reallocate.
LayoutDic::Entry& LayoutDic::freshEntry(std::string_view key) {
  const auto [position, isNew] = positions_.try_emplace(std::string(key), entries_.size());
  if (isNew) entries_.emplace_back();
  return entries_[position->second] = Entry{.key = std::string(key)};
}

void LayoutDic::put(std::string_view key, Widgets widgets) { freshEntry(key).widgets = std::move(widgets); }

void LayoutDic::put(std::string_view key, rt::Ref<LayoutDic> nested) { freshEntry(key).nested = std::move(nested); }

void LayoutDic::clear() {
  positions_.clear();
  mdf.reset();
  // The entries are moved out first, so this dictionary is already empty while the nested ones are
  // cleared.
  for (const Entry& item : std::exchange(entries_, {})) {
    if (item.nested) item.nested->clear();
  }
}

}  // namespace kesra
