#pragma once

// `felmarsh-bench game` measures the whole game: its launch, scene loads, frames, memory and use of the processor
// while minimised. Run it under a display, such as `xvfb-run -a`, for figures that include drawing.
int MeasureGame(int argc, char** argv);
