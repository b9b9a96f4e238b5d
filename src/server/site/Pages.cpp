/*
 * Answers three public paths with two fixed texts, held in the program itself, so the pages need
 * neither files nor the database.
 */
#include "server/site/Pages.h"

namespace server {
namespace {

// Tells players what is stored and what others can see, so a change to either belongs in this text
// too.
QJsonValue Privacy(Call&)
{
    // A raw string keeps its line breaks as written and ends at the first closing bracket followed
    // by a quote.
    return R"(Felmarsh: privacy

This server keeps your account: its sign-ins and their friends, your device's model and region, your name and avatar,
your saved game with its device and advertising ids, your statistics and purchases, your tournament and jackpot
results, and an e-mail address or a notification token if you gave one.

Other players can see your name, avatar, country, social-network id, results and play counts.

When the game runs its own server, all of this stays in your profile on this device.
)";
}

QJsonValue Terms(Call&)
{
    return R"(Felmarsh: terms of use

Felmarsh is a game for adults, played for fun. Its coins, prizes and jackpots have no value and cannot be exchanged for
money or goods. Success here says nothing about success at gambling with real money.

The operator of a shared server may ban an account that cheats or takes an offensive name.
)";
}

} // namespace

Routes PageRoutes()
{
    // Both privacy paths share one handler and so cannot drift apart.
    return {
        {Family::Page, "privacy", Access::Public, Effect::Reads, Privacy},
        {Family::Page, "pp.html", Access::Public, Effect::Reads, Privacy},
        {Family::Page, "terms", Access::Public, Effect::Reads, Terms},
    };
}

} // namespace server
