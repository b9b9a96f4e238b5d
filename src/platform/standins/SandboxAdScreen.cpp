#include "platform/standins/SandboxAdScreen.h"

#include "platform/standins/SandboxSheet.h"

namespace {

constexpr int INTERSTITIAL_SECONDS = 3;
constexpr int VIDEO_SECONDS = 5;

} // namespace

void SandboxAdScreen::Play(bool rewarded, Callback<bool> onClosed)
{
    auto* screen = qobject_cast<SandboxAdScreen*>(AddSandboxScreen("SandboxAdScreenView"));
    screen->rewarded = rewarded;
    screen->onClosed = std::move(onClosed);
    screen->ShowTime();
    screen->SetActive(true);
}

// It counts frames, since the game may stop its own time while an ad runs.
void SandboxAdScreen::Update()
{
    ++framesShown;
    ShowTime();
    if (secondsLeft == 0)
        Close(true);
}

void SandboxAdScreen::ShowTime()
{
    const int length = rewarded ? VIDEO_SECONDS : INTERSTITIAL_SECONDS;
    progress = framesShown * GameLoop::FRAME_SECONDS / length;
    secondsLeft = length - framesShown / GameLoop::FRAMES_PER_SECOND;
}

void SandboxAdScreen::Close(bool watched)
{
    SetActive(false);
    Destroy(this);
    std::exchange(onClosed, {})(watched);
}
