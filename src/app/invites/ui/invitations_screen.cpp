/*
 * Lists invitations as cards under filter chips and lets a permitted user create new ones. A load
 * fetches the list, parses it on a worker and stores it, and render() then picks one page of a
 * stack from the refused, loading and error state and the filtered list. Changing the filter,
 * theme or language only renders again from the stored list, while a create, the retry button or a
 * refresh key starts a new load. Loads may overlap, so a generation counter lets only the newest
 * one touch the state. The role is read once at construction, and a refused screen neither loads
 * nor renders.
 */
#include "invites/ui/invitations_screen.h"

#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/off_thread.h"
#include "invites/invitation_writes.h"
#include "invites/invites_api.h"
#include "orvo/build_settings.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "session/user_draft.h"
#include "ui/elided_label.h"
#include "ui/form_dialog.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"
#include "ui/page_states.h"
#include "ui/responsive_helper.h"
#include "ui/style.h"
#include "ui/theme_follower.h"
#include "ui/toast_notification.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// The values are page indexes of body_, so they must stay in the order in which the constructor
// adds the pages: spinner, error, empty, list, refused.
enum InvitationsBody { InvitationsSpinning, InvitationsFailed, InvitationsEmpty, InvitationsListed, InvitationsRefused };
constexpr int kMaxInvitationText = 200;
constexpr int kMaxEmailLength = 254;  // the longest address mail takes

// Gives no role both when there is no auth provider and when nobody is signed in;
// maySeeInvitations() receives that empty value and decides on it.
std::optional<UserRole> viewerRole()
{
    AuthProvider* auth = AppContext::auth();
    if (!auth || !auth->user()) return std::nullopt;
    return auth->user()->role;
}

// The switch has no default, so a compiler can warn when a new status kind is left out. Inactive
// breaks out to the neutral colour below.
QColor statusColor(Invitation::StatusKind kind)
{
    const ThemeTokens& t = ShellStyle::tokens();
    switch (kind) {
    case Invitation::StatusKind::used: return t.info;
    case Invitation::StatusKind::expired: return t.danger;
    case Invitation::StatusKind::active: return t.success;
    case Invitation::StatusKind::inactive: break;
    }
    return t.neutralStatus;
}

QString stamp(const QDateTime& when) { return LocalFormat::date(when, u"MMM d, yyyy HH:mm"_s); }

// Cuts the text to kMaxInvitationText before the label gets it, so a huge value from the backend
// is neither measured nor laid out in full.
ElidedLabel* elidedText(const QString& text, QWidget* parent)
{
    auto* l = new ElidedLabel(parent);
    l->setFullText(text.left(kMaxInvitationText));
    return l;
}

// Sends the create request and settles the dialog by its outcome: unsure and succeeded close it,
// failed leaves it open. Page and content are guarded pointers because either can be destroyed
// while the request is awaited, so each is tested again after that. The callback is taken by
// value, which keeps it alive in the coroutine across the wait.
QCoro::Task<void> sendInvitation(QPointer<QWidget> page, QPointer<QWidget> content, std::optional<QString> email,
                                 std::function<void()> changed)
{
    FormDialog::of(content)->setBusy(true);
    const WriteResult result = co_await invitation_writes::create(ApiService::instance(), email);
    if (result.unsure()) {
        // It may exist: the dialog closes rather than offer a second copy, and the list is read again.
        if (content) FormDialog::of(content)->close(true);
        // The dialog is closed before this test, so it goes away even when the page is already
        // gone; the notice and the reload need the page.
        if (!page) co_return;
        ToastNotification::show(page, result.message, ToastType::warning, kUnsureWriteNoticeMs);
        if (changed) changed();
        co_return;
    }
    if (result.failed()) {
        // The dialog stays with what was typed.
        if (page) ToastNotification::show(page, result.message, ToastType::error);
        // Lifts the busy state set before the request, so the form can be sent again.
        if (content) FormDialog::of(content)->setBusy(false);
        co_return;
    }
    if (content) FormDialog::of(content)->close(true);
    if (!page) co_return;
    ToastNotification::show(page, tr(u"Invitation created successfully!"_s), ToastType::success);
    if (changed) changed();
}

}  // namespace

