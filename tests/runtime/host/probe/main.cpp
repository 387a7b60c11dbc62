// A green screen with one input box, which says on standard output what happens to it; F1 plays a tone, F2 opens a
// page.

#include <fmt/format.h>

#include <cstdio>

#include "runtime/core/App.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/host/AudioDevice.h"
#include "runtime/host/Desktop.h"
#include "runtime/host/Host.h"
#include "runtime/host/NativeExtension.h"
#include "runtime/host/Page.h"
#include "runtime/io/Storage.h"
#include "runtime/text/TextBox.h"

namespace {

// Flushes after each line, because output into a pipe is otherwise held back in a buffer and a
// reader waiting for the line would not see it.
void say(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

// Turns input and answers into printed lines, the only thing a watching process has to go by;
// changing their wording breaks whoever waits for them.
class Probe : public rt::Object {
 public:
  Probe() {
    const auto stage = rt::stage();
    stage->setBackgroundColor(0x00C000);
    box_->setType(rt::TextType::Input);
    box_->setBackground(0xFFFFFF);
    box_->setPosition(20, 20);
    box_->setWidth(200);
    box_->setHeight(30);
    stage->addChild(box_);

    box_->on(rt::Change, {this, [this] { say("text " + box_->text()); }});
    stage->on(rt::Click, [](rt::PointerEvent& event) { say(fmt::format("click {} {}", event.stageX, event.stageY)); });
    stage->on(rt::KeyDown, {this, &Probe::onKey});
    extension_->on(rt::Status, [](rt::StatusEvent& status) { say("answer " + status.level); });
    // Comes last, so that whoever waits for it can send input knowing that the listeners are in
    // place.
    say("ready");
  }

 private:
  void onKey(rt::KeyEvent& event) {
    if (event.keyCode == rt::key::F1) playTone();
    // The key after F1, that is F2.
    if (event.keyCode == rt::key::F1 + 1)
      say(fmt::format("browsed {}", rt::openInBrowser("https://pages.example/home")));
    // With shift held the Back key is left unprevented, and the app takes its usual course.
    // Without it the dialog opens, and its answer comes back through the Status listener.
    if (event.keyCode != rt::key::Back || event.modifiers.shift) return;
    event.preventDefault();
    extension_->call("show_dialog_win", {"退出确认", "您确定要退出吗？", "取消", "继续"});
  }

  void playTone() {
    const auto file = std::make_shared<const rt::Bytes>(rt::Storage::package().read("tone.mp3.dat"));
    const auto voice = rt::host().audio().start(file, {.times = 2, .volume = 0.5});
    const auto watch = [this, voice] {
      // As long as the device gives a position the voice is still playing; the timer asks again
      // every 20 ms and stops itself after the end.
      if (rt::host().audio().position(voice)) return;
      rt::host().audio().stop(voice);
      toneWatch_->stop();
      say("tone ended");
    };
    toneWatch_ = rt::every(20ms, {this, watch});
  }

  rt::Ref<rt::TextBox> box_ = rt::make<rt::TextBox>();
  rt::Ref<rt::NativeExtension> extension_ = rt::make<rt::NativeExtension>("com.valtek.ANEManager", "aneutilmanager");
  rt::Ref<rt::Timer> toneWatch_;
};

}  // namespace

int main(int argc, char** argv) {
  // The probe is made inside the callback, since its constructor already needs the stage.
  return rt::runDesktop(argc, argv, [] { rt::instance<Probe>(); });
}
