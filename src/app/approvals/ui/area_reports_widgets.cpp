/*
 * Draws three panels for the sign-off areas of bookings: the progress of each area on one booking,
 * a form for rating the areas, and performance cards over a chosen period. Each panel fetches on
 * its first showEvent, stores the reply in members, and has render() throw away the old body
 * widget and build a new one from those members. Clicks and language changes go the same way:
 * change the state, then render() or load(). After a co_await the coroutines test a QPointer to
 * the panel before touching a member, since the widget can be destroyed while the request runs.
 */
#include "approvals/ui/area_reports_widgets.h"

#include "approvals/approval_writes.h"
#include "approvals/approvals_api.h"
#include "approvals/ui/approvals_look.h"
#include "booking_outputs/teams_link.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/l10n/short_figures.h"
#include "core/off_thread.h"
#include "ui/flow_layout.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
namespace look = approvals_look;

namespace {
// Swaps the panel's body for an empty one. The body is taken by reference so that the caller's
// member points at the new widget afterwards; the column belongs to the panel and outlives every
// body.
QWidget* freshBody(QVBoxLayout* column, QWidget*& body, QWidget* owner, const QString& name)
{
    // deleteLater and not delete: render() is often reached from a click on a button inside this
    // very body (a star, Send, Retry), and that button must stay alive until its signal has
    // finished.
    if (body)
        body->deleteLater();
    body = new QWidget(owner);
    body->setObjectName(name);
    column->addWidget(body);
    return body;
}

QLabel* areaHeading(ApprovalArea area, QWidget* parent, QHBoxLayout* row)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(MaterialIcon::pixmap(approval_area::icon(area), ShellStyle::strongColor(), 20, parent->devicePixelRatioF()));
    row->addWidget(icon);
    auto* name = new QLabel(approval_area::label(area), parent);
    name->setFont(ShellStyle::font(parent, TypeSize::body, QFont::DemiBold));
    // The stretch of 1 lets the name take the spare width, so whatever the caller adds to the row
    // next, such as the average pill, lands at the far edge.
    row->addWidget(name, 1);
    return name;
}
}  // namespace

// ---- journey -------------------------------------------------------------------------------------

AreaJourney::AreaJourney(QString bookingId, bool isOwner, QWidget* parent)
    : QWidget(parent), bookingId_(std::move(bookingId)), isOwner_(isOwner)
{
    setObjectName(u"areaJourney"_s);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    render();
}

// Loads on the first show, not in the constructor, so a journey that is never shown sends no
// request. Qt sends a show event each time the widget reappears; started_ keeps those from loading
// again.
void AreaJourney::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!started_) {
        started_ = true;
        fireAndForget(load(), u"[Journey] load"_s);
    }
}

void AreaJourney::changeEvent(QEvent* event)
{
    // The translated texts are fixed when the labels are built, so a new language needs a rebuild.
    // It draws from the stored journey and sends no request.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        render();
}

// Before the first show this just stores the id, and showEvent() then loads the right booking.
// After it, a new load starts at once; loading_ is not raised again, so the previous content stays
// up until the new answer arrives.
void AreaJourney::setBooking(const QString& bookingId)
{
    if (bookingId == bookingId_)
        return;
    bookingId_ = bookingId;
    if (started_)
        fireAndForget(load(), u"[Journey] load"_s);
}

QCoro::Task<void> AreaJourney::load()
{
    QPointer<AreaJourney> self(this);
    // Each load takes the next number, and an answer counts only while its number is still the
    // latest. If booking A is load 1 and setBooking() starts load 2 for B, a late answer for A
    // finds 1 != 2 and is dropped, whichever of the two arrives first.
    const quint64 seq = ++seq_;
    try {
        const QJsonObject reply = co_await approvals_api::getAreaJourney(ApiService::instance(), bookingId_);
        // The order of the two tests matters: seq_ is a member, so it may be read only once self
        // is known to be alive.
        if (!self || seq != seq_)
            co_return;
        journey_ = Journey::fromJson(reply);
        error_.clear();
    } catch (...) {
        // A failure of a superseded load is dropped too; otherwise its error would cover the
        // booking now on show.
        if (!self || seq != seq_)
            co_return;
        error_ = errorMessage(std::current_exception());
    }
    loading_ = false;
    render();
    emit loaded();
}

