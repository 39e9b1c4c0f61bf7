/*
 * Shows one booking's agenda and lets an editor change it. Control runs in a circle: the first
 * show starts load(), the reply is read into agenda_, and rebuild() makes the rows and buttons
 * from it; a change goes through runAction() and act(), whose reply replaces agenda_ and leads to
 * rebuild() again. The methods share loading_, error_, busy_ and agenda_, and a change to these
 * shows only after the next rebuild(). The widget may be destroyed while a request runs, so each
 * coroutine holds a QPointer to it and tests that after a co_await before touching a member.
 */
#include "calendar/ui/agenda_builder.h"

#include "booking_outputs/agenda_writes.h"
#include "booking_outputs/booking_outputs_api.h"
#include "calendar/availability_rules.h"
#include "calendar/calendar_api.h"
#include "calendar/calendar_writes.h"
#include "calendar/ui/agenda_block_dialog.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/machine_date.h"
#include "core/theme_provider.h"
#include "core/service_clock.h"
#include "orvo/build_settings.h"
#include "platform/plugin_registry.h"
#include "platform/share.h"
#include "ui/confirm_dialog.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kPublishToastMs = 4000;

QString dayTitle(const QString& date)
{
    const QDate d = MachineDate::parseDate(date);
    return d.isValid() ? LocalFormat::date(d, u"dddd, MMM d"_s) : date;
}

QLabel* builderText(QWidget* parent, const QString& value, TypeSize size, QFont::Weight weight, const QColor& colour,
                    const QString& name = {})
{
    auto* l = new QLabel(value, parent);
    // Titles and conflicts come from the backend. By default a QLabel guesses the format and would
    // render a title with HTML tags in it as rich text; plain text shows the tags literally.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(ShellStyle::font(parent, size, weight));
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(colour)));
    if (!name.isEmpty())
        l->setObjectName(name);
    // A name in Latin letters keeps to the reading side of a right-to-left page, as the other texts do.
    if (parent->layoutDirection() == Qt::RightToLeft)
        l->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    return l;
}
}  // namespace

AgendaBuilder::AgendaBuilder(QString bookingId, bool editable, QWidget* parent)
    : QWidget(parent), bookingId_(std::move(bookingId)), editable_(editable)
{
    setObjectName(u"agendaBuilder"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    auto* spinnerPage = new QWidget(stack_);
    spinnerPage->setObjectName(u"agendaBuilderLoading"_s);
    auto* sl = new QHBoxLayout(spinnerPage);
    sl->addWidget(new Spinner(spinnerPage, 20), 0, Qt::AlignCenter);
    // Has to be the first page added: rebuild() shows the spinner by index 0, the other two pages
    // by pointer. A stacked widget also starts on its first page, so the spinner shows before
    // rebuild() has run.
    stack_->addWidget(spinnerPage);
    errorLabel_ = builderText(stack_, {}, TypeSize::body, QFont::Normal, ShellStyle::mutedColor(), u"agendaBuilderError"_s);
    stack_->addWidget(errorLabel_);
    content_ = new QWidget(stack_);
    contentLayout_ = new QVBoxLayout(content_);
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    contentLayout_->setSpacing(8);
    stack_->addWidget(content_);
    column->addWidget(stack_);
    // Colours are written into style sheets and pixmaps when the widgets are made, so a new theme
    // needs a full rebuild. The error label is made once and outlives rebuilds, so it is
    // recoloured by hand.
    if (ThemeProvider* theme = ThemeProvider::current())
        connect(theme, &ThemeProvider::changed, this, [this] {
            errorLabel_->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
            if (!loading_)
                rebuild();
        });
    shareSink_ = [](const QString& link) {
        if (auto* sheet = platform::plugin<platform::Share>())
            sheet->shareText(link, {});
    };
}

void AgendaBuilder::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it reappears, for example when its tab is opened again.
    // The flag is set before load() starts, so a second show during the request does not send
    // another.
    if (!started_) {
        started_ = true;
        fireAndForget(load(), u"[Agenda builder] load"_s);
    }
}

