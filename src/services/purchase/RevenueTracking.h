#pragma once

#include <QString>

// Counts a purchase that the player made in this run, and reports it to the backend, to app analytics and to the
// attribution service. The revenue is a fixed reference price in US dollars, whatever the store charged.
void TrackSuccessfullPurchase(const QString& productID);