// Draws one of four states, tested in this order: loading, error, no areas (nothing at all), and
// the card. The error comes before the data because a failed load leaves the earlier journey_ in
// place, and that may belong to another booking.
void AreaJourney::render()
{
    QWidget* body = freshBody(column_, body_, this, u"journeyBody"_s);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    if (loading_) {
        v->addWidget(new Spinner(body, 20), 0, Qt::AlignLeft);
        return;
    }
    if (!error_.isEmpty()) {
        auto* e = new QLabel(body);
        // Plain text is forced because QLabel by default guesses the format, and a message that
        // looks like HTML would be rendered as markup. The names and people lines below are set
        // the same way for the same reason.
        e->setTextFormat(Qt::PlainText);
        e->setText(error_);
        e->setObjectName(u"journeyError"_s);
        e->setWordWrap(true);
        e->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::tokens().dangerText)));
        v->addWidget(e);
        return;
    }
    if (journey_.areas.isEmpty())
        return;
    auto* card = new QFrame(body);
    card->setObjectName(u"journeyCard"_s);
    card->setStyleSheet(look::cardStyle(card->objectName()));
    v->addWidget(card);
    auto* c = new QVBoxLayout(card);
    c->setContentsMargins(14, 12, 14, 12);
    c->setSpacing(8);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(card);
    icon->setPixmap(MaterialIcon::pixmap(journey_.allReady ? u"verified"_s : u"route"_s,
                                         journey_.allReady ? look::green() : ShellStyle::mutedColor(), 20, devicePixelRatioF()));
    head->addWidget(icon);
    auto* title = new QLabel(journey_.allReady ? orvo::tr(u"All poles signed off"_s) : orvo::tr(u"Sign-off progress"_s), card);
    title->setObjectName(u"journeyTitle"_s);
    title->setFont(ShellStyle::font(card, TypeSize::body, QFont::Bold));
    head->addWidget(title, 1);
    auto* count = new QLabel(LocalFormat::fraction(journey_.ready, journey_.total), card);
    count->setObjectName(u"journeyCount"_s);
    count->setStyleSheet(u"color: %1; font-weight: 600;"_s.arg(ShellStyle::css(journey_.allReady ? look::green() : ShellStyle::strongColor())));
    head->addWidget(count);
    c->addLayout(head);
    c->addWidget(look::mutedLabel(isOwner_ ? orvo::tr(u"Each pole reviews its own part. Ping whoever is still pending."_s)
                                           : orvo::tr(u"A booking is only approved once every pole below has signed off."_s),
                                  card));
    auto* bar = new look::ProgressBar(5, card);
    bar->setObjectName(u"journeyBar"_s);
    // With 2 of 5 areas ready the bar is filled to 0.4. The cast to double keeps the division from
    // rounding down to 0, and a total of 0 gives an empty bar instead of a division by zero.
    bar->setFraction(journey_.total > 0 ? double(journey_.ready) / journey_.total : 0.0, journey_.allReady ? look::green() : look::orange());
    c->addWidget(bar);
    bool first = true;
    for (const JourneyArea& area : std::as_const(journey_.areas)) {
        // The line is drawn before each row but the first, so three areas get two separators and
        // none trails at the end.
        if (!first) {
            auto* line = new QFrame(card);
            line->setFixedHeight(1);
            line->setStyleSheet(u"background: %1;"_s.arg(ShellStyle::css(ShellStyle::separatorColor())));
            c->addWidget(line);
        }
        first = false;
        auto* row = new QHBoxLayout;
        // Being signed off is tested before changes requested, and the glyph and the state text
        // below test in the same order, so colour, symbol and wording agree. Keep the three chains
        // in step when adding a state.
        const QColor tone = area.ready() ? look::green() : area.changesRequested() ? look::orange() : ShellStyle::mutedColor();
        auto* badge = new QLabel(card);
        badge->setFixedSize(32, 32);
        badge->setAlignment(Qt::AlignCenter);
        // The radius is half of the fixed 32 px side, which turns the square label into a circle;
        // change the two together.
        badge->setStyleSheet(u"background: %1; border-radius: 16px;"_s.arg(ShellStyle::css(ShellStyle::withAlpha(tone, 0.15))));
        // area.area is optional: an entry without a value there has no icon or summary to look up,
        // so it gets a neutral circle, its object name is built from the plain name, and the
        // summary line is left out. Test it before each dereference.
        const QString glyph = area.ready() ? u"check"_s : area.changesRequested() ? u"priority_high"_s
                            : area.area    ? approval_area::icon(*area.area)
                                           : u"radio_button_unchecked"_s;
        badge->setPixmap(MaterialIcon::pixmap(glyph, tone, 18, devicePixelRatioF()));
        row->addWidget(badge, 0, Qt::AlignTop);
        auto* text = new QVBoxLayout;
        auto* nameRow = new QHBoxLayout;
        auto* name = new QLabel(card);
        name->setTextFormat(Qt::PlainText);
        name->setText(area.name);
        name->setFont(ShellStyle::font(card, TypeSize::body, QFont::DemiBold));
        nameRow->addWidget(name);
        const QString state = area.ready() ? orvo::tr(u"Signed off"_s) : area.changesRequested() ? orvo::tr(u"Waiting for you"_s)
                                                                                                   : orvo::tr(u"Pending"_s);
        auto* pill = look::pill(state, tone, card);
        pill->setObjectName(u"journeyState_"_s + (area.area ? approval_area::wireName(*area.area) : area.name));
        nameRow->addWidget(pill);
        nameRow->addStretch(1);
        text->addLayout(nameRow);
        if (area.area)
            text->addWidget(look::mutedLabel(approval_area::summary(*area.area), card));
        auto* people = new QLabel(card);
        people->setTextFormat(Qt::PlainText);
        people->setText(area_reports::peopleLine(area));
        people->setObjectName(u"journeyPeople"_s);
        people->setWordWrap(true);
        // An area with nobody listed is shown in orange, so that the gap stands out from the muted
        // lines of the others.
        people->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(area.people.isEmpty() ? look::orange() : ShellStyle::mutedColor())));
        text->addWidget(people);
        row->addLayout(text, 1);
        if (area_reports::offersTeams(area)) {
            auto* teams = new QToolButton(card);
            teams->setObjectName(u"journeyTeams"_s);
            teams->setIcon(MaterialIcon::icon(u"chat"_s, ShellStyle::strongColor(), 20));
            teams->setToolTip(orvo::tr(u"Ping on Teams"_s));
            teams->setAccessibleName(orvo::tr(u"Ping on Teams"_s));
            teams->setAutoRaise(true);
            teams->setCursor(Qt::PointingHandCursor);
            // The area is captured by value: the loop variable refers into journey_, which the
            // next load replaces.
            connect(teams, &QToolButton::clicked, this, [this, area] { ping(area); });
            row->addWidget(teams, 0, Qt::AlignTop);
        }
        c->addLayout(row);
    }
}