// Reads the whole agenda; a failed request and a reply that read() rejects both end in error_.
// loading_ starts true and is not set again, so when act() calls this for a second read the old
// content stays visible instead of the spinner. A failure leaves agenda_ alone but makes rebuild()
// show the error page.
QCoro::Task<void> AgendaBuilder::load()
{
    QPointer<AgendaBuilder> self(this);
    try {
        const QJsonObject reply = co_await booking_outputs_api::getAgenda(ApiService::instance(), bookingId_);
        if (!self)
            co_return;
        agenda_ = agenda_builder::read(reply);
        error_.clear();
    } catch (...) {
        if (!self)
            co_return;
        error_ = errorMessage(std::current_exception());
    }
    loading_ = false;
    rebuild();
    emit loaded();
}

// Takes a function, not a running task, so nothing is sent until act() has passed its busy check.
void AgendaBuilder::runAction(std::function<QCoro::Task<QJsonObject>()> request, const QString& tag)
{
    fireAndForget(act(std::move(request)), tag);
}

// Runs one change from start to end. The request is taken by value because the coroutine has to
// own it across the waits. Done replaces agenda_ with the reply, unsure reads the agenda again,
// and a failure keeps the old one. actionFinished comes last on all three ways; it is not emitted
// when the call is turned away as busy or the widget is gone.
QCoro::Task<void> AgendaBuilder::act(std::function<QCoro::Task<QJsonObject>()> request)
{
    // Nothing suspends between this test and busy_ = true, so of two quick clicks only the first
    // gets through.
    if (busy_)
        co_return;
    QPointer<AgendaBuilder> self(this);
    busy_ = true;
    rebuild();
    const WriteResult result = co_await agenda_writes::send(std::move(request));
    if (!self)
        co_return;
    // Reset before the rebuild() calls below: the buttons read busy_ when they are made and would
    // otherwise come back disabled.
    busy_ = false;
    if (result.done()) {
        try {
            // If read() throws, the assignment does not happen: agenda_ still holds the state from
            // before the action, and the catch below rebuilds from that.
            agenda_ = agenda_builder::read(result.reply);
            rebuild();
            if (const auto outcome = agenda_builder::publishOutcome(result.reply))
                ToastNotification::show(this, outcome->text, outcome->success ? ToastType::success : ToastType::warning,
                                        kPublishToastMs);
        } catch (...) {
            rebuild();
            ToastNotification::show(this, errorMessage(std::current_exception()), ToastType::error);
        }
    } else if (result.unsure()) {
        // It may have been done: the agenda is read again, so that it shows which.
        rebuild();
        ToastNotification::show(this, result.message, ToastType::warning, kUnsureWriteNoticeMs);
        co_await load();
        if (!self)
            co_return;
    } else {
        rebuild();
        ToastNotification::show(this, result.message, ToastType::error);
    }
    emit actionFinished();
}

