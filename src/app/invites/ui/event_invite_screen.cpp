/*
 * Shows an event's public invitation: a spinner first, then either a failure message or the event,
 * whose elements slide and fade in one after another. load() fetches and checks the record, has
 * its programme read on a worker and stores the results before render() picks the page. A language
 * change calls render() again, which rebuilds the event from the stored values without a new
 * request. film_ is the entrance's clock from 0 to 1, and applyEntrance() turns it into the
 * opacity and offset of the elements.
 */
#include "invites/ui/event_invite_screen.h"

#include "core/api_errors.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/motion.h"
#include "core/off_thread.h"
#include "invites/public_client.h"
#include "invites/public_pages.h"
#include "invites/ui/public_page_frame.h"
#include "platform/open_url.h"
#include "platform/plugin_registry.h"
#include "ui/brand_mark.h"
#include "ui/material_icon.h"
#include "ui/page_states.h"
#include "ui/script_text.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QEasingCurve>
#include <algorithm>
#include <QEvent>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Indexes into views_, so the order must match the addWidget() calls in the constructor. Both
// kinds of failure share EventFailure.
enum EventPage { EventLoading, EventFailure, EventShown };
// Length of the whole entrance in milliseconds. The elements share it, each with its own window
// inside it.
constexpr int kFilmMs = 1400;
// The number of element() calls in buildEvent(). applyEntrance() stops at this count, so a further
// element would keep its untouched effect unless this grows too.
constexpr int kElements = 7;
// How far, in pixels, an element starts below its final place.
constexpr int kRise = 14;
// Longest title, in UTF-16 units, taken from the record for the event or a programme entry.
constexpr int kMaxEventText = 200;

// One step of the programme's timeline: an orange dot and, unless it is the last, a line down.
class TimelineMark : public QWidget {
public:
    TimelineMark(bool last, QWidget* parent) : QWidget(parent), last_(last) { setFixedWidth(18); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The line starts at 14, just under the dot, whose lower edge is at 9 + 4.5 = 13.5. Its
        // left edge of 8.25 plus half its width of 1.5 centres it on the dot's x of 9.
        if (!last_) p.fillRect(QRectF(8.25, 14, 1.5, height() - 14), ShellStyle::withAlpha(public_look::muted(), 0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(public_look::orange());
        p.drawEllipse(QPointF(9, 9), 4.5, 4.5);
    }

private:
    bool last_;
};

// Adds an icon and a text side by side to `into` and returns the text's label, so that the caller
// can give it an object name.
QLabel* dataRow(QWidget* parent, QVBoxLayout* into, const QString& icon, const QString& text)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    auto* i = new QLabel(parent);
    // Drawn for the parent's pixel ratio, so the icon stays sharp on a scaled display.
    i->setPixmap(MaterialIcon::pixmap(icon, public_look::orange(), 18, parent->devicePixelRatioF()));
    row->addWidget(i, 0, Qt::AlignTop);
    QLabel* l = public_look::label(parent, public_look::text(), TypeSize::body);
    l->setText(text);
    row->addWidget(l, 1);
    into->addLayout(row);
    return l;
}

}  // namespace

