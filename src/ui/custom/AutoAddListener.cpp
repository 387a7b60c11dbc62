/*
 * Connects a window to its layout by spelling names out of the dictionary's keys and looking them
 * up in the owner's binding table. A Binder reads the tables once when it is made, wires the
 * timers, frame, keys and stage, and then walks the dictionary, storing fields and subscribing
 * handlers on the way. Unbinding runs the same wiring in the other direction, so both runs must
 * arrive at the same names and at equal callbacks. The timer functions feed the same two tickers
 * that the windows' timer handlers use. The remaining functions take object trees apart, search
 * lists and print the display tree.
 */
#include "ui/custom/AutoAddListener.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "ui/utils/Disposal.h"

namespace kesra::AutoAddListener {
namespace {

struct HandlerKind {
  // For widgets this is only the start of the handler's name, to which the key path is added; for
  // the stage it is the whole name.
  const char* name;
  rt::EventType<rt::PointerEvent> event;
};

constexpr HandlerKind kWidgetHandlers[] = {
    {"onClick", rt::Click},     {"onDoubleClick", rt::DoubleClick}, {"onMouseOver", rt::Over},
    {"onMouseUp", rt::Release}, {"onMouseDown", rt::Press},         {"onMouseMove", rt::Move},
    {"onMouseOut", rt::Out},
};

constexpr HandlerKind kStageHandlers[] = {
    {"onDefaultMouseClick", rt::Click}, {"onDefaultMouseDoubleClick", rt::DoubleClick},
    {"onDefaultMouseDown", rt::Press},  {"onDefaultMouseUp", rt::Release},
    {"onDefaultMouseMove", rt::Move},
};

class SharedTimer : public rt::Object {
 public:
  explicit SharedTimer(rt::Millis interval) { rt::every(interval, {this, &SharedTimer::tick}); }

  // An empty callback is ignored, and so is one equal to a callback already held, so that a single
  // remove is enough however often it was added.
  void add(const rt::Callback<>& function) {
    if (function && std::ranges::count(functions_, function) == 0) functions_.push_back(function);
  }
  void remove(const rt::Callback<>& function) { std::erase(functions_, function); }

 private:
  void tick() {
    std::erase_if(functions_, [](const auto& function) { return !function; });
    // Runs over a copy, because a function may add or remove others while the tick is under way.
    // The second look at the live list keeps a removed one from running: when A and B are held and
    // A removes B, B is still in the copy but is passed over. One added during the tick waits for
    // the next.
    for (const auto& function : std::vector(functions_)) {
      if (std::ranges::count(functions_, function) > 0) rt::guarded("timer", function);
    }
  }

  std::vector<rt::Callback<>> functions_;
};

struct SharedTimers {
  SharedTimer second{1000ms}, frame{40ms};
};

// An owner that is null, or a window that is no IAutoBound, yields an empty table, whose lookups
// then have nothing to bind.
BindingTable tableOf(const rt::Ref<IAutoBound>& owner) {
  BindingTable table;
  if (owner) owner->describe(table);
  return table;
}

// The outline and the label become siblings of the widget, since its x and y count in the parent's
// coordinates; without a parent there is nowhere to draw.
void drawOutline(const rt::Ref<rt::Node>& widget, const std::string& key) {
  if (!widget->parent()) return;
  const auto outline = rt::make<rt::Shape>();
  outline->graphics().lineStyle(1);
  outline->graphics().beginFill(0xFFFFFF, 0.1);
  outline->graphics().drawRect(widget->x(), widget->y(), widget->width(), widget->height());
  outline->graphics().endFill();
  widget->parent()->addChild(outline);

  const auto label = rt::make<TextField>();
  label->setMultiline(true);
  label->setWordWrap(true);
  label->setText(key);
  // Eight units a character: the key "close" gets a label 40 wide.
  label->setWidth(8 * rt::text::length(key));
  label->setHeight(30);
  label->setPosition(widget->position());
  label->setFilters({rt::GlowFilter{.color = 0xFFFFFF, .alpha = 1, .blurX = 6, .blurY = 6, .strength = 12}});
  label->setSelectable(true);
  label->setMouseEnabled(true);
  widget->parent()->addChild(label);
}

// The type in the traces is taken from the first widget alone. An entry without widgets falls back
// to rt::Node and, as its count is not one, reads std::vector<rt::Ref<rt::Node>>.
std::string declaredType(const LayoutDic::Entry& entry, int copy) {
  if (entry.nested) return copy < 0 ? "rt::Ref<LayoutDic>" : "std::map<int, rt::Ref<LayoutDic>>";
  const std::string one =
      fmt::format("rt::Ref<{}>", entry.widgets.empty() ? "rt::Node" : rt::typeName(*entry.widgets[0]));
  return entry.widgets.size() == 1 ? one : fmt::format("std::vector<{}>", one);
}

/// One run of binding or unbinding, with the traces that it collects.
class Binder {
 public:
  enum class Direction { Bind, Unbind };

