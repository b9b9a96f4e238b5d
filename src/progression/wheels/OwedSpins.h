#pragma once

#include "platform/core/Event.h"

#include <QString>

// The spins of the coin wheel that are the player's and have not paid out yet. They are stored on the device, so
// that neither a late delivery nor a quit loses one.
namespace OwedSpins {

// The store has delivered this product. Anything but a premium spin is ignored.
void Add(const QString& productID);
// A premium spin was added. Unless a wheel is open to spin it, nothing else will: the store delivers a purchase
// from an earlier run without telling the screens.
inline Event<> OnAdded;
// The wheel has paid one spin of this product.
void Remove(const QString& productID);
// What a free spin has won, while the player chooses between it and a video; 0 once either is paid.
void SetFreeWin(double coins);
// Pays the free win, and each premium spin its product's base coins and a stamp, without a wheel.
void PayAll();

} // namespace OwedSpins
