/*
 * Keeps a table from a tone's name to five matching colours, partly taken from Style's own
 * constants.
 */
#include "platform/ui/Style.h"

Tone Style::tone(const QString& name)
{
    // Built once, on the first call; each row fills a Tone in the order light, mid, dark, deep,
    // ink.
    static const QHash<QString, Tone> TONES{
        {"gold", {"#ffee9e", gold, "#e08c0b", "#7d4304", textDark}},
        {"green", {"#9aeb6c", green, "#17862b", "#0a4717", text}},
        {"blue", {"#74adff", blue, "#173f9f", "#0a1d57", text}},
        {"red", {"#ff8583", red, "#9e1229", "#540615", text}},
        {"violet", {"#bb8cff", violet, "#4c1ba3", "#240a58", text}},
        {"teal", {"#6be8d6", teal, "#0a6b6b", "#04353b", text}},
        {"orange", {"#ffc070", orange, "#b84c08", "#5e2303", text}},
        {"navy", {"#4470cc", "#173a88", navy, night, text}},
        {"grey", {"#7886a6", grey, "#343e58", "#181e30", "#aab4cc"}},
        {"cream", {"#ffffff", cream, "#f3dfb0", "#b58a3c", textDark}},
    };
    const auto found = TONES.find(name);
    if (found != TONES.end())
        return *found;
    qWarning("There is no tone \"%s\"", qUtf8Printable(name));
    // The hash is const, so a missing key would give a Tone of invalid colours: the grey row must
    // stay.
    return TONES["grey"];
}
