#include "app/wiring/Wiring.h"

void WireWallet() {}
