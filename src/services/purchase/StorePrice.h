#pragma once

#include <QString>

// The store's price text of a product; empty until the store has loaded, and for a product that it lacks.
QString StorePrice(const QString& productID);
// Whether a purchase can begin now.
bool StoreIsOpen();
