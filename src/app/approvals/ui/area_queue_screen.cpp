/*
 * Shows reviewers the bookings waiting in their areas and opens the sign-off panel for one of
 * them. load() fetches the queue into queue_, settles the selected tab and calls render(), which
 * builds the page's content anew from queue_, tab_, onlyMine_ and error_. Counter tiles and tabs
 * change only those filter fields and render again, without a request. A click on a card's row
 * opens the panel, which is handed a callback that reloads the queue. The explainer widgets are
 * the exception to the rebuilding: they are carried over from one content to the next so that they
 * keep their open or closed state.
 */
#include "approvals/ui/area_queue_screen.h"

#include "approvals/approvals_api.h"
#include "approvals/ui/approvals_look.h"
#include "approvals/ui/area_sign_off_panel.h"
#include "booking_flow/booking_flow_parts.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/service_clock.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/clamped_label.h"
#include "ui/elided_label.h"
#include "ui/style.h"
#include "ui/theme_follower.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
namespace look = approvals_look;

// Starts the queue's load and then looks at the route. A panel opened by address does not wait for
// the queue, as it needs only the area, booking id and title from the query.
AreaQueueScreen::AreaQueueScreen(const RouteMatch& match, QWidget* parent) : QWidget(parent)
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { reload(); });
    setObjectName(u"areaQueueScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // render() relies on the order of the pages: the spinner is 0 and the scroll area is 1.
    stack_ = new QStackedWidget(this);
    auto* spinnerPage = new QWidget(stack_);
    auto* sl = new QVBoxLayout(spinnerPage);
    sl->addWidget(new Spinner(spinnerPage, 32), 0, Qt::AlignCenter);
    stack_->addWidget(spinnerPage);
    auto* scroll = new QScrollArea(stack_);
    ShellStyle::noTabStop(scroll);  // its controls are the stops of Tab
    scroll->setObjectName(u"areaQueueScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // An unfilled viewport lets the background of the page behind it show through.
    scroll->viewport()->setAutoFillBackground(false);
    stack_->addWidget(scroll);
    outer->addWidget(stack_);
    // The cards, counters and tabs carry the theme's colours: built anew when it changes.
    followThemeChanges(this, [this] {
        // During a load only the spinner is on view, and the render() at the end of that load
        // picks up the new colours anyway.
        if (!loading_)
            render();
    });
    reload();
    openFromQuery(match);
}

// Nothing of the previous route is remembered, so the same address opens the panel again each time
// it arrives.
void AreaQueueScreen::routeUpdated(const RouteMatch& match) { openFromQuery(match); }

// Needs a booking id that is not empty and an area that fromWire() knows; otherwise the queue is
// shown without a panel. The title is optional.
void AreaQueueScreen::openFromQuery(const RouteMatch& match)
{
    const auto bookingId = match.queryValue(u"bookingId"_s);
    const auto area = approval_area::fromWire(match.queryValue(u"area"_s).value_or(QString()));
    if (!bookingId || bookingId->isEmpty() || !area)
        return;
    QPointer<AreaQueueScreen> self(this);
    const QString id = *bookingId;
    const QString title = match.queryValue(u"title"_s).value_or(QString());
    // Runs on the next turn of the event loop, after the constructor or route change that called
    // it has finished. The values are captured as copies because match is only a reference and may
    // be gone by then.
    QTimer::singleShot(0, this, [self, area = *area, id, title] {
        if (self)
            self->openPanel(area, id, title);
    });
}

// The callback tests self because it can be called after this page has been destroyed.
void AreaQueueScreen::openPanel(ApprovalArea area, const QString& bookingId, const QString& title)
{
    QPointer<AreaQueueScreen> self(this);
    fireAndForget(showAreaSignOffPanel(this, area, bookingId, [self] { if (self) self->reload(); }, title), u"[MyArea] panel"_s);
}

void AreaQueueScreen::reload() { fireAndForget(load(), u"[MyArea] load"_s); }

// Success and failure meet at the end, where the spinner is dropped and the page rendered. A
// failure leaves queue_ and tab_ as they were; render() uses everLoaded_ to decide whether the
// error fills the page or only takes the place of the cards.
QCoro::Task<void> AreaQueueScreen::load()
{
    QPointer<AreaQueueScreen> self(this);
    try {
        const QJsonObject reply = co_await approvals_api::getMyAreaQueue(ApiService::instance());
        if (!self)
            co_return;
        queue_ = AreaQueue::fromJson(reply);
        // Has to follow the new queue_, because the old selection is judged against the areas of
        // the new reply. render() uses the two together.
        tab_ = area_queue::chooseTab(queue_, tab_);
        // The message is cleared only by a success, so after a failed reload it stays on view
        // while the next attempt runs.
        error_.clear();
        everLoaded_ = true;
    } catch (...) {
        if (!self)
            co_return;
        error_ = errorMessage(std::current_exception());
    }
    // load() never sets this to true itself. A reload therefore keeps the present content until
    // the answer is in, and only the retry button brings the spinner back.
    loading_ = false;
    render();
    // Comes after render(), so a receiver finds the finished page, whether the load succeeded or
    // failed.
    emit loaded();
}

// F5 and Ctrl+R reload. The modifier test looks at the Ctrl bit alone, so Ctrl+Shift+R works too.
// Other keys go to the base class, which lets them travel on to the parent.
void AreaQueueScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() & Qt::ControlModifier))
        reload();
    else
        QWidget::keyPressEvent(event);
}

void AreaQueueScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The texts are translated as the widgets are built, so a new language needs a new content.
    // During a load the render() at its end does this.
    if (event->type() == QEvent::LanguageChange && !loading_)
        render();
}

// Builds one of three views: the error of a load that has never succeeded, the notice for someone
// without an area, or the queue. The finished content then replaces the old one in the scroll
// area.
void AreaQueueScreen::render()
{
    stack_->setCurrentIndex(loading_ ? 0 : 1);
    if (loading_)
        return;
    // The cast holds because the constructor added the scroll area as the second page.
    auto* scroll = static_cast<QScrollArea*>(stack_->widget(1));
    // Has no parent until setWidget() below takes it over. The old content stays alive meanwhile,
    // which lets the explainers be moved out of it.
    auto* content = new QWidget;
    content->setObjectName(u"areaQueueContent"_s);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(24, 24, 24, 24);
    v->setSpacing(12);

    // A first load that failed is an error with a retry; "not assigned" needs an answer.
    if (!everLoaded_) {
        v->addStretch(1);
        auto* icon = new QLabel(content);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(MaterialIcon::pixmap(u"cloud_off"_s, ShellStyle::mutedColor(), 48, devicePixelRatioF()));
        v->addWidget(icon);
        auto* e = new QLabel(content);
        e->setTextFormat(Qt::PlainText);
        e->setText(error_);
        e->setObjectName(u"areaQueueError"_s);
        e->setAlignment(Qt::AlignCenter);
        e->setWordWrap(true);
        e->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::tokens().dangerText)));
        v->addWidget(e);
        auto* retry = new QPushButton(orvo::tr(u"Retry"_s), content);
        retry->setObjectName(u"areaQueueRetry"_s);
        retry->setCursor(Qt::PointingHandCursor);
        retry->setMinimumHeight(40);
        retry->setStyleSheet(look::outlinedButtonStyle());
        connect(retry, &QPushButton::clicked, this, [this] {
            // The spinner has to be asked for here. Without these two steps the old error would
            // stand unchanged until the new answer arrives.
            loading_ = true;
            render();
            reload();
        });
        v->addWidget(retry, 0, Qt::AlignCenter);
        // Reached only after a successful load, so the empty list is the service's answer and not
        // a missing one.
        v->addStretch(1);
    } else if (queue_.areas.isEmpty()) {
        v->addStretch(1);
        auto* icon = new QLabel(content);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(MaterialIcon::pixmap(u"group_off"_s, ShellStyle::mutedColor(), 56, devicePixelRatioF()));
        v->addWidget(icon);
        auto* t = new QLabel(orvo::tr(u"You are not assigned to an area yet."_s), content);
        t->setObjectName(u"areaQueueNotAssigned"_s);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(ShellStyle::font(content, TypeSize::title, QFont::DemiBold));
        v->addWidget(t);
        auto* s = look::mutedLabel(orvo::tr(u"An admin can add you to Tech & Design, Marketing or Business."_s), content);
        s->setAlignment(Qt::AlignCenter);
        v->addWidget(s);
        v->addStretch(1);
    } else {
        auto* title = new QLabel(orvo::tr(u"My area"_s), content);
        title->setFont(ShellStyle::displayFont(content, TypeSize::heading, QFont::Bold));
        v->addWidget(title);
        v->addWidget(look::mutedLabel(orvo::tr(u"Your pole in the approval journey. Sign off, or ask the requester for what is missing."_s), content));
        // Adding a kept explainer to this layout also makes it a child of the new content. That
        // must happen before setWidget() deletes the old content, or the explainer would be
        // deleted with it.
        for (QWidget* part : explainers(content))
            v->addWidget(part);
        v->addWidget(counters(content));
        // With a single area there is nothing to choose between, so the tabs are left out.
        if (queue_.areas.size() > 1)
            v->addWidget(tabs(content));
        // An error after an earlier success takes the place of the cards. The counters and tabs
        // above still show the last queue that was loaded.
        if (!error_.isEmpty()) {
            auto* e = new QLabel(content);
        e->setTextFormat(Qt::PlainText);
        e->setText(error_);
            e->setObjectName(u"areaQueueError"_s);
            e->setWordWrap(true);
            e->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::tokens().dangerText)));
            v->addWidget(e);
        } else {
            const QList<QJsonObject> visible = area_queue::visibleBookings(queue_, onlyMine_, area_queue::visibleAreas(queue_, tab_));
            if (!visible.isEmpty()) {
                // card() returns null for a booking without a row in the shown areas, and such a
                // booking is skipped.
                for (const QJsonObject& b : visible)
                    if (QWidget* c = card(b, content))
                        v->addWidget(c);
            } else {
                auto* icon = new QLabel(content);
                icon->setAlignment(Qt::AlignCenter);
                icon->setPixmap(MaterialIcon::pixmap(u"check_circle"_s, look::green(), 40, devicePixelRatioF()));
                v->addWidget(icon);
                auto* none = new QLabel(onlyMine_ ? orvo::tr(u"Nothing waiting on you."_s) : orvo::tr(u"Nothing here yet."_s), content);
                none->setObjectName(u"areaQueueNothing"_s);
                none->setAlignment(Qt::AlignCenter);
                v->addWidget(none);
                // The second line appears only when the queue does hold bookings and the "waiting
                // on you" filter is on. With an empty queue, or with the other filter, the first
                // line stands alone.
                if (onlyMine_ && !queue_.bookings.isEmpty()) {
                    auto* all = look::mutedLabel(orvo::tr(u"Everything in your queue is signed off."_s), content);
                    all->setAlignment(Qt::AlignCenter);
                    v->addWidget(all);
                }
            }
        }
        v->addStretch(1);
    }
    // A reload (after a save in a panel, say) keeps the list where the user left it.
    const int place = scroll->verticalScrollBar()->value();
    // The scroll area takes ownership of the new content and deletes the old one, with whatever is
    // still inside it.
    scroll->setWidget(content);
    content_ = content;
    scroll->verticalScrollBar()->setValue(place);
    // A scroll bar limits a value to its present range. If the list stood at 900 and the range
    // reaches only 600 before layout, the value becomes 600, so 900 is set again on the next turn.
    // If the new list really is shorter, that second call ends at its bottom.
    if (scroll->verticalScrollBar()->value() != place) {
        // The range grows once the new content is laid out.
        QPointer<QScrollArea> guard(scroll);
        QTimer::singleShot(0, scroll, [guard, place] {
            if (guard)
                guard->verticalScrollBar()->setValue(place);
        });
    }
}

