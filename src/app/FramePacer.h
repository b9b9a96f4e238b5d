#pragma once

#include <QElapsedTimer>
#include <QTimer>

// Steps the game loop in real time, 60 frames a second, and not at all while the game is minimised.
class FramePacer : public QObject {
public:
    FramePacer();

private:
    void SetPaused(bool paused);
    void Tick();

    QTimer timer;
    QElapsedTimer clock;
    qint64 framesRun = 0;
};
