// Speed of the teaching mode. One click of a student checked against the exact construction (the goal:
// at most 1 ms a click), the same click on the real exercise window with its diagram redrawn, one
// exercise generated from its code, and an exam of 30 exercises written as sheets and worked solutions
// (the goal: at most 5 s for the 30 pages with their solutions).
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "construction.h"
#include "exam.h"
#include "examsheets.h"
#include "formexercise.h"
#include "thermodata.h"

using namespace zorvek;
using namespace zorvek::exercise;

namespace {

std::shared_ptr<const thermo::ThermoData> Library() {
    static const auto read = thermo::ReadThermoDataFile(ZORVEK_THERMO_DATA_FILE);
    return read.data;
}

Exercise AdvancedExercise() {
    ExerciseGenerator generator(Library());
    return generator.Generate({Level::Advanced, 7919}).exercise; // n-hexane - n-heptane, 13 stages
}

// Every step of the construction checked in turn, a wrong click and the right one; per click.
void BM_CheckClick(benchmark::State& state) {
    const Exercise ex = AdvancedExercise();
    const Construction c = ExactConstruction(ex);
    const int steps = static_cast<int>(c.steps.size());
    int i = 0;
    for (auto _ : state) {
        const Point target = c.steps[static_cast<size_t>(i)].target;
        benchmark::DoNotOptimize(CheckClick(c, i, {target.x + 0.03, target.y - 0.02}, 0.01));
        benchmark::DoNotOptimize(CheckClick(c, i, target, 0.01));
        i = (i + 1) % steps;
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_CheckClick);

// A wrong click on the real window, 1400 x 900: checked, its hint written and the diagram redrawn.
void BM_WindowClick(benchmark::State& state) {
    FormExercise window;
    window.resize(1400, 900);
    window.show();
    window.StartExercise(AdvancedExercise());
    QCoreApplication::processEvents();
    const QPoint pixel = window.Diagram->PixelOf({0.5, 0.2}).toPoint();
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, pixel, window.Diagram->mapToGlobal(QPointF(pixel)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.Diagram, &press);
        window.Diagram->repaint();
    }
}
BENCHMARK(BM_WindowClick)->Unit(benchmark::kMillisecond);

void BM_GenerateExercise(benchmark::State& state) {
    const Level level = static_cast<Level>(state.range(0));
    ExerciseGenerator generator(Library());
    generator.Generate({level, 1}); // the real pairs' equilibria are solved once per generator
    std::uint32_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(generator.Generate({level, seed++ * 7919u}));
}
BENCHMARK(BM_GenerateExercise)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// 30 exercises composed and written: the sheets and the solutions, both PDF files, as the exam dialog
// and zorvek-cli --exam write them (a fresh generator each time, so the real pairs are solved again).
void BM_Exam30(benchmark::State& state) {
    const Level level = static_cast<Level>(state.range(0));
    QTemporaryDir dir;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        ExerciseGenerator generator(level == Level::Advanced ? Library() : nullptr);
        const Exam exam = ComposeExam(generator, {30, level, seed++});
        const auto error = WriteExamSheets(exam, "ESP", ",", QDir(dir.path()).filePath("sheets.pdf"),
                                           QDir(dir.path()).filePath("solutions.pdf"));
        if (error || exam.exercises.size() != 30) state.SkipWithError("the exam was not written");
    }
}
BENCHMARK(BM_Exam30)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