  Binder(const rt::Ref<rt::Node>& window, const rt::Ref<IAutoBound>& owner, Direction direction)
      : window_(window),
        windowTable_(tableOf(window.as<IAutoBound>())),
        table_(owner ? tableOf(owner) : windowTable_),
        binds_(direction == Direction::Bind) {}

  // The timer handlers come from the window's own table even when another owner is given; the
  // frame, key and stage handlers come from the owner's.
  void wireWindow() {
    wireTimer(rt::instance<SharedTimers>().second, "onTimer", windowTable_.onTimer);
    wireTimer(rt::instance<SharedTimers>().frame, "onFrameTimer", windowTable_.onFrameTimer);
    // A window that is no container gets its timers only: the stage handlers below are skipped as
    // well, while the dictionary's widgets are still bound by the caller.
    if (!window_.is<rt::Container>()) return;
    wire(window_, rt::EnterFrame, "onFrame", table_.onFrame);
    if (binds_) adopt(window_, "BaseWnd0");

    const rt::Ref<rt::Stage> stage = window_->stage();
    if (!stage) return;
    wire(stage, rt::KeyDown, "onKeyDown", table_.onKeyDown);
    wire(stage, rt::KeyUp, "onKeyUp", table_.onKeyUp);
    for (const auto& [name, event] : kStageHandlers) wire(stage, event, name, table_.findHandler(name));
    if (binds_) stage->setDoubleClickEnabled(true);
  }

  // The prefix and the path grow side by side: the key "ok" inside "box" gives the name "boxok"
  // and the path "_box_ok", hence the field m_boxok and the handler onClick_box_ok. Both are empty
  // at the first level.
  void bindLevel(LayoutDic& dic, const std::string& prefix, const std::string& path) {
    for (LayoutDic::Entry& entry : dic.entries()) {
      const std::string name = prefix + entry.key;
      // A single widget that was bound before keeps its text, even an empty one.
      const bool showsKey = !std::exchange(entry.unwrapped, entry.widgets.size() == 1);
      storeField(entry, name);
      if (entry.nested) bindLevel(*entry.nested, name, path + "_" + entry.key);

      for (int copy = 0; const auto& widget : entry.widgets) {
        if (const auto text = widget.as<TextField>(); text && showsKey && text->text().empty())
          text->setText(entry.key);
        if (table_.m_bDebugComponentName && entry.unwrapped) drawOutline(widget, entry.key);
        wireWidget(widget, path + "_" + entry.key);
        // The number is added even to a single widget: one under "ok" is named "ok0", two under
        // "tab" are "tab0" and "tab1".
        adopt(widget, fmt::format("{}{}", name, copy++));
      }
    }
  }

