/*
 * Shows the hero ranking and the fight log, and answers clicks on the links in both. Opening the
 * ranking or turning a page asks for data through askPage; renderHerolist later fills the rows and
 * opens the panel. The log joins two lists slot by slot, the entries in arrayBBS and their texts
 * in arrayBBSText, and shows a row when both are there. Links from ranking names and log lines
 * meet in nameClick, which turns them into a replay, a copied address or a look at a player.
 */
#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "modules/arena/model/ArenaLines.h"
#include "modules/arena/view/ArenaEvent.h"
#include "modules/arena/view/ArenaWin.h"
#include "modules/fight/view/SceneLink.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextBox.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::arena {
namespace {

constexpr int kArenaBattleScene = 2;
// Caps the pages that can be reached: at 20 players asked for per page that is 40 places, and 20
// on the web build with its 10.
constexpr int kMostPages = 2;

// Throws for a missing part, so fillHero can use what it gets without a null check.
rt::Ref<rt::Node> heroPart(const rt::Ref<rt::Container>& row, std::string_view name) {
  const auto found = row->getChildByName(name);
  if (!found) throw rt::Error("an arena ranking row has no " + std::string(name));
  return found;
}

// Repeats until no child of that name is left, so digits from several fills would all go.
void dropDigits(const rt::Ref<rt::Container>& row) {
  for (const char* group : {"ranking", "level"}) {
    while (const auto old = row->getChildByName(group)) row->removeChild(old);
  }
}

}  // namespace

void ArenaWin::wireRanking() {
  persInfo()->get("lookRec")->on(rt::Click, {this, &ArenaWin::onLookRec});
  const auto ranking = dic->sub("heroRking");
  ranking->get("close")->on(rt::Click, {this, [this](rt::PointerEvent&) { widget("heroRking")->setVisible(false); }});
  ranking->get("leftarrow")->on(rt::Click, {this, [this](rt::PointerEvent&) { turnPage(-1); }});
  ranking->get("rightarrow")->on(rt::Click, {this, [this](rt::PointerEvent&) { turnPage(1); }});
}

void ArenaWin::onLookRec() {
  raise(ArenaEvent::LOOK_PERS_INFO);
  // The panel is not opened here but at the end of renderHerolist, when its rows are filled.
  askPage();
}

void ArenaWin::askPage() {
  ArenaEvent ask(ArenaEvent::HERO_LIST_DATA);
  ask.page = nowPage;
  ask.num = isWebBuild() ? 10 : 20;
  dispatch(ask);
}

void ArenaWin::turnPage(int step) {
  if (step > 0) {
    if (nowPage != 0) ++nowPage;
    // Clamped to the last page, which is then asked for again: on page 2 of 2 a step forward gives
    // 3, cut back to 2. A page of 0, left by an empty ranking, stays 0 going forward.
    nowPage = std::min(nowPage, sumPage);
  } else {
    if (nowPage != 0) --nowPage;
    nowPage = std::max(nowPage, 1);
  }
  // The label changes at once, before the page's players arrive.
  writePage();
  askPage();
}

void ArenaWin::writePage() {
  dic->sub("heroRking")->get<rt::TextBox>("txtPage")->setText(fmt::format("{}/{}", nowPage, sumPage));
}