// Returns the explainer widgets for the shown area, reusing the existing ones while that area
// stays the same. They are built by factories that other parts of the program register, so this
// page knows only their context values and their "open" property.
QList<QWidget*> AreaQueueScreen::explainers(QWidget* parent)
{
    // The viewer's area when exactly one is shown (none for a name that is not one of the three).
    const QStringList shown = area_queue::visibleAreas(queue_, tab_);
    // One known area gives its wire name. Two shown areas, or one unknown name, give an empty
    // string, and the explainers are then built without an area.
    const QString area = shown.size() == 1 && approval_area::fromWire(shown.first()) ? shown.first() : QString();
    // When render() shows the error or the "not assigned" view, the explainers are not moved and
    // go away with the old content. Their QPointers are null afterwards and are dropped here, so
    // that a new set is made.
    explainers_.removeAll(nullptr);
    if (explainers_.isEmpty() || area != explainerArea_) {
        // Opens at first showing when nothing is queued; afterwards it stays as the user left it.
        bool open = queue_.bookings.isEmpty();
        // The state has to be read before the loop below deletes the widgets. It is taken from the
        // first one and applied to the whole new set.
        if (!explainers_.isEmpty())
            open = explainers_.first()->property("open").toBool();
        // They would otherwise stay in the old content until setWidget() replaces it; deleting
        // them now takes them out of its layout at once.
        for (const QPointer<QWidget>& old : std::as_const(explainers_))
            delete old.data();
        explainers_.clear();
        QVariantMap context{{u"open"_s, open}};
        if (!area.isEmpty())
            context.insert(u"area"_s, area);
        // A factory may return null to add nothing. If no widget results, the list stays empty and
        // the factories are asked again at the next render.
        for (const PartFactory& part : Registry::instance().parts(QString(booking_flow_parts::kProcessExplainer)))
            if (QWidget* w = part(context, parent))
                explainers_.append(w);
        // Remembered for the comparison above. A change of tab usually means a different area, and
        // so a new set.
        explainerArea_ = area;
    }
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : std::as_const(explainers_))
        out.append(w.data());
    return out;
}

