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

struct InfoTexts {
  std::vector<PendingInfoText> pending;
  bool hasNews = false;
  /// The last batch left pending texts out.
  bool wasCut = false;
};

/// Hands the band every pending text, old and new, so that all calls of one frame make one batch.
void feedBand() {
  if (!std::exchange(rt::instance<InfoTexts>().hasNews, false)) return;
  std::vector<std::string> lines;
  for (const auto& [root, text] : tipsRootList()) {
    if (text->isBlank()) continue;
    lines.push_back(rt::inColor(text->textColor(), text->text()));
  }
  rt::instance<InfoTexts>().wasCut = lines.size() > TextBoxWnd2::MOST_LINES;
  TextBoxWnd2::instance()->displayText(lines);
}

void forgetText(const rt::Ref<rt::Container>&, const rt::Ref<TextComponent>& text) {
  auto& texts = rt::instance<InfoTexts>();
  std::erase_if(texts.pending, [&](const PendingInfoText& entry) { return entry.tc == text; });
  // The texts that a full batch left out were never seen: once the older ones are gone, they come in a batch of
  // their own, or a text that came last (a kick, say) would be lost behind a burst.
  if (texts.wasCut && !texts.pending.empty()) texts.hasNews = true;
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