// Opens the form for a new block (no value) or for the given one and returns at once; the request
// goes out from the accepted handler. Today's date comes from the service clock, turned into local
// time.
void AgendaBuilder::openBlock(std::optional<QJsonObject> existing)
{
    const QDate today = ServiceClock::instance().now().toLocalTime().date();
    auto* dialog = new AgendaBlockDialog(!existing, agenda_builder::draftFor(existing, agenda_.blocks, today), this);
    // The deletion is deferred to the event loop, so the dialog still exists when the accepted
    // handler calls value() on it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only Save goes on; Cancel, Esc and closing send nothing.
    connect(dialog, &QDialog::accepted, this, [this, dialog, existing] {
        const agenda_builder::BlockDraft d = dialog->value();
        if (d.title.size() < 2)
            return;
        const QString date = MachineDate::date(d.day);
        const QString start = d.start.toString(u"HH:mm"_s);
        const QString end = d.end.toString(u"HH:mm"_s);
        const std::optional<QString> room = d.room;
        // Copied into a local so that the request lambdas below, which capture by value, hold
        // plain values and no pointer to this widget.
        const QString id = bookingId_;
        const QString title = d.title;
        if (!existing) {
            runAction([=] { return booking_outputs_api::addAgendaBlock(ApiService::instance(), id, date, start, end, title, room); },
                          u"[Agenda builder] add"_s);
            return;
        }
        const QString blockId = agenda_builder::blockIdOf(*existing);
        runAction([=] {
                          JsonBody body;
                          body.insert(u"date"_s, date);
                          body.insert(u"startTime"_s, start);
                          body.insert(u"endTime"_s, end);
                          body.insert(u"title"_s, title);
                          // The key is present even without a room: null states that the block has
                          // none, where a missing key would say nothing about the room.
                          body.insert(u"room"_s, room ? QJsonValue(*room) : QJsonValue(QJsonValue::Null));
                          return booking_outputs_api::updateAgendaBlock(ApiService::instance(), id, blockId, std::move(body));
                      },
                      u"[Agenda builder] change"_s);
    });
    dialog->open();
}

// With no blocks there is nothing to lose, so the request goes straight out with false. Otherwise
// a confirmation comes first, and true is sent only after a yes. If an action is running by then,
// act() turns this one away.
QCoro::Task<void> AgendaBuilder::suggest()
{
    QPointer<AgendaBuilder> self(this);
    const QString id = bookingId_;
    if (agenda_.blocks.isEmpty()) {
        runAction([id] { return booking_outputs_api::suggestAgenda(ApiService::instance(), id, false); }, u"[Agenda builder] suggest"_s);
        co_return;
    }
    ConfirmDialog ask;
    ask.title = orvo::tr(u"Replace the agenda?"_s);
    ask.text = orvo::tr(u"The current blocks go away, and the rooms they had booked are released."_s);
    ask.cancelLabel = orvo::tr(u"Cancel"_s);
    ask.confirmLabel = orvo::tr(u"Replace"_s);
    ask.destructive = true;
    const bool replace = co_await ask.ask(this);
    if (!self || !replace)
        co_return;
    self->runAction([id] { return booking_outputs_api::suggestAgenda(ApiService::instance(), id, true); }, u"[Agenda builder] suggest"_s);
}

// Fetches the invitation's path and hands the full link to shareSink_. It goes past act() and
// leaves busy_, agenda_ and the rows alone, which is why it can run beside an action.
QCoro::Task<void> AgendaBuilder::share()
{
    QPointer<AgendaBuilder> self(this);
    const WriteResult result = co_await calendar_writes::shareLink(ApiService::instance(), bookingId_);
    if (!self)
        co_return;
    if (!result.done()) {
        ToastNotification::show(self, result.message, result.unsure() ? ToastType::warning : ToastType::error);
        co_return;
    }
    const QString path = result.reply.value(u"path"_s).toString();
    if (path.isEmpty())
        co_return;
    // Trailing slashes go, and one is put back only if the path lacks it: an origin "host//" with
    // the path "x/1" gives "host/x/1", and so does the path "/x/1".
    QString origin = QString::fromUtf8(build::kWebOrigin);
    while (origin.endsWith(u'/'))
        origin.chop(1);
    shareSink_(origin + (path.startsWith(u'/') ? path : u"/"_s + path));
}