// The tiles show the queue's totals, and two of them also act as the filter for the cards. Their
// numbers come from the reply and do not change with the selected tab.
QWidget* AreaQueueScreen::counters(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    struct Tile {
        QString name, label;
        int count;
        QColor accent;
        bool highlighted;
        // The value a click gives to onlyMine_. Without a value the tile only shows its number and
        // gets no click handler.
        std::optional<bool> sets;
    };
    // The first and third tiles are highlighted on opposite values of onlyMine_, so exactly one of
    // them is marked. The middle one is never highlighted, which is why it can do without an
    // accent colour.
    const QList<Tile> tiles{
        {u"counterWaiting"_s, orvo::tr(u"Waiting on you"_s), queue_.waitingOnMe, look::orange(), onlyMine_, true},
        {u"counterAsked"_s, orvo::tr(u"You asked, waiting reply"_s), queue_.waitingOnRequester, QColor(), false, std::nullopt},
        {u"counterSigned"_s, orvo::tr(u"Signed off"_s), queue_.signedOff, look::green(), !onlyMine_, false},
    };
    for (const Tile& t : tiles) {
        auto* tile = new QPushButton(row);
        tile->setObjectName(t.name);
        tile->setMinimumHeight(84);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The label wraps, so a narrower tile needs more height. This makes the layout ask for a
        // height that fits the width.
        policy.setHeightForWidth(true);
        tile->setSizePolicy(policy);
        // A tile that does nothing on a click also shows no hand and is skipped by the keyboard.
        tile->setCursor(t.sets ? Qt::PointingHandCursor : Qt::ArrowCursor);
        tile->setFocusPolicy(t.sets ? Qt::StrongFocus : Qt::NoFocus);
        // A count of 2 on the first tile is orange and a count of 0 is grey. The middle tile has
        // no valid accent, so its number is grey at any count.
        const QColor numberColor = t.count >= 1 && t.accent.isValid() ? t.accent : ShellStyle::mutedColor();
        const QColor border = t.highlighted ? t.accent : ShellStyle::separatorColor();
        const QColor fill = t.highlighted ? ShellStyle::withAlpha(t.accent, 0.07) : ShellStyle::tokens().card;
        tile->setStyleSheet(u"QPushButton { background: %1; border: %2 solid %3; border-radius: 12px; text-align: left; }"_s.arg(
            ShellStyle::css(fill), t.highlighted ? u"1.5px"_s : u"1px"_s, ShellStyle::css(border)));
        tile->setProperty("focusRadius", 12);
        auto* tv = new QVBoxLayout(tile);
        tv->setContentsMargins(14, 10, 14, 10);
        auto* n = new QLabel(LocalFormat::number(t.count), tile);
        n->setObjectName(t.name + u"Count"_s);
        n->setFont(ShellStyle::displayFont(tile, TypeSize::heading, QFont::Bold));
        n->setStyleSheet(u"color: %1; background: transparent; border: none;"_s.arg(ShellStyle::css(numberColor)));
        // Lets the mouse through to the button underneath, so the whole tile reacts to hovering
        // and clicks.
        n->setAttribute(Qt::WA_TransparentForMouseEvents);
        tv->addWidget(n);
        // Up to three lines, the last ending in an ellipsis when more is left (the whole label is
        // the tooltip then); the tile grows with them.
        auto* l = new ClampedLabel(3, tile);
        l->setText(t.label);
        l->setTextFont(ShellStyle::font(tile, TypeSize::body));
        l->setColor(ShellStyle::mutedColor());
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        tv->addWidget(l);
        if (t.sets) {
            // Copied out because t refers to a list that is gone once this method returns, long
            // before a click.
            const bool value = *t.sets;
            connect(tile, &QPushButton::clicked, this, [this, value] {
                onlyMine_ = value;
                render();
            });
        }
        h->addWidget(tile, 1);
    }
    return row;
}

