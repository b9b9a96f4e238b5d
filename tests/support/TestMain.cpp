#include "support/TestStage.h"

#include "platform/scene/Stage.h"
#include "platform/standins/StandIns.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

void FailOnQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Set before the application is created, because Qt chooses its platform plugin in the
    // constructor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    const QGuiApplication application(argc, argv);
    const Stage stage({1920, 1080});
    InstallStandIns();
    qInstallMessageHandler(FailOnQtWarning);
    return RUN_ALL_TESTS();
}