void ArenaWin::renderHerolist(const ArenaPlayers& players, int pageCount) {
  const auto ranking = dic->sub("heroRking");
  // Rows are reused between pages, so they are all hidden and cleared first; a short page would
  // otherwise keep players of the one before.
  for (const char* kind : {"oldNumInfo", "evenNumInfo"}) {
    for (const auto& row : ranking->all<rt::Container>(kind)) {
      row->setVisible(false);
      dropDigits(row);
    }
  }
  if (pageCount < 1) {
    sumPage = 1;
    // An empty ranking reads "0/1".
    nowPage = 0;
  } else {
    sumPage = std::min(pageCount, kMostPages);
  }
  writePage();
  if (isWebBuild()) {
    const auto odd = ranking->all<rt::Container>("oldNumInfo"), even = ranking->all<rt::Container>("evenNumInfo");
    for (std::size_t i = 0; i < players.size(); ++i) {
      // The players alternate between the two kinds of row: index 4 goes to the third odd row and
      // index 5 to the third even one. Players without a row are skipped.
      const auto& rows = i % 2 == 0 ? odd : even;
      if (i / 2 >= rows.size()) continue;
      rows[i / 2]->setVisible(true);
      fillHero(rows[i / 2], *players[i], 1);
    }
  } else {
    // The list is made once, and later pages just replace its data.
    if (!herosListPanel_) {
      const auto cellTemplate = ranking->get("evenNumInfo", 0);
      const bool large = isLargeScreen();
      ListPanelOptions options{.onItemInitCall = {this,
                                                  [this](const rt::Ref<ListPanelItem>& cell) {
                                                    const auto ui = cell->ui<rt::Container>();
                                                    const auto player = cell->getData().as<CMD_MSG_ArenaPlayer_Item>();
                                                    if (!ui || !player) return;
                                                    ui->setVisible(true);
                                                    // A cell can be filled more than once, and fillHero
                                                    // adds digits without removing the old ones.
                                                    dropDigits(ui);
                                                    fillHero(ui, *player, isLargeScreen() ? 2 : 1);
                                                  }},
                               .type = ScrollView::kVertical,
                               .w = large ? 600.0 : 300.0,
                               .h = large ? 610.0 : 305.0,
                               .xgap = 5,
                               .ygap = 1};
      herosListPanel_ = rt::make<ListPanel>(cellTemplate, options);
      herosListPanel_->setScrollBarType(1);
      // The template is the first even row, the second place in the ranking, so the list starts
      // one row height above it; the large layout needs 100 more.
      herosListPanel_->setPosition(cellTemplate->x(), cellTemplate->y() - cellTemplate->height() - (large ? 100 : 0));
      cellTemplate->parent()->addChild(herosListPanel_);
    }
    herosListPanel_->setData(players);
  }
  openHeroList();
}

// The row's old digits must be gone before this runs; both callers see to that through dropDigits.
void ArenaWin::fillHero(const rt::Ref<rt::Container>& row, const CMD_MSG_ArenaPlayer_Item& player, double spacing) {
  const auto faction = heroPart(row, "beforeNameIcon").cast<StateImage>();
  faction->setVisible(player.force != 0);
  if (player.force != 0) faction->selectState(rt::toText(player.force - 1));
  const auto name = heroPart(row, "plName").cast<rt::TextBox>();
  name->setTextColor(XMLHelper::getColorByQualityByPartner(player.quality));
  // Puts the id, name and quality into the link, where nameClick reads them back to open the
  // player's interaction.
  name->setHtmlText(arenaNameLink(player.playerID, player.name, player.quality));
  name->setMouseEnabled(true);
  name->on(rt::Link, {this, &ArenaWin::nameClick});
  const auto title = heroPart(row, "junxian").cast<rt::TextBox>();
  if (const auto rank = XMLHelper::getMRank(player.title)) {
    title->setHtmlText("<font color='#" + rt::escapeMarkup(rank->Rank_Color) + "'>" +
                       rt::escapeMarkup(rank->Rank_Name) + "</font>");
  } else {
    // Without a matching rank the field is emptied, or a reused row would show the previous
    // player's title.
    title->setText("");
  }
  const auto rankAnchor = heroPart(row, "clrNumber");
  // A spacing above 1 marks the large screen, whose digits use the anchor's own pictures: the gap
  // is then 32 instead of 16.
  const auto rankDigits = digitsFor(rankAnchor, player.ranking, "clrNumber", 16, spacing, spacing > 1);
  rankDigits->setName("ranking");
  rankDigits->setPosition(rankAnchor->x() - 18, rankAnchor->y());
  row->addChild(rankDigits);
  const auto levelAnchor = heroPart(row, "lvnumber");
  const auto levelDigits = digitsFor(levelAnchor, player.level, "lvnumber", 8, spacing, spacing > 1);
  levelDigits->setName("level");
  levelDigits->setPosition(levelAnchor->position());
  row->addChild(levelDigits);
}

