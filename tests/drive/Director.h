#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>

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

    void Run(const QString& source);
    void Send(const QString& name, const QString& source);
    void End(const QString& name, bool inOrder);

    QTemporaryDir folder;
    std::map<QString, Device> devices;
    QString current = "first";
    QJsonValue worldTime;
};

// The other end: runs the lines that a director sends, until it is told to quit.
int ServeDirector(const QString& folder, const QString& device);