InvitationsScreen::InvitationsScreen(QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), newInvitation_(new QPushButton(this)), chips_(new QWidget(this)),
      chipGroup_(new QButtonGroup(this)), body_(new QStackedWidget(this))
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { reload(); });
    setObjectName(u"invitationsScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 24, 24, 24);
    root->setSpacing(16);
    auto* head = new QHBoxLayout;
    title_->setFont(ShellStyle::displayFont(this, TypeSize::heading, QFont::DemiBold));
    head->addWidget(title_, 1);
    newInvitation_->setObjectName(u"invitationsNew"_s);
    newInvitation_->setCursor(Qt::PointingHandCursor);
    newInvitation_->setMinimumHeight(40);
    newInvitation_->setIcon(MaterialIcon::icon(u"add"_s, ShellStyle::tokens().buttonText, 18));
    newInvitation_->setStyleSheet(page_states::pillStyle(true));
    connect(newInvitation_, &QPushButton::clicked, this, &InvitationsScreen::showCreateDialog);
    head->addWidget(newInvitation_);
    root->addLayout(head);

    auto* chipRow = new QHBoxLayout(chips_);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(8);
    // Reads the theme tokens at each call and captures nothing, so the theme handler below can
    // keep a copy and get the new colours from it.
    const auto chipStyle = [] {
        const ThemeTokens& t = ShellStyle::tokens();
        return u"QPushButton { color: %1; background: transparent; border: 1px solid %2; border-radius: 16px; padding: 6px 14px; }"
               u"QPushButton:checked { color: %3; background: %4; border-color: %4; font-weight: 600; }"_s.arg(
                   ShellStyle::css(t.onSurface), ShellStyle::css(t.outline), ShellStyle::css(t.buttonText), ShellStyle::css(t.buttonBackground));
    };
    // The filter's value becomes the chip's id in the group. retranslate() labels the ids 0 to 3
    // as All, Active, Used and Expired, so the enum values have to match that order.
    const QList<std::pair<InvitationFilter, QString>> chips{{InvitationFilter::all, u"invitationsFilterAll"_s},
                                                            {InvitationFilter::active, u"invitationsFilterActive"_s},
                                                            {InvitationFilter::used, u"invitationsFilterUsed"_s},
                                                            {InvitationFilter::expired, u"invitationsFilterExpired"_s}};
    for (const auto& [value, name] : chips) {
        auto* chip = new QPushButton(chips_);
        chip->setObjectName(name);
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(chipStyle());
        chipGroup_->addButton(chip, int(value));
        chipRow->addWidget(chip);
    }
    chipRow->addStretch(1);
    // Checking a chip from code does not emit idClicked, so the starting choice triggers no
    // render.
    chipGroup_->button(int(InvitationFilter::all))->setChecked(true);
    // Filtering works on the invitations already held, so a click on a chip costs no request.
    connect(chipGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        filter_ = InvitationFilter(id);
        render();
    });
    root->addWidget(chips_);

    // The pages go in by the order of InvitationsBody, whose values are later used as indexes; a
    // page added between them would shift the ones after it.
    body_->addWidget(page_states::spinnerView(body_));
    body_->addWidget(page_states::errorView(body_, &errorText_, &retry_, u"invitationsRetry"_s));
    body_->addWidget(page_states::emptyView(body_, u"link_off"_s, &emptyText_));
    auto* scroll = new QScrollArea(body_);
    ShellStyle::noTabStop(scroll);  // its controls are the stops of Tab
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listHost_ = new QWidget(scroll);
    listHost_->setObjectName(u"invitationsList"_s);
    list_ = new QVBoxLayout(listHost_);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(12);
    scroll->setWidget(listHost_);
    body_->addWidget(scroll);
    body_->addWidget(page_states::refusedView(body_, &refusedText_));
    // retry_ is handed over by errorView() above, so this connection has to come after that call.
    connect(retry_, &QPushButton::clicked, this, &InvitationsScreen::reload);
    root->addWidget(body_, 1);

    // The pill, the chips and the cards carry the theme's colours: made anew when it changes.
    followThemeChanges(this, [this, chipStyle] {
        newInvitation_->setIcon(MaterialIcon::icon(u"add"_s, ShellStyle::tokens().buttonText, 18));
        newInvitation_->setStyleSheet(page_states::pillStyle(true));
        for (QAbstractButton* chip : chipGroup_->buttons())
            chip->setStyleSheet(chipStyle());
        // The cards have their colours written into their style sheets when built, so they are
        // rebuilt from the stored list rather than restyled.
        render();
    });
    // Runs before the role is tested because the refused page needs its text too, and after all
    // the widgets exist because it writes to them.
    retranslate();
    refused_ = !maySeeInvitations(viewerRole());
    if (refused_) {
        newInvitation_->hide();
        chips_->hide();
        body_->setCurrentIndex(InvitationsRefused);
        return;
    }
    reload();
}

