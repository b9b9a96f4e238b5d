#pragma once

#include <QStringList>

#include <vector>

// `felmarsh-bench game` measures the whole game: its launch, scene loads, frames, memory and use of the processor
// while minimised. Run it under a display, such as `xvfb-run -a`, for figures that include drawing.
// `felmarsh-bench game drawing [SCREEN…]` measures only what drawing each screen, or those named, costs.
int MeasureGame(int argc, char** argv);

// What drawing a frame of each screen costs at 1920x1080, against a reference window made here, and the processor
// used at the idle lobby and table. Needs a display of at least that size.
void MeasureDrawing(const QStringList& names = {});

// The sample below which that share of them lies; 0 for none.
double Percentile(std::vector<double> samples, double percent);
