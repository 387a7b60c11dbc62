/*
 * Turns clicks on the named parts of the art clip into a character and a start order. roleInit()
 * sets the sex and draws a cube, roleCubeChoice() turns the two into an id digit, and
 * selectRoletype() finds the row whose Partner_ID becomes currentMonsterID_. startgame() submits
 * that id once there is a name. Beside this a timer feeds the tips until removeVariable() stops
 * it.
 */
#include "shell/createrole/CreateRoleWebWin.h"

#include <algorithm>

#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/art/ArtClip.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/TextBox.h"

namespace kesra::createrole {
namespace {

/// Each cube stands for two rows of the character table, known by the last digit of their ids.
struct Cube {
  std::string_view name;
  int male, female;
};
// The place in this array is the cube number used throughout. A man on cube 0 gives digit 4, a
// woman on cube 2 gives 6, so a row with id 106 would fit the latter.
constexpr Cube kCubes[] = {{"cubeChoice0", 4, 5}, {"cubeChoice1", 1, 2}, {"cubeChoice2", 3, 6}};
constexpr int kCubeCount = std::ssize(kCubes);
constexpr int kFallbackDigit = 1;

constexpr std::string_view kMaleButton = "circleChoice0", kFemaleButton = "circleChoice1";

constexpr rt::Millis kTipInterval{1500};
constexpr std::size_t kTipsShown = 8;

void light(const rt::Ref<rt::ArtClip>& part, bool on) { part->gotoAndStop(on ? 2 : 1); }

}  // namespace

void CreateRoleWebWin::setUp() {
  for (const auto name : {kMaleButton, kFemaleButton, kCubes[0].name, kCubes[1].name, kCubes[2].name}) {
    art()->clip(name)->setButtonMode(true);
  }
  // This already looks up a character, so roleAllType has to be filled before the clip arrives for
  // the first draw to find an id.
  roleInit(draw(2) == 0);
  art()->part<rt::TextBox>("enterTip")->setText("");
  tipTimer_ = rt::every(kTipInterval, {this, &CreateRoleWebWin::showNextTip});
  setUpHovering();
  art()->on(rt::Click, {this, &CreateRoleWebWin::onClick});
}

void CreateRoleWebWin::setUpHovering() {
  // The two parts take turns: the pointer entering startMC brings up startGame, whose name
  // onClick() acts on, and leaving startGame swaps them back.
  const auto armStart = [this](bool armed) {
    art()->part("startMC")->setVisible(!armed);
    art()->part("startGame")->setVisible(armed);
  };
  art()->part("startMC")->on(rt::Over, {this, [armStart] { armStart(true); }});
  art()->part("startGame")->on(rt::Out, {this, [armStart] { armStart(false); }});
  art()->part("rdmBtn")->on(rt::Over, {this, [this] { light(art()->clip("rdmTip"), true); }});
  art()->part("rdmBtn")->on(rt::Out, {this, [this] { light(art()->clip("rdmTip"), false); }});
}

void CreateRoleWebWin::removeVariable() {
  if (const auto timer = std::exchange(tipTimer_, nullptr)) timer->stop();
  CreateRoleWin::removeVariable();
}

void CreateRoleWebWin::onClick(const rt::PointerEvent& event) {
  // One listener on the whole clip serves its parts, which are told apart by name; a name that
  // matches none of these does nothing.
  const std::string name = event.target().cast<rt::Node>()->name();
  ValtekDebug::log(name);
  if (name == kMaleButton || name == kFemaleButton) roleInit(name == kMaleButton);
  if (name == "rdmBtn") randomName();
  if (name == "startGame") startgame();
  for (int cube = 0; cube < kCubeCount; ++cube) {
    if (name == kCubes[cube].name) roleCubeChoice(cube);
  }
}

void CreateRoleWebWin::roleInit(bool isMan) {
  isMan_ = isMan;
  light(art()->clip(kMaleButton), isMan);
  light(art()->clip(kFemaleButton), !isMan);
  art()->part("general0")->setVisible(isMan);
  art()->part("general1")->setVisible(!isMan);
  roleCubeChoice(draw(kCubeCount));
}

void CreateRoleWebWin::roleCubeChoice(int cube) {
  for (int i = 0; i < kCubeCount; ++i) light(art()->clip(kCubes[i].name), i == cube);
  // Without a matching row the id stays as it was; if that is 0, startgame() picks the fallback.
  if (const rt::Value row = selectRoletype(isMan_ ? kCubes[cube].male : kCubes[cube].female)) {
    currentMonsterID_ = rt::toInt(row["Partner_ID"]);
  }
}

rt::Value CreateRoleWebWin::selectRoletype(int digit) const {
  const auto found =
      std::ranges::find(roleAllType, digit, [](const rt::Value& row) { return rt::toInt(row["id"]) % 10; });
  return found == roleAllType.end() ? rt::Value() : *found;
}

void CreateRoleWebWin::showNextTip() {
  // Rows count from 1. The tick that finds no row adds no tip and only resets the count, so the
  // first tip comes round again one interval later.
  if (const rt::Value row = XMLHelper::findData("CharacterSystem_ScrollTemp", nextTipRow_)) {
    tips_.push_back(rt::toText(row["Scroll_Msg"]));
    // The ninth tip pushes out the oldest, which keeps eight in the field.
    if (tips_.size() > kTipsShown) tips_.erase(tips_.begin());
    ++nextTipRow_;
  } else {
    nextTipRow_ = 1;
  }
  art()->part<rt::TextBox>("enterTip")->setHtmlText(rt::text::join(tips_, "<br></br>"));
}

void CreateRoleWebWin::startgame() {
  if (!requireName()) return;
  if (currentMonsterID_ == 0) currentMonsterID_ = rt::toInt(selectRoletype(kFallbackDigit)["Partner_ID"]);
  submit();
}

}  // namespace kesra::createrole
