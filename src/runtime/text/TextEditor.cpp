/*
 * Turns pointer, key and input-method events into changes of a text box's selection, caret and
 * content. Entered text passes through a filter and a length limit, and insertions and deletions
 * alike end in edit, which splices the content, scrolls to the caret and then raises Change. Text
 * still being composed is held here and merged only into what is shown, so content indexes and
 * shown indexes differ while it exists.
 */
#include "runtime/text/TextEditor.h"

#include <glib.h>

#include <algorithm>

#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/host/Host.h"
#include "runtime/text/CharacterFilter.h"
#include "runtime/text/CodePoints.h"
#include "runtime/text/TextBox.h"
#include "runtime/text/TextPainter.h"

namespace rt {
namespace {

constexpr Millis kBlinkInterval = 500ms;

}  // namespace

TextEditor::TextEditor(Weak<TextBox> box)
    : box_(std::move(box)), blinkTimer_(every(kBlinkInterval, {this, &TextEditor::blink})) {}

void TextEditor::respondToPointer(const PointerEvent& event) {
  // The layout now holds composed units that the content lacks, so an index found in it would not
  // fit the box's own text.
  if (!composition_.empty()) return;
  const int index = indexAt({event.localX, event.localY});
  if (event.type() == Press.name) {
    hasDragged_ = false;
    // Only a single click starts a drag; after a double click, moves leave the selected word as it
    // is.
    selecting_ = event.clickCount == 1;
    if (selecting_) {
      box_->setSelection(event.modifiers.shift ? box_->anchor_ : index, index);
    } else {
      const TextRange word = wordAt(index);
      box_->setSelection(word.begin, word.end);
    }
  } else if (event.type() == Move.name && selecting_ && event.buttonDown) {
    box_->setSelection(box_->anchor_, index);
    // Dragging back to the anchor empties the selection and so counts as no drag.
    hasDragged_ = !box_->selection().empty();
  } else if (event.type() == Release.name) {
    selecting_ = false;
  }
}

void TextEditor::respondToKey(const KeyEvent& event) {
  if (!composition_.empty()) return;  // The keys are the input method's.
  const std::u16string& units = box_->content_.units();
  if (const auto target = caretTarget(event)) {
    box_->setSelection(event.modifiers.shift ? box_->anchor_ : *target, *target);
  } else if (event.keyCode == key::Backspace) {
    eraseSelectionOr(codepoints::previous(units, box_->caret_));
  } else if (event.keyCode == key::Delete) {
    eraseSelectionOr(codepoints::next(units, box_->caret_));
  } else if (event.keyCode == key::Enter && box_->multiline_) {
    offer("\n");
  } else if (event.modifiers.control && !event.modifiers.alt) {
    // Control with Alt is left alone, since AltGr on many keyboard layouts arrives as that pair.
    respondToShortcut(event.keyCode);
  }
}

void TextEditor::respondToShortcut(int keyCode) {
  if (keyCode == 'A') box_->setSelection(0, box_->length());
  if (keyCode == 'C') copy();
  // When nothing could be copied, nothing is erased. In a box that takes no input,
  // eraseSelectionOr refuses, so this key only copies.
  if (keyCode == 'X' && copy()) eraseSelectionOr(box_->caret_);
  if (keyCode == 'V') offer(host().clipboard());
}

std::optional<int> TextEditor::caretTarget(const KeyEvent& event) const {
  const TextLayout& layout = box_->layout();
  const int caret = box_->caret_;
  const int before = codepoints::previous(box_->content_.units(), caret);
  const TextRange selection = box_->selection();
  const bool leavesSelection = !selection.empty() && !event.modifiers.shift;
  const bool far = event.modifiers.control;
  // With scrollV 3 and bottomScrollV 7, a page is 5 lines.
  const int page = box_->bottomScrollV() - box_->scrollV() + 1;
  switch (event.keyCode) {
    case key::Left:
      // Looking up the character before the caret lets repeated presses move on. In "ab cd" with
      // the caret at 3, the space's run {2, 3} gives 2, and the next press gives 0.
      return leavesSelection ? selection.begin : far ? wordAt(before).begin : before;
    case key::Right:
      return leavesSelection ? selection.end
             : far           ? wordAt(caret).end
                             : codepoints::next(box_->content_.units(), caret);
    case key::Home:
      return far ? 0 : layout.lines().at(layout.lineOfIndex(caret)).begin;
    case key::End:
      return far ? box_->length() : layout.lastCaretIndex(layout.lineOfIndex(caret));
    case key::Up:
      return indexOnLine(-1);
    case key::Down:
      return indexOnLine(1);
    case key::PageUp:
      return indexOnLine(-page);
    case key::PageDown:
      return indexOnLine(page);
    default:
      return std::nullopt;
  }
}

int TextEditor::indexOnLine(int linesDown) const {
  const TextLayout& layout = box_->layout();
  const int line = std::clamp(layout.lineOfIndex(box_->caret_) + linesDown, 0, box_->numLines() - 1);
  return layout.caretIndexAt(line, layout.charBox(box_->caret_).x);
}

int TextEditor::indexAt(Point point) const {
  const TextLayout& layout = box_->layout();
  const Point inText = point - box_->textOrigin();
  return layout.caretIndexAt(layout.lineAtHeight(inText.y), inText.x);
}

/// Goes by what is shown, so that a masked text gives nothing away.
TextRange TextEditor::wordAt(int index) const {
  const std::u16string& units = box_->layout().text().units();
  if (units.empty()) return {};
  const auto isLetter = [&units](int at) { return g_unichar_isalnum(units[at]) != 0; };
  // The caret may stand behind the last character, where there is no unit to classify.
  index = std::min(index, box_->length() - 1);
  TextRange word{index, index + 1};
  while (word.begin > 0 && isLetter(word.begin - 1) == isLetter(index)) --word.begin;
  while (word.end < box_->length() && isLetter(word.end) == isLetter(index)) ++word.end;
  // A run of non-letters is a word too: in "abc, de", index 3 gives {3, 5}.
  return word;
}

void TextEditor::enter(const std::string& text) {
  // Finished text takes the place of the composition, which must go first or both would be shown.
  compose("", 0);
  const std::u16string units = acceptedPart(text);
  if (!units.empty()) edit(box_->selection(), units);
}

std::u16string TextEditor::acceptedPart(const std::string& text) const {
  const std::u16string pattern = text::toUtf16(box_->restrict_.value_or("^"));
  const StyledText entered(text::toUtf16(text), {});
  std::u16string units;
  for (const char16_t unit : entered.units()) {
    // A line break bypasses the pattern. In a single-line box it is dropped, being a control
    // character, as tabs are in either kind.
    if (unit == u'\n' && box_->multiline_) units += unit;
    if (!g_unichar_iscntrl(unit)) units += filterCharacters({&unit, 1}, pattern);
  }
  if (box_->maxChars_ <= 0) return units;
  // The selection is about to be replaced, so its length counts as free: limit 10, length 8 and 3
  // selected leave room for 5.
  const int room = std::max(box_->maxChars_ - box_->length() + box_->selection().length(), 0);
  // Text that is too long is cut, one unit earlier if the cut would halve a surrogate pair.
  return units.substr(0, codepoints::splitsPair(units, room) ? room - 1 : room);
}

/// Enters text that did not come from the keyboard as text, and that the listeners have therefore not yet seen.
void TextEditor::offer(const std::string& text) {
  if (box_->acceptsText() && !text.empty() && box_->dispatch(TextEvent(TextInput, text))) enter(text);
}

bool TextEditor::copy() const {
  const TextRange selection = box_->selection();
  if (selection.empty() || box_->displayAsPassword_) return false;
  host().setClipboard(text::fromUtf16(box_->content_.units().substr(selection.begin, selection.length())));
  return true;
}

void TextEditor::eraseSelectionOr(int neighbour) {
  TextRange range = box_->selection();
  // The neighbour may lie on either side of the caret: with the caret at 5, 4 gives {4, 5} and 6
  // gives {5, 6}.
  if (range.empty()) range = {std::min(neighbour, range.begin), std::max(neighbour, range.end)};
  if (box_->acceptsText() && !range.empty()) edit(range, {});
}

void TextEditor::edit(TextRange range, std::u16string_view units) {
  box_->splice(range, units, typingStyle());
  revealCaret();
  box_->emit(Change, true);
}

TextStyle TextEditor::typingStyle() const {
  if (box_->typesInDefaultStyle_ || box_->content_.empty()) return box_->defaultStyle_;
  // Replaced text takes the style of the character before the selection, not that of the selection
  // itself.
  return box_->content_.styleAt(box_->selection().begin - 1);
}

void TextEditor::compose(const std::string& text, int caret) {
  if (text.empty() && composition_.empty()) return;
  composition_ = text::toUtf16(text);
  compositionCaret_ = 0;
  // Converts a count of characters to a UTF-16 index, stopping at the end if the count is too
  // large.
  for (int i = 0; i < caret && compositionCaret_ < std::ssize(composition_); ++i) {
    compositionCaret_ = codepoints::next(composition_, compositionCaret_);
  }
  box_->layoutChanged();
  revealCaret();
}

void TextEditor::insertComposition(StyledText& shown) const {
  // The selection stays while composing. With selection {2, 5}, composed text starts at 5, which
  // shownCaret and addMarks also assume.
  const int at = box_->selection().end;
  if (!composition_.empty()) shown.replace(at, at, composition_, typingStyle());
}

int TextEditor::shownCaret() const {
  return composition_.empty() ? box_->caret_ : box_->selection().end + compositionCaret_;
}

void TextEditor::revealCaret() {
  caretLit_ = true;
  blinkTimer_->setInterval(kBlinkInterval);
  box_->lookChanged();

  const TextLayout& layout = box_->layout();
  const auto& lines = layout.lines();
  const Rect room = box_->innerArea();
  const int line = layout.lineOfIndex(shownCaret());
  int first = std::min(box_->firstLine_, line);
  while (first < line && lines[line].bottom() - lines[first].top > room.height) ++first;

  const double x = layout.charBox(shownCaret()).x;
  // Keeps the old offset if the caret is visible. The last bound pulls the text back after it
  // shrinks: offset 104, width 120 and room 96 give 24.
  const double left = std::min({std::max(box_->scrollLeft_, x - room.width), x, layout.width() - room.width});
  box_->scrollTo(first, box_->wordWrap_ ? 0 : std::max(left, 0.0));
}

void TextEditor::addMarks(TextView& view) const {
  view.selection = box_->selection();
  view.composition = {view.selection.end, view.selection.end + static_cast<int>(composition_.size())};
  if (!box_->acceptsText() || !caretLit_) return;
  view.caret = shownCaret();
  view.caretColor = typingStyle().color;
}

void TextEditor::blink() {
  caretLit_ = !caretLit_;
  // The box is held weakly and may be gone when the timer fires.
  if (box_ && box_->acceptsText()) box_->lookChanged();
}

}  // namespace rt