// views_ takes its parent from frame_, so the class must declare frame_ before views_: members are
// initialised in declaration order.
EventInviteScreen::EventInviteScreen(QString code, QWidget* parent)
    : QWidget(parent), code_(std::move(code)), frame_(new PublicPageFrame(false, this)), views_(new QStackedWidget(frame_->columnWidget()))
{
    setObjectName(u"eventInviteScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame_);
    frame_->column()->addWidget(views_);

    auto* loading = new QWidget(views_);
    auto* ll = new QVBoxLayout(loading);
    ll->setContentsMargins(0, 80, 0, 0);
    ll->addWidget(new Spinner(loading, 22, 2.0, public_look::orange()), 0, Qt::AlignHCenter);
    ll->addStretch(1);
    views_->addWidget(loading);

    auto* failure = new QWidget(views_);
    failure->setObjectName(u"eventFailure"_s);
    auto* fl = new QVBoxLayout(failure);
    fl->setContentsMargins(0, 80, 0, 0);
    fl->setSpacing(16);
    fl->addWidget(new BrandMark(true, 48, failure), 0, Qt::AlignHCenter);
    failureText_ = public_look::label(failure, public_look::muted(), TypeSize::body);
    failureText_->setObjectName(u"eventFailureText"_s);
    failureText_->setAlignment(Qt::AlignCenter);
    fl->addWidget(failureText_);
    fl->addStretch(1);
    views_->addWidget(failure);

    eventHost_ = new QWidget(views_);
    eventHost_->setObjectName(u"eventView"_s);
    eventLayout_ = new QVBoxLayout(eventHost_);
    eventLayout_->setContentsMargins(0, 8, 0, 0);
    eventLayout_->setSpacing(10);
    views_->addWidget(eventHost_);

    // The first page is chosen before load() starts, so the later change of view_ finds a complete
    // widget tree.
    render();
    fireAndForget(load(), u"[Event] load"_s);
}

QCoro::Task<void> EventInviteScreen::load()
{
    // The screen can be destroyed while a request or the worker is awaited. After each co_await
    // `self` is tested before a member is touched.
    QPointer<EventInviteScreen> self(this);
    std::optional<QJsonObject> record;
    bool unavailable = false;
    try {
        record = co_await public_client::getEvent(code_);
    } catch (const std::exception& e) {
        const QString text = errorText(e);
        // Told apart by the error's text: "404" or "not found" in any case means the invitation is
        // gone, and other errors count as a failed load.
        unavailable = text.contains(u"404"_s) || text.toLower().contains(u"not found"_s);
    }
    if (!self) co_return;
    // A record without a title or a day is a failed load, not an empty invitation.
    if (record && !public_pages::isShowableEvent(*record)) record.reset();
    if (record) {
        // A long programme is read on a worker, which lets go of its entries there too.
        auto read = [agenda = QJsonObject{{u"agenda"_s, record->take(u"agenda"_s)}}]() mutable {
            // programmeOf() looks for an "agenda" key, which is why the value taken out of the
            // record is wrapped in an object again. The record kept in event_ no longer holds it.
            return public_pages::programmeOf(std::exchange(agenda, {}));
        };
        QList<public_pages::ProgrammeDay> programme = co_await offThread(std::move(read));
        // The wait for the worker is a second chance for the screen to go away.
        if (!self) co_return;
        programme_ = std::move(programme);
        event_ = std::move(record);
        view_ = View::event;
        // Set before render() so that the elements are built invisible and do not flash at full
        // strength before the animation moves them.
        film_ = 0;
        if (Motion::enabled() && !Motion::reducedMotion()) {
            animation_ = new QVariantAnimation(this);
            animation_->setStartValue(0.0);
            animation_->setEndValue(1.0);
            animation_->setDuration(kFilmMs);
            // A value that arrives before render() has built the elements finds elements_ empty
            // and changes nothing but film_.
            connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
                film_ = v.toDouble();
                applyEntrance();
            });
            // The animation deletes itself at its end, and film_ keeps the last value for later
            // rebuilds.
            animation_->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            // With motion off or reduced, the elements are built in their final state.
            film_ = 1;
        }
    } else {
        view_ = unavailable ? View::unavailable : View::failed;
    }
    // The page is switched before the signal goes out, so listeners find the new view in place.
    render();
    emit viewChanged(view_);
}

// Progress of element `k`, from 0 to 1. Its window opens at 0.09 * k and lasts 0.35 of the film:
// for k = 2 it runs from 0.18 to 0.53, so at film_ = 0.355 p is 0.5 and the easing returns 0.875.
// The last of the seven, k = 6, is done at 0.89. For a larger k the caps keep e above s, so the
// division never meets zero.
double EventInviteScreen::entrance(int k) const
{
    const double s = std::min(0.09 * k, 0.8);
    const double e = std::min(s + 0.35, 1.0);
    const double p = std::clamp((film_ - s) / (e - s), 0.0, 1.0);
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(p);
}

