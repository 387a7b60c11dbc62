#pragma once

#include <vector>

#include "engine/display/Graph.h"
#include "runtime/core/Property.h"
#include "runtime/display/InputEvents.h"
#include "world/scene/role/IRole.h"

namespace rt {
class Timer;
class Tween;
}  // namespace rt

namespace kesra {

class SceneMove;

/// Anything that stands in the role layer: it keeps to whole pixels, walks, and notices who comes near.
class BaseObject : public Graph, public IRole {
 public:
  /// Gets the object that has the trigger.
  using Trigger = rt::Callback<void(const rt::Ref<BaseObject>&)>;
  using PointerHandler = Listener<rt::PointerEvent>;
  struct PointerHandlers {
    PointerHandler press, release, click, move, over, out;
  };
  /// A continuous trigger fires on entering the distance, and again on each poll in which either side has moved.
  enum class TriggerMode { Continuous, Once };

  /// The first key of the depth order; `sy` is the second and the name the third.
  int sort = 0;
  /// Given by the role layer.
  rt::Weak<SceneMove> sceneMove;
  /// For bindings; write through the position's setters.
  rt::Property<rt::Point> place;

  virtual void init() {}
  /// Ends the walk and removes every distance trigger. The role layer ends an object with it.
  virtual void clear();
  virtual void levelUpEffectPlay() {}

  /// The object's record; none for most.
  const rt::Value& getdata() const { return record_; }
  /// A field of that record, for the role layer's searches.
  virtual rt::Value field(std::string_view name) const { return record_[name]; }

  void setX(double x) override;
  void setY(double y) override;
  void setPoint(rt::Point point) { setPosition(point); }
  rt::Point getPoint() const { return position(); }
  /// The bottom edge on the stage; 0 off it.
  int sy() const;

  RoleKind type() const override { return RoleKind::Other; }
  void move(rt::Point point, rt::Callback<> onComplete = {}, std::optional<double> speed = {}) override;
  void stopMove() override;
  void call(const rt::Ref<BaseObject>& role, Reached callback) override;

  /// Distances are measured on the stage; an object off it counts as standing on its origin.
  bool hitTestDistance(const rt::Ref<BaseObject>& other, double distance = 100) const;
  void addDistanceTrigger(const rt::Ref<BaseObject>& target, Trigger callback, int distance = 100,
                          TriggerMode mode = TriggerMode::Continuous);
  /// Without a new target, the triggers are removed.
  void replaceDistanceTriggerTarget(const rt::Ref<BaseObject>& oldTarget, const rt::Ref<BaseObject>& newTarget);
  /// What is left out matches every trigger.
  void removeDistanceTrigger(const rt::Ref<BaseObject>& target = {}, const Trigger& callback = {});

  /// A press or click handler also brings the hand cursor.
  rt::Ref<BaseObject> addMouseEvent(const PointerHandlers& handlers);

 protected:
  static void swallow(rt::PointerEvent& event) { event.stopPropagation(); }
  void hideMarkers();
  /// The `Facing` for a walk to the point; none for straight up or down.
  std::optional<int> facingToward(rt::Point point) const;
  /// Has the role walk until it is within talking distance; `then` runs at once when it is already.
  void beApproached(const rt::Ref<BaseObject>& role, const rt::Callback<>& then) const;

  rt::Value record_;
  Reached callBack_;

 private:
  struct DistanceTrigger : rt::Object {
    rt::Weak<BaseObject> target;
    Trigger callback;
    int distance = 0;
    TriggerMode mode = TriggerMode::Continuous;
    rt::Point meeting;
  };

  void pollTriggers();
  void poll(const rt::Ref<DistanceTrigger>& trigger);
  void stopPollWhenIdle();

  rt::Weak<rt::Tween> walk_;
  std::vector<rt::Ref<DistanceTrigger>> triggers_;
  rt::Ref<rt::Timer> poll_;
};

}  // namespace kesra
