/*
 * Plays the animated verdict card and shows it in a modal overlay. SceneWidget drives the progress
 * v, and the card answers its hooks: haptics at the start and at the middle, and a painted frame
 * for each v. The drawing itself is left to painter_, which holds the plan, the sparks and the
 * texts. playFitReveal() builds the overlay round the card, closes it from the card's done
 * callback and resumes its caller once it is closed.
 */
#include "booking_flow/ui/fit_result_reveal.h"

#include "core/l10n/l10n.h"
#include "core/theme_provider.h"
#include "platform/haptics.h"
#include "platform/plugin_registry.h"
#include "ui/panel_route.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr double kRevealBarrier = 0.9;
constexpr int kRevealFadeInMs = 180;
constexpr int kRevealFadeOutMs = 150;

platform::Haptics::Impact revealImpactOf(reveal::Impact impact)
{
    switch (impact) {
    case reveal::Impact::light: return platform::Haptics::Impact::light;
    case reveal::Impact::medium: return platform::Haptics::Impact::medium;
    case reveal::Impact::heavy: return platform::Haptics::Impact::heavy;
    }
    // Reached only by a value outside the enumerators, which then gets the weakest impact.
    return platform::Haptics::Impact::light;
}

}  // namespace

FitResultReveal::FitResultReveal(const QString& verdict, int total, std::function<void()> onDone, QWidget* parent)
    : SceneWidget(reveal::planFor(verdict).durationMs, std::move(onDone), parent)
{
    setObjectName(u"fitResultReveal"_s);
    // Looked up a second time because the base class needs the duration before painter_ exists.
    painter_.plan = reveal::planFor(verdict);
    painter_.sparks = reveal::makeSparks(painter_.plan.sparkCount);
    painter_.total = total;
    setMinimumHeight(int(reveal::kCardHeight));
    setMaximumWidth(int(reveal::kCardMaxWidth));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizePolicy(policy);
    // Comes after the plan is set, since the texts are derived from it.
    refreshTexts();
}

QSize FitResultReveal::sizeHint() const
{
    return {int(reveal::kCardMaxWidth), int(reveal::kCardHeight)};
}

void FitResultReveal::refreshTexts()
{
    // The %s stays in the stored text; the painter fills in the counted score on each frame.
    painter_.scoreLine = orvo::tr(u"%s of 25"_s);
    // Only the translated headline is replaced, so a language change during the animation leaves
    // its colours and scene alone.
    painter_.plan.headline = reveal::planFor(painter_.plan.verdict).headline;
    setAccessibleName(painter_.plan.callSign.isEmpty() ? painter_.plan.verdict
                                                       : painter_.plan.callSign + u" · "_s + painter_.plan.headline);
    update();
}

void FitResultReveal::paintFrame(QPainter& painter, double v)
{
    // Must come before the two text colours below, as it overwrites the whole look.
    painter_.look = scene::Look::from(ThemeProvider::currentTokens(), font());
    // The card always lies on the overlay's near-black barrier: its texts take the dark theme's
    // colours in either theme, or the light theme's black headline would vanish into it.
    const ThemeTokens& onBarrier = ThemeProvider::darkTheme();
    painter_.look.strongText = onBarrier.onSurface;
    painter_.look.mutedText = onBarrier.textMuted;
    painter_.paint(painter, QRectF(rect()), v);
}

void FitResultReveal::started()
{
    if (auto* haptics = platform::plugin<platform::Haptics>()) haptics->selectionClick();
}

void FitResultReveal::advanced(double v)
{
    // Frames may jump over the middle, say from 0.48 to 0.53, so the test is for having passed it
    // and impacts_ keeps later frames from repeating it.
    if (v < 0.5 || impacts_ > 0) return;
    // Counted even when no haptics plugin is present.
    ++impacts_;
    if (auto* haptics = platform::plugin<platform::Haptics>()) haptics->impact(revealImpactOf(painter_.plan.impact));
}

void FitResultReveal::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) refreshTexts();
    SceneWidget::changeEvent(event);
}

QCoro::Task<void> playFitReveal(QWidget* context, QString verdict, int total)
{
    if (!context || !context->window()) co_return;
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"fitRevealOverlay"_s);
    route->setAccessibleName(orvo::tr(u"Close"_s));
    // With dragging and Escape also off, the end of the animation is what closes the overlay.
    route->setDismissible(false);
    route->setEnableDrag(false);
    route->setEscapeAllowed([] { return false; });
    route->setSurfaceColor(std::nullopt);
    route->setBarrierOpacity(kRevealBarrier);
    route->setMaxWidth(reveal::kCardMaxWidth);
    route->setTransitions(kRevealFadeInMs, kRevealFadeOutMs);
    // The route may be gone by the time the card finishes, for instance with its window; the guard
    // then turns the callback into a no-op.
    QPointer<PanelRoute> guard(route);
    auto* card = new FitResultReveal(verdict, total, [guard] {
        if (guard) guard->close();
    });
    route->setContent(card);
    route->open();
    card->setFocus();
    co_await route->waitClosed();
}

}  // namespace orvo
