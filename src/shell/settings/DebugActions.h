#pragma once

#include <QString>

#include <span>

// One button of the testers' panel.
struct DebugAction {
    enum class Closes { Nothing, DebugPanel, BothPanels };

    const char* name;
    const char* label;
    bool clicks;
    Closes closes;
    void (*run)();
    // For a switch: whether it is on.
    bool (*isOn)() = nullptr;

    static std::span<const DebugAction> All();

    QString Label() const;
};
