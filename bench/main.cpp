#include "GameBench.h"
#include "engine/selftest/Census.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

// A tab-separated line for each row of each game: paytable, combination, number of hands and the five pays.
void PrintCensus()
{
    for (const Paytable& paytable : Paytable::All()) {
        const std::vector<int> counts = TakeCensus(paytable);
        for (size_t index = 0; index < counts.size(); ++index) {
            const PaytableRow row = index < paytable.rows.size() ? paytable.rows[index] : PaytableRow({}, 0);
            std::cout << qPrintable(paytable.Key()) << '\t' << qPrintable(row.cc.GetName()) << '\t' << counts[index];
            for (int bet = 1; bet <= PaytableRow::MAX_BET; ++bet)
                std::cout << '\t' << row.PayColumn(bet);
            std::cout << '\n';
        }
    }
}

} // namespace

// `felmarsh-bench census` counts every hand of every game, and `felmarsh-bench game` measures the whole game.
// Any other arguments are Google Benchmark's.
int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "census") {
        PrintCensus();
        return std::cout.flush() ? 0 : 1;
    }
    if (argc >= 2 && std::string_view(argv[1]) == "game")
        return MeasureGame(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
