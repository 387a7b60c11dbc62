// The hunt window's top ten and its leader.
#include <fmt/format.h>

#include "data/model/reward/Bonus.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/RevealerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Image.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "modules/revealer/model/RevealerMessages.h"
#include "modules/revealer/view/RevealerWin.h"
#include "modules/revealer/view/Top10revealerVO.h"
#include "res/icon/ResVOManager.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::revealer {
namespace {

constexpr char kHeadKey[] = "revealerFirstOne_load";
constexpr std::size_t kShown = 10;

// Splits a bonus such as "1:501,3,2;4:100" at the semicolons, then at the first colon of each
// entry into type and values, with a line break after each reward. Entries without a colon, such
// as the empty one after a trailing semicolon, are skipped.
std::string rankRewardText(int rank) {
  const auto row = XMLHelper::getRevealerRankBonus(rank);
  std::string text;
  if (!row) return text;
  for (const std::string& entry : rt::text::split(row->Bonus, ";")) {
    const auto colon = entry.find(':');
    if (colon == std::string::npos) continue;
    text += Bonus::readBonus(rt::toInt(entry.substr(0, colon)), entry.substr(colon + 1)) + "<br></br>";
  }
  return text;
}

}  // namespace

// Needs dic to be loaded. Clearing first keeps a second binding from doubling the rows; the layout
// decides how many there are, up to kShown, so 12 in the layout still bind 10.
void RevealerWin::bindTopTen() {
  rows_.clear();
  const auto listed = dic->sub("leftPersonalInfo.listInfo");
  const int count = static_cast<int>(widgets("leftPersonalInfo.listInfo.allListInfo").size());
  for (int i = 0; i < count && rows_.size() < kShown; ++i) {
    rows_.push_back(rt::make<Top10revealerVO>(listed->sub("allListInfo", i)));
  }
  widget<TextField>("leftPersonalInfo.besterName")->setText("");
}

void RevealerWin::analysis20243(const Msg20243& reply) {
  if (!dic) return;
  // Everything is hidden first and only filled rows are shown again, so a shorter list leaves no
  // old names behind, and an empty one leaves all rows hidden.
  for (const auto& row : rows_) {
    for (const auto& part :
         std::initializer_list<rt::Ref<rt::Node>>{row->playerNametext, row->timesNametext, row->rankNumber,
                                                  row->rankNumber0, row->beforeNameIcon, row->box}) {
      part->setVisible(false);
    }
  }
  const auto& ranks = reply.listTop10rank;
  if (ranks.empty()) return;
  const RankRevealer& leader = ranks.front();
  widget<TextField>("leftPersonalInfo.besterName")->setText(leader.roleName());
  askHead(leader.iconID());
  if (const auto faction = dic->find<StateImage>("leftPersonalInfo.beforeNameIcon")) {
    faction->setVisible(leader.forces() != 0);
    // Forces count from 1 and image states from 0, so force 2 selects state "1"; force 0 means no
    // icon.
    if (leader.forces() != 0) faction->selectState(std::to_string(leader.forces() - 1));
  }
  // Stops at the shorter of the two, as the reply's length and the number of bound rows are
  // independent.
  for (std::size_t i = 0; i < ranks.size() && i < rows_.size(); ++i) {
    const RankRevealer& entry = ranks[i];
    const Top10revealerVO& row = *rows_[i];
    const std::string rank = std::to_string(i + 1);
    // Each digit has its own image. Rank 7 shows "7" and makes the second image transparent; rank
    // 10 shows "1" and "0".
    row.rankNumber->selectState(rank.substr(0, 1));
    row.rankNumber->setVisible(true);
    if (rank.size() >= 2) {
      row.rankNumber0->selectState(rank.substr(1, 1));
      row.rankNumber0->setAlpha(1);
    } else {
      row.rankNumber0->setAlpha(0);
    }
    row.rankNumber0->setVisible(true);
    row.box->setVisible(true);
    // The boxes outlive a reply, so the tip of the previous one has to go before the new one is
    // added.
    TipsHelper::removeTips(row.box);
    AddTipsHelp::getInstance()->addTips(row.box, {rankRewardText(static_cast<int>(i + 1))});
    row.playerNametext->setVisible(true);
    row.playerNametext->setHtmlText(fmt::format("<font color='#{:x}'>{}</font>",
                                                XMLHelper::getColorByQualityByPartner(entry.quality()),
                                                rt::escapeMarkup(entry.roleName())));
    // Without a force the icon simply stays hidden from the loop above.
    if (entry.forces() > 0) {
      row.beforeNameIcon->selectState(std::to_string(entry.forces() - 1));
      row.beforeNameIcon->setVisible(true);
    }
    row.timesNametext->setVisible(true);
    row.timesNametext->setText(std::to_string(entry.revealerTimes));
  }
}

void RevealerWin::askHead(int iconID) {
  // A look with no partner row draws no head.
  const auto partner = XMLHelper::getRoleImg(iconID);
  if (!partner || partner->Partner_Icon64.empty()) return;
  const std::string name = partner->Partner_Icon64;
  // Noted before the load starts, so that onHead recognises the name even if the answer comes
  // during the call.
  trackedKeys_.push_back(name);
  if (!icons_) icons_ = rt::make<ResVOManager>();
  icons_->initIconRes({this, &RevealerWin::onHead}, name, ConfigVO::getRevealer_Path(), kHeadKey);
}

void RevealerWin::getResvoBack(const rt::Ref<ResVO>& loaded) { onHead(loaded); }

// Puts the loaded head into the leader's place. Files whose short key was not asked for by askHead
// are passed over.
void RevealerWin::onHead(const rt::Ref<ResVO>& loaded) {
  // The load answers later, when the layout may no longer be there.
  if (!dic || !loaded) return;
  icons_->getResToDic(loaded);
  for (const auto& file : loaded->fileList) {
    const std::string key = ResVOManager::shortKeyOf(file->fileKey);
    const auto tracked = std::ranges::find(trackedKeys_, key);
    if (tracked == trackedKeys_.end()) continue;
    const auto bitmap = icons_->dealwithResvo(key);
    const auto holder = dic->find<rt::Container>("leftPersonalInfo.playerHeadIcon");
    // If the bitmap or its place is missing, the key stays tracked, and a later answer can still
    // draw the head.
    if (!bitmap || !holder || !dic->find("leftPersonalInfo.playerHeadIcon.imageHead")) continue;
    // Empties the holder so that a new leader's head does not lie over the old one.
    DisplayHelper::clearGraph(holder);
    const auto head = rt::make<Image>(Texture::fromBitmapData(bitmap));
    head->setName("icon");
    holder->addChild(head);
    // Comes last because erasing invalidates the iterator. The same file arriving again is then
    // ignored until askHead asks for it anew.
    trackedKeys_.erase(tracked);
  }
}

}  // namespace kesra::revealer
