#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Lookup.h"
#include "runtime/display/InputEvents.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra {

/// The fields and handlers that an owner offers to AutoAddListener, under their conventional names.
///
///   void FightWin::describe(BindingTable& table) {
///     table.field("m_moraleMC_rectextMorale", m_moraleMC_rectextMorale);
///     table.handler("onClick_headbox_rec_close", {this, &FightWin::onClick_headbox_rec_close});
///     table.onFrame = {this, &FightWin::onFrame};
///   }
///
/// A field's name is "m_" and the keys of its sub-dictionaries and its widget, with nothing between them. A handler's
/// is onClick, onDoubleClick, onMouseOver, onMouseUp, onMouseDown, onMouseMove or onMouseOut, then the same keys, each
/// after a "_". The stage's are onDefaultMouseClick, ...DoubleClick, ...Down, ...Up and ...Move.
class BindingTable {
 public:
  using PointerHandler = rt::Callback<void(rt::PointerEvent&)>;

  /// Takes one entry of a dictionary, or is emptied by an empty one. `copy` numbers a sub-dictionary, else it is -1.
  class Field : public rt::Object {
   public:
    virtual void store(const LayoutDic::Entry& entry, int copy) = 0;
  };

  /// A widget, all copies of one, a sub-dictionary, or (named without the digits) the numbered sub-dictionaries.
  /// The table lives only during one call of AutoAddListener, so it may refer to the slot.
  template <class Slot>
  void field(std::string_view name, Slot& slot) {
    fields_[std::string(name)] = rt::make<FieldOf<Slot>>(slot);
  }
  void handler(std::string_view name, PointerHandler call) { handlers_[std::string(name)] = std::move(call); }

  /// Every second and every 40 ms; these two count only on the window's own table.
  rt::Callback<> onTimer, onFrameTimer;
  rt::Callback<void(rt::Event&)> onFrame;
  rt::Callback<void(rt::KeyEvent&)> onKeyDown, onKeyUp;

  // Aids for writing a window class. All but the last go to the debug log.
  bool m_bCodeTrace = false;               ///< A declaration for each field.
  bool m_bDebugCodeTrace = false;          ///< Each field that was stored or cleared.
  bool m_bListenerCodeTrace = false;       ///< An empty handler for each name that was tried.
  bool m_bDebugListenerCodeTrace = false;  ///< Each subscription and removal.
  bool m_bDebugComponentName = false;      ///< An outline and a label over every widget.

  rt::Ref<Field> findField(const std::string& name) const { return rt::valueOr(fields_, name); }
  PointerHandler findHandler(const std::string& name) const { return rt::valueOr(handlers_, name); }

 private:
  template <class T>
  static void assign(rt::Ref<T>& slot, const LayoutDic::Entry& entry, int) {
    slot = entry.widgets.empty() ? nullptr : entry.widgets.front().as<T>();
  }
  template <class T>
  static void assign(std::vector<rt::Ref<T>>& slot, const LayoutDic::Entry& entry, int) {
    slot.clear();
    for (const auto& widget : entry.widgets) slot.push_back(widget.as<T>());
  }
  static void assign(rt::Ref<LayoutDic>& slot, const LayoutDic::Entry& entry, int) { slot = entry.nested; }
  static void assign(std::map<int, rt::Ref<LayoutDic>>& slot, const LayoutDic::Entry& entry, int copy) {
    slot[copy] = entry.nested;
  }

  template <class Slot>
  struct FieldOf : Field {
    explicit FieldOf(Slot& s) : slot(s) {}
    void store(const LayoutDic::Entry& entry, int copy) override { assign(slot, entry, copy); }
    Slot& slot;
  };

  std::map<std::string, rt::Ref<Field>> fields_;
  std::map<std::string, PointerHandler> handlers_;
};

/// A window or other owner whose fields and handlers are bound by name. Handlers must be methods, not lambdas: the
/// table is asked for again to unbind.
class IAutoBound {
 public:
  virtual ~IAutoBound() = default;
  virtual void describe(BindingTable& table) = 0;
};

}  // namespace kesra
