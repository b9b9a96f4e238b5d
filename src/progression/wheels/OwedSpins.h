#pragma once

#include <QString>

// The premium spins that are paid for and have not paid out yet. They are stored on the device, so that neither a
// late delivery nor a quit in mid-spin loses one.
namespace OwedSpins {

// The store has delivered this product. Anything but a premium spin is ignored.
void Add(const QString& productID);
// The wheel has paid one spin of this product.
void Remove(const QString& productID);
// Pays each its product's base coins and a stamp, without a wheel.
void PayAll();

} // namespace OwedSpins