// Draws one block as a new row under content_; the caller adds it to the layout. A block with at
// least one problem gets a red border, and one red line per problem code below its room.
QWidget* AgendaBuilder::blockRow(const QJsonObject& block)
{
    const ThemeTokens& t = ShellStyle::tokens();
    const QStringList problems = agenda_builder::problemsOf(block);
    const QColor red = QColor::fromRgba(availability::kRed);
    auto* row = new QFrame(content_);
    row->setObjectName(u"agendaBlockRow"_s);
    row->setProperty("blockId", block.value(u"id"_s).toVariant());
    row->setStyleSheet(u"#agendaBlockRow { background: %1; border: 1px solid %2; border-radius: 10px; }"_s.arg(
        ShellStyle::css(t.card), ShellStyle::css(problems.isEmpty() ? t.separator : red)));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(10, 8, 10, 8);
    auto* times = new QVBoxLayout;
    times->addWidget(builderText(row, block.value(u"startTime"_s).toString(), TypeSize::body, QFont::DemiBold, t.onSurface));
    times->addWidget(builderText(row, block.value(u"endTime"_s).toString(), TypeSize::label, QFont::Normal, ShellStyle::mutedColor()));
    h->addLayout(times);
    auto* middle = new QVBoxLayout;
    middle->addWidget(builderText(row, block.value(u"title"_s).toString(), TypeSize::body, QFont::DemiBold, t.onSurface, u"agendaBlockTitleText"_s));
    auto* roomLine = new QHBoxLayout;
    const std::optional<agenda_builder::AgendaRoom> room = agenda_builder::roomOf(block);
    auto* icon = new QLabel(row);
    icon->setPixmap(MaterialIcon::pixmap(room ? room->icon : u"place"_s, ShellStyle::mutedColor(), 16, devicePixelRatioF()));
    roomLine->addWidget(icon);
    roomLine->addWidget(builderText(row, room ? orvo::tr(room->label) : orvo::tr(u"No room"_s), TypeSize::label, QFont::Normal,
                                    ShellStyle::mutedColor(), u"agendaBlockRoom"_s));
    // QJsonObject gives Undefined for a missing key and Null for an explicit null; both count as
    // not booked. Whatever else the key holds marks the room as booked.
    const QJsonValue booked = block.value(u"roomBookingId"_s);
    if (!booked.isUndefined() && !booked.isNull()) {
        const QColor green = QColor::fromRgba(availability::kGreen);
        auto* check = new QLabel(row);
        check->setPixmap(MaterialIcon::pixmap(u"check_circle"_s, green, 16, devicePixelRatioF()));
        roomLine->addWidget(check);
        roomLine->addWidget(builderText(row, orvo::tr(u"Booked"_s), TypeSize::label, QFont::DemiBold, green, u"agendaBlockBooked"_s));
    }
    roomLine->addStretch(1);
    middle->addLayout(roomLine);
    for (const QString& code : problems)
        middle->addWidget(builderText(row, orvo::tr(agenda_builder::problemText(code)), TypeSize::label, QFont::Normal, red, u"agendaBlockProblem"_s));
    h->addLayout(middle, 1);
    if (editable_) {
        auto button = [&](const QString& glyph, const QString& tip, const QString& name) {
            auto* b = new QToolButton(row);
            b->setObjectName(name);
            b->setIcon(MaterialIcon::icon(glyph, ShellStyle::strongColor(), 18));
            b->setToolTip(tip);
            b->setAccessibleName(tip);
            b->setAutoRaise(true);
            b->setCursor(Qt::PointingHandCursor);
            b->setEnabled(!busy_);
            h->addWidget(b);
            return b;
        };
        QToolButton* edit = button(u"edit"_s, orvo::tr(u"Edit"_s), u"agendaBlockEdit"_s);
        QToolButton* remove = button(u"delete_outline"_s, orvo::tr(u"Remove"_s), u"agendaBlockRemove"_s);
        // The handler keeps its own copy of the block, since a reference into agenda_.blocks would
        // dangle once a reply replaces the list.
        connect(edit, &QToolButton::clicked, this, [this, block] { openBlock(block); });
        const QString blockId = agenda_builder::blockIdOf(block);
        connect(remove, &QToolButton::clicked, this, [this, blockId] {
            const QString id = bookingId_;
            runAction([id, blockId] { return booking_outputs_api::deleteAgendaBlock(ApiService::instance(), id, blockId); },
                          u"[Agenda builder] remove"_s);
        });
    }
    return row;
}