// Draws one tab for each of the viewer's areas, in the order of the reply. Selecting one changes
// tab_ and renders again from the queue already loaded.
QWidget* AreaQueueScreen::tabs(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    for (const QString& area : std::as_const(queue_.areas)) {
        const bool selected = tab_ == area;
        // Counted per area from the loaded queue, whichever tab is selected.
        const int pending = area_queue::pendingFor(queue_, area);
        auto* tab = new QPushButton(row);
        tab->setObjectName(u"tab_"_s + area);
        tab->setCheckable(true);
        tab->setChecked(selected);
        tab->setMinimumHeight(40);
        tab->setCursor(Qt::PointingHandCursor);
        const QString label = approval_area::labelOfWire(area);
        // The button has no text of its own, as its labels are separate widgets, so a screen
        // reader needs this name. A tab with 3 pending bookings is announced as its label followed
        // by 3; without any, as the label alone.
        tab->setAccessibleName(pending > 0 ? label + u" "_s + LocalFormat::number(pending) : label);
        // The selected tab swaps the roles of the colours: the strong text colour becomes its fill
        // and the page's background colour its text.
        const QColor fg = selected ? ShellStyle::tokens().background : ShellStyle::strongColor();
        const QColor bg = selected ? ShellStyle::strongColor() : ShellStyle::tokens().card;
        tab->setStyleSheet(u"QPushButton { background: %1; border: 1px solid %2; border-radius: 10px; }"_s.arg(
            ShellStyle::css(bg), ShellStyle::css(ShellStyle::separatorColor())));
        // The area's name, then a small badge with its pending bookings: in the tab's text colour on
        // the selected tab, green on a faint green fill on the others.
        auto* inside = new QHBoxLayout(tab);
        inside->setContentsMargins(10, 0, 10, 0);
        inside->setSpacing(6);
        // This stretch and the one after the badge keep name and badge together in the middle of
        // the tab.
        inside->addStretch(1);
        auto* name = new QLabel(tab);
        name->setObjectName(u"tabLabel"_s);
        name->setTextFormat(Qt::PlainText);
        name->setText(label);
        name->setFont(ShellStyle::font(tab, TypeSize::body, QFont::DemiBold));
        name->setStyleSheet(u"color: %1; background: transparent; border: none;"_s.arg(ShellStyle::css(fg)));
        inside->addWidget(name, 0, Qt::AlignVCenter);
        if (pending > 0) {
            const QColor badgeText = selected ? fg : look::green();
            const QColor badgeFill = selected ? ShellStyle::withAlpha(fg, 0.18) : ShellStyle::withAlpha(look::green(), 0.12);
            auto* badge = new QLabel(LocalFormat::number(pending), tab);
            badge->setObjectName(u"tabBadge"_s);
            badge->setFont(ShellStyle::font(tab, TypeSize::label, QFont::Bold));
            badge->setStyleSheet(u"color: %1; background: %2; border: none; border-radius: 8px; padding: 1px 7px;"_s.arg(
                ShellStyle::css(badgeText), ShellStyle::css(badgeFill)));
            inside->addWidget(badge, 0, Qt::AlignVCenter);
        }
        inside->addStretch(1);
        // Done after name and badge exist, so that both are found and a press on either one
        // reaches the tab.
        for (QLabel* l : tab->findChildren<QLabel*>())
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(tab, &QPushButton::clicked, this, [this, area] {
            tab_ = area;
            render();
        });
        h->addWidget(tab, 1);
    }
    return row;
}

