#pragma once

#include <QString>

namespace StampWithCoinLabel {

// What a stamp of this worth reads on the card: "FREE", or three digits and a coin, as in 7.50k, 12.5k or 125k.
QString Text(double coins);

} // namespace StampWithCoinLabel
