#include "app/wiring/Wiring.h"

void WireProgression() {}
