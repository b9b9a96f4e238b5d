#include "app/wiring/Wiring.h"

void WireShop() {}