// Opens a Teams chat with the people of the area. When openChat() reports false, the same
// addresses are copied and a notice says so, so the click still gives the user something to work
// with.
void AreaJourney::ping(const JourneyArea& area)
{
    const QStringList emails = area_reports::teamsEmails(area);
    if (TeamsLink::openChat(emails))
        return;
    TeamsLink::copyEmails(emails);
    ToastNotification::show(this, orvo::tr(u"Teams did not open. E-mails copied."_s), ToastType::info);
}

// ---- feedback ------------------------------------------------------------------------------------

AreaFeedbackCard::AreaFeedbackCard(QString bookingId, QWidget* parent) : QWidget(parent), bookingId_(std::move(bookingId))
{
    setObjectName(u"areaFeedbackCard"_s);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    render();
}

void AreaFeedbackCard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        render();
}

// Gives nullopt while there is neither a click nor a saved rating for the area, so a caller can
// tell "not rated" from a number. The hash is keyed by the enum's int value, as is comments_.
std::optional<int> AreaFeedbackCard::chosen(ApprovalArea area) const
{
    return chosen_.contains(int(area)) ? std::optional<int>(chosen_.value(int(area))) : std::nullopt;
}

void AreaFeedbackCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!started_) {
        started_ = true;
        fireAndForget(load(), u"[Feedback] load"_s);
    }
}

// Reads the ratings and redraws; it runs on first show and again after each write that did not
// fail. An error is not shown: feedback_ keeps what it held before, and loaded() is emitted all
// the same.
QCoro::Task<void> AreaFeedbackCard::load()
{
    QPointer<AreaFeedbackCard> self(this);
    try {
        const QJsonObject reply = co_await approvals_api::getAreaFeedback(ApiService::instance(), bookingId_);
        if (!self)
            co_return;
        feedback_ = AreaFeedback::fromJson(reply);
        for (const FeedbackArea& a : std::as_const(feedback_.areas)) {
            if (a.mine) {
                // A rating held by the server replaces the stars picked here, so after a reload
                // the form shows what was really saved.
                chosen_.insert(int(a.area), a.mine->rating);
                comments_.remove(int(a.area));
                // The null pointer makes render() skip this area when it collects typed text, and
                // makes areaBox() treat the comment box as new and fill it with the saved comment.
                // Without it the old text would be put back over the server's. Areas without a
                // saved rating are not touched, so their drafts live on.
                comments_.insert(int(a.area), nullptr);
            }
        }
    } catch (...) {
        if (!self)
            co_return;
    }
    loading_ = false;
    render();
    emit loaded();
}

