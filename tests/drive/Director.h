#pragma once

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <map>
#include <memory>

class Line;

// Plays a journey. Each device's game runs in a process of its own, so that it can really be killed and started
// again; the director hands it one line at a time, and keeps what must outlast a process.
class Director {
public:
    // Returns the exit code.
    int Play(const QString& file);

private:
    struct Device {
        std::unique_ptr<QProcess> process;
        bool gameStarted = false;
        QJsonObject memory;
    };
    // A line of the journey, with its place as "file:number".
    struct Step {
        QString place;
        QString source;
    };

    static QList<Step> Read(const QString& file);
    void RunAll(const QList<Step>& steps);
    void RunBlock(const Line& opening, const QList<Step>& body);
    void RunForEach(const Line& opening, const QList<Step>& body);
    void RunAndKill(const QList<Step>& body);
    void Run(const QString& source);
    void Send(const QString& name, const QString& source);
    void End(const QString& name, bool inOrder);
    void EndAll(bool inOrder);
    void Checkpoint();
    void Rewind();

    QTemporaryDir folder;
    std::map<QString, Device> devices;
    QString current = "first";
    QJsonValue worldTime;
    Step running;

    // When the running game is to be killed, and how long each `killed` block takes when it is not.
    QDeadlineTimer doom{QDeadlineTimer::Forever};
    QHash<QString, qint64> blockMilliseconds;
    QRandomGenerator dice;

    QTemporaryDir checkpoint;
    QJsonValue checkpointTime;
};

// The other end: runs the lines that a director sends, until it is told to quit.
int ServeDirector(const QString& folder, const QString& device);
// From the other end: where the line that runs now has got to, such as the last actions of a long one. Should the
// game die before it answers, the director gives the last place told with its failure.
void TellPlace(const QString& place);
