/*
 * Shows one month of bookings under a header that moves between months. Buttons and keys never
 * touch the pages themselves: they ask the model for a month, and the model's changed signal runs
 * refresh(), which picks the loading, error, empty or list page from the model's state. The list
 * is thrown away and made again on each such refresh, in short slices over several turns of the
 * event loop. days_, daysBuilt_ and build_ carry that work from one slice to the next.
 */
#include "calendar/ui/agenda_screen.h"

#include "calendar/agenda.h"
#include "calendar/ui/agenda_cards.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/theme_provider.h"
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
// How long one turn of the event loop may spend making day cards.
constexpr qint64 kBuildSliceMs = 10;

// The colour is written into the label's style sheet as fixed text, so it does not follow a theme
// by itself; the theme handler in the constructor writes the same rule again with the new colour.
QLabel* agendaText(QWidget* parent, const QString& value, TypeSize size, QFont::Weight weight, const QColor& colour,
                   const QString& name = {})
{
    auto* l = new QLabel(value, parent);
    // Markup in a value, such as "<b>" in an error message, is shown as typed instead of being
    // read as rich text.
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

// Builds a centred icon, title and text between two stretches. Both labels start empty and are
// handed back through `title` and `text` for the caller to fill. The closing stretch must stay the
// last item, since the error page places its button by counting back from it.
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
// The calendar mark of "Today", in the colour of the button's text: dark on the filled button,
// muted on the disabled one.
QIcon todayIcon()
{
    const ThemeTokens& t = ShellStyle::tokens();
    QIcon icon = MaterialIcon::icon(u"today"_s, t.buttonText, 18);
    // Without pixmaps of its own for the disabled state, QIcon would derive one from the normal
    // pixmap instead of using the muted colour.
    for (const qreal ratio : {1.0, 2.0}) icon.addPixmap(MaterialIcon::pixmap(u"today"_s, t.textMuted, 18, ratio), QIcon::Disabled);
    return icon;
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
    today_ = new QPushButton(todayIcon(), {}, this);
    today_->setObjectName(u"agendaToday"_s);
    today_->setCursor(Qt::PointingHandCursor);
    header->addWidget(previous_);
    header->addWidget(title_, 1);
    header->addWidget(next_);
    header->addWidget(today_);
    column->addLayout(header);
    // addMonths() carries the year, so one step back from January 2025 is December 2024.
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
    // The notice holds five items (stretch, icon, title, text, stretch), so the index is 4: the
    // button lands under the text and above the closing stretch, and stays in the centred group.
    el->insertWidget(el->count() - 1, retry_, 0, Qt::AlignCenter);
    emptyPage_ = notice(body_, u"event_available"_s, &emptyTitle_, &emptyText_);
    emptyPage_->setObjectName(u"agendaEmpty"_s);
    emptyText_->setObjectName(u"agendaEmptyText"_s);
    listPage_ = new QScrollArea(body_);
    ShellStyle::noTabStop(listPage_);  // its cards are the stops of Tab
    listPage_->setObjectName(u"agendaListScroll"_s);
    listPage_->setFrameShape(QFrame::NoFrame);
    listPage_->setWidgetResizable(true);
    listPage_->viewport()->setAutoFillBackground(false);
    listPage_->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    list_ = new QWidget(listPage_);
    list_->setObjectName(u"agendaList"_s);
    // The id selector keeps the rule to the list itself; a rule without a selector would also
    // reach the cards inside it.
    list_->setStyleSheet(u"#agendaList { background: transparent; }"_s);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(0);
    listPage_->setWidget(list_);
    // The braced list needs one element type, hence the cast of the scroll area to QWidget.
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
            today_->setIcon(todayIcon());
            refresh();
        });
    // The changed signal is connected by now, so no change from the live updates or the first load
    // is missed. retranslate() comes before the load so that the pages have their texts when it
    // begins.
    model_->startLive();
    retranslate();
    model_->loadMonth(model_->today());
}

// The order of the cases matters: loading hides an older error or list, and an error is shown
// before the empty page, so a failed load without bookings is not taken for a month without
// events.
void AgendaScreen::refresh()
{
    const QDate month = model_->shownMonth();
    const QDate today = model_->today();
    title_->setText(QLocale().toString(month, u"MMMM yyyy"_s));
    // Year and month are both compared: June 2024 seen from June 2025 still leaves the button
    // enabled.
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
    // takeAt() passes the item to the caller, and deleting an item does not delete its widget, so
    // each is released on its own. deleteLater() waits for the event loop, so a card still
    // handling an event is not destroyed under it. The stretch has no widget.
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    // Takes the spare height below a short list, and must be there before the first slice, which
    // inserts its cards in front of it.
    listLayout_->addStretch(1);
    days_ = agenda::daysOf(model_->bookings(), model_->shownMonth(), model_->today());
    daysBuilt_ = 0;
    // The raised number makes a slice still queued for the former list return at once.
    buildSomeDays(++build_);
}

void AgendaScreen::buildSomeDays(quint64 build)
{
    // If build 3 has a slice waiting when build 4 starts, that slice stops here. Otherwise both
    // chains would advance the same daysBuilt_ and do double work in each turn.
    if (build != build_)
        return;
    QElapsedTimer spent;
    spent.start();
    while (daysBuilt_ < days_.size()) {
        // First and last are judged by the place in the whole month, not in the slice, so the
        // timeline's connectors meet across slices. With three days, index 0 is first and index 2
        // last; a single day is both and gets no connector.
        const agenda::Day& d = days_.at(daysBuilt_);
        // Before the stretch that closes the list.
        listLayout_->insertWidget(listLayout_->count() - 1,
                                  new AgendaDayCard(d.day, d.bookings, daysBuilt_ == 0, daysBuilt_ == days_.size() - 1, d.today, list_));
        ++daysBuilt_;
        // The time is checked after a card is made, so each slice makes at least one even when
        // that card alone takes over 10 ms. The second condition avoids queuing a turn with
        // nothing left to do.
        if (spent.elapsed() >= kBuildSliceMs && daysBuilt_ < days_.size()) {
            // A zero timer lets the event loop run between slices. With `this` as its context, the
            // call is dropped if the screen is destroyed first.
            QTimer::singleShot(0, this, [this, build] { buildSomeDays(build); });
            return;
        }
    }
    // Reached only when the last card is made; a slice that stops early keeps the days for the
    // next one.
    days_.clear();
}

void AgendaScreen::retranslate()
{
    previous_->setToolTip(orvo::tr(u"Previous month"_s));
    next_->setToolTip(orvo::tr(u"Next month"_s));
    today_->setText(orvo::tr(u"Today"_s));
    errorTitle_->setText(orvo::tr(u"Error loading agenda"_s));
    retry_->setText(orvo::tr(u"Retry"_s));
    emptyTitle_->setText(orvo::tr(u"No events this month"_s));
    // The month title, the empty page's text and the day cards hold formatted or translated text
    // too, and are renewed through here.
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
    // Control only has to be among the modifiers, so Ctrl+Shift+R reloads as well. Other keys go
    // to the base class, which leaves them for the parent widget.
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() & Qt::ControlModifier))
        model_->loadMonth(model_->shownMonth());
    else
        QWidget::keyPressEvent(event);
}

}  // namespace orvo
