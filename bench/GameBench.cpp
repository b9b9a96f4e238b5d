#include "GameBench.h"

#include "app/FramePacer.h"
#include "app/Game.h"
#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/scene/Popup.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Profile.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <ctime>
#include <iostream>

namespace {

constexpr int LAUNCHES = 6;
constexpr int MINIMISED_MS = 5000;
constexpr int HANDS = 5000;
constexpr int WARM_UP_HANDS = 500;
// Each visit ends with two scene changes. Visits begin with the sitting, so that the warm-up has seen them too and
// what the first ones settle for good (caches, the allocator's pools for two scenes at once) is not counted as growth.
constexpr int HANDS_PER_VISIT = 90;
// The scene changes before the first hand: to the single table, to the lobby and to the ten-hand table.
constexpr int LOADS_BEFORE_THE_HANDS = 3;

using Samples = std::vector<double>;

// Frame times counted in bins of a hundredth of a millisecond, in room that is taken and written before the sitting
// begins. A list of every frame would grow by about a hundred numbers a hand, and the bench's own memory would then
// be counted in the game's growth of memory.
class FrameTimes {
public:
    void Add(double milliseconds)
    {
        const auto bin = static_cast<size_t>(std::max(0.0, milliseconds) / BIN_MS);
        ++bins[std::min(bin, bins.size() - 1)];
        ++count;
    }