// Takes the time once, so that one pass judges all invitations against the same moment and none
// can expire halfway through it. The stored order is kept.
QList<Invitation> InvitationsScreen::shown() const
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<Invitation> out;
    for (const Invitation& i : invitations_)
        if (passesFilter(i, filter_, now)) out.append(i);
    return out;
}

// Starts a load without waiting for it. A load already under way is not cancelled; its result is
// dropped when it arrives, by the generation check in load().
void InvitationsScreen::reload()
{
    if (refused_) return;
    fireAndForget(load(), u"[Invitations] load"_s);
}

// Each call takes the next generation number and gives up after the wait if a newer call has taken
// another. Example: the first load holds 1, F5 starts a second with 2, and when the first reply
// arrives 1 differs from 2, so it changes nothing and the spinner stays for the second.
QCoro::Task<void> InvitationsScreen::load()
{
    QPointer<InvitationsScreen> self(this);
    const int generation = ++generation_;
    loading_ = true;
    // Cleared along with setting loading_, so that an earlier failure does not come back once this
    // load succeeds.
    error_.clear();
    render();
    QList<Invitation> loaded;
    try {
        QJsonObject reply = co_await invites_api::getInvitations(ApiService::instance());
        // A backend may send far more than asked: the page asked for is read, on a worker, which
        // lets go of the reply there too.
        auto read = [reply = std::move(reply)]() mutable {
            // Moves the reply out of the closure into a local, so it is destroyed when this
            // function ends on the worker and not later with the closure. This is why the lambda
            // is mutable.
            const QJsonObject whole = std::exchange(reply, {});
            QJsonArray list;
            // The list is taken from "invitations" if that is an array, otherwise from "data".
            // With neither, the list stays empty and the page shows its empty view, not an error.
            if (whole.value(u"invitations"_s).isArray())
                list = whole.value(u"invitations"_s).toArray();
            else if (whole.value(u"data"_s).isArray())
                list = whole.value(u"data"_s).toArray();
            QList<Invitation> out;
            // Stops at kPageSize entries however long the array is. An entry that is not an object
            // becomes an empty object, and still counts towards the limit.
            for (qsizetype k = 0; k < list.size() && out.size() < invites_api::kPageSize; ++k)
                out.append(Invitation::fromJson(list.at(k).toObject()));
            return out;
        };
        loaded = co_await offThread(std::move(read));
    } catch (...) {
        // self is tested first because the screen may have been destroyed during the wait, and
        // reading generation_ would then touch freed memory. An outdated failure leaves loading_
        // alone, since it belongs to the newer load.
        if (!self || generation != generation_) co_return;
        error_ = errorMessage(std::current_exception());
        loading_ = false;
        render();
        // Written with this-> because the local list named loaded hides the signal of the same
        // name.
        emit this->loaded();
        co_return;
    }
    if (!self || generation != generation_) {
        // A long list takes time to destroy, so even a dropped result is handed over instead of
        // being freed here.
        freeOffThread(std::move(loaded));
        co_return;
    }
    // Puts the new list in place and hands the old one over to be freed, in one step.
    freeOffThread(std::exchange(invitations_, std::move(loaded)));
    // Has to be reset before render(), which would otherwise stop at the spinner.
    loading_ = false;
    render();
    emit this->loaded();
}

// Shows the first state that applies, in the order refused, loading, failed, empty, listed. The
// order matters: after a failed load invitations_ still holds the previous list, and the error
// must win over it. Cards are rebuilt only when there is something to list.
void InvitationsScreen::render()
{
    if (refused_) return;
    if (loading_) {
        body_->setCurrentIndex(InvitationsSpinning);
        return;
    }
    if (!error_.isEmpty()) {
        errorText_->setText(error_);
        body_->setCurrentIndex(InvitationsFailed);
        return;
    }
    const QList<Invitation> visible = shown();
    if (visible.isEmpty()) {
        body_->setCurrentIndex(InvitationsEmpty);
        return;
    }
    while (QLayoutItem* item = list_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // deleteLater() acts only once control is back in the event loop, so the old card is
            // hidden now to keep it from showing together with the new ones.
            w->hide();
            w->deleteLater();
        }
        // takeAt() passes ownership of the item to the caller. Deleting the item does not delete
        // its widget, which is dealt with above; the stretch has no widget.
        delete item;
    }
    // Limits how many cards are built. The difference to the full count goes to the line about
    // those left out, and is 0 when all of them fit.
    const qsizetype cards = std::min<qsizetype>(visible.size(), page_states::kMostCards);
    if (QLabel* more = page_states::leftOutLine(listHost_, visible.size() - cards)) list_->addWidget(more);
    list_->addStretch(1);
    // The callback owns a copy of the cut list, so it can still be called after this function has
    // returned or a newer load has replaced invitations_.
    page_states::addCardsInSlices(list_, 0, cards, [this, visible = visible.mid(0, cards)](qsizetype k) { return card(visible.at(k), listHost_); });
    body_->setCurrentIndex(InvitationsListed);
}

