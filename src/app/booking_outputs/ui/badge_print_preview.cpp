/*
 * Builds a dialog that shows both sides of a badge as scaled-down screen copies and can send the
 * badge on to print. Two badges travel through it: a copy whose ink follows the theme feeds the
 * two side views, while the caller's badge, unchanged, is what the print button hands to
 * BadgeActions. The side views do no drawing of their own beyond setting up a scaled painter for
 * BadgePainter. Pressing print closes the dialog first and starts the printing from a later turn
 * of the event loop.
 */
#include "booking_outputs/ui/badge_print_preview.h"

#include "booking_outputs/ui/badge_actions.h"
#include "booking_outputs/ui/badge_painter.h"
#include "core/l10n/l10n.h"
#include "ui/focus_drop.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/style.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo::BadgePrintPreview {

using namespace Qt::StringLiterals;

namespace {

// One side of the badge at a fixed scale.
class PreviewSideView : public QWidget {
public:
    // The view keeps its own copy of the badge, because repaints come long after the caller's
    // object may have gone.
    PreviewSideView(BadgeData badge, bool back, QWidget* parent) : QWidget(parent), badge_(std::move(badge)), back_(back)
    {
        // Multiplying before dividing keeps integer arithmetic from turning 3 / 4 into 0. The 400
        // × 462 box gives 300 × 346, the half of 346.5 being dropped.
        setFixedSize(BadgeGeometry::kWidth * 3 / 4, BadgeGeometry::kHeight * 3 / 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // BadgePainter draws in the full 400 × 462 box, so this factor must match the 3 / 4 of the
        // fixed size; a larger one would cut off the right and bottom edges.
        painter.scale(0.75, 0.75);
        if (back_)
            BadgePainter::paintScreenBack(painter, badge_);
        else
            BadgePainter::paintScreenFront(painter, badge_);
    }

private:
    BadgeData badge_;
    bool back_;
};

QLabel* previewCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    ShellStyle::setCaption(label, text, 2);
    return label;
}

}  // namespace

// Returns the opened route, or nullptr without a context, so callers must check the result before
// using it.
QWidget* open(QWidget* context, const BadgeData& badge)
{
    if (!context || !context->window()) return nullptr;
    // The one dialog look: a framed surface over a dimming barrier across the window.
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"badgePrintPreview"_s);
    route->setMaxWidth(560);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* dialog = new QWidget;
    dialog->setAccessibleName(tr(u"Print Preview"_s));
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 24);
    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(tr(u"Print Preview"_s), dialog);
    title->setFont(ShellStyle::displayFont(dialog, TypeSize::title, QFont::DemiBold));
    title->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    auto* subtitle = new QLabel(tr(u"Review both sides before printing"_s), dialog);
    subtitle->setWordWrap(true);
    subtitle->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    titles->addWidget(title);
    titles->addWidget(subtitle);
    head->addLayout(titles, 1);
    auto* close = new QToolButton(dialog);
    close->setObjectName(u"badgePrintPreviewClose"_s);
    close->setIcon(MaterialIcon::icon(u"close"_s, ShellStyle::strongColor(), 22));
    close->setAutoRaise(true);
    close->setToolTip(tr(u"Close"_s));
    close->setCursor(Qt::PointingHandCursor);
    // With the route as context object the connection ends when the route is destroyed, so the
    // captured raw pointer is not used after that.
    QObject::connect(close, &QToolButton::clicked, route, [route] { route->close(); });
    head->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(head);

    // The copies follow the theme: dark ink on a dark theme.
    BadgeData shown = badge;
    // Only the copy changes: the print handler captures `badge`, so a dark theme does not alter
    // the ink on paper.
    shown.darkInk = ShellStyle::isDark();
    auto* scroll = new QScrollArea(dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body takes the viewport's width, which lets the side views centre in it.
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setMinimumHeight(240);
    auto* body = new QWidget(scroll);
    body->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(body);
    column->addWidget(previewCaption(u"FRONT"_s, body));
    column->addWidget(new PreviewSideView(shown, false, body), 0, Qt::AlignHCenter);
    auto* rule = new QFrame(body);
    rule->setFixedHeight(1);
    rule->setStyleSheet(u"background: %1;"_s.arg(ShellStyle::css(ShellStyle::separatorColor())));
    column->addWidget(rule);
    column->addWidget(previewCaption(u"BACK"_s, body));
    column->addWidget(new PreviewSideView(shown, true, body), 0, Qt::AlignHCenter);
    // The body already has its filled layout here; QScrollArea needs the layout in place before
    // setWidget, or the body would not show.
    scroll->setWidget(body);
    // The stretch gives spare height to the scroll area, so the heading and the print button stay
    // outside the scrolled part.
    layout->addWidget(scroll, 1);

    auto* printNow = new QPushButton(MaterialIcon::icon(u"print"_s, ShellStyle::tokens().buttonText, 20), tr(u"Print now"_s), dialog);
    printNow->setObjectName(u"badgePrintNow"_s);
    printNow->setMinimumHeight(44);
    printNow->setCursor(Qt::PointingHandCursor);
    printNow->setStyleSheet(u"QPushButton { color: %1; background: %2; border: none; border-radius: 8px; padding: 8px 16px; font-weight: 600; }"_s.arg(
        ShellStyle::css(ShellStyle::tokens().buttonText), ShellStyle::css(ShellStyle::tokens().buttonBackground)));
    // Weak pointers, since either widget may be destroyed before the deferred print runs; they
    // then read as null instead of dangling.
    QPointer<QWidget> owner(context);
    QPointer<QWidget> window(context->window());
    QObject::connect(printNow, &QPushButton::clicked, route, [route, owner, window, badge] {
        route->close(QVariant(true));
        // Printed after the preview has gone, with the badge's own ink. The view that opened the
        // preview may have closed before then: the badge is printed all the same, over its window.
        QTimer::singleShot(0, qApp, [owner, window, badge] {
            // The opening view is preferred, then its window; if both are gone, nothing is
            // printed.
            if (QWidget* context = owner ? owner.data() : window.data()) BadgeActions::print(context, {badge});
        });
    });
    layout->addWidget(printNow);
    route->setContent(dialog);
    route->open();
    focusSoon(printNow);
    return route;
}

}  // namespace orvo::BadgePrintPreview
