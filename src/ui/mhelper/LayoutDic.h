#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/display/Node.h"

namespace kesra {

class ModuleDataFileVO;

using Widgets = std::vector<rt::Ref<rt::Node>>;

/// The widgets of a built layout by key: one per copy of the item. The widgets of a container stand in a dictionary of
/// their own, under its key + "_rec", or + "_rec_" + n when the container has several copies.
///
/// A dotted key walks into containers, and a number picks a copy:
///   "close", "body.list", "headbox.alonehead.3.headImage", "stars.2"
class LayoutDic : public rt::Object {
 public:
  struct Entry {
    std::string key;
    Widgets widgets;
    rt::Ref<LayoutDic> nested;
    /// Handler binding turned a list of one into the widget itself, which no index reaches any more.
    bool unwrapped = false;
  };

  /// What a key leads to.
  struct Match {
    /// All copies of the item, or the one that the key's last number picks.
    Widgets widgets;
    bool pathExists = false;
    bool keyExists = false;
    bool unwrapped = false;
  };

  /// `origin` is what errors call this dictionary: the layout's name and the way down to here.
  explicit LayoutDic(std::string origin = {}) : origin_(std::move(origin)) {}

  /// Throws, naming the layout and the key, when there is no such widget or it is of another kind.
  template <class T = rt::Node>
  rt::Ref<T> get(std::string_view key, int index = 0) const {
    return narrowed<T>(require(key, index), key);
  }
  /// Every copy of the item. Throws like `get`.
  template <class T = rt::Node>
  std::vector<rt::Ref<T>> all(std::string_view key) const {
    std::vector<rt::Ref<T>> copies;
    for (const auto& widget : requireAll(key)) copies.push_back(narrowed<T>(widget, key));
    return copies;
  }
  /// For a widget that a layout may leave out: empty, and no complaint.
  template <class T = rt::Node>
  rt::Ref<T> find(std::string_view key, int index = 0) const {
    return findNode(key, index).as<T>();
  }
  /// The dictionary of a container, or of one of its copies. Throws like `get`.
  rt::Ref<LayoutDic> sub(std::string_view key) const;
  rt::Ref<LayoutDic> sub(std::string_view key, int copy) const;
  rt::Ref<LayoutDic> findSub(std::string_view key) const;

  Match match(std::string_view key) const;
  /// Says in which layout a key is, for errors and logs.
  std::string describe(std::string_view key) const;

  /// Both replace an earlier entry of the key.
  void put(std::string_view key, Widgets widgets);
  void put(std::string_view key, rt::Ref<LayoutDic> nested);
  /// In layout order.
  std::vector<Entry>& entries() { return entries_; }
  const std::vector<Entry>& entries() const { return entries_; }
  /// Forgets everything, at every depth; the widgets are left as they are.
  void clear();

  /// The files of the build; only the top dictionary has them.
  rt::Ref<ModuleDataFileVO> mdf;

 private:
  using Segments = std::vector<std::string>;

  template <class T>
  rt::Ref<T> narrowed(const rt::Ref<rt::Node>& widget, std::string_view key) const {
    rt::Ref<T> typed = widget.as<T>();
    if (!typed) throwWrongKind(*widget, key, typeid(T));
    return typed;
  }
  rt::Ref<rt::Node> findNode(std::string_view key, int index) const;
  rt::Ref<rt::Node> require(std::string_view key, int index) const;
  Widgets requireAll(std::string_view key) const;
  [[noreturn]] void throwWrongKind(const rt::Node& widget, std::string_view key, const std::type_info& wanted) const;

  const Entry* entry(const std::string& key) const;
  Entry& freshEntry(std::string_view key);
  /// Steps into the container that the segments from `at` on name, and moves `at` past them.
  const LayoutDic* enter(const Segments& segments, std::size_t& at) const;

  std::string origin_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace kesra