// Builds one card: status and copy button, token, optional email, dates, and creator if known. The
// time is read once, so the status text, its colour and the copy button agree even at the moment
// of expiry. Texts and colours are fixed here, which is why a change of theme or language builds
// new cards.
QWidget* InvitationsScreen::card(const Invitation& invitation, QWidget* parent)
{
    const ThemeTokens& t = ShellStyle::tokens();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto* card = new QFrame(parent);
    card->setObjectName(u"invitationCard"_s);
    card->setProperty("token", invitation.token);
    // The selector names the card, so the border and background do not spread to the labels and
    // frames inside it.
    card->setStyleSheet(u"QFrame#invitationCard { background: %1; border: 1px solid %2; border-radius: 12px; }"_s.arg(
        ShellStyle::css(t.card), ShellStyle::css(t.outline)));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(16, 12, 12, 12);
    v->setSpacing(8);
    auto* top = new QHBoxLayout;
    const QColor c = statusColor(invitation.statusKind(now));
    auto* status = new QLabel(invitation.status(now), card);
    status->setObjectName(u"invitationStatus"_s);
    status->setStyleSheet(u"background: %1; color: %2; border-radius: 8px; padding: 2px 10px; font-weight: 600;"_s.arg(
        ShellStyle::css(ShellStyle::withAlpha(c, 0.14)), ShellStyle::css(c)));
    top->addWidget(status);
    top->addStretch(1);
    if (invitation.linkCopyable(now)) {
        auto* copy = new QToolButton(card);
        copy->setObjectName(u"invitationCopy"_s);
        copy->setIcon(MaterialIcon::icon(u"content_copy"_s, ShellStyle::strongColor(), 18));
        copy->setToolTip(orvo::tr(u"Copy Link"_s));
        copy->setAccessibleName(copy->toolTip());
        copy->setAutoRaise(true);
        copy->setCursor(Qt::PointingHandCursor);
        // Worked out now and captured by value, because the invitation is only a reference and may
        // be gone by the time of a click. It uses the whole token, while the row below shows a
        // shortened one.
        const QString link = invitationLink(invitation.token);
        connect(copy, &QToolButton::clicked, this, [this, link] {
            if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(link);
            ToastNotification::show(this, orvo::tr(u"Invitation link copied to clipboard!"_s), ToastType::info, 2000);
        });
        top->addWidget(copy);
    }
    v->addLayout(top);
    // Captures by reference, which is fine only because it is called within this function and not
    // kept.
    const auto iconRow = [&](const QString& icon, QWidget* text) {
        auto* row = new QHBoxLayout;
        auto* i = new QLabel(card);
        // Drawn at the screen's pixel ratio so that the icon stays sharp on high-density displays.
        i->setPixmap(MaterialIcon::pixmap(icon, ShellStyle::mutedColor(), 16, devicePixelRatioF()));
        row->addWidget(i);
        row->addWidget(text, 1);
        v->addLayout(row);
    };
    ElidedLabel* token = elidedText(invitation.token, card);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(typePixels(TypeSize::body));
    token->setFont(mono);
    iconRow(u"link"_s, token);
    if (invitation.email) iconRow(u"mail_outline"_s, elidedText(*invitation.email, card));
    auto* line = new QFrame(card);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1; border: none;"_s.arg(ShellStyle::css(t.separator)));
    v->addWidget(line);
    auto* dates = new QHBoxLayout;
    const auto column = [&](const QString& caption, const QString& value) {
        auto* col = new QVBoxLayout;
        auto* c1 = new QLabel(caption, card);
        c1->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
        c1->setFont(ShellStyle::font(card, TypeSize::label));
        col->addWidget(c1);
        col->addWidget(new QLabel(value, card));
        dates->addLayout(col, 1);
    };
    column(orvo::tr(u"Created"_s), stamp(invitation.createdAt));
    // The second column shows one date only: once an invitation has been used, that date takes the
    // place of the expiry.
    if (invitation.usedAt)
        column(u"Used At"_s, stamp(*invitation.usedAt));  // shown as the backend's own label, untranslated
    else
        column(orvo::tr(u"Expires"_s), stamp(invitation.expiresAt));
    v->addLayout(dates);
    if (invitation.createdBy) {
        // The name is cut first and the finished line again by elidedText(). In English a name of
        // 200 characters gives 211 with "Created by ", so the line ends after 189 characters of
        // the name.
        auto* by = elidedText(trArgs(u"Created by %s"_s, {invitation.createdBy->name.left(kMaxInvitationText)}), card);
        by->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
        iconRow(u"person_outline"_s, by);
    }
    return card;
}