  // The path "_" plus key is what bindLevel makes at the first level, so the lookups find the
  // handlers that were subscribed there.
  void unbindFirstLevel(const LayoutDic& dic) {
    for (const LayoutDic::Entry& entry : dic.entries()) {
      if (const auto field = table_.findField("m_" + entry.key)) {
        field->store({}, -1);
        if (table_.m_bDebugCodeTrace) ValtekDebug::log("m_" + entry.key + ":    clear OK");
      }
      for (const auto& widget : entry.widgets) wireWidget(widget, "_" + entry.key);
    }
  }

  // Called after the whole walk, so that each kind of trace comes out as one block. A kind whose
  // flag is off has stayed empty and is skipped.
  void logTraces() const {
    for (const std::string& trace : {declarations_, storedFields_, stubs_, subscriptions_}) {
      if (!trace.empty()) ValtekDebug::log(trace);
    }
  }

 private:
  static void adopt(const rt::Ref<rt::Node>& node, std::string name) {
    node->setName(std::move(name));
    node->setDoubleClickEnabled(true);
  }

  void storeField(const LayoutDic::Entry& entry, const std::string& name) {
    // Splits trailing digits off, but for nested dictionaries only: a nested "item12" is stored as
    // copy 12 of m_item, while a plain widget "item12" goes to the field m_item12 with copy -1,
    // which means no copy number.
    const std::size_t digits = name.find_last_not_of("0123456789") + 1;
    const int copy = entry.nested && digits < name.size() ? rt::toInt(name.substr(digits)) : -1;
    const std::string fieldName = "m_" + (copy < 0 ? name : name.substr(0, digits));

    if (table_.m_bCodeTrace) {
      const std::string line = fmt::format("{} {};\n", declaredType(entry, copy), fieldName);
      // Numbered copies share one declaration: "item1" and "item2" both give the line for m_item,
      // which is kept once.
      if (!rt::text::contains(declarations_, line)) declarations_ += line;
    }
    const auto field = table_.findField(fieldName);
    if (!field) return;
    field->store(entry, copy);
    if (table_.m_bDebugCodeTrace) storedFields_ += fieldName + ":" + declaredType(entry, copy) + "     add OK\n";
  }

  void wireWidget(const rt::Ref<rt::Node>& widget, const std::string& path) {
    for (const auto& [kind, event] : kWidgetHandlers) wire(widget, event, kind + path, table_.findHandler(kind + path));
  }

  template <class E>
  void wire(const rt::Ref<rt::Node>& target, rt::EventType<E> event, const std::string& name,
            const rt::Callback<void(E&)>& handler) {
    // Stands before the handler check, so that the stubs list every name that could be handled,
    // including those the owner has no handler for.
    if (binds_ && table_.m_bListenerCodeTrace) stubs_ += fmt::format("void {}() {{}}\n", name);
    if (!handler) return;
    binds_ ? target->on(event, handler) : target->off(event, handler);
    if (table_.m_bDebugListenerCodeTrace) confirm(name);
  }

  void wireTimer(SharedTimer& timer, const std::string& name, const rt::Callback<>& function) {
    if (!function) return;
    binds_ ? timer.add(function) : timer.remove(function);
    if (windowTable_.m_bDebugListenerCodeTrace) confirm(name);
  }

  // Binding gathers its lines for logTraces; unbinding never calls that, so its lines are logged
  // at once.
  void confirm(const std::string& name) {
    if (binds_) {
      subscriptions_ += name + ": add OK\n";
    } else {
      ValtekDebug::log(name + ": remove OK");
    }
  }

