#include "GameBench.h"

#include "app/FramePacer.h"
#include "drive/Command.h"
#include "drive/Rig.h"
#include "platform/scene/Stage.h"

#include <QEventLoop>
#include <QImage>
#include <QLinearGradient>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <ctime>
#include <iostream>
#include <mutex>

namespace {

constexpr QSize WINDOW(1920, 1080);
// The screen and the reference window take turns, so that both meet the same load from the rest of the machine.
constexpr int TURNS = 8;
constexpr int TURN_MS = 450;
// What was put off while a window did not draw is not what its frames cost.
constexpr int WARM_MS = 50;
constexpr int IDLE_MS = 4000;
// The first frames after a change still upload textures and build the scene.
constexpr int SETTLING_MS = 700;
constexpr double GOAL = 1.5;

using Samples = std::vector<double>;

double Percentile95(const Samples& samples)
{
    return Percentile(samples, 95);
}

void RunFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Times what drawing a frame costs: on the thread that draws, from the start of synchronising the scene with the
// items to the end of swapping the buffers. That is the sync, render and swap that QSG_RENDER_TIMING reports, and
// it leaves out the game's own logic and the wait for the next frame. Every swap asks for the next frame, so that a
// screen that stands still is drawn as often as one that moves.
class FrameTimer {
public:
    explicit FrameTimer(QQuickWindow* window) : window(window)
    {
        clock.start();
        connections = {
            QObject::connect(
                window, &QQuickWindow::beforeSynchronizing, window, [this] { Begin(); }, Qt::DirectConnection),
            QObject::connect(
                window, &QQuickWindow::beforeRendering, window, [this] { NameRenderer(); }, Qt::DirectConnection),
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window, [this] { End(); }, Qt::DirectConnection),
            QObject::connect(window, &QQuickWindow::frameSwapped, window, &QQuickWindow::update, Qt::QueuedConnection),
        };
        window->update();
    }
    ~FrameTimer()
    {
        for (const auto& connection : connections)
            QObject::disconnect(connection);
    }

    // The frames drawn over that time, after a few that are not counted.
    Samples Take(int milliseconds)
    {
        RunFor(WARM_MS);
        {
            const std::scoped_lock lock(mutex);
            samples.clear();
        }
        RunFor(milliseconds);
        const std::scoped_lock lock(mutex);
        return samples;
    }

    static std::string renderer;

private:
    void Begin()
    {
        const std::scoped_lock lock(mutex);
        began = clock.nsecsElapsed();
    }
    void End()
    {
        const std::scoped_lock lock(mutex);
        if (began >= 0)
            samples.push_back((clock.nsecsElapsed() - began) / 1e6);
        began = -1;
    }
    void NameRenderer() const
    {
        if (!renderer.empty() || !QOpenGLContext::currentContext())
            return;
        const auto* name = QOpenGLContext::currentContext()->functions()->glGetString(GL_RENDERER);
        renderer = name ? reinterpret_cast<const char*>(name) : "unknown";
    }

    QQuickWindow* window;
    QElapsedTimer clock;
    std::mutex mutex;
    qint64 began = -1;
    Samples samples;
    std::vector<QMetaObject::Connection> connections;
};

std::string FrameTimer::renderer;

// Keeps a window from drawing, while another is measured.
class DrawingBlocker : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// A window that costs what a plain screen of the game should: one picture over the whole window, twenty
// half-transparent rounded panels over it and a bar that moves all the time.
class ReferenceWindow {
public:
    explicit ReferenceWindow(const QString& folder);

    // Draws only while measured.
    void SetDrawing(bool drawing);
    QQuickWindow* Window() const { return qobject_cast<QQuickWindow*>(window.get()); }

private:
    QQmlEngine engine;
    std::unique_ptr<QObject> window;
    DrawingBlocker blocker;
};