// Sends one area's stars and comment. The states run in order: mark the area as sending and
// redraw, write, then either give the form back with the error or read the ratings again and
// report the outcome.
QCoro::Task<void> AreaFeedbackCard::send(ApprovalArea area)
{
    // Without a chosen rating there is nothing to send. The Send button is built only for a rating
    // above 0, so this guards other callers.
    if (!chosen_.contains(int(area)))
        co_return;
    QPointer<AreaFeedbackCard> self(this);
    sending_ = area;
    const int rating = chosen_.value(int(area));
    // The comment is copied out before render(), which retires this edit box and builds another.
    // The pointer is null when no box has been built for the area, and the comment is then empty.
    QPlainTextEdit* edit = comments_.value(int(area));
    const QString comment = edit ? edit->toPlainText() : QString();
    render();
    // After a lost or late answer the ratings are read again and tell.
    const WriteResult result =
        co_await approval_writes::rateArea(ApiService::instance(), bookingId_, approval_area::wireName(area), rating, comment);
    if (!self)
        co_return;
    if (result.failed()) {
        // A failed write skips the reload, so the stars and the typed comment stay as they were
        // and the user can send again.
        sending_.reset();
        render();
        ToastNotification::show(this, result.message, ToastType::error);
        co_return;
    }
    // Done, or unsure: the ratings are read again and show what the server holds.
    co_await load();
    if (!self)
        co_return;
    // Cleared after the reload, not before: the redraw inside load() then still shows the spinner
    // and disabled stars, and the form opens again once the fresh ratings are in. The render()
    // that follows is what enables it.
    sending_.reset();
    render();
    // An unsure write is not reported as a success: it gets a warning with its own display time,
    // while the stars and comment above show the result of the reload.
    if (result.unsure())
        ToastNotification::show(this, result.message, ToastType::warning, kUnsureWriteNoticeMs);
    else
        ToastNotification::show(this, orvo::tr(u"Thanks for the feedback"_s), ToastType::success);
}

// Rebuilds the form from feedback_, chosen_ and the edit boxes. The typed text lives in those
// boxes and nowhere else, so it has to be gathered before freshBody() retires them, and put back
// after areaBox() has made new ones.
void AreaFeedbackCard::render()
{
    // The comments typed so far survive a redraw.
    QHash<int, QString> typed;
    for (auto it = comments_.begin(); it != comments_.end(); ++it)
        if (it.value())
            typed.insert(it.key(), it.value()->toPlainText());
    QWidget* body = freshBody(column_, body_, this, u"feedbackBody"_s);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    // The card stays hidden while loading, when the user may not rate, and when there are no
    // areas; it has no spinner or error of its own.
    const bool shown = !loading_ && feedback_.canRate && !feedback_.areas.isEmpty();
    body->setVisible(shown);
    if (!shown)
        return;
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(body);
    icon->setPixmap(MaterialIcon::pixmap(u"reviews"_s, look::amber(), 20, devicePixelRatioF()));
    head->addWidget(icon);
    auto* title = new QLabel(orvo::tr(u"How did each team do?"_s), body);
    title->setFont(ShellStyle::font(body, TypeSize::body, QFont::Bold));
    head->addWidget(title, 1);
    v->addLayout(head);
    v->addWidget(look::mutedLabel(orvo::tr(u"Rate each team separately — that way the feedback reaches who can act on it."_s), body));
    for (const FeedbackArea& a : std::as_const(feedback_.areas)) {
        QWidget* box = areaBox(a, body);
        // areaBox() has just stored the new edit box in comments_, so this lookup finds that one
        // and not the old. The test is contains() and not a check for empty text, so a saved
        // comment that the user has cleared stays cleared after a redraw.
        if (QPlainTextEdit* edit = comments_.value(int(a.area)); edit && typed.contains(int(a.area)))
            edit->setPlainText(typed.value(int(a.area)));
        v->addWidget(box);
    }
}

