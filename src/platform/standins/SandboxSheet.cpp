#include "platform/standins/SandboxSheet.h"

#include "platform/scene/Stage.h"

QQuickItem* AddSandboxScreen(const QString& view)
{
    constexpr int ABOVE_THE_GAME = 1'000'000;
    return Stage::Instantiate(Stage::View("Platform", view), Stage::PersistentLayer(), {{"z", ABOVE_THE_GAME}});
}

void SandboxSheet::Ask(const SandboxQuestion& question, Callback<bool> onAnswer)
{
    auto* sheet = qobject_cast<SandboxSheet*>(AddSandboxScreen("SandboxSheetView"));
    sheet->question = question;
    sheet->onAnswer = std::move(onAnswer);
    sheet->SetActive(true);
}

void SandboxSheet::Answer(bool confirmed)
{
    SetActive(false);
    Destroy(this);
    GameLoop::Post({NO_OWNER, [answer = std::exchange(onAnswer, {}), confirmed] { answer(confirmed); }});
}
