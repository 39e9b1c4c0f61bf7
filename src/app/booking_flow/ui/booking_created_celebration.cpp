/*
 * Runs the success animation shown once a booking is created, alone or in a panel of its own. The
 * base class supplies the timing and calls paintFrame() with t, while painter_ holds the
 * particles, texts and look the frames are drawn from. In a panel, the end of the animation closes
 * the panel, and that close lets playBookingCelebration() finish.
 */
#include "booking_flow/ui/booking_created_celebration.h"

#include "core/l10n/l10n.h"
#include "core/theme_provider.h"
#include "ui/adaptive_panel.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kCelebrationWidth = 420;
constexpr int kCelebrationHeight = 320;
}  // namespace

BookingCreatedCelebration::BookingCreatedCelebration(std::function<void()> onDone, QWidget* parent)
    : SceneWidget(celebration::kDurationMs, std::move(onDone), parent)
{
    setObjectName(u"bookingCreatedCelebration"_s);
    painter_.particles = celebration::makeParticles();
    refreshTexts();
}

QSize BookingCreatedCelebration::sizeHint() const { return {kCelebrationWidth, kCelebrationHeight}; }

QSize BookingCreatedCelebration::minimumSizeHint() const
{
    return {int(celebration::kSceneSize) + 40, int(painter_.columnHeight()) + 40};
}

void BookingCreatedCelebration::refreshTexts()
{
    painter_.title = orvo::tr(u"Booking created successfully!"_s);
    painter_.subtitle = orvo::tr(u"Taking you to your booking\u2026"_s);
    setAccessibleName(painter_.title);
    update();
}

void BookingCreatedCelebration::paintFrame(QPainter& painter, double t)
{
    // Read again for each frame, so a change of theme or font shows from the next frame on.
    painter_.look = scene::Look::from(ThemeProvider::currentTokens(), font());
    painter_.paint(painter, QRectF(rect()), t);
}

void BookingCreatedCelebration::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) refreshTexts();
    SceneWidget::changeEvent(event);
}

BookingCreatedCelebration* celebrationClosingItsPanel(QWidget* parent)
{
    auto* scene = new BookingCreatedCelebration({}, parent);
    // The callback is kept by the scene it refers to; a QPointer turns null once the scene is
    // deleted, so a late call does nothing.
    QPointer<BookingCreatedCelebration> guard(scene);
    scene->setOnDone([guard] {
        if (guard) closePanel(guard);
    });
    return scene;
}

QCoro::Task<void> playBookingCelebration(QWidget* context)
{
    if (!context) co_return;
    PanelOptions options;
    // With this off, it is the scene's own callback that ends the wait below, not the user.
    options.isDismissible = false;
    options.enableDrag = false;
    options.desktopMaxWidth = kCelebrationWidth;
    const ContentBuilder build = [](QWidget*) -> QWidget* { return celebrationClosingItsPanel(); };
    co_await showAdaptivePanel(context, build, options);
}

}  // namespace orvo