void EventInviteScreen::render()
{
    switch (view_) {
    case View::loading: views_->setCurrentIndex(EventLoading); break;
    case View::unavailable:
        // The text is set on each render, not in the constructor, so a language change translates
        // it again.
        failureText_->setText(orvo::tr(u"This invite is no longer available."_s));
        views_->setCurrentIndex(EventFailure);
        break;
    case View::failed:
        failureText_->setText(orvo::tr(u"Could not load this section."_s));
        views_->setCurrentIndex(EventFailure);
        break;
    case View::event:
        buildEvent();
        views_->setCurrentIndex(EventShown);
        break;
    }
}

void EventInviteScreen::buildEvent()
{
    while (QLayoutItem* item = eventLayout_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // deleteLater() waits for the event loop, and until then the old holder would still
            // show among the new ones.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // Forgotten together with the holders, so applyEntrance() does not reach widgets that are
    // about to be deleted.
    elements_.clear();
    // event_ is read without a check because load() fills it before view_ becomes View::event.
    const QJsonObject& ev = *event_;
    const QLocale locale;
    // Each element sits in a holder that moves it down and fades it while it enters.
    const auto element = [this]() {
        auto* holder = new QWidget(eventHost_);
        auto* v = new QVBoxLayout(holder);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(10);
        holder->setGraphicsEffect(new QGraphicsOpacityEffect(holder));
        // The position in this list is the `k` of entrance(), so the order of the element() calls
        // is also the order of appearance.
        elements_.append(holder);
        eventLayout_->addWidget(holder);
        return std::pair{holder, v};
    };

    auto [e0, l0] = element();
    l0->addWidget(new BrandMark(true, 44, e0), 0, Qt::AlignLeft);

    auto [e1, l1] = element();
    auto* invited = new QHBoxLayout;
    auto* dot = new QLabel(e1);
    dot->setFixedSize(8, 8);
    dot->setStyleSheet(u"background: %1; border-radius: 4px;"_s.arg(ShellStyle::css(public_look::orange())));
    invited->addWidget(dot);
    QLabel* invitedText = public_look::label(e1, public_look::orange(), TypeSize::label, QFont::Bold);
    const QString invitedWords = orvo::tr(u"You are invited"_s);
    invitedText->setFont(ScriptText::spaced(invitedText->font(), 3, invitedWords));
    invitedText->setText(ScriptText::capitals(invitedWords));
    invited->addWidget(invitedText, 1);
    l1->addLayout(invited);

    auto [e2, l2] = element();
    QLabel* title = public_look::label(e2, public_look::text(), TypeSize::display, QFont::Bold);
    title->setObjectName(u"eventTitle"_s);
    title->setFont(ShellStyle::displayFont(e2, TypeSize::display, QFont::Bold));
    title->setText(ev.value(u"title"_s).toString().left(kMaxEventText));
    l2->addWidget(title);

    auto [e3, l3] = element();
    dataRow(e3, l3, u"event"_s, public_pages::dayText(ev, locale))->setObjectName(u"eventDay"_s);
    const QString hours = public_pages::hoursText(ev);
    // Without a start time hoursText() is empty and the row is left out.
    if (!hours.isEmpty()) dataRow(e3, l3, u"schedule"_s, hours)->setObjectName(u"eventHours"_s);
    dataRow(e3, l3, u"place"_s, public_pages::placeText());

    const QList<public_pages::ProgrammeDay>& programme = programme_;
    // Both holders are made even for an empty programme, so the links after them stay element 6
    // and keep their timing.
    auto [e4, l4] = element();
    auto [e5, l5] = element();
    if (!programme.isEmpty()) {
        QLabel* heading = public_look::label(e4, public_look::muted(), TypeSize::label, QFont::Bold);
        heading->setFont(invitedText->font());
        heading->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(public_look::muted())));
        heading->setText(orvo::tr(u"The program"_s).toUpper());
        l4->setContentsMargins(0, 12, 0, 0);
        l4->addWidget(heading);
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPixelSize(typePixels(TypeSize::label));
        // A programme beyond what a visitor reads stops with a line that says how much was left out.
        // Its rows are made a few at each turn of the event loop: two hundred of them held the
        // window for a fifth of a second.
        struct Item {
            qsizetype day;
            qsizetype entry;  // -1: the day's heading
        };
        // A flat list of headings and entries, so that make() can build a row from its index
        // alone. Below the limit, two days with 3 and 2 entries give 7 items: heading, three
        // entries, heading, two entries.
        QList<Item> items;
        qsizetype shownEntries = 0, allEntries = 0;
        for (const public_pages::ProgrammeDay& day : programme) allEntries += day.entries.size();
        // The limit counts entries, not headings. It is tested before a day's heading is added, so
        // no heading is left without an entry because of it.
        for (qsizetype d = 0; d < programme.size() && shownEntries < page_states::kMostCards; ++d) {
            if (programme.size() > 1) items.append({d, -1});
            for (qsizetype i = 0; i < programme.at(d).entries.size() && shownEntries < page_states::kMostCards; ++i, ++shownEntries)
                items.append({d, i});
        }
        // Captured by value because rows are made in later turns of the event loop, when
        // buildEvent() has returned and its locals are gone.
        const auto make = [programme, items, locale, mono, holder = e5](qsizetype k) -> QWidget* {
            const Item item = items.at(k);
            const public_pages::ProgrammeDay& day = programme.at(item.day);
            if (item.entry < 0) {
                QLabel* dayHeading = public_look::label(holder, public_look::text(), TypeSize::body, QFont::DemiBold);
                dayHeading->setObjectName(u"eventProgrammeDay"_s);
                dayHeading->setText(public_pages::dayHeading(day.date, locale));
                return dayHeading;
            }
            const public_pages::ProgrammeEntry& entry = day.entries.at(item.entry);
            auto* row = new QWidget(holder);
            row->setObjectName(u"eventProgrammeEntry"_s);
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(10);
            QLabel* time = public_look::label(row, public_look::muted(), TypeSize::label);
            time->setFont(mono);
            time->setWordWrap(false);
            // A fixed width taken from a full pair of times keeps the timeline marks of different
            // rows in one column.
            time->setFixedWidth(QFontMetrics(mono).horizontalAdvance(u"00:00–00:00"_s) + 4);
            // The times as stored, in the digits of the day heading above them.
            time->setText(LocalFormat::digits(entry.startTime.left(5) + u"–"_s + entry.endTime.left(5), locale));
            h->addWidget(time, 0, Qt::AlignTop);
            // item.entry counts from 0, so in a day of three entries the one with index 2 is the
            // last. The comparison uses the day's full size: a day cut short by the limit keeps
            // its line running down.
            h->addWidget(new TimelineMark(item.entry + 1 == day.entries.size(), row));
            auto* texts = new QVBoxLayout;
            texts->setContentsMargins(0, 0, 0, 12);
            QLabel* what = public_look::label(row, public_look::text(), TypeSize::body, QFont::Medium);
            what->setText(orvo::tr(entry.title.left(kMaxEventText)));
            texts->addWidget(what);
            const QString area = public_pages::ownerAreaLabelKey(entry.ownerArea);
            // An unknown or missing area has an empty key and gets no second line.
            if (!area.isEmpty()) {
                QLabel* owner = public_look::label(row, public_look::muted(), TypeSize::label);
                owner->setText(orvo::tr(area));
                texts->addWidget(owner);
            }
            h->addLayout(texts, 1);
            return row;
        };
        page_states::addCardsInSlices(l5, 0, items.size(), make);
        // Counts entries, not rows: 250 in the programme with 200 shown leaves 50. A null result
        // adds no line.
        if (QLabel* more = page_states::leftOutLine(e5, allEntries - shownEntries)) l5->addWidget(more);
    }

    auto [e6, l6] = element();
    auto* links = new QHBoxLayout;
    links->setSpacing(10);
    const QString outlined = u"QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 20px; padding: 0 16px;"
                             u" font-weight: 600; }"_s.arg(ShellStyle::css(public_look::text()),
                                                          ShellStyle::css(ShellStyle::withAlpha(public_look::text(), 0.35)));
    // The references captured here are used while buildEvent() still runs. The click handler runs
    // later and therefore holds its own copy of the url.
    const auto linkButton = [&, holder = e6](const QString& name, const QString& label, const QUrl& url) {
        auto* b = new QPushButton(MaterialIcon::icon(u"calendar_month"_s, public_look::text(), 18), label, holder);
        b->setObjectName(name);
        b->setMinimumHeight(40);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(outlined);
        // Makes the target readable from the button without a click.
        b->setProperty("url", url);
        connect(b, &QPushButton::clicked, b, [url] {
            // Without a registered opener the click does nothing.
            if (auto* opener = platform::plugin<platform::OpenUrl>()) opener->open(url);
        });
        links->addWidget(b);
    };
    // The calendar buttons appear only when a link could be built: a start time without ":" gives
    // neither of them.
    if (const auto google = public_pages::googleLink(ev)) linkButton(u"eventGoogle"_s, u"Google Calendar"_s, *google);
    if (const auto outlook = public_pages::outlookLink(ev)) linkButton(u"eventOutlook"_s, u"Outlook"_s, *outlook);
    links->addStretch(1);
    l6->setContentsMargins(0, 8, 0, 0);
    l6->addLayout(links);

    // The foot line goes straight into eventLayout_ and not through element(), so it takes no part
    // in the entrance.
    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(0, 28, 0, 0);
    QLabel* brand = public_look::label(eventHost_, public_look::muted(), TypeSize::caption, QFont::DemiBold);
    brand->setText(u"ORVO DESK"_s);
    brand->setWordWrap(false);
    foot->addWidget(brand);
    auto* footDot = new QLabel(eventHost_);
    footDot->setFixedSize(6, 6);
    footDot->setStyleSheet(u"background: %1; border-radius: 3px;"_s.arg(ShellStyle::css(public_look::orange())));
    foot->addWidget(footDot);
    foot->addStretch(1);
    eventLayout_->addLayout(foot);
    eventLayout_->addStretch(1);
    // Brings the new holders to the current film_. After a language change they appear finished at
    // once, where an untouched opacity effect would stay at Qt's default of 0.7.
    applyEntrance();
}

void EventInviteScreen::applyEntrance()
{
    for (int k = 0; k < elements_.size() && k < kElements; ++k) {
        const double p = entrance(k);
        QWidget* holder = elements_.at(k);
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(holder->graphicsEffect())) {
            effect->setOpacity(p);
            // Switched off once the element is fully opaque, so it is painted directly and not
            // through the effect's offscreen picture.
            effect->setEnabled(p < 1.0);
        }
        // The top and bottom margins always add up to kRise, so the holder keeps its height and
        // its neighbours stay still. At p = 0.875 the offset is 0.125 * 14 = 1.75, rounded to 2,
        // which leaves 12 below.
        const int down = qRound((1.0 - p) * kRise);
        holder->layout()->setContentsMargins(0, down, 0, kRise - down);
    }
}

void EventInviteScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // film_ is left alone, so a rebuild does not replay the entrance. While loading, this merely
    // selects the spinner's page again.
    if (event->type() == QEvent::LanguageChange) render();
}

}  // namespace orvo
