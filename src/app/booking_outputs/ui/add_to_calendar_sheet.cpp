/*
 * Offers three calendar choices in a panel and opens the chosen one only after the panel has
 * closed. The sheet opens nothing itself: a tapped row emits `chosen`, and the handler set up in
 * `showAddToCalendar` stores the option in a shared integer and closes the panel. Closing lets the
 * waiting coroutine go on, read that integer and hand the matching address to the URL opener. A
 * refusal becomes an error toast, provided the widget that asked still exists.
 */
#include "booking_outputs/ui/add_to_calendar_sheet.h"

#include "core/l10n/l10n.h"
#include "platform/open_url.h"
#include "platform/plugin_registry.h"
#include "ui/adaptive_panel.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// These values travel as plain ints through `chosen(int)` into the shared result, where -1 means
// that nothing was picked, so no option may take the value -1.
enum Option { google, outlook, icsFile };

// One option: a bordered row with an icon, a title, a muted subtitle and a chevron.
class CalendarOptionRow : public QWidget {
public:
    CalendarOptionRow(const QString& name, const QString& icon, const QString& title, const QString& subtitle,
              std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), onTap_(std::move(onTap))
    {
        // The object name is also the style selector below, which keeps the border and hover tint
        // on the row itself and off the labels inside it.
        setObjectName(name);
        // A plain QWidget subclass does not draw a style sheet's border and background without
        // this attribute.
        setAttribute(Qt::WA_StyledBackground);
        setCursor(Qt::PointingHandCursor);
        const ThemeTokens& t = ShellStyle::tokens();
        setStyleSheet(u"QWidget#%1 { border: 1px solid %2; border-radius: 12px; } QWidget#%1:hover { background: %3; }"_s.arg(
            name, ShellStyle::css(t.outline), ShellStyle::css(t.hoverTint)));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 12, 12);
        row->setSpacing(12);
        auto* glyph = new QLabel(this);
        glyph->setPixmap(MaterialIcon::pixmap(icon, t.onSurface, 22, devicePixelRatioF()));
        row->addWidget(glyph);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* titleLabel = new QLabel(title, this);
        titleLabel->setFont(ShellStyle::font(this, TypeSize::body, QFont::DemiBold));
        auto* subtitleLabel = new QLabel(subtitle, this);
        subtitleLabel->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
        texts->addWidget(titleLabel);
        texts->addWidget(subtitleLabel);
        row->addLayout(texts, 1);
        auto* chevron = new QLabel(this);
        chevron->setPixmap(MaterialIcon::pixmap(u"chevron_right"_s, t.textMuted, 20, devicePixelRatioF()));
        row->addWidget(chevron);
    }

protected:
    // Accepting the press keeps it from travelling on to the parent widget, as the default handler
    // would let it.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Acting on release lets a person change their mind: sliding off the row before letting go
        // does nothing. The callback comes last because it leads to closing the panel that holds
        // this row.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
    }

private:
    std::function<void()> onTap_;
};

// Waits for the desktop's verdict: a desktop with no browser or calendar program says no.
QCoro::Task<bool> openCalendarTarget(QUrl url)
{
    auto* opener = platform::plugin<platform::OpenUrl>();
    // A platform without an opener gives the same answer as a refusal, so callers handle both with
    // one toast.
    if (!opener) co_return false;
    co_return co_await opener->openAndWait(std::move(url));
}

}  // namespace

AddToCalendarSheet::AddToCalendarSheet(QString bookingId, Appointment appointment, QWidget* parent) : QWidget(parent)
{
    Q_UNUSED(bookingId)
    Q_UNUSED(appointment)
    setObjectName(u"addToCalendarSheet"_s);
    build();
}

