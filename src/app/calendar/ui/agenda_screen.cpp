#include "calendar/ui/agenda_screen.h"

#include "calendar/agenda.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/theme_provider.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr QRgb kTodayBlue = 0xFF3B82F6;
// How long one turn of the event loop may spend making day cards.
constexpr qint64 kBuildSliceMs = 10;

QLabel* agendaText(QWidget* parent, const QString& value, TypeSize size, QFont::Weight weight, const QColor& colour,
                   const QString& name = {})
{
    auto* l = new QLabel(value, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(ShellStyle::font(parent, size, weight));
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(colour)));
    if (!name.isEmpty())
        l->setObjectName(name);
    // A name in Latin letters keeps to the reading side of a right-to-left page, as the other texts do.
    if (parent->layoutDirection() == Qt::RightToLeft)
        l->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    return l;
}

QLabel* pill(QWidget* parent, const QString& value, const QColor& fg, const QColor& bg, const QString& name = {})
{
    auto* l = agendaText(parent, value, TypeSize::caption, QFont::DemiBold, fg, name);
    l->setStyleSheet(u"color: %1; background: %2; border-radius: 9px; padding: 2px 8px;"_s.arg(ShellStyle::css(fg), ShellStyle::css(bg)));
    return l;
}

// A booking card: a tap (click, Enter, Space) leads to where the signed-in user can act on it.
class AgendaBookingCard : public QFrame {
public:
    AgendaBookingCard(const Booking& booking, QWidget* parent) : QFrame(parent), id_(booking.id)
    {
        setObjectName(u"agendaBookingCard"_s);
        setProperty("bookingId", booking.id);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        const ThemeTokens& t = ShellStyle::tokens();
        setStyleSheet(u"#agendaBookingCard { background: %1; border: 1px solid %2; border-radius: 12px; }"_s.arg(
            ShellStyle::css(t.raised), ShellStyle::css(t.separator)));
        setProperty("focusRadius", 12);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(4);
        auto* first = new QHBoxLayout;
        auto* clock = new QLabel(this);
        clock->setPixmap(MaterialIcon::pixmap(u"schedule"_s, ShellStyle::mutedColor(), 16, devicePixelRatioF()));
        first->addWidget(clock);
        first->addWidget(agendaText(this, LocalFormat::digits(booking.startTime + u"  ·  "_s + QString::number(hoursOf(booking.duration)) + u"h"_s),
                                    TypeSize::label, QFont::Medium, ShellStyle::mutedColor(), u"agendaTime"_s),
                         1);
        column->addLayout(first);
        column->addWidget(agendaText(this, booking.companyName, TypeSize::body, QFont::DemiBold, t.onSurface, u"agendaCompany"_s));
        auto* third = new QHBoxLayout;
        const agenda::Engagement e = agenda::engagementOf(booking.engagementType);
        const QColor colour = QColor::fromRgba(e.colour);
        third->addWidget(pill(this, orvo::tr(e.label), colour, ShellStyle::withAlpha(colour, 0.15), u"agendaEngagement"_s));
        auto* people = new QLabel(this);
        people->setPixmap(MaterialIcon::pixmap(u"group"_s, ShellStyle::mutedColor(), 16, devicePixelRatioF()));
        third->addWidget(people);
        third->addWidget(agendaText(this, trArgs(u"%s attendees"_s, {booking.expectedAttendees}), TypeSize::label, QFont::Normal,
                                    ShellStyle::mutedColor()));
        third->addStretch(1);
        column->addLayout(third);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { open(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
            open();
        else
            QFrame::keyPressEvent(event);
    }

private:
    void open()
    {
        AuthProvider* auth = AppContext::auth();
        if (!auth || !auth->user())
            return;
        if (auth->user()->role == UserRole::USER)
            NavigationService::instance().navigateToBookingDetails(id_);
        else
            NavigationService::instance().navigateToApprovalsWithBooking(id_);
    }

    QString id_;
};

QWidget* notice(QWidget* parent, const QString& icon, QLabel** title, QLabel** text)
{
    auto* page = new QWidget(parent);
    auto* v = new QVBoxLayout(page);
    v->addStretch(1);
    auto* i = new QLabel(page);
    i->setPixmap(MaterialIcon::pixmap(icon, ShellStyle::mutedColor(), 48, page->devicePixelRatioF()));
    i->setAlignment(Qt::AlignCenter);
    v->addWidget(i);
    *title = agendaText(page, {}, TypeSize::title, QFont::DemiBold, ShellStyle::strongColor());
    (*title)->setAlignment(Qt::AlignCenter);
    v->addWidget(*title);
    *text = agendaText(page, {}, TypeSize::body, QFont::Normal, ShellStyle::mutedColor());
    (*text)->setAlignment(Qt::AlignCenter);
    (*text)->setWordWrap(true);
    v->addWidget(*text);
    v->addStretch(1);
    return page;
}
}  // namespace

AgendaScreen::AgendaScreen(QWidget* parent) : QWidget(parent), model_(new AgendaModel(this))
{
    setObjectName(u"agendaScreen"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    auto chevron = [this](const QString& icon, const QString& name) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setIcon(MaterialIcon::icon(icon, ShellStyle::strongColor(), 24));
        b->setAutoRaise(true);
        b->setMinimumSize(40, 40);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    previous_ = chevron(u"chevron_left"_s, u"agendaPrevious"_s);
    next_ = chevron(u"chevron_right"_s, u"agendaNext"_s);
    title_ = agendaText(this, {}, TypeSize::titleLarge, QFont::DemiBold, ShellStyle::strongColor(), u"agendaTitle"_s);
    title_->setAlignment(Qt::AlignCenter);
    today_ = new QPushButton(MaterialIcon::icon(u"today"_s, ShellStyle::strongColor(), 18), {}, this);
    today_->setObjectName(u"agendaToday"_s);
    today_->setCursor(Qt::PointingHandCursor);
    header->addWidget(previous_);
    header->addWidget(title_, 1);
    header->addWidget(next_);
    header->addWidget(today_);
    column->addLayout(header);
    connect(previous_, &QToolButton::clicked, this, [this] { model_->loadMonth(model_->shownMonth().addMonths(-1)); });
    connect(next_, &QToolButton::clicked, this, [this] { model_->loadMonth(model_->shownMonth().addMonths(1)); });
    connect(today_, &QPushButton::clicked, this, [this] { model_->loadMonth(model_->today()); });

    body_ = new QStackedWidget(this);
    loadingPage_ = new QWidget(body_);
    loadingPage_->setObjectName(u"agendaLoading"_s);
    auto* ll = new QVBoxLayout(loadingPage_);
    ll->addStretch(1);
    ll->addWidget(new Spinner(loadingPage_, 32), 0, Qt::AlignCenter);
    ll->addStretch(1);
    errorPage_ = notice(body_, u"error_outline"_s, &errorTitle_, &errorText_);
    errorPage_->setObjectName(u"agendaError"_s);
    errorText_->setObjectName(u"agendaErrorText"_s);
    retry_ = new QPushButton(errorPage_);
    retry_->setObjectName(u"agendaRetry"_s);
    retry_->setCursor(Qt::PointingHandCursor);
    connect(retry_, &QPushButton::clicked, this, [this] { model_->loadMonth(model_->shownMonth()); });
    auto* el = static_cast<QVBoxLayout*>(errorPage_->layout());
    el->insertWidget(el->count() - 1, retry_, 0, Qt::AlignCenter);
    emptyPage_ = notice(body_, u"event_available"_s, &emptyTitle_, &emptyText_);
    emptyPage_->setObjectName(u"agendaEmpty"_s);
    emptyText_->setObjectName(u"agendaEmptyText"_s);
    listPage_ = new QScrollArea(body_);
    listPage_->setObjectName(u"agendaListScroll"_s);
    listPage_->setFrameShape(QFrame::NoFrame);
    listPage_->setWidgetResizable(true);
    listPage_->viewport()->setAutoFillBackground(false);
    listPage_->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    list_ = new QWidget(listPage_);
    list_->setObjectName(u"agendaList"_s);
    list_->setStyleSheet(u"#agendaList { background: transparent; }"_s);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(0);
    listPage_->setWidget(list_);
    for (QWidget* page : {loadingPage_, errorPage_, emptyPage_, static_cast<QWidget*>(listPage_)})
        body_->addWidget(page);
    column->addWidget(body_, 1);

    connect(model_, &AgendaModel::changed, this, &AgendaScreen::refresh);
    // A new theme: the header's and notices' colours again, and the cards built anew.
    if (ThemeProvider* theme = ThemeProvider::current())
        connect(theme, &ThemeProvider::changed, this, [this] {
            const auto colour = [](QLabel* l, const QColor& c) { l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(c))); };
            colour(title_, ShellStyle::strongColor());
            colour(errorTitle_, ShellStyle::strongColor());
            colour(emptyTitle_, ShellStyle::strongColor());
            colour(errorText_, ShellStyle::mutedColor());
            colour(emptyText_, ShellStyle::mutedColor());
            previous_->setIcon(MaterialIcon::icon(u"chevron_left"_s, ShellStyle::strongColor(), 24));
            next_->setIcon(MaterialIcon::icon(u"chevron_right"_s, ShellStyle::strongColor(), 24));
            today_->setIcon(MaterialIcon::icon(u"today"_s, ShellStyle::strongColor(), 18));
            refresh();
        });
    model_->startLive();
    retranslate();
    model_->loadMonth(model_->today());
}

