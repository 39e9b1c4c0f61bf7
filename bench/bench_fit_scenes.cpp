// Painting one frame of the fit verdict reveal (each verdict) and of the booking celebration into
// a 1280×820 image, as the window shows them: for the reveal the overlay's barrier and the card
// centred, for the celebration the whole area. Every frame is drawn from its progress alone, so
// the benchmark walks the progress through 60 frames of the scene and reports the time per frame.
// Goal: under 8 ms a frame. With --shots DIR it also writes key frames as PNG files to look at.
#include "booking_flow/celebration_frames.h"
#include "booking_flow/fit_reveal_frames.h"
#include "booking_flow/ui/celebration_painter.h"
#include "booking_flow/ui/fit_reveal_painter.h"
#include "core/theme_provider.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstring>

using namespace orvo;

namespace {

constexpr QSize kWindow{1280, 820};
constexpr int kFrames = 60;

FitRevealPainter revealPainter(const QString& verdict, int total, bool dark)
{
    FitRevealPainter p;
    p.plan = reveal::planFor(verdict);
    p.sparks = reveal::makeSparks(p.plan.sparkCount);
    p.total = total;
    p.scoreLine = QStringLiteral("%s of 25");
    p.look = scene::Look::from(ThemeProvider::tokensOf(dark));
    return p;
}

CelebrationPainter celebrationPainter(bool dark)
{
    CelebrationPainter p;
    p.particles = celebration::makeParticles();
    p.title = QStringLiteral("Booking created successfully!");
    p.subtitle = QStringLiteral("Taking you to your booking\u2026");
    p.look = scene::Look::from(ThemeProvider::tokensOf(dark));
    return p;
}

void paintReveal(QImage& image, const FitRevealPainter& painter, double v)
{
    QPainter p(&image);
    p.fillRect(image.rect(), ThemeProvider::tokensOf(painter.look.dark).background);  // the page
    p.fillRect(image.rect(), QColor(0, 0, 0, 230));                                  // the overlay's barrier
    const double width = std::min(reveal::kCardMaxWidth, kWindow.width() - 40.0);
    const QRectF card((kWindow.width() - width) / 2, (kWindow.height() - reveal::kCardHeight) / 2, width, reveal::kCardHeight);
    painter.paint(p, card, v);
}

void paintCelebration(QImage& image, const CelebrationPainter& painter, double t)
{
    QPainter p(&image);
    painter.paint(p, QRectF(QPointF(0, 0), QSizeF(kWindow)), t);
}

void BM_Reveal(benchmark::State& state, const char* verdict)
{
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    const FitRevealPainter painter = revealPainter(QString::fromLatin1(verdict), 19, true);
    int frame = 0;
    for (auto _ : state) {
        paintReveal(image, painter, double(frame % (kFrames + 1)) / kFrames);
        benchmark::DoNotOptimize(image.constBits());
        ++frame;
    }
}
BENCHMARK_CAPTURE(BM_Reveal, not_ready, "NOT_READY")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reveal, qualifying, "QUALIFYING")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reveal, race, "RACE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reveal, championship, "CHAMPIONSHIP")->Unit(benchmark::kMillisecond);

void BM_Celebration(benchmark::State& state)
{
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    const CelebrationPainter painter = celebrationPainter(true);
    int frame = 0;
    for (auto _ : state) {
        paintCelebration(image, painter, double(frame % (kFrames + 1)) / kFrames);
        benchmark::DoNotOptimize(image.constBits());
        ++frame;
    }
}
BENCHMARK(BM_Celebration)->Unit(benchmark::kMillisecond);

// Key frames of every scene, dark and light, as PNG files in `dir`.
void writeShots(const QString& dir)
{
    QDir().mkpath(dir);
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    const QList<double> keys{0.35, 0.62, 1.0};
    for (const char* verdict : {"NOT_READY", "QUALIFYING", "RACE", "CHAMPIONSHIP"}) {
        const FitRevealPainter painter = revealPainter(QString::fromLatin1(verdict), 19, true);
        for (double v : keys) {
            paintReveal(image, painter, v);
            image.copy(QRect(360, 210, 560, 400))
                .save(QStringLiteral("%1/reveal-%2-%3.png").arg(dir, QString::fromLatin1(verdict).toLower()).arg(int(v * 100)));
        }
    }
    for (bool dark : {true, false}) {
        const CelebrationPainter painter = celebrationPainter(dark);
        for (double t : {0.3, 0.55, 1.0}) {
            paintCelebration(image, painter, t);
            image.copy(QRect(390, 210, 500, 400))
                .save(QStringLiteral("%1/celebration-%2-%3.png").arg(dir, dark ? QStringLiteral("dark") : QStringLiteral("light")).arg(int(t * 100)));
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);  // fonts for the texts
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--shots") == 0) {
            writeShots(QString::fromLocal8Bit(argv[i + 1]));
            return 0;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
