/*
 * Shows one visitor's badge with a print and a download button beneath it. Both buttons hand the
 * same single badge to the shared badge actions, and a busy flag keeps a second run from starting
 * while one is going on. The texts are set apart from the construction, so a language change can
 * set them again.
 */
#include "booking_outputs/ui/public_badge_panel.h"

#include "booking_outputs/ui/access_badge_view.h"
#include "booking_outputs/ui/badge_actions.h"
#include "core/l10n/l10n.h"
#include "core/theme_provider.h"
#include "ui/flow_layout.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

// The view is built from the badge_ member, since the parameter has been moved from by then. This
// relies on badge_ being declared before view_.
PublicBadgePanel::PublicBadgePanel(BadgeData badge, QString fileName, QWidget* parent)
    : QWidget(parent), badge_(std::move(badge)), fileName_(std::move(fileName)), view_(new AccessBadgeView(badge_, false, this)),
      print_(new QPushButton(this)), download_(new QPushButton(this))
{
    setObjectName(u"publicBadge"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(18);
    v->addWidget(view_);
    // White on the dark page: the public pages keep their dark look in either theme.
    const ThemeTokens& darkPage = ThemeProvider::darkTheme();
    const QColor light = darkPage.onSurface;
    const QColor dark = darkPage.background;
    print_->setObjectName(u"publicBadgePrint"_s);
    print_->setIcon(MaterialIcon::icon(u"print"_s, dark, 18));
    // Print is the filled button, dark on light; while disabled its fill drops to 40% opacity.
    print_->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 22px; padding: 0 20px; font-weight: 600; }"
                          u"QPushButton:disabled { background: %3; }"_s.arg(ShellStyle::css(light), ShellStyle::css(dark),
                                                                              ShellStyle::css(ShellStyle::withAlpha(light, 0.4))));
    download_->setObjectName(u"publicBadgeDownload"_s);
    download_->setIcon(MaterialIcon::icon(u"download"_s, light, 18));
    download_->setStyleSheet(u"QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 22px; padding: 0 20px;"
                             u" font-weight: 600; } QPushButton:disabled { color: %2; }"_s.arg(
                                 ShellStyle::css(light), ShellStyle::css(ShellStyle::withAlpha(light, 0.4))));
    auto* buttons = new QWidget(this);
    auto* flow = new FlowLayout(buttons, 12, 12);
    for (QPushButton* b : {print_, download_}) {
        b->setParent(buttons);
        // A height of 44 with the style sheets' radius of 22 makes the ends half circles; change
        // the two together.
        b->setMinimumHeight(44);
        b->setCursor(Qt::PointingHandCursor);
        flow->addWidget(b);
    }
    v->addWidget(buttons);
    connect(print_, &QPushButton::clicked, this, &PublicBadgePanel::print);
    connect(download_, &QPushButton::clicked, this, &PublicBadgePanel::download);
    // The buttons were created without text and get it here.
    retranslate();
}

void PublicBadgePanel::setBusy(bool busy)
{
    busy_ = busy;
    print_->setEnabled(!busy);
    download_->setEnabled(!busy);
}

void PublicBadgePanel::print()
{
    // Covers calls that do not come through the disabled button.
    if (busy_) return;
    // The panel may be destroyed before printing returns; the guard then keeps setBusy from
    // touching a dead object.
    QPointer<PublicBadgePanel> self(this);
    setBusy(true);
    BadgeActions::print(this, {badge_});
    if (self) setBusy(false);
}

void PublicBadgePanel::download()
{
    if (busy_) return;
    setBusy(true);
    // Each run replaces the former path with what the action returns.
    lastSaved_ = BadgeActions::download(this, {badge_}, fileName_);
    setBusy(false);
}

void PublicBadgePanel::retranslate()
{
    print_->setText(orvo::tr(u"Print badge"_s));
    download_->setText(orvo::tr(u"Download PDF"_s));
}

void PublicBadgePanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace orvo
