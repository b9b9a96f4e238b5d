#include "platform/standins/SandboxBanner.h"

#include "platform/standins/SandboxSheet.h"

namespace {

constexpr double SECONDS_SHOWN = 6;

// The emoji font has no single picture for the pairs that the notifications join, so they stand side by side.
QString Unjoined(QString text)
{
    constexpr QChar ZERO_WIDTH_JOINER(0x200d);
    return text.remove(ZERO_WIDTH_JOINER);
}

} // namespace

void SandboxBanner::Show(const QString& title, const QString& text, Action onTapped)
{
    auto* banner = Find<SandboxBanner>();
    if (!banner)
        banner = qobject_cast<SandboxBanner*>(AddSandboxScreen("SandboxBannerView"));
    banner->title = Unjoined(title);
    banner->text = Unjoined(text);
    banner->onTapped = std::move(onTapped);
    banner->lowered = true;
    banner->StopAllRoutines();
    banner->StartRoutine(banner->DismissLater());
}

Routine SandboxBanner::DismissLater()
{
    co_await RealSeconds(SECONDS_SHOWN);
    Dismiss();
}

void SandboxBanner::Tapped()
{
    const Action tapped = onTapped;
    Dismiss();
    tapped();
}

void SandboxBanner::Dismiss()
{
    onTapped = {};
    lowered = false;
}
