// Special packs, each written PRODUCT;BONUS;ID[;HOURS]. The server must offer none that the game cannot sell.
#pragma once

#include <QString>

namespace server {

// The store's list of products is in the game, and a test holds this one to it.
bool StoreSells(const QString& product);

// Refuses packs, separated by blanks, that cannot follow each other as the next offers.
void CheckPackSequence(const QString& packs);
// Refuses an operator's value for one player that the game cannot read as a pack, or that would offer a product which
// is not sold.
void CheckPersonalPack(const QString& key, const QString& value);

} // namespace server
