#include "backend/identity/PlayFabUserData.h"
#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "server/Admin.h"
#include "server/Service.h"
#include "server/accounts/UserData.h"
#include "server/api/Secrets.h"
#include "server/site/Title.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace {

server::Clock WorldClock(const Rig& rig)
{
    return [now = std::llround(rig.WorldTime())] { return now; };
}

// Runs an admin command and returns what it printed.
QString Administer(const Rig& rig, QStringList words)
{
    std::ranges::replace(words, QString("me"), Prefs::GetString(PlayerPrefKeys::PlayFabID));
    // A journey may set the server up before the game has first started, which would make its database.
    server::Database{rig.ServerDatabase()};
    QString answer;
    QTextStream out(&answer);
    if (!server::RunAdmin(rig.ServerDatabase(), words, WorldClock(rig), out))
        throw JourneyFailure(answer);
    return answer;
}

// Another player, who makes the calls that a game would. One name is always the same account, and is also that
// account's social user id, by which a sign-in can list it as a friend.
class Rival {
public:
    Rival(const Rig& rig, const QString& name) : service({rig.ServerDatabase(), WorldClock(rig), true})
    {
        // The game may not have made the database yet.
        Administer(rig, {"tournament"});
        const QJsonObject claims{{"id", name}, {"name", name}, {"friends", QJsonArray()}};
        ticket = Post("/client/LoginWithFacebook", {{"token", QString(QJsonDocument(claims).toJson())},
                                                    {"deviceSecret", server::NewSecret()},
                                                    {"region", "US"},
                                                    {"utcOffset", 0}})["ticket"]
                     .toString();
        Post("/client/UpdateUserTitleDisplayName", {{"displayName", name}});
    }

    QJsonObject Post(const QString& path, const QJsonObject& body = {})
    {
        const server::Response response = service.Handle({"POST", path, QJsonDocument(body).toJson(), ticket});
        if (response.status != 200)
            throw JourneyFailure(path + ": " + response.body);
        return QJsonDocument::fromJson(response.body).object();
    }

private:
    server::Service service;
    QString ticket;
};

const Command ADMIN("admin", [](Rig& rig, const Line& line) {
    for (const QString& printed : Administer(rig, line.Texts()).split('\n', Qt::SkipEmptyParts))
        rig.Note("admin", printed);
});

// Past the admin command's checks, to see how the game takes a value that a server should never hold.
const Command PLANT("plant", [](Rig& rig, const Line& line) {
    server::Database db(rig.ServerDatabase());
    const QString me = Prefs::GetString(PlayerPrefKeys::PlayFabID);
    db.Write([&] {
        if (line.Count() == 3 && line.Text(0) == "title")
            server::SetTitleData(db, line.Text(1), line.Text(2));
        else if (line.Count() == 3 && line.Text(0) == "read-only")
            server::ChangeUserData(db, me, server::Scope::ReadOnly, {{line.Text(1), line.Text(2)}});
        else
            server::ChangeUserData(db, me, server::Scope::Writable, {{line.Text(0), line.Text(1)}});
    });
});

const Command RIVAL("rival", [](Rig& rig, const Line& line) {
    Rival rival(rig, line.Text(0));
    rival.Post("/function/StartPlayerSession");
    rival.Post("/function/UpdatePlayerSession", {{"score", line.Number(1)}, {"coins", 0}});
});

const Command CLAIM_ELSEWHERE("claim-elsewhere", [](Rig& rig, const Line&) {
    Rival(rig, PlayFabUserData::FacebookID()).Post("/function/ClaimPrize");
});

const Command RIVAL_JACKPOT("rival-jackpot", [](Rig& rig, const Line& line) {
    Rival(rig, line.Text(0))
        .Post("/PlayfabStage/RetrieveAndDestroyWin", {{"playername", line.Text(0)},
                                                      {"gamemode", line.Text(1)},
                                                      {"avatar", ""},
                                                      {"timestamp", QString::number(std::llround(rig.WorldTime()))}});
});

// The avatar widget shows the avatar that the server keeps for this player, so that every device and every list
// agrees on it.
const Command OWN_AVATAR("own-avatar", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    QString kept;
    QString shown;
    const auto agree = [&] {
        server::Database db(rig.ServerDatabase());
        db.Read([&] {
            const auto player =
                db.First("SELECT avatar FROM players WHERE id = ?", Prefs::GetString(PlayerPrefKeys::PlayFabID));
            kept = player ? player->Text("avatar") : QString();
        });
        const QList<QQuickItem*> found = Screen::Find(line.At(0));
        shown = found.isEmpty() ? QString() : QQmlProperty::read(found.last(), "avatarId").toString();
        return !found.isEmpty() && !kept.isEmpty() && shown == kept;
    };
    if (!rig.RunUntil(agree))
        throw JourneyFailure("it shows \"" + shown + "\" where the server keeps \"" + kept + '"');
});

} // namespace
