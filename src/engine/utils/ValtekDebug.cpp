#include "engine/utils/ValtekDebug.h"

#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace kesra {
namespace {

struct DebugSwitch {
  bool on = false;
};

}  // namespace

// Records log while they are read, and tools read records without an app.
bool ValtekDebug::isDebug() { return rt::App::find() && rt::instance<DebugSwitch>().on; }

void ValtekDebug::setIsDebug(bool on) { rt::instance<DebugSwitch>().on = on; }

void ValtekDebug::write(std::initializer_list<rt::Value> values) { rt::log(rt::toText(rt::ValueList(values))); }

}  // namespace kesra