ReferenceWindow::ReferenceWindow(const QString& folder)
{
    QImage picture(WINDOW, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, WINDOW.width(), WINDOW.height());
    gradient.setColorAt(0, QColor(12, 22, 58));
    gradient.setColorAt(1, QColor(40, 18, 70));
    painter.fillRect(picture.rect(), gradient);
    QRandomGenerator random(7);
    for (int spot = 0; spot < 400; ++spot)
        painter.fillRect(random.bounded(WINDOW.width()), random.bounded(WINDOW.height()), 40, 40,
                         QColor::fromHsv(random.bounded(360), 160, 200, 90));
    painter.end();
    const QString path = folder + "/reference.png";
    picture.save(path);

    QQmlComponent component(&engine);
    component.setData(QString(R"(
        import QtQuick
        Window {
            width: %1; height: %2; visible: true; color: "black"
            Image { anchors.fill: parent; source: "file:%3" }
            Grid {
                anchors.fill: parent; anchors.margins: 40; columns: 5; spacing: 40
                Repeater {
                    model: 20
                    Rectangle { width: 330; height: 210; radius: 24; color: "#8010204a"; border.color: "#60ffffff" }
                }
            }
            Rectangle {
                y: parent.height - 60; width: 300; height: 24; radius: 12; color: "gold"
                NumberAnimation on x { from: 0; to: 1620; duration: 2000; loops: Animation.Infinite }
            }
        })")
                          .arg(WINDOW.width())
                          .arg(WINDOW.height())
                          .arg(path)
                          .toUtf8(),
                      QUrl());
    window.reset(component.create());
    if (!window)
        throw JourneyFailure(component.errorString());
    // Its first drawing loads the picture.
    FrameTimer(Window()).Take(TURN_MS);
    SetDrawing(false);
}

void ReferenceWindow::SetDrawing(bool drawing)
{
    if (drawing)
        Window()->removeEventFilter(&blocker);
    else
        Window()->installEventFilter(&blocker);
}

// A screen of the game, and the journey's commands that open it from the one before.
struct Sight {
    const char* name;
    const char* commands;
};

// In this order, each opened from the one before.
constexpr Sight SIGHTS[] = {
    {"lobby", "settle ; wait 2"},
    {"daily wheel", "call DailyBonusWheelOverlay ShowDebug ; see spinButton ; wait 2"},
    {"goals popup", "settle ; tap goalsButton ; see UIGoalsPopup ; wait 2"},
    {"coin wheel", "settle ; coin-wheel 1000 ; see spinButton ; wait 2"},
    {"coin shop", "settle ; tap buyCoinsButton ; see UIShopPopupNew ; wait 2"},
    {"got-coins popup", "tap CollectCoinsButton ; see UIGotCoinsPopup ; wait 2"},
    {"VIP club", "settle ; tap vipClubButton ; see VIPClubScreen ; wait 2"},
    {"tournament screen", "back ; settle ; tap enterNowButton ; see TournamentPopup ; wait 2"},
    {"popup over the table", "settle ; table PTJacksOrBetter ; settle ; skip 2h ; see UIBonusPopup ; wait 2"},
    {"single-hand table", "settle ; wait 2"},
    {"double-up", "stack 9s 9h 4c 4d Kh ; tap \"DEAL\" ; hold 1 2 3 4 5 ; tap \"DRAW\" ; tap \"DOUBLE\" ; "
                  "see DoubleUpPopup ; back ; tap \"DOUBLE\" ; see \"SELECT HIGHER CARD\" ; wait 2"},
    {"three-hand table", "settle ; table PTJacksOrBetter 3 ; settle ; wait 2"},
    {"five-hand table", "table PTJacksOrBetter 5 ; settle ; wait 2"},
    {"ten-hand table", "table PTJacksOrBetter 10 ; settle ; wait 2"},
    {"popup over the ten-hand table", "tap goalsButton ; see UIGoalsPopup ; wait 2"},
};

// What a screen costs while the player only looks at it.
struct Idle {
    double cores;
    double framesPerSecond;
};

class DrawingSitting {
public:
    // Measures the screens named, or all.
    explicit DrawingSitting(const QStringList& names) : names(names) {}
    void Measure();

private:
    void Do(const QString& commands);
    std::pair<Samples, Samples> DrawBeside(ReferenceWindow& reference);
    Idle WhileIdle();

    QStringList names;
    QTemporaryDir folder;
    Rig rig{folder.path(), "first"};
};

void DrawingSitting::Do(const QString& commands)
{
    for (const QString& command : commands.split(" ; "))
        Command::Run(rig, Line(command));
    rig.notes.clear();
}