void AgendaScreen::refresh()
{
    const QDate month = model_->shownMonth();
    const QDate today = model_->today();
    title_->setText(QLocale().toString(month, u"MMMM yyyy"_s));
    today_->setEnabled(!(month.year() == today.year() && month.month() == today.month()));
    if (model_->isLoading()) {
        body_->setCurrentWidget(loadingPage_);
    } else if (!model_->error().isEmpty()) {
        errorText_->setText(model_->error());
        body_->setCurrentWidget(errorPage_);
    } else if (model_->bookings().isEmpty()) {
        emptyText_->setText(trArgs(u"Confirmed bookings for %s will appear here"_s, {QLocale().toString(month, u"MMMM"_s)}));
        body_->setCurrentWidget(emptyPage_);
    } else {
        rebuildList();
        body_->setCurrentWidget(listPage_);
    }
}

void AgendaScreen::rebuildList()
{
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    listLayout_->addStretch(1);
    days_ = agenda::daysOf(model_->bookings(), model_->shownMonth(), model_->today());
    daysBuilt_ = 0;
    buildSomeDays(++build_);
}

void AgendaScreen::buildSomeDays(quint64 build)
{
    if (build != build_)
        return;
    QElapsedTimer spent;
    spent.start();
    while (daysBuilt_ < days_.size()) {
        const agenda::Day& d = days_.at(daysBuilt_);
        // Before the stretch that closes the list.
        listLayout_->insertWidget(listLayout_->count() - 1,
                                  dayCard(d.day, d.bookings, daysBuilt_ == 0, daysBuilt_ == days_.size() - 1, d.today));
        ++daysBuilt_;
        if (spent.elapsed() >= kBuildSliceMs && daysBuilt_ < days_.size()) {
            QTimer::singleShot(0, this, [this, build] { buildSomeDays(build); });
            return;
        }
    }
    days_.clear();
}

