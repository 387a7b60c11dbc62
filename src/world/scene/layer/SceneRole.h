#pragma once

#include <array>

#include "world/scene/layer/BaseLayer.h"
#include "world/scene/role/RoleData.h"

namespace kesra {

struct CMD_MSG_RESTPLAYER_COORD;
class CurrentPlayer;
class MessageVO;
class Monsters;
class NPC;
class OtherPlayer;

/// Everything that stands in the scene, in depth order. It walks the own player to the move layer's targets, reports
/// where that stands, and shows the other players that the server pushes.
class SceneRole : public BaseLayer {
 public:
  static constexpr int kDefaultPlayerLimit = 100;

  explicit SceneRole(const rt::Ref<SceneMove>& moveLayer);

  /// Empty until the first map has loaded.
  const rt::Ref<CurrentPlayer>& currentPlayer() const { return currentPlayer_; }

  /// Also stops the own player and puts it on its start point.
  void init() override;
  void sceneSize(double width, double height) override;

  // Adding
  rt::Ref<BaseObject> add(const rt::Ref<BaseObject>& object);
  rt::Ref<CurrentPlayer> setCurrentPlayer(int imageID, std::optional<rt::Point> point = {},
                                          rt::Callback<> onComplete = {});
  rt::Ref<OtherPlayer> addOtherPlayer(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& record);
  /// A click on the group walks the own player to it.
  rt::Ref<Monsters> addMonster(int battleDataID = 0, std::optional<rt::Point> point = {}, int moveScope = 0);
  /// A click on the NPC walks the own player up to it, and then calls back.
  rt::Ref<NPC> addNPC(int npcID, rt::Point point, IRole::Reached callback = {});
  void addOtherObject(const rt::Ref<BaseObject>& object, std::optional<rt::Point> point = {});

  // Finding; each is empty when there is none.
  rt::Ref<OtherPlayer> searchOtherPlayer(int roleID) const;
  rt::Ref<NPC> searchNPC(int npcID) const;
  rt::Ref<Monsters> searchMonster(int battleDataID) const;
  std::vector<rt::Ref<Monsters>> getAllMonster() const;
  void callNPC(int npcID, IRole::Reached callback);

  // Removing. An id of 0, or no object, means all of the kind.
  void remove(rt::Ref<BaseObject> object);
  void removeMonster(int battleDataID = 0);
  void removeNPC(int npcID = 0);
  void removeOhterPlayer(int roleID = 0);
  void removeOther(const rt::Ref<BaseObject>& object = {});
  /// The own player and the other objects stay.
  void clear();

  /// The key is "currentPlayer", "otherPlayer", "monster", "npc", "other" or "*". It holds for later arrivals too.
  void roleVisible(bool visible, std::string_view key = "*");
  void otherPlayerVisible(bool visible) { roleVisible(visible, "otherPlayer"); }

  // Walking
  /// Who walks to the targets.
  void setMoveRole(const std::vector<rt::Ref<BaseObject>>& roles) { moveRoles_.assign(roles.begin(), roles.end()); }
  /// True closes walking and false opens it; both stop the own player.
  void closeMove(bool closed);

  // Sharing positions
  void startOSD();
  void stopOSD();
  /// Applies a push of the other players. A limit above 0 becomes the new limit.
  void OSD(const rt::Ref<MessageVO>& push, int limit = 0);
  void setOSDMaxNumber(int limit = kDefaultPlayerLimit) { playerLimit_ = limit; }
  /// While they are hidden, a push only decides whether the own position is reported.
  void hideOtherPlayerOSD() { showsOthers_ = false; }
  void showOtherPlayerOSD() { showsOthers_ = true; }
  /// Has that scene point reported as the own position.
  void sendRoleCrood(rt::Point point) const;

 private:
  struct Kind {
    std::string_view key;
    bool visible = true;
    /// Stays empty for the own player.
    RoleData objects{};
  };
  using PlayerRecords = std::vector<rt::Ref<CMD_MSG_RESTPLAYER_COORD>>;

  Kind& kind(RoleKind type) { return kinds_.at(static_cast<std::size_t>(type)); }
  const RoleData& objectsOf(RoleKind type) const { return kinds_.at(static_cast<std::size_t>(type)).objects; }
  /// These two leave the depth order to their callers, which sort once for a whole batch.
  void admit(const rt::Ref<BaseObject>& object);
  void dismiss(const rt::Ref<BaseObject>& object);
  void removeWhere(RoleKind type, std::string_view field, int id);
  void sortByDepth();

  void onTarget();
  void onArrival(const rt::Ref<BaseObject>& role);
  void onMonsterClick(rt::PointerEvent& event);
  void reportPosition();
  void showPlayers(const PlayerRecords& players);

  const rt::Ref<SceneMove> moveLayer_;
  rt::Ref<CurrentPlayer> currentPlayer_;
  std::array<Kind, 5> kinds_{{{"currentPlayer"}, {"otherPlayer"}, {"monster"}, {"npc"}, {"other"}}};
  std::vector<rt::Weak<BaseObject>> moveRoles_;
  const rt::Ref<rt::Timer> depthTimer_, reportTimer_;
  int playerLimit_ = kDefaultPlayerLimit;
  bool sends_ = true, displays_ = true, showsOthers_ = true, walkingClosed_ = false;
};

}  // namespace kesra
