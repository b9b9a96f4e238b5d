/*
 * Plays the journey in the given file through a Director, or, when started with `--device-process`
 * and two more arguments, serves one from a GUI process that is prepared before its application
 * object exists.
 */
#include "drive/Director.h"
#include "drive/Rig.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--device-process") {
        Rig::PrepareProcess();
        const QGuiApplication application(argc, argv);
        return ServeDirector(argv[2], argv[3]);
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: felmarsh-drive FILE\nPlays a journey: see docs/JOURNEYS.md.\n";
        return 2;
    }
    const QCoreApplication application(argc, argv);
    return Director().Play(argv[1]);
}
