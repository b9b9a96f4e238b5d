/*
 * WireBackend() has an empty body, so calling it connects nothing.
 */
#include "app/wiring/Wiring.h"

void WireBackend() {}
