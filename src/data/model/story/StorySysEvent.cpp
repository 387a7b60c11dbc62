/*
 * Fills the two kinds of condition event and dispatches them on the shared EventHelper; only an
 * action sets condComparisonValue, which stays empty for a change.
 */
#include "data/model/story/StorySysEvent.h"

#include "data/model/event/EventHelper.h"

namespace kesra {

void StorySysEvent::raiseChange(int condType, rt::Value value) {
  StorySysEvent event(STORYSYS_EVENT);
  event.condType = condType;
  event.value = std::move(value);
  EventHelper::getInstance()->dispatch(event);
}

void StorySysEvent::raiseAction(int condType, rt::Value value, std::string comparisonValue) {
  StorySysEvent event(SCRIPT_ADD_CONDITION_EVENT);
  event.condType = condType;
  event.value = std::move(value);
  event.condComparisonValue = std::move(comparisonValue);
  EventHelper::getInstance()->dispatch(event);
}

}  // namespace kesra
