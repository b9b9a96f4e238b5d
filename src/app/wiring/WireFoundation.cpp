#include "app/wiring/Wiring.h"

#include "foundation/time/KXTime.h"

void WireFoundation()
{
    KXTime::OnGameStarted();
}
