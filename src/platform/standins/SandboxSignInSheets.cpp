/*
 * Asks the player, on sheets drawn by the game, for a name to sign in under or for friends to
 * invite. Each static Ask fills a fresh sheet, hands it the callback and only then shows it. The
 * invokable methods keep the sheet's state up to date, and Answer closes the sheet and passes the
 * result on through AnswerLater.
 */
#include "platform/standins/SandboxSignInSheets.h"

#include "platform/standins/Sandbox.h"
#include "platform/standins/SandboxSheet.h"

void SandboxSignInSheet::Ask(const QString& service, Callback<std::optional<SandboxPerson>> onAnswer)
{
    auto* sheet = qobject_cast<SandboxSignInSheet*>(AddSandboxScreen("SandboxSignInSheetView"));
    sheet->service = service;
    sheet->onAnswer = std::move(onAnswer);
    // The suggestion goes through NameEdited, so the portrait and `canContinue` already fit it
    // when the sheet shows.
    sheet->NameEdited(SandboxPerson::Suggested().name);
    sheet->SetActive(true);
}

void SandboxSignInSheet::NameEdited(const QString& text)
{
    name = text;
    // Person() simplifies the text, so a name of spaces alone counts as empty.
    canContinue = !Person().name.isEmpty();
    portrait = canContinue ? SandboxPerson::PortraitOf(Person().Id()) : "ui/avatars/placeholder";
}

void SandboxSignInSheet::Answer(bool confirmed)
{
    SetActive(false);
    Destroy(this);
    // Without a usable name even a confirmed sheet answers with nobody.
    AnswerLater(onAnswer, confirmed && canContinue ? std::optional(Person()) : std::nullopt);
}

void SandboxInviteSheet::Ask(const QString& title, const QString& message, Callback<QStringList> onAnswer)
{
    QVariantList friends;
    for (const SandboxPerson& person : SandboxPerson::Friends()) {
        friends.append(QVariantMap{
            {"id", person.Id()}, {"name", person.name}, {"portrait", SandboxPerson::PortraitOf(person.Id())}});
    }
    auto* sheet = qobject_cast<SandboxInviteSheet*>(AddSandboxScreen("SandboxInviteSheetView"));
    sheet->title = title;
    sheet->message = message;
    sheet->friends = friends;
    sheet->onAnswer = std::move(onAnswer);
    sheet->SetActive(true);
}

void SandboxInviteSheet::Toggle(const QString& id)
{
    QStringList ids = chosenIds;
    if (!ids.removeOne(id))
        ids.append(id);
    chosenIds = ids;
}

void SandboxInviteSheet::Answer(bool confirmed)
{
    SetActive(false);
    Destroy(this);
    AnswerLater(onAnswer, confirmed ? chosenIds() : QStringList());
}