// Builds the card of one area: heading and average, checklist groups, stars, then the comment box
// and button once a rating is chosen, and the comments of others. As a side effect it registers
// the comment box in comments_, which render() and send() rely on.
QWidget* AreaFeedbackCard::areaBox(const FeedbackArea& a, QWidget* parent)
{
    auto* box = new QFrame(parent);
    const QString wire = approval_area::wireName(a.area);
    box->setObjectName(u"feedback_"_s + wire);
    box->setStyleSheet(look::cardStyle(box->objectName()));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(14, 12, 14, 12);
    auto* head = new QHBoxLayout;
    areaHeading(a.area, box, head);
    if (a.average) {
        auto* avg = look::pill(u"★ "_s + area_reports::plainNumber(*a.average) + u" ("_s + LocalFormat::number(a.count) + u")"_s, look::amber(), box);
        avg->setObjectName(u"feedbackAverage"_s);
        head->addWidget(avg);
    }
    v->addLayout(head);
    QStringList groups;
    for (const ChecklistGroup& g : approval_area::checklist(a.area))
        groups.append(orvo::tr(g.title));
    if (!groups.isEmpty())
        v->addWidget(look::mutedLabel(groups.join(u" · "_s), box));
    const bool sending = sending_ == a.area;
    // 0 stands for "no rating": all five stars are outlined, and neither comment box nor button is
    // built. With 3, stars 1 to 3 are filled and both appear.
    const int chosen = chosen_.value(int(a.area), 0);
    auto* stars = new QHBoxLayout;
    for (int n = 1; n <= 5; ++n) {
        auto* star = new QToolButton(box);
        star->setObjectName(u"star_%1"_s.arg(n));
        star->setToolTip(LocalFormat::number(n));
        star->setAccessibleName(LocalFormat::number(n));
        star->setAutoRaise(true);
        star->setCursor(Qt::PointingHandCursor);
        star->setIcon(MaterialIcon::icon(chosen >= n ? u"star"_s : u"star_border"_s, chosen >= n ? look::amber() : ShellStyle::mutedColor(), 24));
        star->setEnabled(!sending);
        // Copied so that the click handler does not hold on to the entry in feedback_, which a
        // reload replaces.
        const ApprovalArea area = a.area;
        connect(star, &QToolButton::clicked, this, [this, area, n] {
            // A click stores the rating locally and redraws; nothing goes to the server until Send
            // is pressed.
            chosen_.insert(int(area), n);
            render();
        });
        stars->addWidget(star);
    }
    stars->addStretch(1);
    if (a.mine)
        stars->addWidget(look::mutedLabel(orvo::tr(u"Your rating is saved"_s), box));
    v->addLayout(stars);
    if (chosen > 0) {
        // A reference to the slot in the hash, created as null on first use, so the assignment
        // below is what stores the new box for later. Do not insert into comments_ while it is in
        // use: the hash may move its entries and leave the reference dangling.
        QPointer<QPlainTextEdit>& edit = comments_[int(a.area)];
        const QString saved = a.mine ? a.mine->comment : QString();
        // Has to be read before the assignment below. On an ordinary redraw the slot still points
        // at the previous box, fresh is false, and render() puts the typed text back; on first use
        // or after load() has reset the slot, the saved comment is filled in.
        const bool fresh = !edit;
        edit = new QPlainTextEdit(box);
        edit->setObjectName(u"feedbackComment"_s);
        edit->setPlaceholderText(orvo::tr(u"What worked, what to improve…"_s));
        edit->setFixedHeight(QFontMetrics(edit->font()).lineSpacing() * 3 + 16);
        if (fresh)
            edit->setPlainText(saved);
        // Keeps the comment within 2000 UTF-16 units. setPlainText() raises textChanged again, but
        // by then the text is exactly 2000 long and the second pass does nothing: 2001 is cut once
        // and the recursion ends. The handler captures a copy of the pointer, since the local one
        // is a reference into the hash.
        connect(edit, &QPlainTextEdit::textChanged, edit, [edit] {
            if (edit->toPlainText().size() > 2000) {
                QString t = edit->toPlainText();
                t.truncate(2000);
                edit->setPlainText(t);
            }
        });
        v->addWidget(edit);
        const QString label = a.mine ? orvo::tr(u"Update rating"_s) : orvo::tr(u"Send rating"_s);
        auto* button = new QPushButton(sending ? QString() : label, box);
        button->setObjectName(u"feedbackSend"_s);
        // Set in both cases, because the visible text is empty while sending and the button would
        // otherwise have no name for a screen reader.
        button->setAccessibleName(label);
        if (sending) {
            // A small white spinner in place of the label while this area's rating is on its way.
            auto* inside = new QHBoxLayout(button);
            inside->setContentsMargins(0, 0, 0, 0);
            auto* spinner = new Spinner(button, 18, 2.0, ShellStyle::tokens().onStatus);
            spinner->setObjectName(u"feedbackSending"_s);
            inside->addWidget(spinner, 0, Qt::AlignCenter);
        }
        button->setMinimumHeight(40);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(look::filledButtonStyle(look::green()));
        button->setEnabled(!sending);
        const ApprovalArea area = a.area;
        connect(button, &QPushButton::clicked, this, [this, area] { fireAndForget(send(area), u"[Feedback] send"_s); });
        v->addWidget(button);
    }
    // Others' comments: the author's name, as many small amber stars as their rating, the comment.
    for (const FeedbackEntry& e : area_reports::othersComments(a)) {
        auto* other = new QWidget(box);
        other->setObjectName(u"feedbackOther"_s);
        auto* ov = new QVBoxLayout(other);
        ov->setContentsMargins(0, 4, 0, 0);
        ov->setSpacing(2);
        auto* head = new QHBoxLayout;
        head->setSpacing(6);
        auto* author = new QLabel(other);
        author->setObjectName(u"feedbackOtherAuthor"_s);
        author->setTextFormat(Qt::PlainText);
        author->setText(e.author);
        author->setFont(ShellStyle::font(other, TypeSize::label, QFont::DemiBold));
        head->addWidget(author);
        // The rating is clamped before it is used as a repeat count: 7 gives five stars and -1
        // gives none.
        auto* stars = new QLabel(QString(u'★').repeated(std::clamp(e.rating, 0, 5)), other);
        stars->setObjectName(u"feedbackOtherStars"_s);
        stars->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(look::amber())));
        stars->setFont(ShellStyle::font(other, TypeSize::caption));
        head->addWidget(stars);
        head->addStretch(1);
        ov->addLayout(head);
        auto* comment = look::mutedLabel(e.comment, other);
        comment->setObjectName(u"feedbackOtherComment"_s);
        ov->addWidget(comment);
        v->addWidget(other);
    }
    return box;
}

