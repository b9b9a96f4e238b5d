#include "app/wiring/Wiring.h"

void WireServices() {}