// Makes the card of one booking, with a clickable row for each shown area that has one. Returns
// null if there is none, before any widget is created.
QWidget* AreaQueueScreen::card(const QJsonObject& booking, QWidget* parent)
{
    const QList<AreaQueueRow> rows = area_queue::rowsOf(booking, area_queue::visibleAreas(queue_, tab_));
    if (rows.isEmpty())
        return nullptr;
    const QString id = booking.value(u"id"_s).toString();
    const QString title = area_queue::titleOf(booking);
    // The day is taken in local time. At 23:30 UTC on 3 May a viewer two hours ahead already has 4
    // May, and the days left are counted from there.
    const QDate today = ServiceClock::instance().now().toLocalTime().date();
    // Can come back without a value, and the card then has no pill. isSoon() is given the optional
    // as it is.
    const auto days = area_queue::daysUntil(booking, today);
    const bool soon = area_queue::isSoon(days);
    auto* card = new QFrame(parent);
    card->setObjectName(u"areaCard_"_s + id);
    // A booking that is soon gets a half transparent orange border; the others pass an invalid
    // colour, which stands for no special border. The name is part of the style, so it is set
    // first.
    card->setStyleSheet(look::cardStyle(card->objectName(), soon ? ShellStyle::withAlpha(look::orange(), 0.5) : QColor()));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 10);
    v->setSpacing(4);
    auto* head = new QHBoxLayout;
    // One line, cut with an ellipsis: a long name never widens the page.
    auto* t = new ElidedLabel(card);
    t->setObjectName(u"areaCardTitle"_s);
    t->setFont(ShellStyle::font(card, TypeSize::bodyLarge, QFont::DemiBold));
    t->setTextFormat(Qt::PlainText);
    t->setFullText(title);
    head->addWidget(t, 1);
    if (days) {
        // Orange here goes with the orange border: both follow soon, so they appear together.
        auto* pill = look::pill(area_queue::daysPill(*days), soon ? look::orange() : ShellStyle::mutedColor(), card);
        pill->setObjectName(u"areaCardDays"_s);
        head->addWidget(pill);
    }
    v->addLayout(head);
    v->addWidget(look::mutedLabel(area_queue::dateLine(booking, QLocale(L10n::intlLocale())), card));
    for (const AreaQueueRow& row : rows) {
        auto* r = new QPushButton(card);
        r->setObjectName(u"areaRow_"_s + approval_area::wireName(row.area));
        r->setCursor(Qt::PointingHandCursor);
        r->setMinimumHeight(40);
        // The two literals are joined before arg() runs, so %1 in the first and %2 in the second
        // are both filled by the one call.
        r->setStyleSheet(u"QPushButton { background: transparent; border: none; border-top: 1px solid %1; text-align: left; }"
                         u"QPushButton:hover { background: %2; }"_s.arg(
                             ShellStyle::css(ShellStyle::separatorColor()), ShellStyle::css(ShellStyle::tokens().hoverTint)));
        auto* h = new QHBoxLayout(r);
        h->setContentsMargins(2, 4, 2, 4);
        auto* icon = new QLabel(r);
        // The icon follows ready, while the colour of the count below follows the ticks. A row
        // with 4 of 4 ticked that is not ready has a green count beside the area's own grey icon.
        icon->setPixmap(MaterialIcon::pixmap(row.ready ? u"check_circle"_s : approval_area::icon(row.area),
                                             row.ready ? look::green() : ShellStyle::mutedColor(), 20, devicePixelRatioF()));
        h->addWidget(icon);
        auto* name = new QLabel(approval_area::label(row.area), r);
        name->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
        h->addWidget(name, 1);
        auto* count = new QLabel(LocalFormat::fraction(row.ticked, row.total), r);
        count->setObjectName(u"areaRowCount"_s);
        // Green as soon as the two numbers are equal, so a row with nothing to tick, 0 of 0, is
        // green as well.
        count->setStyleSheet(u"color: %1; font-weight: 600;"_s.arg(
            ShellStyle::css(row.ticked == row.total ? look::green() : ShellStyle::mutedColor())));
        h->addWidget(count);
        auto* chevron = new QLabel(r);
        chevron->setPixmap(MaterialIcon::pixmap(u"chevron_right"_s, ShellStyle::mutedColor(), 20, devicePixelRatioF()));
        h->addWidget(chevron);
        // The labels cover most of the row. Letting the mouse through keeps the hover tint and the
        // click on the whole row.
        for (QLabel* l : r->findChildren<QLabel*>())
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Said with its booking: every card holds a row of each area.
        r->setAccessibleName(QStringList{name->text(), title, count->text()}.join(u", "_s));
        const ApprovalArea area = row.area;
        // The captures are copies, since row, id and title end with this method while the button
        // lives on. The panel is given the same title that the card shows.
        connect(r, &QPushButton::clicked, this, [this, area, id, title] { openPanel(area, id, title); });
        v->addWidget(r);
    }
    return card;
}

}  // namespace orvo
