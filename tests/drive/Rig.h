#pragma once

#include "drive/FaultyNetwork.h"
#include "platform/core/Event.h"

#include <QJsonObject>

#include <atomic>

class Game;

// One device in a journey: its profile, its clock, its network and, once started, its game.
class Rig : public QObject {
public:
    static constexpr double PATIENCE_SECONDS = 30;

    // What must be settled before the QGuiApplication exists.
    static void PrepareProcess();

    // Each device has its profile in `folder`.
    Rig(const QString& folder, const QString& device);
    ~Rig() override;

    void Start(const QStringList& flags);
    // The window is drawn only when a picture is taken, unless this lets the render loop draw it as it would in the
    // shipped game.
    void SetDrawingFreely(bool freely);
    void Quit();
    bool IsStarted() const { return game != nullptr; }
    // Fails the journey unless the game runs.
    void RequireStarted() const;

    // While the game is minimised or not started, only the clocks move.
    void RunFrames(qint64 count);
    void RunSeconds(double seconds);
    // Asks now and after each frame; false when the time runs out.
    bool RunUntil(const std::function<bool()>& condition, double seconds = PATIENCE_SECONDS);
    // Runs before and after each frame's game logic.
    Event<> OnFrameBegins;
    Event<> OnFrameStepped;

    // The server's time, in Unix milliseconds; the device's differs by memory["skew"].
    double WorldTime() const { return worldTime; }
    void SetWorldTime(double milliseconds) { worldTime = milliseconds; }
    // The server's database, which all devices of the journey share.
    QString ServerDatabase() const;

    // What the device keeps from one process to the next, beyond its profile.
    QJsonObject memory;
    // Takes over the memory and the time that the director kept, and sets the device accordingly.
    void Recall(const QJsonObject& kept, const QJsonValue& time);
    void ApplyMemory();

    FaultyNetwork& Network() { return *network; }

    // What the game did, as "kind text".
    QStringList notes;
    void Note(const QString& kind, const QString& text) { notes.append(kind + ' ' + text); }

    // Warnings and exceptions that hold one of these are expected.
    QStringList allowed;
    // Fails the journey if there has been any other.
    void CheckFaults();

private:
    void RunFrame();
    void Complain(const QString& complaint);

    QString folder;
    std::atomic<double> worldTime;
    qint64 skew = 0;
    std::shared_ptr<FaultyNetwork> network = std::make_shared<FaultyNetwork>();
    std::unique_ptr<Game> game;
    QObject* drawingBlocker = nullptr;
    QStringList complaints;
};
