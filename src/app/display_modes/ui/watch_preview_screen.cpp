/*
 * Shows the live watch screen inside a drawn watch, scaled to fit the page under a title, a
 * subtitle and a back button. A resize rebuilds the background and calls place; a change of the
 * contents rectangle calls place alone. Language and direction changes go through retranslate,
 * which sets the texts and the icon again.
 */
#include "display_modes/ui/watch_preview_screen.h"

#include "core/l10n/l10n.h"
#include "display_modes/ui/display_style.h"
#include "display_modes/ui/watch_device.h"
#include "display_modes/ui/watch_screen.h"
#include "shell/navigation_service.h"
#include "ui/material_icon.h"

#include <QEvent>
#include <QPaintEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;

namespace {
// One colour for both the ring on the watch's case and the glow behind it.
const QColor& kAccent = ds::kOrange;
constexpr int kHeaderHeight = 96;
}  // namespace

// The screen starts without a parent and the device adopts it, so Qt deletes both with this page.
// device_ is built from watch_, so watch_ must stay declared before it in the class.
WatchPreviewScreen::WatchPreviewScreen(QWidget* parent)
    : QWidget(parent), watch_(new WatchScreen(nullptr, WatchDevice::kDisplaySide)), device_(new WatchDevice(watch_, kAccent, this)),
      title_(new QLabel(this)), subtitle_(new QLabel(this)), back_(new QToolButton(this))
{
    setObjectName(u"watchPreview"_s);
    // Qt then clears nothing before a paint, so paintEvent has to cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    title_->setObjectName(u"watchPreviewTitle"_s);
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(ds::font(22, QFont::Bold));
    title_->setStyleSheet(u"color: white;"_s);
    subtitle_->setAlignment(Qt::AlignCenter);
    subtitle_->setWordWrap(true);
    subtitle_->setFont(ds::font(14));
    subtitle_->setStyleSheet(u"color: "_s + ds::faintCss(150) + u";"_s);
    back_->setObjectName(u"watchPreviewBack"_s);
    back_->setFixedSize(44, 44);
    back_->setIconSize({22, 22});
    back_->setCursor(Qt::PointingHandCursor);
    back_->setStyleSheet(u"QToolButton { background: "_s + ds::faintCss(20) + u"; border: 1px solid "_s + ds::faintCss(40) + u"; border-radius: 22px; }"
                         "QToolButton:hover { background: "_s + ds::faintCss(40) + u"; }"_s);
    connect(back_, &QToolButton::clicked, this, [] {
        if (!NavigationService::instance().back()) NavigationService::instance().navigateTo(u"/app"_s);
    });
    retranslate();
}

void WatchPreviewScreen::retranslate()
{
    title_->setText(orvo::tr(u"Wear OS preview"_s));
    subtitle_->setText(orvo::tr(u"The exact watch screen, live. Drag to scroll, tap to refresh."_s));
    back_->setToolTip(orvo::tr(u"Back"_s));
    back_->setIcon(MaterialIcon::icon(u"arrow_back"_s, ds::kText, 22));
}

void WatchPreviewScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ambience_ = watchAmbience(size(), kAccent);
    place();
}

bool WatchPreviewScreen::event(QEvent* event)
{
    // The window keeps a strip at the page's foot (the way out): the watch stays above it.
    if (event->type() == QEvent::ContentsRectChange) place();
    return QWidget::event(event);
}

void WatchPreviewScreen::place()
{
    // The 72 units on either side clear the back button, which ends at 60, and keep the text
    // centred on the page.
    title_->setGeometry(72, 18, width() - 144, 32);
    subtitle_->setGeometry(72, 52, width() - 144, 40);
    back_->move(QStyle::visualRect(layoutDirection(), rect(), QRect(16, 16, 44, 44)).topLeft());
    // A 1000 by 800 page without a strip leaves 968 by 688. Height is the tighter side, 688 / 710
    // = 0.969, so the watch is 453 by 688 and sits at x 273.
    const QSize room(width() - 32, contentsRect().bottom() + 1 - kHeaderHeight - 16);
    const double scale = std::min(room.width() / double(WatchDevice::kSize.width()), room.height() / double(WatchDevice::kSize.height()));
    device_->setScale(scale);
    // Has to follow setScale, as it centres by the device's new size.
    device_->move((width() - device_->width()) / 2, kHeaderHeight + (room.height() - device_->height()) / 2);
}

void WatchPreviewScreen::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The background has the page's size at a pixel ratio of 1, so one rectangle serves as both
    // target and source, and only the exposed part is copied.
    p.drawPixmap(event->rect(), ambience_, event->rect());
}

void WatchPreviewScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) retranslate();
    QWidget::changeEvent(event);
}

}  // namespace orvo