// ---- metrics -------------------------------------------------------------------------------------

NpsBar::NpsBar(double promoters, double passives, double detractors, QWidget* parent)
    : QWidget(parent), promoters_(promoters), passives_(passives), detractors_(detractors)
{
    setObjectName(u"npsBar"_s);
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Splits the width in proportion to the three counts. For 6, 3 and 1 at a width of 200 the parts
// are 120, 60 and 20. A sum of 0 gives three zeros, which avoids the division and leaves nothing
// to paint.
QList<double> NpsBar::partWidths(double width) const
{
    const double sum = promoters_ + passives_ + detractors_;
    if (sum <= 0)
        return {0, 0, 0};
    return {width * promoters_ / sum, width * passives_ / sum, width * detractors_ / sum};
}

void NpsBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The parts are plain rectangles; clipping to a rounded shape with a radius of half the height
    // rounds the outer ends and keeps the inner joints straight.
    clip.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    const QList<double> widths = partWidths(width());
    const QList<QColor> colors{look::green(), ShellStyle::withAlpha(ShellStyle::tokens().textMuted, 0.45), look::red()};
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        if (widths.at(i) <= 0)
            continue;
        // x is the width used up so far, counted from the leading edge. With parts of 120, 60 and
        // 20 in a width of 200, right-to-left puts them at 80, 20 and 0, so promoters start at the
        // right.
        const double left = rtl ? width() - x - widths.at(i) : x;
        p.setBrush(colors.at(i));
        p.drawRect(QRectF(left, 0, widths.at(i), height()));
        x += widths.at(i);
    }
}

AreaMetricsPanel::AreaMetricsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"areaMetricsPanel"_s);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(look::cardStyle(objectName()));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(16, 14, 16, 16);
    column_->setSpacing(12);
    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    title_ = new QLabel(this);
    title_->setFont(ShellStyle::font(this, TypeSize::title, QFont::Bold));
    title_->setStyleSheet(u"border: none;"_s);
    title_->setWordWrap(true);  // a narrow panel wraps the heading instead of widening the page
    titles->addWidget(title_);
    subtitle_ = look::mutedLabel(QString(), this);
    subtitle_->setStyleSheet(subtitle_->styleSheet() + u"border: none;"_s);
    titles->addWidget(subtitle_);
    head->addLayout(titles, 1);
    chips_ = new QWidget(this);
    chips_->setStyleSheet(u"border: none;"_s);
    auto* ch = new FlowLayout(chips_, 4, 4);  // the chips wrap in a narrow panel
    ch->setContentsMargins(0, 0, 0, 0);
    for (int days : area_reports::periods()) {
        auto* chip = new QPushButton(area_reports::periodLabel(days), chips_);
        // render() finds the current chip by this name, so the pattern has to match the one used
        // there.
        chip->setObjectName(u"period_%1"_s.arg(days));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setMinimumHeight(28);
        connect(chip, &QPushButton::clicked, this, [this, days] { choose(days); });
        ch->addWidget(chip);
    }
    head->addWidget(chips_, 0, Qt::AlignTop);
    column_->addLayout(head);
    retranslate();
    render();
}

// The heading and subtitle sit outside the body that render() rebuilds, so their texts are set
// here, both at construction and on a language change.
void AreaMetricsPanel::retranslate()
{
    title_->setText(orvo::tr(u"Team performance and NPS"_s));
    subtitle_->setText(orvo::tr(u"Effort measured from the system, quality from post-event ratings."_s));
}

void AreaMetricsPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        render();
    }
}

void AreaMetricsPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!started_) {
        started_ = true;
        fireAndForget(load(), u"[Metrics] load"_s);
    }
}

void AreaMetricsPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // 32 is the left and right margin of column_, 16 each, so the limit applies to the width the
    // cards really get. The comparison is strict: a panel exactly 32 px wider than the limit still
    // stacks them. render() repeats this sum, so change both.
    const bool side = contentsRect().width() - 32 > area_reports::kSideBySideAbove;
    // Redraws only when the width crosses the limit, not for every pixel of a drag. While loading
    // there are no cards to arrange, so just the flag is updated.
    if (side != sideBySide_ && !loading_) {
        sideBySide_ = side;
        render();
    }
    sideBySide_ = side;
}

// Choosing the period already shown is not filtered out, so it loads the figures again.
void AreaMetricsPanel::choose(int days)
{
    days_ = days;
    fireAndForget(load(), u"[Metrics] load"_s);
}

QCoro::Task<void> AreaMetricsPanel::load()
{
    QPointer<AreaMetricsPanel> self(this);
    // Picking two periods quickly starts loads 1 and 2. Load 1 then returns without touching
    // loading_, areas_ or the body, so the spinner stays until load 2 is done and its period
    // matches the highlighted chip.
    const quint64 seq = ++seq_;
    loading_ = true;
    error_.clear();
    // Drawn before the request, so the chosen chip lights up and the spinner replaces the old
    // cards or the error at once.
    render();
    try {
        QJsonObject reply = co_await approvals_api::getAreaMetrics(ApiService::instance(), days_);
        if (!self || seq != seq_)
            co_return;
        // A reply may name the areas over and over: it is read on a worker, which lets go of it there.
        auto read = [reply = std::move(reply)]() mutable { return area_reports::metricsFromJson(std::exchange(reply, {})); };
        QList<AreaMetrics> areas = co_await offThread(std::move(read));
        // Tested a second time because the step on the worker is another suspension, during which
        // the panel can go away or another period be picked.
        if (!self || seq != seq_)
            co_return;
        areas_ = std::move(areas);
    } catch (...) {
        if (!self || seq != seq_)
            co_return;
        error_ = errorMessage(std::current_exception());
    }
    loading_ = false;
    render();
    emit loaded();
}

// Restyles the chips, which stay in place, then rebuilds the body for one of four states: loading,
// error, no data, cards. The error is tested before the data, since a failed load leaves the areas
// of the earlier period in areas_.
void AreaMetricsPanel::render()
{
    for (QPushButton* chip : chips_->findChildren<QPushButton*>()) {
        const bool current = chip->objectName() == u"period_%1"_s.arg(days_);
        chip->setStyleSheet(u"QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 14px; padding: 0 12px; font-weight: 600; }"_s.arg(
            ShellStyle::css(current ? ShellStyle::tokens().background : ShellStyle::mutedColor()),
            current ? ShellStyle::css(ShellStyle::strongColor()) : u"transparent"_s,
            ShellStyle::css(current ? ShellStyle::strongColor() : ShellStyle::separatorColor())));
    }
    QWidget* body = freshBody(column_, body_, this, u"metricsBody"_s);
    body->setStyleSheet(u"#metricsBody { border: none; }"_s);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    if (loading_) {
        v->addWidget(new Spinner(body, 20), 0, Qt::AlignLeft);
        return;
    }
    if (!error_.isEmpty()) {
        auto* row = new QHBoxLayout;
        auto* icon = new QLabel(body);
        icon->setPixmap(MaterialIcon::pixmap(u"cloud_off"_s, ShellStyle::mutedColor(), 20, devicePixelRatioF()));
        row->addWidget(icon);
        auto* text = look::mutedLabel(orvo::tr(u"Could not load this section."_s), body);
        text->setObjectName(u"metricsError"_s);
        row->addWidget(text, 1);
        auto* retry = new QPushButton(orvo::tr(u"Retry"_s), body);
        retry->setObjectName(u"metricsRetry"_s);
        retry->setCursor(Qt::PointingHandCursor);
        retry->setStyleSheet(look::textButtonStyle(ShellStyle::strongColor()));
        connect(retry, &QPushButton::clicked, this, [this] { fireAndForget(load(), u"[Metrics] retry"_s); });
        row->addWidget(retry);
        v->addLayout(row);
        return;
    }
    if (areas_.isEmpty()) {
        auto* none = look::mutedLabel(orvo::tr(u"No data for this period yet."_s), body);
        none->setObjectName(u"metricsEmpty"_s);
        v->addWidget(none);
        return;
    }
    // Worked out anew because a resize during loading draws nothing, and so that the arrangement
    // fits the width at the moment the cards are built.
    sideBySide_ = contentsRect().width() - 32 > area_reports::kSideBySideAbove;
    QBoxLayout* cards = sideBySide_ ? static_cast<QBoxLayout*>(new QHBoxLayout) : static_cast<QBoxLayout*>(new QVBoxLayout);
    cards->setSpacing(sideBySide_ ? 12 : 10);
    // The same stretch for each card gives them equal shares of the row or column.
    for (const AreaMetrics& m : std::as_const(areas_))
        cards->addWidget(areaCard(m, body), 1);
    v->addLayout(cards);
}

