#pragma once

// Installs a sandbox for each outside service. None of them touches the profile or the stage before it is used.
void InstallStandIns();