    // As `Percentile` of the frames themselves, to the upper edge of the bin that the frame falls in; a frame past
    // the last bin reads as its edge.
    double Percentile(double percent) const
    {
        if (count == 0)
            return 0;
        const qint64 rank = std::min(count - 1, static_cast<qint64>(count * percent / 100));
        qint64 below = 0;
        for (size_t bin = 0; bin < bins.size(); ++bin) {
            below += bins[bin];
            if (below > rank)
                return (bin + 1) * BIN_MS;
        }
        return bins.size() * BIN_MS;
    }

private:
    static constexpr double BIN_MS = 0.01;
    static constexpr size_t BINS = 100 * 100;
    std::vector<qint64> bins = std::vector<qint64>(BINS);
    qint64 count = 0;
};

void Report(const QString& what, double value, const char* unit)
{
    std::cout << qPrintable(QString("%1 %2 %3").arg(what, -52).arg(value, 8, 'f', 2).arg(unit)) << std::endl;
}

double Milliseconds(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// "VmRSS" now, or "VmHWM" at its highest.
double Megabytes(const QString& figure)
{
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    return QString(status.readAll()).section(figure + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

// The game as a player starts it. Prints a line when the lobby is first drawn, then its share of a core while
// minimised.
int RunInRealTime(const QString& profile)
{
    Profile::Open(profile);
    const auto closeProfile = qScopeGuard(Profile::Close);
    const Game game({});
    const FramePacer pacer;
    QEventLoop loop;
    const auto drawn = QObject::connect(Stage::Window(), &QQuickWindow::frameSwapped, &loop, [&] {
        if (Stage::SceneName() == Scenes::LOBBY)
            loop.quit();
    });
    Stage::Window()->show();
    loop.exec();
    QObject::disconnect(drawn);
    std::cout << "lobby" << std::endl;

    const auto run = [&](int milliseconds) {
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    Stage::SetMinimised(true);
    run(1000);
    const std::clock_t before = std::clock();
    run(MINIMISED_MS);
    std::cout << 100.0 * (std::clock() - before) / CLOCKS_PER_SEC / (MINIMISED_MS / 1000.0) << std::endl;
    return 0;
}

void MeasureLaunches()
{
    const QTemporaryDir profile;
    Samples launches;
    Samples minimised;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        QProcess game;
        QElapsedTimer clock;
        clock.start();
        game.start(QCoreApplication::applicationFilePath(), {"game", profile.path()});
        if (!game.waitForReadyRead())
            throw JourneyFailure("the lobby did not open");
        launches.push_back(Milliseconds(clock) / 1000);
        game.waitForFinished();
        minimised.push_back(game.readAll().mid(sizeof "lobby").trimmed().toDouble());
    }
    Report("launch to lobby, new profile", launches.front(), "s");
    Report("launch to lobby, slowest later launch", *std::max_element(launches.begin() + 1, launches.end()), "s");
    Report("processor while minimised, highest", std::ranges::max(minimised), "% of a core");
}

// Ten hands at once with the trainer and the day's goals, with visits to the lobby and the single table between.
class LongSitting : public QObject {
public:
    void Measure();

private:
    void Do(const QString& commands);
    void PlayHand();
    void FrameStepped();

    QTemporaryDir folder;
    Rig rig{folder.path(), "first"};
    QElapsedTimer frameClock;
    bool sceneLoaded = false;
    bool playing = false;
    FrameTimes frames;
    QMap<QString, Samples> sceneLoads;
};

void LongSitting::Measure()
{
    rig.OnFrameBegins.AddListener(this, [this] { frameClock.start(); });
    rig.OnFrameStepped.AddListener(this, &LongSitting::FrameStepped);
    Do("start ; settle ; buy VIPClub ; tap SandboxSheet/confirmButton ; settle ; pref TrainerActive 1");
    Do("pref GameSpeed 4 ; pref Bet 5 ; balance 100000000");
    Stage::OnSceneChanged.AddListener(this, [this] { sceneLoaded = true; });

    Do("table PTJacksOrBetter ; settle ; tap menuButton ; scene modeSelection ; settle");
    Do("table PTDeucesWild 10 ; settle");
    double warm = 0;
    for (int hand = 1; hand <= HANDS; ++hand) {
        PlayHand();
        if (hand == WARM_UP_HANDS)
            warm = Megabytes("VmRSS");
        if (hand % HANDS_PER_VISIT == 0)
            Do("settle ; tap menuButton ; scene modeSelection ; settle ; table PTDeucesWild 10 ; settle");
    }

    for (const auto& [scene, loads] : sceneLoads.asKeyValueRange()) {
        Report("loading and first drawing " + scene + ", median", Percentile(loads, 50), "ms");
        Report("loading and first drawing " + scene + ", slowest", std::ranges::max(loads), "ms");
    }
    Report("game logic in a frame, ten hands, 99th percentile", frames.Percentile(99), "ms");
    Report("memory, highest", Megabytes("VmHWM"), "MB");
    Report("growth of memory from hand 500 to hand 5,000", 100 * (Megabytes("VmRSS") / warm - 1), "%");
}

void LongSitting::Do(const QString& commands)
{
    for (const QString& command : commands.split(" ; "))
        Command::Run(rig, Line(command));
    rig.notes.clear();
}

void LongSitting::PlayHand()
{
    playing = true;
    // A goal, an unlock or an offer can come up at any step.
    const auto await = [this](const char* button) {
        const auto shown = [&] { return Popup::Front() || !Screen::Find({button, true}).isEmpty(); };
        rig.RunUntil(shown);
        rig.RunSeconds(0.6);
        if (Popup::Front())
            Do("settle");
    };
    Do(R"(tap "DEAL")");
    await("DRAW");
    Do(R"(tap uiCard1 ; tap uiCard3 ; tap "DRAW")");
    await("DEAL");
    playing = false;
    Stage::Window()->grabWindow();
}

void LongSitting::FrameStepped()
{
    if (std::exchange(sceneLoaded, false)) {
        Stage::Window()->grabWindow();
        Samples& loads = sceneLoads[Stage::SceneName()];
        // Room for every load of the sitting, taken at the first, so that the list does not grow inside it either.
        if (loads.empty())
            loads.reserve(2 * HANDS / HANDS_PER_VISIT + LOADS_BEFORE_THE_HANDS);
        loads.push_back(Milliseconds(frameClock));
    } else if (playing) {
        frames.Add(Milliseconds(frameClock));
    }
}

// A game of its own, since a process holds one game's server at a time.
int MeasureDrawingApart()
{
    QProcess drawing;
    drawing.setProcessChannelMode(QProcess::ForwardedChannels);
    drawing.start(QCoreApplication::applicationFilePath(), {"game", "drawing"});
    drawing.waitForFinished(-1);
    return drawing.exitStatus() == QProcess::NormalExit ? drawing.exitCode() : 1;
}

} // namespace

double Percentile(std::vector<double> samples, double percent)
{
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    return samples[std::min(samples.size() - 1, static_cast<size_t>(samples.size() * percent / 100))];
}

int MeasureGame(int argc, char** argv)
{
    Rig::PrepareProcess();
    const QGuiApplication application(argc, argv);
    const bool drawingOnly = argc >= 3 && std::string_view(argv[2]) == "drawing";
    if (argc == 3 && !drawingOnly)
        return RunInRealTime(argv[2]);
    try {
        if (!drawingOnly) {
            MeasureLaunches();
            LongSitting().Measure();
        }
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            std::cout << "no display, so no drawing is measured" << std::endl;
        else if (drawingOnly)
            MeasureDrawing(QCoreApplication::arguments().mid(3));
        else
            return MeasureDrawingApart();
    } catch (const JourneyFailure& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