QWidget* AreaMetricsPanel::areaCard(const AreaMetrics& m, QWidget* parent)
{
    auto* card = new QFrame(parent);
    card->setObjectName(u"metrics_"_s + approval_area::wireName(m.area));
    card->setStyleSheet(look::cardStyle(card->objectName(), QColor(), ShellStyle::tokens().raised));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 12);
    v->setSpacing(6);
    auto* head = new QHBoxLayout;
    areaHeading(m.area, card, head);
    v->addLayout(head);
    // A band outside these four words falls back to the neutral strong colour, so a new or empty
    // value still shows the score, just without a judgement.
    const QColor band = m.band == u"excelente"_s || m.band == u"bom"_s ? look::green()
                      : m.band == u"atencao"_s                        ? look::orange()
                      : m.band == u"critico"_s                        ? look::red()
                                                                      : ShellStyle::strongColor();
    auto* scoreRow = new QHBoxLayout;
    // A missing score shows a dash, which keeps it apart from a real score of 0. The average days
    // to sign off below follow the same rule.
    auto* score = new QLabel(m.npsScore ? LocalFormat::figure(*m.npsScore) : u"—"_s, card);
    score->setObjectName(u"metricsScore"_s);
    QFont display = ShellStyle::displayFont(card, TypeSize::display, QFont::Bold);
    score->setFont(display);
    score->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(band)));
    scoreRow->addWidget(score);
    auto* nps = look::mutedLabel(u"NPS"_s, card);
    nps->setWordWrap(false);
    scoreRow->addWidget(nps, 0, Qt::AlignBottom);
    scoreRow->addStretch(1);
    auto* rating = look::mutedLabel(area_reports::ratingText(m), card);
    rating->setObjectName(u"metricsRating"_s);
    rating->setWordWrap(false);
    scoreRow->addWidget(rating, 0, Qt::AlignBottom);
    v->addLayout(scoreRow);
    // Without any ratings a sentence takes the place of the bar and its legend, as NpsBar would
    // paint nothing for three zeros.
    if (m.promoters + m.passives + m.detractors == 0) {
        auto* none = look::mutedLabel(orvo::tr(u"No post-event ratings yet."_s), card);
        none->setObjectName(u"metricsNoRatings"_s);
        v->addWidget(none);
    } else {
        v->addWidget(new NpsBar(m.promoters, m.passives, m.detractors, card));
        v->addWidget(look::mutedLabel(trArgs(u"%s promoters · %s passives · %s detractors"_s,
                                                             {LocalFormat::figure(m.promoters), LocalFormat::figure(m.passives),
                                                              LocalFormat::figure(m.detractors)}), card));
    }
    auto* signedRow = new QHBoxLayout;
    auto* signedText = new QLabel(trArgs(u"%s of %s signed off"_s, {LocalFormat::figure(m.signedOff), LocalFormat::figure(m.involved)}), card);
    signedText->setObjectName(u"metricsSigned"_s);
    signedRow->addWidget(signedText, 1);
    // The orange count appears only when something is pending, so a finished area shows no "0
    // open".
    if (m.pending > 0) {
        auto* open = new QLabel(trArgs(u"%s open"_s, {LocalFormat::figure(m.pending)}), card);
        open->setStyleSheet(u"color: %1; font-weight: 700;"_s.arg(ShellStyle::css(look::orange())));
        signedRow->addWidget(open);
    }
    v->addLayout(signedRow);
    auto* bar = new look::ProgressBar(5, card);
    bar->setObjectName(u"metricsShare"_s);
    bar->setFraction(area_reports::signedShare(m), area_reports::shareIsGreen(m) ? look::green() : look::orange());
    v->addWidget(bar);
    const QList<QPair<QString, QString>> rows{
        {orvo::tr(u"Avg. days to sign off"_s), m.avgDaysToSignOff ? area_reports::plainNumber(*m.avgDaysToSignOff) : u"—"_s},
        {orvo::tr(u"Checklist items done"_s), LocalFormat::figure(m.itemsDone)},
        {orvo::tr(u"Change requests raised"_s), LocalFormat::figure(m.changeRequests)},
    };
    for (const auto& [label, value] : rows) {
        auto* r = new QHBoxLayout;
        r->addWidget(look::mutedLabel(label, card), 1);
        auto* val = new QLabel(value, card);
        val->setFont(ShellStyle::font(card, TypeSize::body, QFont::Bold));
        r->addWidget(val);
        v->addLayout(r);
    }
    return card;
}

}  // namespace orvo