// Asks for the role again, because the screen tested it only when it was built and the user may
// have changed since.
void InvitationsScreen::showCreateDialog()
{
    if (!maySeeInvitations(viewerRole())) {
        ToastNotification::show(this, orvo::tr(u"You don't have permission for this."_s), ToastType::error);
        return;
    }
    auto* d = new FormDialog(this, u"createInvitationDialog"_s, orvo::tr(u"Create Invitation"_s));
    d->addCaption(orvo::tr(u"Email (optional)"_s));
    auto* email = new QLineEdit(d->content());
    email->setObjectName(u"invitationEmail"_s);
    email->setPlaceholderText(QString::fromUtf8(build::kSampleGuestEmail));
    email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    email->setStyleSheet(FormDialog::fieldStyle());
    d->column()->addWidget(email);
    d->column()->addWidget(new LengthCounter(email, kMaxEmailLength, d->content()));
    d->addNote(orvo::tr(u"Expires in 7 days"_s));
    QPushButton* confirm = d->addButtons(orvo::tr(u"Create"_s));
    QPointer<InvitationsScreen> self(this);
    // Enter goes through the button's own click, so it does nothing while the button is disabled.
    connect(email, &QLineEdit::returnPressed, confirm, &QPushButton::click);
    // The dialog's content is the context object, so the connection ends with it and the handler
    // cannot run on a destroyed field.
    connect(confirm, &QPushButton::clicked, d->content(), [d, self, email] {
        if (!self) return;
        const QString typed = email->text().trimmed();
        // A field left blank or holding only spaces becomes no address at all, not an empty one,
        // since the email is optional.
        const std::optional<QString> address = typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
        fireAndForget(sendInvitation(self.data(), d->content(), address, [self] { if (self) self->reload(); }),
                      u"[Invitations] create"_s);
    });
    d->keepDraft(userDraft(u"createInvitationDialog"_s));
    d->open(email);
}

// Called at construction and on each language change. Texts are written as orvo::tr because a
// plain tr in a QObject class would find the class's own function.
void InvitationsScreen::retranslate()
{
    title_->setText(orvo::tr(u"Invitations"_s));
    // The short label of narrow windows is the same word in every language.
    newInvitation_->setText(width() >= ResponsiveHelper::kSidebarFrom || width() == 0 ? orvo::tr(u"New Invitation"_s) : u"New"_s);
    // The position in this list is the chip's id, so it has to follow the order of the filter
    // values.
    const QStringList labels{orvo::tr(u"All"_s), orvo::tr(u"Active"_s), orvo::tr(u"Used"_s), orvo::tr(u"Expired"_s)};
    for (int i = 0; i < labels.size(); ++i) chipGroup_->button(i)->setText(labels.at(i));
    retry_->setText(orvo::tr(u"Retry"_s));
    emptyText_->setText(orvo::tr(u"No invitations found"_s));
    refusedText_->setText(orvo::tr(u"You don't have permission for this."_s));
    // The cards carry translated captions and are rebuilt from the stored list. During a load this
    // is left out, as the load renders when it ends.
    if (!loading_ && error_.isEmpty()) render();
}

void InvitationsScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The same width limit as in retranslate(), so that a resize and a language change choose the
    // same label.
    const bool wide = width() >= ResponsiveHelper::kSidebarFrom;
    newInvitation_->setText(wide ? orvo::tr(u"New Invitation"_s) : u"New"_s);
    const int margin = wide ? 24 : 16;
    layout()->setContentsMargins(margin, margin, margin, margin);
}

void InvitationsScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void InvitationsScreen::keyPressEvent(QKeyEvent* event)
{
    // Ctrl must be the only modifier with R, so Ctrl+Shift+R goes on to the base class; F5 works
    // with any modifier. A handled key is not passed on.
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() == Qt::ControlModifier)) {
        reload();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvo
