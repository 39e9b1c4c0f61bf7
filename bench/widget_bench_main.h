#pragma once

#include "core/motion.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace orvo::bench {

// The main() of a benchmark of widgets painted offscreen: the offscreen platform unless another is
// asked for, motion off so that every frame shows its end state, then the benchmarks.
template <typename Application = QApplication>
int runWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    Motion::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace orvo::bench
