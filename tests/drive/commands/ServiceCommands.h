#pragma once

class Rig;

// Turns what the stand-ins are told into the rig's notes, and gives the device leave to notify.
void WatchStandIns(Rig& rig);
