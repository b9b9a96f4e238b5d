#pragma once

// Features know each other in circles, but a folder includes only those before it. Each of these connects what one
// folder raises or asks for to the later folders that answer. They run once, before the first scene.
void WireFoundation();
void WireServices();
void WireWallet();
void WireProgression();
void WireShop();
void WireTournament();
void WireJackpot();
void WireTable();
void WireShell();
