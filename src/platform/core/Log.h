#pragma once

#include <QString>

#include <exception>

template <class... Args>
class Event;

enum class LogType { Info, Warning, Error, Exception };

// The engine log. Warnings and worse go to standard error; everything does when FELMARSH_VERBOSE is set.
class Log {
public:
    static void Info(const QString& message);
    static void Warning(const QString& message);
    static void Error(const QString& message);
    static void Exception(const std::exception& error);

    // Raised for every line, except those that its own listeners write.
    static Event<QString, LogType>& OnMessage();
};

// Runs `step`, logging an exception in place of passing it on: one broken step must not end the game.
template <class Step>
void Guarded(Step&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}