// Runs at construction and again on each language change, recreating the whole content so that
// every text is looked up anew.
void AddToCalendarSheet::build()
{
    if (layout()) {
        // `takeAt` hands over ownership, so each item is deleted here. The widgets belong to the
        // sheet rather than to the layout and need their own deletion; the spacing item has no
        // widget, hence the check.
        while (QLayoutItem* item = layout()->takeAt(0)) {
            if (item->widget()) item->widget()->deleteLater();
            delete item;
        }
        // The old layout must be gone before the next line, since a widget that still has a layout
        // does not take a second one.
        delete layout();
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    auto* title = new QLabel(orvo::tr(u"Add to your calendar"_s), this);
    QFont titleFont = ShellStyle::font(this, TypeSize::bodyLarge, QFont::Bold);
    title->setFont(titleFont);
    column->addWidget(title);
    auto* subtitle = new QLabel(orvo::tr(u"Once it is in, your calendar shows the time as busy."_s), this);
    subtitle->setWordWrap(true);
    subtitle->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::tokens().textMuted)));
    column->addWidget(subtitle);
    column->addSpacing(6);
    // Makes one tap callback per option. Capturing `this` is sound because the rows are children
    // of the sheet and go with it.
    const auto choose = [this](int option) { return [this, option] { emit chosen(option); }; };
    column->addWidget(new CalendarOptionRow(u"calendarGoogle"_s, u"event"_s, orvo::tr(u"Google Calendar"_s),
                                    orvo::tr(u"Opens ready to save."_s), choose(google), this));
    column->addWidget(new CalendarOptionRow(u"calendarOutlook"_s, u"mail_outline"_s, orvo::tr(u"Outlook"_s),
                                    orvo::tr(u"Opens ready to save."_s), choose(outlook), this));
    column->addWidget(new CalendarOptionRow(u"calendarIcs"_s, u"download"_s, orvo::tr(u"Apple, Outlook desktop or other"_s),
                                    orvo::tr(u"Downloads an .ics file."_s), choose(icsFile), this));
}

void AddToCalendarSheet::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) build();
    QWidget::changeEvent(event);
}

QCoro::Task<bool> openBookingIcs(QString bookingId)
{
    co_return co_await openCalendarTarget(CalendarLinks::bookingIcsAddress(bookingId));
}

QCoro::Task<void> showAddToCalendar(QWidget* context, QString bookingId, Appointment appointment)
{
    // The widget may be destroyed while the panel is open or the opener is working, so after the
    // first wait only this guarded pointer is used.
    QPointer<QWidget> owner(context);
    // Shared because the sheet's handler writes it and this coroutine reads it after the sheet has
    // closed. Picking Outlook stores 1 and leads to the second case; dismissing the panel leaves
    // -1, which falls to `default` and opens nothing.
    auto chosen = std::make_shared<int>(-1);
    PanelOptions options;
    options.desktopMaxWidth = 460;
    // A named builder: a capturing lambda built inside the co_await would be destroyed twice.
    const ContentBuilder build = [bookingId, appointment, chosen](QWidget* parent) -> QWidget* {
        auto* sheet = new AddToCalendarSheet(bookingId, appointment, parent);
        QObject::connect(sheet, &AddToCalendarSheet::chosen, sheet, [sheet, chosen](int option) {
            *chosen = option;
            closePanel(sheet);
        });
        return sheet;
    };
    co_await showAdaptivePanel(context, build, options);
    // The sheet has closed: open what was chosen.
    switch (*chosen) {
    case google:
        // The order of the condition matters: `owner` is tested after the wait has ended, so a
        // widget destroyed meanwhile gets no toast.
        if (!co_await openCalendarTarget(CalendarLinks::googleLink(appointment)) && owner)
            ToastNotification::show(owner, orvo::tr(u"Could not open the calendar."_s), ToastType::error);
        break;
    case outlook:
        if (!co_await openCalendarTarget(CalendarLinks::outlookLink(appointment)) && owner)
            ToastNotification::show(owner, orvo::tr(u"Could not open the calendar."_s), ToastType::error);
        break;
    case icsFile:
        if (!co_await openBookingIcs(bookingId) && owner)
            ToastNotification::show(owner, orvo::tr(u"Could not open the calendar file."_s), ToastType::error);
        break;
    default: break;
    }
}

}  // namespace orvo