// Called only for an editable agenda. The buttons are made again on each content rebuild, so their
// enabled state follows from busy_ and the summary at that moment. The line of totals needs at
// least one block, and its second part a block without a room: withoutRoom 2 adds "2 without a
// room", 0 adds nothing.
QWidget* AgendaBuilder::actions()
{
    auto* box = new QWidget(content_);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 4, 0, 0);
    v->setSpacing(8);
    if (!agenda_.blocks.isEmpty()) {
        QString line = trArgs(u"%s in the agenda"_s, {agenda_builder::durationText(agenda_.summary.minutes)});
        if (agenda_.summary.withoutRoom > 0)
            line += u" · "_s + trArgs(u"%s without a room"_s, {agenda_.summary.withoutRoom});
        v->addWidget(builderText(box, line, TypeSize::label, QFont::Medium, ShellStyle::mutedColor(), u"agendaSummary"_s));
    }
    auto* pair = new QHBoxLayout;
    auto* add = new QPushButton(MaterialIcon::icon(u"add"_s, ShellStyle::tokens().buttonText, 18), orvo::tr(u"Add block"_s), box);
    add->setObjectName(u"agendaAdd"_s);
    auto* suggestButton = new QPushButton(MaterialIcon::icon(u"auto_awesome"_s, ShellStyle::tokens().buttonText, 18), orvo::tr(u"Suggest a day"_s), box);
    suggestButton->setObjectName(u"agendaSuggest"_s);
    for (QPushButton* b : {add, suggestButton}) {
        b->setEnabled(!busy_);
        b->setCursor(Qt::PointingHandCursor);
        pair->addWidget(b, 1);
    }
    v->addLayout(pair);
    connect(add, &QPushButton::clicked, this, [this] { openBlock(std::nullopt); });
    connect(suggestButton, &QPushButton::clicked, this, [this] { fireAndForget(suggest(), u"[Agenda builder] suggest"_s); });
    const QColor green = QColor::fromRgba(availability::kGreen);
    const ThemeTokens& t = ShellStyle::tokens();
    auto* publish = new QPushButton(orvo::tr(u"Publish and book the rooms"_s), box);
    publish->setObjectName(u"agendaPublish"_s);
    publish->setMinimumHeight(40);
    publish->setCursor(Qt::PointingHandCursor);
    publish->setStyleSheet(u"QPushButton { background: %1; color: %2; border-radius: 10px; font-weight: 600; }"
                           u"QPushButton:disabled { background: %3; color: %4; }"_s.arg(ShellStyle::css(green), ShellStyle::css(t.onStatus),
                                                                                       ShellStyle::css(t.raised), ShellStyle::css(t.textFaint)));
    publish->setEnabled(agenda_.summary.canPublish && !busy_);
    connect(publish, &QPushButton::clicked, this, [this] {
        const QString id = bookingId_;
        runAction([id] { return booking_outputs_api::publishAgenda(ApiService::instance(), id); }, u"[Agenda builder] publish"_s);
    });
    v->addWidget(publish);
    auto* shareButton = new QPushButton(MaterialIcon::icon(u"share"_s, ShellStyle::tokens().buttonText, 18), orvo::tr(u"Share the invite"_s), box);
    shareButton->setObjectName(u"agendaShare"_s);
    shareButton->setMinimumHeight(40);
    // An action in progress disables sharing, but share() does not set busy_, so the other buttons
    // are not disabled while a link is fetched.
    shareButton->setEnabled(!busy_);
    shareButton->setCursor(Qt::PointingHandCursor);
    connect(shareButton, &QPushButton::clicked, this, [this] { fireAndForget(share(), u"[Agenda builder] share"_s); });
    v->addWidget(shareButton);
    return box;
}