// The screen and the reference window drawn in turns in real time, as the shipped game draws, with the game
// stepped by its own pacer.
std::pair<Samples, Samples> DrawingSitting::DrawBeside(ReferenceWindow& reference)
{
    const FramePacer pacer;
    Samples screen;
    Samples plain;
    const auto append = [](Samples& to, const Samples& from) { to.insert(to.end(), from.begin(), from.end()); };
    rig.SetDrawingFreely(true);
    FrameTimer(Stage::Window()).Take(SETTLING_MS);
    for (int turn = 0; turn < TURNS; ++turn) {
        append(screen, FrameTimer(Stage::Window()).Take(TURN_MS));
        rig.SetDrawingFreely(false);
        reference.SetDrawing(true);
        append(plain, FrameTimer(reference.Window()).Take(TURN_MS));
        reference.SetDrawing(false);
        rig.SetDrawingFreely(true);
    }
    // Lets the last frame finish before the journey's frames go on.
    RunFor(100);
    rig.SetDrawingFreely(false);
    return {screen, plain};
}

// Processor time of the whole process, all its threads, over the time that passed, and the frames drawn in a second,
// while the game runs in real time and draws only when the screen asks for it. A screen on which something moves
// all the time is drawn in every frame, and costs that.
Idle DrawingSitting::WhileIdle()
{
    rig.SetDrawingFreely(true);
    const FramePacer pacer;
    RunFor(SETTLING_MS);
    std::atomic<int> frames = 0;
    const auto counting = QObject::connect(
        Stage::Window(), &QQuickWindow::frameSwapped, Stage::Window(), [&frames] { ++frames; }, Qt::DirectConnection);
    QElapsedTimer wall;
    wall.start();
    const std::clock_t before = std::clock();
    RunFor(IDLE_MS);
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cores = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / seconds;
    QObject::disconnect(counting);
    rig.SetDrawingFreely(false);
    return {cores, frames / seconds};
}

// With the ratio of the screen's figure to the reference window's, taken in the same turns.
void PrintDrawing(const QString& name, double milliseconds, double ratio)
{
    std::cout << qPrintable(QString("drawing %1 at %2x%3, 95th percentile")
                                .arg(name)
                                .arg(WINDOW.width())
                                .arg(WINDOW.height())
                                .leftJustified(68))
              << qPrintable(QString("%1 ms").arg(milliseconds, 6, 'f', 2));
    if (ratio > 0)
        std::cout << qPrintable(QString("   %1 times the reference").arg(ratio, 0, 'f', 2));
    std::cout << std::endl;
}

void PrintIdle(const QString& where, const Idle& idle)
{
    std::cout
        << qPrintable(QString("processor at %1").arg(where).leftJustified(68))
        << qPrintable(
               QString("%1 cores   %2 frames a second").arg(idle.cores, 6, 'f', 2).arg(idle.framesPerSecond, 0, 'f', 0))
        << std::endl;
}

void DrawingSitting::Measure()
{
    ReferenceWindow reference(folder.path());
    std::cout << "drawn by " << FrameTimer::renderer << std::endl;

    Do("admin start-tournament mode=JACKS_OR_BETTER minutes=600 ; start --size " +
       QString("%1x%2").arg(WINDOW.width()).arg(WINDOW.height()));
    QStringList over;
    Samples allPlain;
    for (const Sight& sight : SIGHTS) {
        Do(sight.commands);
        if (!names.isEmpty() && !names.contains(sight.name))
            continue;
        const auto [screen, plain] = DrawBeside(reference);
        allPlain.insert(allPlain.end(), plain.begin(), plain.end());
        const double ratio = Percentile95(screen) / Percentile95(plain);
        PrintDrawing(sight.name, Percentile95(screen), ratio);
        if (ratio > GOAL)
            over.append(sight.name);
        if (names.isEmpty() && std::string_view(sight.name) == "single-hand table")
            PrintIdle("the idle single-hand table", WhileIdle());
    }
    PrintDrawing("the reference window", Percentile95(allPlain), 0);
    if (names.isEmpty()) {
        Do("settle ; tap menuButton ; scene modeSelection ; settle ; wait 2");
        PrintIdle("the idle lobby", WhileIdle());
    }
    rig.Quit();
    if (!over.isEmpty())
        std::cout << "over " << GOAL << " times the reference: " << qPrintable(over.join(", ")) << std::endl;
}

} // namespace

void MeasureDrawing(const QStringList& names)
{
    DrawingSitting(names).Measure();
}
