#include "app/wiring/Wiring.h"

void WireTable() {}