  rt::Ref<rt::Node> window_;
  // The order matters: table_ may be copied from windowTable_, so windowTable_ has to be
  // initialised first.
  BindingTable windowTable_, table_;
  bool binds_;
  std::string declarations_, storedFields_, stubs_, subscriptions_;
};

}  // namespace

void addListenerAndParams(const rt::Ref<rt::Node>& window, const rt::Ref<LayoutDic>& dic, rt::Ref<IAutoBound> owner) {
  Binder binder(window, owner, Binder::Direction::Bind);
  binder.wireWindow();
  if (dic) binder.bindLevel(*dic, "", "");
  binder.logTraces();
}

// Give the same owner as for binding, and call it while the window still has a stage; without one
// the stage's key and mouse handlers are not taken off.
void removeListenerAndParam(const rt::Ref<rt::Node>& window, const rt::Ref<LayoutDic>& dic, rt::Ref<IAutoBound> owner) {
  Binder binder(window, owner, Binder::Direction::Unbind);
  binder.wireWindow();
  if (dic) binder.unbindFirstLevel(*dic);
}

void addTimerEventFun(const rt::Callback<>& function) { rt::instance<SharedTimers>().second.add(function); }

void removeTimerEventFun(const rt::Callback<>& function) { rt::instance<SharedTimers>().second.remove(function); }

void addFrameTimerEventFun(const rt::Callback<>& function) { rt::instance<SharedTimers>().frame.add(function); }

void removeFrameTimerEventFun(const rt::Callback<>& function) { rt::instance<SharedTimers>().frame.remove(function); }

void destoryDisplay(const rt::Ref<rt::Object>& object) { disposeTree(object, DisposalStyle::Terminating); }

void destoryObj(const rt::Value& object) {
  destoryDisplay(object.as<rt::Object>());
  if (const auto dic = object.as<LayoutDic>()) {
    // Walks a copy, so that a disposal which changes the dictionary cannot upset the loop. Nested
    // dictionaries are taken apart by recursion, each before the widgets of its own entry.
    const std::vector<LayoutDic::Entry> entries = dic->entries();
    for (const LayoutDic::Entry& entry : entries) {
      destoryObj(entry.nested);
      for (const auto& widget : entry.widgets) destoryDisplay(widget);
    }
    dic->clear();
  }
  for (const rt::Value& held : takeContents(object)) destoryObj(held);
}

// The flag is written to each descendant, not only to the top. Enabling a tree therefore also
// enables a node within it that had been disabled on its own.
void setMouseEnabled(const rt::Ref<rt::Node>& node, bool enabled) {
  if (!node) return;
  node->setMouseEnabled(enabled);
  const auto container = node.as<rt::Container>();
  if (!container) return;
  container->setMouseChildren(enabled);
  for (int i = 0; i < container->numChildren(); ++i) setMouseEnabled(container->getChildAt(i), enabled);
}

// Empty elements are passed over but still counted: in a list of nothing followed by a record
// named "ok", the search for that name gives 1.
int getCompIndex(const rt::Value& list, std::string_view property, const rt::Value& value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].isNone() && list[i][property] == value) return static_cast<int>(i);
  }
  return -1;
}

// Parents are put in front one by one, so the line reads from the root down, with the type before
// a parent's name but after the node's own: [Graph]box.ok[Sprite].
void traceObjParent(const rt::Ref<rt::Node>& node) {
  if (!node) return;
  std::string chain = fmt::format("{}[{}]", node->name(), rt::typeName(*node));
  for (auto above = node->parent(); above; above = above->parent()) {
    chain = fmt::format("[{}]{}.{}", rt::typeName(*above), above->name(), chain);
  }
  ValtekDebug::log(chain);
}

// A node's line comes before those of its children, each level indented by one more bar and tab.
// The numbers are x, y, width and height; a null node gives no line.
std::string displayToString(const rt::Ref<rt::Node>& node, int depth) {
  if (!node) return {};
  std::string dump;
  for (int i = 0; i < depth; ++i) dump += "|\t";
  dump += fmt::format("{} = [{}]({},{},{},{})\n", node->name(), rt::typeName(*node), node->x(), node->y(),
                      node->width(), node->height());
  if (const auto container = node.as<rt::Container>()) {
    for (int i = 0; i < container->numChildren(); ++i) dump += displayToString(container->getChildAt(i), depth + 1);
  }
  return dump;
}

}  // namespace kesra::AutoAddListener
