#pragma once

#include "engine/paytables/Paytable.h"

// Judges every five-card hand of a game's deck, each in deck order. Returns how many each row takes, top row first,
// and then how many win nothing.
std::vector<int> TakeCensus(const Paytable& paytable);
