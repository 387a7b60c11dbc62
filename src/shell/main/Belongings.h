#pragma once

#include "runtime/mvc/Notification.h"

/// Fetches the character's bag, partners, equipment and foods into the model, and keeps them in step with the account.
/// A reply that needs the character changes nothing while there is none.
namespace kesra::main::Belongings {

void requestBag(int serial, int characterID);
void requestPartners();
/// Body: a boxed PartnerList.
void requestEquipment(const rt::Notification& note);

void readBag(const rt::Notification& note);
void readCompanionData(const rt::Notification& note);
void readEquipment(const rt::Notification& note);
/// Later food replies are the feast's.
void readFirstFoods(const rt::Notification& note);
void readRechargeState(const rt::Notification& note);
void onAccountChanged(const rt::Notification& note);

}  // namespace kesra::main::Belongings
