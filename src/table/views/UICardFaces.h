#pragma once

#include "engine/cards/Card.h"

namespace UICardFaces {

// The name by which `PlayingCard` knows a face: "Td", "wild2h", "Jk". Empty for no card.
QString NameOf(Card card);

} // namespace UICardFaces
