#include "drive/Command.h"
#include "drive/Director.h"
#include "drive/Ledger.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/scene/Popup.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"

#include <QQuickWindow>
#include <QRandomGenerator>

#include <iostream>

namespace {

constexpr int ACTIONS_BETWEEN_CHECKS = 200;
constexpr qsizetype REMEMBERED_ACTIONS = 40;
// The controls that lead to hands being played, and to tournament rounds being paid for.
constexpr std::array FAVOURITES{"enterNowButton", "dealButton",     "modeButton",
                                "enterButton",    "newRoundButton", "startRoundButton"};

// A player with no plan, on a bad line, who cannot leave the device alone.
class RandomPlayer {
public:
    RandomPlayer(Rig& rig, quint32 seed) : rig(rig), dice(seed), ledger(rig) {}

    void Play(int actions);

private:
    void Act();
    void TapSomething();
    void DisturbNetwork();
    void CalmDown();
    void ReturnToLobby();
    bool TryTap(QQuickItem* control);
    void Do(const QString& command);
    void Remember(const QString& action);
    // The number of actions done, and those before the one under way.
    QString Place() const;

    template <class Choices>
    auto OneOf(const Choices& choices)
    {
        return choices[dice.bounded(static_cast<int>(std::size(choices)))];
    }

    Rig& rig;
    QRandomGenerator dice;
    Ledger ledger;
    QStringList history;
    QSet<QString> popupsSeen;
    int done = 0;
};

void RandomPlayer::Play(int actions)
{
    try {
        while (done < actions) {
            Act();
            if (++done % ACTIONS_BETWEEN_CHECKS == 0 || done == actions) {
                CalmDown();
                ReturnToLobby();
                ledger.Audit();
                rig.notes.clear();
            }
        }
    } catch (const JourneyFailure& failure) {
        throw JourneyFailure(QString(failure.what()) + '\n' + Place());
    }
    std::cout << "Random play: " << ledger.Summary().toStdString() << ", " << popupsSeen.size() << " kinds of popup\n";
}

void RandomPlayer::Act()
{
    if (const Popup* front = Popup::Front())
        popupsSeen.insert(front->objectName());

    const int roll = dice.bounded(1000);
    if (roll < 780) {
        TapSomething();
    } else if (roll < 830) {
        Do("back");
    } else if (roll < 930) {
        Do(OneOf(std::array{"wait 0.3", "wait 1", "wait 1", "wait 3"}));
    } else if (roll < 945) {
        Do(QString("tap-at %1 %2").arg(dice.generateDouble()).arg(dice.generateDouble()));
    } else if (roll < 960) {
        Do("minimise");
        Do(OneOf(std::array{"wait 1", "skip 5m", "skip 3h", "skip 13h"}));
        Do("restore");
    } else if (roll < 992) {
        DisturbNetwork();
    } else {
        Do(OneOf(std::array{"skip 1m", "skip 2h", "skip 25h", "skip 4d", "skew 3h", "skew -30h", "skew 0"}));
    }
    rig.RunFrames(dice.bounded(20));
}

void RandomPlayer::TapSomething()
{
    const QQuickItem* field = Stage::Window()->activeFocusItem();
    if (field && field->inherits("QQuickTextInput") && field->isVisible() && dice.bounded(2) == 0) {
        Do(OneOf(std::array{R"(type "Robin\n")", R"(type "a@b.co")", R"(type "<b>§#;,😀")", "erase"}));
        return;
    }

    // By name first, or long lists would get nearly every tap. A favourite gets as many as all the rest.
    QMap<QString, QList<QPointer<QQuickItem>>> byName;
    for (QQuickItem* control : Screen::Controls(Popup::Front()))
        byName[control->objectName()].append(control);
    QStringList names = byName.keys();
    for (const char* favourite : FAVOURITES) {
        if (byName.contains(favourite))
            names += QStringList(names.size(), favourite);
    }
    while (!names.isEmpty()) {
        const QString name = OneOf(names);
        if (TryTap(OneOf(byName[name])))
            return;
        names.removeAll(name);
    }
}

void RandomPlayer::DisturbNetwork()
{
    Do(OneOf(std::array{"offline", "online", "online", "online", R"(drop "" 1)", R"(drop "" 7)", R"(refuse "" 3)",
                        R"(hang "" 1)", R"(delay "" 4 3)", "mend"}));
}

void RandomPlayer::CalmDown()
{
    for (const char* command : {"mend", "online", "skew 0", "wait 2"})
        Do(command);
}

// Proves that whatever is on the screen can be left.
void RandomPlayer::ReturnToLobby()
{
    constexpr int MOST_TRIES = 60;
    const auto tap = [this](const char* name) {
        return std::ranges::any_of(Screen::Find({name}), [this](QQuickItem* control) { return TryTap(control); });
    };
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        // Only a choice closes the question of which save to keep, and either is the player's to make.
        if (const Popup* front = Popup::Front(); front && front->objectName() == "SyncConflictPopup")
            tap(dice.bounded(2) == 0 ? "useLocalButton" : "useCloudButton");
        Do("settle");
        if (Stage::SceneName() == Scenes::LOBBY) {
            Screen::AwaitReachable(rig, {"optionsButton"});
            return;
        }
        // A hand or a double-up is played to its end first.
        if (!tap("menuButton") && !tap("dealButton"))
            tap("uiCard2");
    }
    throw JourneyFailure("this screen cannot be left");
}

bool RandomPlayer::TryTap(QQuickItem* control)
{
    const QString name = control ? Screen::NameOf(control) : QString();
    const std::optional<QPointF> place = control ? Screen::Reach(control) : std::nullopt;
    if (place) {
        Remember("tap " + name);
        Screen::Tap(rig, *place);
    }
    return place.has_value();
}

void RandomPlayer::Do(const QString& command)
{
    Remember(command);
    Command::Run(rig, Line(command));
}

void RandomPlayer::Remember(const QString& action)
{
    Log::Info("Random play: " + action);
    history.append(action);
    if (history.size() > REMEMBERED_ACTIONS)
        history.removeFirst();
    // A crash leaves nothing to catch, so the place is told before the action is done.
    TellPlace(Place());
}

QString RandomPlayer::Place() const
{
    return QString("at action %1, after: %2").arg(done).arg(history.join(" ; "));
}

const Command RANDOM_PLAY("random-play", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    RandomPlayer(rig, static_cast<quint32>(line.Number(1))).Play(static_cast<int>(line.Number(0)));
});

} // namespace
