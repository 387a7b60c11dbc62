/*
 * Hands functions and tables of this layer down to shared objects, so the lower layers can use
 * them without including the shell.
 */
#include "shell/Wiring.h"

#include "runtime/core/App.h"
#include "shell/ModuleTable.h"
#include "shell/ValtekPayMentWin.h"
#include "ui/UiHooks.h"
#include "ui/utils/DataHelper.h"

namespace kesra {
namespace {

void showPaymentWin(const rt::Ref<rt::Container>& container, const DataHelper::OnAmount& onAmount) {
  ValtekPayMentWin::getInstance()->show(container, onAmount);
}

}  // namespace

void wireClient() {
  installUiHooks();
  // Stored before any scene exists, ready for when one starts its modules.
  rt::instance<scene::Modules>() = ModuleTable::sceneModules();
  DataHelper::getInstance()->showPaymentWin = &showPaymentWin;
}

}  // namespace kesra
