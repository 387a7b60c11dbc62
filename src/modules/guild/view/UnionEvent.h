/*
 * Carries a player's action from the guild window to whoever listens on it. A sender fills one
 * event and dispatches it on a node; the receiver compares nowType with the names below, then
 * reads the fields that this action uses. UnionMediator takes UPDATA and CLOSE, while UnionPanel
 * takes ISLAND_RANK.
 */
#pragma once

#include <string>
#include <vector>

#include "mdata/message/UnionMessages.h"
#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"
#include "runtime/display/Node.h"

namespace kesra::guild {

/// The tabs of the guild home, as `actionType` of MENU_ACTION.
namespace UnionMenu {
inline constexpr int MEMBER = 1, MESSAGE = 2, WAREHOUSE = 3, ENCOUNTERWAR = 4, ISLANDFIGHT = 5, NIGHTNERLAK = 6,
                     GUILDBONUS = 7;
}

/// The paged lists, as `actionType` of PAGE_LEFT and PAGE_RIGHT.
namespace PageType {
// Passed on to UnionMediator::turnPage with a step of -1 for PAGE_LEFT or 1 for PAGE_RIGHT.
inline constexpr int LIST = 1, Member = 2, Battle = 3, WarehouseList = 4, WarehouseItem = 5, Condition = 6;
}

/// What the guild window asks of its mediators. Every action is an UPDATA, named by `nowType`.
struct UnionEvent : rt::Event {
  static constexpr rt::EventType<UnionEvent> UPDATA{"updata"};
  static constexpr rt::EventType<UnionEvent> CLOSE{"close"};
  // Handled by the panel, which runs the step stored with presetFuncIsland.
  static constexpr rt::EventType<UnionEvent> ISLAND_RANK{"island_rank"};

  static constexpr char MENU_ACTION[] = "MenuAction";
  static constexpr char PAGE_LEFT[] = "pageLeft";
  static constexpr char PAGE_RIGHT[] = "pageRight";
  static constexpr char PAGE_UP[] = "pageUp";
  static constexpr char PAGE_DOWN[] = "pageDown";
  static constexpr char NEXT_BATTLE[] = "nextBattle";
  static constexpr char CONFIRM_CREAT_GUILD[] = "confirmCreatGuild";
  // Searches by name and president; with both empty the plain guild list is asked for again.
  static constexpr char SEACH[] = "SEACH";
  static constexpr char JOIN[] = "join";
  static constexpr char OPEN_GUILD_LIST[] = "openGuildList";
  static constexpr char DETERMINE_MODIFY[] = "determineModify";
  static constexpr char DONATE[] = "donate";
  static constexpr char OUT_UNION[] = "out_union";
  static constexpr char UNION_MAIL[] = "union_mail";
  static constexpr char TRANSFER_UNION_LIST[] = "transfer_union_list";
  static constexpr char TRANSFER_UNION[] = "transfer_union";
  // actionType is the clicked member's role id and point the place for the menu.
  static constexpr char CLICK_UNION_MEMBER[] = "Click_Union_Member";
  static constexpr char JOIN_OK[] = "join_ok";
  static constexpr char JOIN_REFUSE[] = "join_refuse";
  static constexpr char JOIN_ALL_REFUSE[] = "join_all_refuse";
  static constexpr char ASSIGN_WAREHOUSE[] = "Assign_Warehouse";
  static constexpr char CANCEL_WAREHOUSE[] = "Cancel_Warehouse";
  static constexpr char JOIN_NERLAK[] = "Join_Nerlak";
  static constexpr char SUMMON_NERLAK[] = "Summon_Nerlak";
  static constexpr char ENTER_ISLANDS_WAR[] = "enterIslandsWar";
  static constexpr char GET_UNION_BONUS[] = "GET_UNION_BONUS";
  static constexpr char APPLY_ENCOUNTER_WAR[] = "applyEncounterWar";
  static constexpr char ENTER_UNION_BATTLE[] = "ENTER_UNION_BATTLE";
  static constexpr char LOOK_FOR_REPORT[] = "LOOK_FOR_REPORT";

  explicit UnionEvent(rt::EventType<UnionEvent> type, std::string action = {})
      : Event(type), nowType(std::move(action)) {}

  /// Makes the event and dispatches it on `target`; `data` is kept when given.
  static void dispatchOn(rt::Node& target, rt::EventType<UnionEvent> type, std::string action = {}, int actionType = 0,
                         const std::vector<AssignedItem>* data = nullptr) {
    // The event is a local that ends with this call, so a listener must copy what it wants to
    // keep.
    UnionEvent event(type, std::move(action));
    event.actionType = actionType;
    // Copied, so the caller may change or drop its list afterwards.
    if (data) event.data = *data;
    target.dispatch(event);
  }

  std::string nowType;
  // Its meaning follows nowType: a tab, a list, a guild id for JOIN or a role id for
  // CLICK_UNION_MEMBER.
  int actionType = 0;
  // The amount for DONATE, where 0 is turned down with a hint.
  int num = 0;
  // The guild's name for creating and searching, but the new notice text for DETERMINE_MODIFY.
  std::string name;
  std::string president;
  rt::Point point;
  std::vector<AssignedItem> data;
};

}  // namespace kesra::guild
