/*
 * Owns the settings window and replaces it on each opening. openWindow builds the window, asks for
 * its layout by notification and registers the panel with the layout manager; closeWindow undoes
 * the registration and destroys the window.
 */
#include "modules/option/view/OptionPanel.h"

#include "modules/option/view/OptionWnd.h"
#include "runtime/mvc/Notification.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/utils/ConstString.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::option {
namespace {

constexpr char kLayout[] = "com.quorin.swc.SetUp";

}  // namespace

void OptionPanel::destroyWindow() {
  // window_ is emptied before the teardown, so window() already returns null while it runs. With
  // no window this does nothing.
  if (const auto old = std::exchange(window_, nullptr)) AutoAddListener::destoryObj(rt::Value(old));
}

void OptionPanel::openWindow() {
  destroyWindow();
  // Only the window takes the pointer, not the panel or its container around it.
  setMouseEnabled(false);
  if (const auto container = parent()) container->setMouseEnabled(false);
  window_ = rt::make<OptionWnd>();
  // Must be set before the layout is requested, because the window centres m_Root when its layout
  // arrives.
  window_->m_Root = this;
  addChild(window_);
  window_->initialize({});
  rt::sendNotification(ConstString::ANALYSIS_XML, rt::ValueList{kLayout, "", kLayout, rt::Ref<BaseWin>(window_)});
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::OPTION_KEY);
}

void OptionPanel::closeWindow() {
  UILayoutManager::getInstance()->removeItem(UILayoutKey::OPTION_KEY);
  destroyWindow();
}

}  // namespace kesra::option
