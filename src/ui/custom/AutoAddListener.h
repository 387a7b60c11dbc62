#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"
#include "ui/custom/BindingTable.h"

/// Binds a window's widgets and handlers by their names (see BindingTable), and disposes things deeply.
namespace kesra::AutoAddListener {

/// Fills the owner's fields and subscribes its handlers; the owner is the window unless given. Also gives empty text
/// widgets their key as text, names every widget after its field and copy, and switches double clicks on.
void addListenerAndParams(const rt::Ref<rt::Node>& window, const rt::Ref<LayoutDic>& dic,
                          rt::Ref<IAutoBound> owner = {});
/// Undoes the binding for the window, the stage, the timers and the dictionary's first level only.
void removeListenerAndParam(const rt::Ref<rt::Node>& window, const rt::Ref<LayoutDic>& dic,
                            rt::Ref<IAutoBound> owner = {});

/// Two shared timers, of 1000 ms and 40 ms. Added twice is added once.
void addTimerEventFun(const rt::Callback<>& function);
void removeTimerEventFun(const rt::Callback<>& function);
void addFrameTimerEventFun(const rt::Callback<>& function);
void removeFrameTimerEventFun(const rt::Callback<>& function);

/// Releases, disposes and terminates the object and all below it, and takes it out of its parent. Never throws.
void destoryDisplay(const rt::Ref<rt::Object>& object);
/// Likewise, and then everything in a list, map or layout dictionary, which is emptied.
void destoryObj(const rt::Value& object);
template <class T>
void destoryObj(std::vector<rt::Ref<T>>& list) {
  for (const auto& element : std::exchange(list, {})) destoryObj(rt::Value(element));
}

/// For the node and every descendant.
void setMouseEnabled(const rt::Ref<rt::Node>& node, bool enabled);

/// The index of the first element whose property has the value; -1 when there is none.
int getCompIndex(const rt::Value& list, std::string_view property, const rt::Value& value);
/// The same for typed records: `getCompIndex(buttons, &Button::name, "ok")`.
template <class T, class Property, class Wanted>
int getCompIndex(const std::vector<rt::Ref<T>>& list, Property property, const Wanted& value) {
  for (int i = 0; i < std::ssize(list); ++i) {
    if (list[i] && std::mem_fn(property)(*list[i]) == value) return i;
  }
  return -1;
}

/// Logs the node's chain of parents.
void traceObjParent(const rt::Ref<rt::Node>& node);
/// A subtree as text, one line a node.
std::string displayToString(const rt::Ref<rt::Node>& node, int depth = 0);
inline std::string ObjtoString(const rt::Value&, int /*depth*/ = 0, std::string_view /*key*/ = {}) { return {}; }

}  // namespace kesra::AutoAddListener
