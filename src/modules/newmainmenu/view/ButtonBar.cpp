/*
 * Passes a bar's flash calls to its one ButtonFlasher, after finding the picture button by its
 * key.
 */
#include "modules/newmainmenu/view/ButtonBar.h"

#include "engine/display/StateImage.h"
#include "modules/newmainmenu/view/ButtonFlasher.h"

namespace kesra::newmainmenu {

void ButtonBar::onMade() {
  MenuWindow::onMade();
  // The flasher exists only from here on, so the methods below must not be called earlier.
  flasher_ = addExecutor<ButtonFlasher>(this);
}

void ButtonBar::addToFlashList(std::string_view key) { flasher_->add(part<StateImage>(key)); }

void ButtonBar::removeFromFlashList(std::string_view key) { flasher_->remove(part<StateImage>(key)); }

bool ButtonBar::atTheFlashList(const rt::Ref<rt::Node>& widget) const { return flasher_->contains(widget); }

void ButtonBar::lightUnderPointer(std::string_view key) { flasher_->lightUnderPointer(part<StateImage>(key)); }

}  // namespace kesra::newmainmenu
