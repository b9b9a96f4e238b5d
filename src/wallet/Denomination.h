#pragma once

#include <QString>

#include <array>

// What one credit is worth, in coins.
namespace Denomination {

// What the player can choose from.
inline constexpr std::array VALUES{1,         5,          25,         100,        500,       2'500,
                                   10'000,    50'000,     100'000,    500'000,    1'000'000, 2'500'000,
                                   5'000'000, 10'000'000, 50'000'000, 100'000'000};

// The player's choice; 5 until there is a usable one.
int Stored();
void Store(int coinsPerBet);

// As short as a button needs it: "25¢", "$25", "$5k", "$1M".
QString Label(int coinsPerBet);

} // namespace Denomination