QWidget* AgendaScreen::dayCard(const QDate& day, const QList<Booking>& bookings, bool first, bool last, bool today)
{
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor accent = today ? QColor::fromRgba(kTodayBlue) : ShellStyle::mutedColor();
    auto* card = new QWidget(list_);
    card->setObjectName(u"agendaDay"_s);
    card->setProperty("day", day);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    // The timeline: a connector above (not on the first card), the weekday pill, a connector below.
    auto* lineBox = new QWidget(card);
    lineBox->setFixedWidth(56);
    auto* line = new QVBoxLayout(lineBox);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    auto connector = [&](bool shown) {
        auto* c = new QFrame(lineBox);
        c->setFixedWidth(2);
        c->setMinimumHeight(10);
        c->setStyleSheet(shown ? u"background: %1;"_s.arg(ShellStyle::css(t.separator)) : u"background: transparent;"_s);
        return c;
    };
    line->addWidget(connector(!first), 0, Qt::AlignHCenter);
    line->addWidget(pill(lineBox, QLocale().toString(day, u"ddd"_s).toUpper(), today ? t.onPrimary : t.onSurface,
                         today ? accent : t.raised, u"agendaWeekday"_s),
                    0, Qt::AlignHCenter);
    line->addWidget(connector(!last), 1, Qt::AlignHCenter);
    row->addWidget(lineBox);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 8, 0, 16);
    content->setSpacing(8);
    auto* head = new QHBoxLayout;
    auto* number = agendaText(card, QLocale().toString(day.day()), TypeSize::display, QFont::Bold, today ? accent : t.onSurface,
                              u"agendaDayNumber"_s);
    head->addWidget(number);
    auto* monthYear = agendaText(card, QLocale().toString(day, u"MMMM yyyy"_s), TypeSize::label, QFont::Normal, ShellStyle::mutedColor());
    head->addWidget(monthYear, 0, Qt::AlignBottom);
    head->addStretch(1);
    const int count = int(bookings.size());
    head->addWidget(pill(card, count > 1 ? trArgs(u"%s events"_s, {count}) : trArgs(u"%s event"_s, {count}), today ? t.onPrimary : t.onSurface,
                         today ? accent : t.raised, u"agendaCount"_s),
                    0, Qt::AlignVCenter);
    content->addLayout(head);
    for (const Booking& b : bookings)
        content->addWidget(new AgendaBookingCard(b, card));
    row->addLayout(content, 1);
    return card;
}

void AgendaScreen::retranslate()
{
    previous_->setToolTip(orvo::tr(u"Previous month"_s));
    next_->setToolTip(orvo::tr(u"Next month"_s));
    today_->setText(orvo::tr(u"Today"_s));
    errorTitle_->setText(orvo::tr(u"Error loading agenda"_s));
    retry_->setText(orvo::tr(u"Retry"_s));
    emptyTitle_->setText(orvo::tr(u"No events this month"_s));
    refresh();
}

void AgendaScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AgendaScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() & Qt::ControlModifier))
        model_->loadMonth(model_->shownMonth());
    else
        QWidget::keyPressEvent(event);
}

}  // namespace orvo
