#include "app/wiring/Wiring.h"

void WireFoundation() {}
