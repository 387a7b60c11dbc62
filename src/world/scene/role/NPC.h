#pragma once

#include "world/scene/role/Figure.h"

namespace kesra {

class PreloadVO;
class ResVO;

/// A townsman, with the sign of his trade over his head.
class NPC : public Figure {
 public:
  /// Throws when the NPC has no row.
  NPC(int id, rt::Point point) : id_(id), start_(point) {}

  int id() const { return id_; }

  RoleKind type() const override { return RoleKind::Npc; }
  /// Never calls `onComplete`.
  void move(rt::Point point, rt::Callback<> onComplete = {}, std::optional<double> speed = {}) override;
  /// The role stops a little short of the NPC; then the callback gets the NPC's id.
  void call(const rt::Ref<BaseObject>& role, Reached callback) override;

 protected:
  void onMade() override;

 private:
  void onCharacterLoaded(const rt::Ref<PreloadVO>& preload);
  void onHeadIcon(const rt::Ref<ResVO>& request);

  int id_;
  rt::Point start_;
};

}  // namespace kesra
