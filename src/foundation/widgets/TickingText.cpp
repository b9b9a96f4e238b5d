#include "foundation/widgets/TickingText.h"

#include "foundation/tween/LerpHelper.h"

namespace {

// More than the typed text's length, so that a text set afterwards is not cut.
constexpr int ALL_CHARACTERS = std::numeric_limits<int>::max();

} // namespace

void TickingText::SkipTicking()
{
    if (!ticking.IsRunning())
        return;
    ticking.Stop();
    label->maxVisibleCharacters = ALL_CHARACTERS;
}

void TickingText::OnEnable()
{
    label->maxVisibleCharacters = 0;
    StartRoutine(Speak());
}

Routine TickingText::Speak()
{
    // Whoever shows the label may set its text afterwards.
    co_await EndOfFrame();
    co_await EndOfFrame();
    const qsizetype total = label->PlainText().size();
    const double duration = characterTickingTime * total;
    ticking = StartRoutine(LerpHelper::Interpolate(duration, [this, total](double t) {
        label->maxVisibleCharacters = t < 1 ? static_cast<int>(total * t) : ALL_CHARACTERS;
    }));
    co_await Seconds(duration);
    if (kingAnimation)
        kingAnimation->PlayFrom("KingAnimFinished", 1);
}
