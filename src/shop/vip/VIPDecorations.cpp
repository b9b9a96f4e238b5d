/*
 * Keeps a checkmark in step with the membership, and scrolls a ticker.
 */
#include "shop/vip/VIPDecorations.h"

#include "shop/vip/VIPMembership.h"

void VIPClubCheckmark::OnEnable()
{
    VIPMembership::OnStarted.AddListener(this, &VIPClubCheckmark::UpdateCheckmark);
    VIPMembership::OnEnded.AddListener(this, &VIPClubCheckmark::UpdateCheckmark);
    // Catches up with changes announced while this was disabled.
    UpdateCheckmark();
}

void VIPClubCheckmark::OnDisable()
{
    VIPMembership::OnStarted.RemoveListeners(this);
    VIPMembership::OnEnded.RemoveListeners(this);
}

void VIPClubCheckmark::UpdateCheckmark()
{
    checkmark = VIPMembership::IsMember();
}

void VIPTextTicker::Update()
{
    // The remainder keeps its sign: from 0 it runs to -1698, then -1700 gives 0 again, a round of
    // 850 frames.
    tempX = (tempX - STEP) % PERIOD;
}