void ArenaWin::openHeroList() { widget("heroRking")->setVisible(true); }

// ---- The log

void ArenaWin::initBBSIndex() {
  if (!arrayBBS) arrayBBS.emplace();
  // Adds empty slots behind those already held, so existing entries keep their index: an absent
  // list gets 6, a list of 6 grows to 12.
  arrayBBS->resize(arrayBBS->size() + kLogSlots);
}

// Replaces the whole list, so texts held before are dropped and each slot starts without one.
void ArenaWin::initBBSTextIndex() { arrayBBSText.emplace(kLogSlots); }

void ArenaWin::initUpdataBBS() {
  const auto rows = dic->sub("winOrLost")->all<rt::Container>("textLook");
  // Starts with all rows hidden, so a slot that has become empty disappears without a step of its
  // own.
  for (const auto& row : rows) row->setVisible(false);
  if (!arrayBBS) return;
  for (std::size_t i = 0; i < arrayBBS->size() && i < rows.size(); ++i) {
    if (!(*arrayBBS)[i]) continue;
    const auto field = rows[i]->getChildByName("wlTxt").as<rt::TextBox>();
    if (!field) continue;
    rows[i]->setVisible(true);
    // The texts can be absent or fewer than the entries; such a slot counts as having no line, and
    // its row is hidden again below.
    const std::optional<std::string> line =
        arrayBBSText && i < arrayBBSText->size() ? (*arrayBBSText)[i] : std::nullopt;
    if (!line) {
      field->setText("");
      rows[i]->setVisible(false);
      continue;
    }
    field->setHtmlText(*line);
    if (isLargeScreen()) {
      rt::TextFormat format;
      format.size = 28;
      field->setTextFormat(format);
    }
    field->setMouseEnabled(true);
    field->on(rt::Link, {this, &ArenaWin::nameClick});
  }
}

void ArenaWin::nameClick(rt::TextEvent& event) {
  // A link that cannot be read is ignored without a message.
  const auto link = readArenaLink(event.text);
  if (!link) return;
  switch (link->kind) {
    case ArenaLink::Kind::Replay:
      // Counts each click but passes on the first alone: 0 becomes 1 and asks for the replay, and
      // later clicks do nothing until lookTimes is set back to 0.
      if (++lookTimes == 1) {
        ArenaEvent look(ArenaEvent::LOOK_FIGHT);
        look.fightID = link->fightID;
        dispatch(look);
      }
      return;
    case ArenaLink::Kind::Copy:
      return onClick_copyWeb(link->fightID);
    case ArenaLink::Kind::Player:
      return openInteraction(link->playerID, link->name, link->quality);
  }
}

void ArenaWin::onClick_copyWeb(std::int64_t fightID) {
  // Packs the fight id together with the scene kind and the current scene id into the one value
  // the address carries.
  const std::string hex = NumHelper::numberToString(fightID, kArenaBattleScene, fight::SceneLink::sceneID());
  rt::host().setClipboard(clientConfig()->replayUrl + "?fighterID=" + hex);
  DisplayHelper::showInfoTxt("成功复制战斗地址");
}

void ArenaWin::openInteraction(int id, const std::string& name, int quality) {
  ArenaEvent look(ArenaEvent::LOOK_OTHERS_INFO);
  look.personID = id;
  look.personName = name;
  look.personQuality = quality;
  // The pointer's position is added when there is a native stage; without one the event goes out
  // with its default point.
  if (const auto native = FZObj::getInstance()->nativeStage) look.point = native->pointerPosition();
  dispatch(look);
}

}  // namespace kesra::arena
