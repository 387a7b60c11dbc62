#include "ui/utils/InfoText.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/core/App.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/overlay/TextComponent.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::DisplayHelper {
namespace {

constexpr int kUsualPendingLimit = 3;

/// A text as the band draws it.
struct Line {
  rt::Ref<TextComponent> tc;
  std::string markup;
};

struct InfoTexts {
  std::vector<PendingInfoText> pending;
  bool hasNews = false;
  /// The texts that the last batch, being full, left out.
  std::vector<Line> leftOut;
  /// Texts left out that ran out before a batch showed them; they lead the next batch.
  std::vector<Line> ranOutUnseen;
};

/// Hands the band every pending text, old and new, so that all calls of one frame make one batch.
void feedBand() {
  auto& texts = rt::instance<InfoTexts>();
  if (!std::exchange(texts.hasNews, false)) return;
  std::vector<Line> batch = std::exchange(texts.ranOutUnseen, {});
  for (const auto& [root, text] : texts.pending) {
    if (text->isBlank()) continue;
    batch.push_back({text, rt::inColor(text->textColor(), text->text())});
  }
  texts.leftOut.clear();
  // The last line drawn of a full batch reads "。。。。。" in place of its text.
  if (batch.size() > TextBoxWnd2::MOST_LINES)
    texts.leftOut.assign(batch.begin() + TextBoxWnd2::MOST_LINES - 1, batch.end());
  std::vector<std::string> lines;
  for (Line& line : batch) lines.push_back(std::move(line.markup));
  TextBoxWnd2::instance()->displayText(lines);
}

void forgetText(const rt::Ref<rt::Container>&, const rt::Ref<TextComponent>& text) {
  auto& texts = rt::instance<InfoTexts>();
  // A text no longer pending was taken out by a caller that emptied the list for a batch of its own.
  if (std::erase_if(texts.pending, [&](const PendingInfoText& entry) { return entry.tc == text; }) == 0) return;
  if (texts.leftOut.empty()) return;
  // The texts that a full batch left out were never seen: as the older ones go, the band is fed again, or a text
  // that came last (a kick, say) would be lost behind a burst. One that runs out unseen, as the texts of one frame
  // do together, is still drawn once.
  if (const auto unseen = std::ranges::find(texts.leftOut, text, &Line::tc); unseen != texts.leftOut.end()) {
    texts.ranOutUnseen.push_back(std::move(*unseen));
    texts.leftOut.erase(unseen);
  }
  texts.hasNews = true;
}

void dropOldestAtLimit(const rt::Ref<rt::Container>& root, int limit) {
  auto& pending = tipsRootList();
  const auto isOfRoot = [&](const PendingInfoText& entry) { return entry.root == root; };
  if (std::ranges::count_if(pending, isOfRoot) < limit) return;
  const auto oldest = std::ranges::find_if(pending, isOfRoot);
  const rt::Ref<TextComponent> text = oldest->tc;
  pending.erase(oldest);
  text->terminate();
}

}  // namespace

rt::Ref<TextComponent> showInfoTxt(std::string_view text, const InfoTextOptions& options) {
  return showInfoTxt({std::string(text)}, options);
}

rt::Ref<TextComponent> showInfoTxt(std::initializer_list<std::string> texts, const InfoTextOptions& options) {
  return showInfoTxt(std::vector<std::string>(texts), options);
}

rt::Ref<TextComponent> showInfoTxt(const std::vector<std::string>& texts, const InfoTextOptions& options) {
  InfoTextOptions look = options;
  if (isFullHdScreen()) look.fs *= 2;
  if (!look.root) {
    look.root = rt::stage();
    rt::stage()->on(rt::EnterFrame, &feedBand);
  }
  if (!look.mod) dropOldestAtLimit(look.root, look.num == -1 ? kUsualPendingLimit : std::max(look.num, 1));

  rt::Ref<TextComponent> latest;
  for (const std::string& markup : texts) {
    for (const PendingInfoText& entry : tipsRootList()) entry.tc->updateDisappearTime();
    latest = rt::make<TextComponent>(markup, look, &forgetText);
    latest->setVisible(false);
    tipsRootList().push_back({look.root, latest});
    rt::instance<InfoTexts>().hasNews = true;
  }
  return latest;
}

std::vector<PendingInfoText>& tipsRootList() { return rt::instance<InfoTexts>().pending; }

}  // namespace kesra::DisplayHelper