// Brings the view in line with the state in a fixed order: the spinner while loading_, then the
// error page if error_ is set, then the content. The first two return early and leave existing
// rows as they are. The content is not patched: the old widgets are thrown away and new ones made
// from agenda_.
void AgendaBuilder::rebuild()
{
    if (loading_) {
        stack_->setCurrentIndex(0);
        return;
    }
    if (!error_.isEmpty()) {
        errorLabel_->setText(error_);
        stack_->setCurrentWidget(errorLabel_);
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    const QString focusedName = focused && content_->isAncestorOf(focused) ? focused->objectName() : QString();
    while (QLayoutItem* item = contentLayout_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // rebuild() can run inside the click handler of a button in here, by way of
            // runAction() and act(), so the old widget must not be deleted on the spot.
            // deleteLater() waits for the event loop, and hide() takes the old row off the screen
            // until then.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const ThemeTokens& t = ShellStyle::tokens();
    contentLayout_->addWidget(builderText(content_, orvo::tr(u"Agenda and rooms"_s).toUpper(), TypeSize::label, QFont::Bold,
                                          ShellStyle::mutedColor(), u"agendaHeading"_s));
    contentLayout_->addWidget(builderText(content_, orvo::tr(u"Build the day here. Publishing books the rooms."_s), TypeSize::body,
                                          QFont::Normal, t.onSurface));
    if (agenda_.blocks.isEmpty()) {
        auto* note = new QFrame(content_);
        note->setObjectName(u"agendaEmptyNote"_s);
        note->setStyleSheet(u"#agendaEmptyNote { border: 1px dashed %1; border-radius: 10px; }"_s.arg(ShellStyle::css(t.outline)));
        auto* nv = new QVBoxLayout(note);
        nv->addWidget(builderText(note, orvo::tr(u"No agenda yet."_s), TypeSize::body, QFont::DemiBold, t.onSurface));
        nv->addWidget(builderText(note, orvo::tr(u"Start from a suggested day and adjust — an empty screen usually stays empty."_s),
                                  TypeSize::label, QFont::Normal, ShellStyle::mutedColor()));
        contentLayout_->addWidget(note);
    }
    for (const agenda_builder::DayGroup& day : agenda_builder::groupByDay(agenda_.blocks)) {
        contentLayout_->addWidget(builderText(content_, dayTitle(day.date), TypeSize::body, QFont::DemiBold, t.onSurface, u"agendaDayTitle"_s));
        // day.blocks holds positions in agenda_.blocks, not copies, so that list must not change
        // while this loop runs.
        for (int index : day.blocks)
            contentLayout_->addWidget(blockRow(agenda_.blocks.at(index)));
    }
    const QColor orange = QColor::fromRgba(availability::kOrange);
    for (const QString& conflict : agenda_.summary.conflicts) {
        auto* line = new QWidget(content_);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        auto* mark = new QLabel(line);
        mark->setPixmap(MaterialIcon::pixmap(u"warning_amber"_s, orange, 16, devicePixelRatioF()));
        h->addWidget(mark, 0, Qt::AlignTop);
        h->addWidget(builderText(line, conflict, TypeSize::label, QFont::Normal, orange, u"agendaConflict"_s), 1);
        contentLayout_->addWidget(line);
    }
    if (editable_)
        contentLayout_->addWidget(actions());
    stack_->setCurrentWidget(content_);
    if (!focusedName.isEmpty())
        if (QWidget* again = content_->findChild<QWidget*>(focusedName); again && again->isEnabled())
            again->setFocus();
}

// Texts are translated when a widget is made, so a language change needs new widgets. While
// loading there is only the spinner, and load() ends in rebuild() anyway.
void AgendaBuilder::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && !loading_)
        rebuild();
    QWidget::changeEvent(event);
}

}  // namespace orvo
