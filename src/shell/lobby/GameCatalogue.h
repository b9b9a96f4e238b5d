#pragma once

#include <QStringList>

namespace GameCatalogue {

// The paytable keys of the games, in the order in which the lobby shows them.
const QStringList& Keys();

} // namespace GameCatalogue
