/*
 * Shows a booking's shared budget as a list of item cards with a footer, and sends the user's
 * changes to it. The first show reads the budget, and render() rebuilds the whole body from the
 * fields whenever the state changes. Buttons and dialogs build an Action, which act() hands to
 * runAction(); that runs one action at a time and marks the panel busy meanwhile. A write whose
 * outcome is not known is remembered in unsure_, with a test that can recognise it in a later
 * reading of the budget, so that repeating it does not do it twice.
 */
#include "approvals/ui/budget_panel.h"

#include "approvals/approval_writes.h"
#include "approvals/approvals_api.h"
#include "approvals/sign_off_rules.h"
#include "approvals/ui/approvals_look.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "ui/form_dialog.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
namespace look = approvals_look;

namespace {

// The longest texts the budget's fields take.
constexpr int kMaxDescription = 300;
// Unlike the number and money fields, a text over this limit is not cut while typing; limitText()
// counts it against the limit instead.
constexpr int kMaxPartner = 160;
constexpr int kMaxAccount = 120;
// Without an auth provider the answer is no, so the panel then offers no actions that depend on
// this right.
bool mayActFor(ApprovalArea area)
{
    AuthProvider* auth = AppContext::auth();
    return auth && sign_off::mayActFor(auth->user(), area);
}

// The caller sets whether the button is enabled, because that depends on busy_ and, for approval,
// on the item as well.
QPushButton* smallAction(const QString& text, const QString& icon, const QColor& color, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(MaterialIcon::icon(icon, color, 16), text, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(look::textButtonStyle(color));
    return b;
}

// A small dialog of the panel: a title, rows of fields, and two buttons. Number and money fields
// stop at `maxLength`; text fields take any length (0) and get a counter from limitText().
QLineEdit* lineEdit(const QString& name, int maxLength, QWidget* parent, const QString& text = {})
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    // With 0 the call is skipped and Qt's own limit of 32767 characters stays. A positive limit
    // also cuts the starting text if that is longer, since the text is already in the field here.
    if (maxLength > 0) e->setMaxLength(maxLength);
    e->setStyleSheet(FormDialog::fieldStyle());
    return e;
}

// The counter of a text field, under it in the dialog's column: nothing typed is cut, and the
// dialog's button stays off while the text is over `most`.
LengthCounter* limitText(FormDialog& dialog, QLineEdit* field, int most)
{
    // The counter goes to the end of the column, so this has to be called right after its field is
    // added; any row added in between would separate the two.
    auto* counter = new LengthCounter(field, most, dialog.content());
    dialog.column()->addWidget(counter);
    return counter;
}

// A field under its caption in a dialog's column.
void addField(FormDialog& dialog, const QString& caption, QWidget* field)
{
    dialog.addCaption(caption);
    dialog.column()->addWidget(field);
}

// A money field: the currency's code stands before the input and stays while one types.
QWidget* withCurrency(const QString& currency, QLineEdit* edit, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    auto* code = new QLabel(row);
    // The label's name is derived from the field's, so "priceValue" gets a label called
    // "priceValueCurrency". The field therefore needs its object name before it comes here.
    code->setObjectName(edit->objectName() + u"Currency"_s);
    code->setTextFormat(Qt::PlainText);
    code->setText(currency);
    code->setFont(ShellStyle::font(row, TypeSize::body, QFont::DemiBold));
    h->addWidget(code);
    // The field was created under the dialog's content; from here on the row owns it, and the row
    // is what the caller adds to the column.
    edit->setParent(row);
    h->addWidget(edit, 1);
    return row;
}
}  // namespace

// Nothing is requested here. The first render() only gives the panel a body to show until load()
// has an answer.
BudgetPanel::BudgetPanel(QString bookingId, ApprovalArea area, QWidget* parent)
    : QWidget(parent), bookingId_(std::move(bookingId)), area_(area)
{
    setObjectName(u"budgetPanel"_s);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    render();
}

// The budget is read at the first show, so a panel that is never shown sends no request. started_
// stays set, so hiding the panel and showing it again does not read again.
void BudgetPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!started_) {
        started_ = true;
        fireAndForget(load(), u"[Budget] load"_s);
    }
}

// Texts are translated while the widgets are built, so a new language needs a full render().
// Amounts follow too, because money() asks for the locale each time.
void BudgetPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        render();
}

// The locale comes from the app's chosen language, not from the system, so amounts match the texts
// around them.
QString BudgetPanel::money(qint64 cents, const QString& currency) const
{
    return budget::formatMoney(cents, currency, QLocale(L10n::intlLocale()));
}

// Reads the budget and renders either the list or the error. Failures end up in error_ and are not
// thrown on, which lets runAction() await this without a try block of its own.
QCoro::Task<void> BudgetPanel::load()
{
    QPointer<BudgetPanel> self(this);
    try {
        const QJsonObject reply = co_await approvals_api::getBudget(ApiService::instance(), bookingId_);
        // The panel can be destroyed while the request is out. From here on no member may be
        // touched until self has been checked, and the same holds in the catch branch.
        if (!self)
            co_return;
        budget_ = Budget::fromJson(reply);
        error_.clear();
    } catch (...) {
        if (!self)
            co_return;
        error_ = errorMessage(std::current_exception());
    }
    // This is never set back to true here, so a later reading leaves the present list on screen
    // instead of replacing it with the spinner.
    loading_ = false;
    render();
}

// A QCoro task starts running at once, so busy_ is set and the body rebuilt before the click
// handler that called this returns.
void BudgetPanel::act(Action action)
{
    fireAndForget(runAction(std::move(action)), u"[Budget] action"_s);
}

// Builds an action for a write that can be recognised without knowing the budget before it: both
// lambdas ignore that argument, and the same `shows` test goes to the write and to the unsure_
// record. The booking id is copied, so the request does not depend on the panel staying alive.
BudgetPanel::Action BudgetPanel::simpleAction(QString key, std::function<QCoro::Task<QJsonObject>()> request,
                                              approval_writes::BudgetShows shows)
{
    Action action;
    action.key = std::move(key);
    action.send = [b = bookingId_, request = std::move(request), shows](std::optional<QJsonObject>) {
        return approval_writes::budgetWrite(ApiService::instance(), b, request, shows);
    };
    action.effect = [shows](const std::optional<QJsonObject>&) { return shows; };
    return action;
}

// Runs one action from start to end: read the budget first if needed, settle an earlier unsure
// write, send, then handle the result as unsure, failed, found done or answered. The action is
// taken by value because the coroutine's frame must keep its lambdas alive across each wait, long
// after the click handler has returned.
QCoro::Task<void> BudgetPanel::runAction(Action action)
{
    // A second action is dropped, not queued. busy_ is set before the first wait, so two clicks in
    // a row cannot both get past this check.
    if (busy_)
        co_return;
    QPointer<BudgetPanel> self(this);
    busy_ = true;
    render();
    // The budget as it stands: a declaration tells its item from those already there by it, and
    // after an unsure write it shows whether that one was done meanwhile.
    std::optional<QJsonObject> before;
    if (action.readFirst || unsure_) {
        try {
            before = co_await approvals_api::getBudget(ApiService::instance(), bookingId_);
        } catch (...) {
            // Not read: the write goes out all the same, and an unsure one stays remembered.
        }
        if (!self)
            co_return;
        if (before) {
            budget_ = Budget::fromJson(*before);
            error_.clear();
            // The earlier write turns out to have been done, so it is forgotten whichever action
            // is running now. If approving an item was unsure and the user now rejects it, the
            // keys differ: the record is cleared and the rejection is still sent. If the user
            // approves again, the keys match and nothing is sent.
            if (unsure_ && unsure_->shows(*before)) {
                // Compared before the reset below, which destroys the stored key.
                const bool same = unsure_->key == action.key;
                unsure_.reset();
                if (same) {
                    busy_ = false;
                    render();
                    ToastNotification::show(this, orvo::tr(u"This was saved after all: the budget shows it, and nothing was sent again."_s),
                                            ToastType::success);
                    emit changed();
                    co_return;
                }
            }
        }
    }
    // The test is made before sending, from the budget as it stood then. A later reading could
    // already hold the new item and would no longer tell it apart. It is empty when the action
    // cannot be recognised, as for a declaration whose first reading failed.
    const approval_writes::BudgetShows shows = action.effect(before);
    const WriteResult result = co_await action.send(before);
    if (!self)
        co_return;
    // Cleared before any of the branches below renders, since render() reads it to enable the
    // buttons.
    busy_ = false;
    if (result.unsure()) {
        // It may have been done: the budget is read again, so that it shows which, and again
        // before the next action while it is not known.
        if (shows)
            unsure_ = Unsure{action.key, shows};
        render();
        ToastNotification::show(this, result.message, ToastType::warning, kUnsureWriteNoticeMs);
        // load() may outlive the panel, hence the second check of self before the signal.
        co_await load();
        // Sent although the outcome is open: the write may have changed the budget, so listeners
        // have to treat it as changed.
        if (self)
            emit changed();
        co_return;
    }
    // A definite failure renders again only to enable the buttons; changed() is not emitted, and a
    // record of an earlier unsure write is kept.
    if (result.failed()) {
        render();
        ToastNotification::show(this, result.message, ToastType::error);
        co_return;
    }
    // The same action has now gone through, so its earlier unsure attempt no longer matters. A
    // record with another key stays and makes the next action read first.
    if (unsure_ && unsure_->key == action.key)
        unsure_.reset();
    if (!result.answered()) {
        // Found done by the look-up: the budget shows it once read again.
        co_await load();
        if (self)
            emit changed();
        co_return;
    }
    try {
        // The reply to a write is read as the whole budget, so an answered write needs no further
        // request. If it cannot be read, budget_ keeps its previous value and the message is shown
        // instead.
        budget_ = Budget::fromJson(result.reply);
    } catch (...) {
        render();
        ToastNotification::show(this, errorMessage(std::current_exception()), ToastType::error);
        co_return;
    }
    render();
    emit changed();
}

// Throws away the body and builds a new one from loading_, error_, budget_ and busy_. Widgets in
// the body must not be kept across calls; the dialogs are given the panel as parent, not the body,
// so a rebuild does not take them along.
void BudgetPanel::render()
{
    // Deleted later, not at once: render() often runs inside the click handler of a button that
    // sits in this very body, and deleting the sender there would crash.
    if (body_)
        body_->deleteLater();
    body_ = new QWidget(this);
    body_->setObjectName(u"budgetBody"_s);
    auto* v = new QVBoxLayout(body_);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    column_->addWidget(body_);
    // While loading, and in the error case below, the body ends early without any buttons, so no
    // action can start from the list before a budget has been read.
    if (loading_) {
        v->addWidget(new Spinner(body_, 20), 0, Qt::AlignLeft);
        return;
    }
    if (!error_.isEmpty()) {
        auto* e = look::mutedLabel(error_, body_);
        e->setObjectName(u"budgetError"_s);
        v->addWidget(e);
        return;
    }
    // Asked anew at each rendering and passed down, so the cards, the declare button and the
    // footer all work from the same answer.
    const bool mayAct = mayActFor(area_);
    auto* head = new QHBoxLayout;
    auto* heading = new QLabel(body_);
    heading->setObjectName(u"budgetHeading"_s);
    heading->setFont(ShellStyle::font(body_, TypeSize::label, QFont::Bold));
    heading->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    ShellStyle::setCaption(heading, orvo::tr(u"Budget list"_s), 1);
    head->addWidget(heading);
    if (budget_.sent) {
        auto* sent = look::pill(orvo::tr(u"Sent to QARN"_s), look::green(), body_);
        sent->setObjectName(u"budgetSent"_s);
        head->addWidget(sent);
    }
    head->addStretch(1);
    v->addLayout(head);
    v->addWidget(look::mutedLabel(budget::introLine(area_), body_));
    if (budget_.items.isEmpty()) {
        auto* none = look::mutedLabel(orvo::tr(u"Nothing declared yet."_s), body_);
        none->setObjectName(u"budgetEmpty"_s);
        v->addWidget(none);
    }
    for (const BudgetItem& item : std::as_const(budget_.items))
        v->addWidget(itemCard(item, mayAct));
    // The rules in budget:: decide which list buttons exist, and busy_ only whether they can be
    // pressed. footer() asks the same function for its own buttons.
    const budget::ListActions list = budget::listActions(area_, budget_.sent, budget_.canSubmit, mayAct);
    if (list.declare) {
        auto* declare = new QPushButton(MaterialIcon::icon(u"add"_s, ShellStyle::strongColor(), 18), orvo::tr(u"Declare what you need"_s), body_);
        declare->setObjectName(u"budgetDeclare"_s);
        declare->setMinimumHeight(40);
        declare->setCursor(Qt::PointingHandCursor);
        declare->setStyleSheet(look::outlinedButtonStyle());
        declare->setEnabled(!busy_);
        connect(declare, &QPushButton::clicked, this, &BudgetPanel::openDeclare);
        v->addWidget(declare);
    }
    v->addWidget(footer(mayAct));
}

// Builds one item's card: title and amount, then the badges, the notes and the actions allowed to
// this area. Approved items get a green accent; rejected ones get a faint red background and a
// struck-out title.
QWidget* BudgetPanel::itemCard(const BudgetItem& item, bool mayAct)
{
    auto* card = new QFrame(body_);
    card->setObjectName(u"budgetItem_"_s + item.id);
    const bool approved = item.status == u"APPROVED"_s;
    const bool rejected = item.status == u"REJECTED"_s;
    card->setStyleSheet(look::cardStyle(card->objectName(), approved ? look::green() : QColor(),
                                        rejected ? ShellStyle::withAlpha(look::red(), 0.06) : QColor()));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(6);
    auto* first = new QHBoxLayout;
    if (item.requestedBy) {
        auto* icon = new QLabel(card);
        icon->setPixmap(MaterialIcon::pixmap(approval_area::icon(*item.requestedBy), ShellStyle::mutedColor(), 18, devicePixelRatioF()));
        icon->setToolTip(approval_area::label(*item.requestedBy));
        first->addWidget(icon);
    }
    auto* title = new QLabel(card);
    title->setTextFormat(Qt::PlainText);
    title->setText(budget::itemTitle(item));
    title->setObjectName(u"budgetItemTitle"_s);
    title->setWordWrap(true);
    QFont tf = ShellStyle::font(card, TypeSize::body, QFont::DemiBold);
    tf.setStrikeOut(rejected);
    title->setFont(tf);
    first->addWidget(title, 1);
    const auto amount = budget::amountOf(item);
    auto* amountLabel = new QLabel(card);
    amountLabel->setTextFormat(Qt::PlainText);  // the currency is the backend's text, shown as typed
    // Tests whether there is an amount, not whether it is above zero: an amount of 0 is still
    // printed as money, and only a missing one becomes a muted dash.
    amountLabel->setText(amount ? money(*amount, item.currency) : u"—"_s);
    amountLabel->setObjectName(u"budgetItemAmount"_s);
    amountLabel->setStyleSheet(u"color: %1; font-weight: 600;"_s.arg(
        ShellStyle::css(amount ? ShellStyle::strongColor() : ShellStyle::mutedColor())));
    first->addWidget(amountLabel);
    v->addLayout(first);

    auto* badges = new QHBoxLayout;
    badges->setSpacing(6);
    QWidget* status = nullptr;
    // An estimate takes precedence over the status: such an item shows the estimate pill whatever
    // item.status says.
    if (budget::isEstimate(item)) {
        status = look::iconPill(u"edit"_s, orvo::tr(u"Team estimate"_s), look::amber(), card);
    } else {
        const QColor c = item.status == u"QUOTED"_s ? ShellStyle::tokens().info
                       : approved                   ? look::green()
                       : rejected                   ? look::red()
                                                    : ShellStyle::tokens().neutralStatus;
        status = look::pill(budget::statusLabel(item.status), c, card);
    }
    status->setObjectName(u"budgetItemStatus"_s);
    badges->addWidget(status);
    if (item.needsPartner) {
        // A button reads "&" as a mnemonic: a partner's name keeps its ampersands doubled.
        auto* partner = look::iconPill(u"handshake"_s,
                                       item.partnerName.isEmpty() ? orvo::tr(u"External partner"_s)
                                                                  : QString(item.partnerName).replace(u"&"_s, u"&&"_s),
                                       ShellStyle::tokens().partner, card);
        partner->setObjectName(u"budgetItemPartner"_s);
        badges->addWidget(partner);
    }
    // Shown from two pieces up. With quantity 3 and unitCents 2000 the badge gives 2000 cents as
    // money, followed by "each"; with quantity 1 it is left out.
    if (item.unitCents && item.quantity > 1) {
        auto* each = look::mutedLabel(trArgs(u"%s each"_s, {money(*item.unitCents, item.currency)}), card);
        each->setWordWrap(false);
        badges->addWidget(each);
    }
    badges->addStretch(1);
    v->addLayout(badges);
    if (!item.notes.trimmed().isEmpty())
        v->addWidget(look::mutedLabel(item.notes, card));

    // The item's own state, the area, whether the list was sent and the user's right together
    // decide which buttons appear. If none do, no row is added.
    const budget::ItemActions actions = budget::itemActions(area_, item, budget_.sent, mayAct);
    if (actions.any()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        const QString id = item.id;
        if (actions.price != budget::PriceAction::none) {
            const QString label = actions.price == budget::PriceAction::add       ? orvo::tr(u"Add price"_s)
                                : actions.price == budget::PriceAction::confirm ? orvo::tr(u"Confirm price"_s)
                                                                                 : orvo::tr(u"Change price"_s);
            auto* b = smallAction(label, u"sell"_s, look::green(), u"budgetPrice"_s, card);
            b->setEnabled(!busy_);
            // The item is captured as a copy. A reference would point into budget_.items, which is
            // replaced whenever a budget is read.
            connect(b, &QPushButton::clicked, this, [this, item] { openPrice(item); });
            row->addWidget(b);
        }
        if (actions.approve) {
            auto* b = smallAction(orvo::tr(u"Approve"_s), u"check"_s, look::green(), u"budgetApprove"_s, card);
            // The button can be visible yet disabled: `approve` says that it belongs on the card,
            // `approveEnabled` that the item can be approved now.
            b->setEnabled(!busy_ && actions.approveEnabled);
            connect(b, &QPushButton::clicked, this, [this, id] {
                // The decision is part of the key, so for item 7 "decide|7|APPROVED" and
                // "decide|7|REJECTED" are different actions. Otherwise rejecting after an unsure
                // approval would be taken for a repeat and never sent.
                act(simpleAction(u"decide|%1|APPROVED"_s.arg(id),
                                 [b = bookingId_, id] { return approvals_api::decideBudgetItem(ApiService::instance(), b, id, true); },
                                 approval_writes::decided(id, true)));
            });
            row->addWidget(b);
        }
        if (actions.reject) {
            auto* b = smallAction(orvo::tr(u"Reject"_s), u"close"_s, look::red(), u"budgetReject"_s, card);
            b->setEnabled(!busy_);
            connect(b, &QPushButton::clicked, this, [this, id] {
                act(simpleAction(u"decide|%1|REJECTED"_s.arg(id),
                                 [b = bookingId_, id] { return approvals_api::decideBudgetItem(ApiService::instance(), b, id, false); },
                                 approval_writes::decided(id, false)));
            });
            row->addWidget(b);
        }
        if (actions.remove) {
            auto* b = smallAction(orvo::tr(u"Remove"_s), u"delete_outline"_s, ShellStyle::mutedColor(), u"budgetRemove"_s, card);
            b->setEnabled(!busy_);
            connect(b, &QPushButton::clicked, this, [this, id] {
                act(simpleAction(u"remove|"_s + id, [b = bookingId_, id] { return approvals_api::deleteBudgetItem(ApiService::instance(), b, id); },
                                 approval_writes::removed(id)));
            });
            row->addWidget(b);
        }
        row->addStretch(1);
        v->addLayout(row);
    }
    return card;
}

// Builds the box under the items: total, open counts, account, the send and reopen buttons, and
// what still blocks sending. The figures come from budget_ as read; nothing is added up here.
QWidget* BudgetPanel::footer(bool mayAct)
{
    auto* box = new QFrame(body_);
    box->setObjectName(u"budgetFooter"_s);
    box->setStyleSheet(look::cardStyle(box->objectName(), QColor(), ShellStyle::tokens().raised));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(4);
    auto* totalRow = new QHBoxLayout;
    auto* totalLabel = new QLabel(orvo::tr(u"Total"_s), box);
    totalLabel->setFont(ShellStyle::font(box, TypeSize::body, QFont::DemiBold));
    totalRow->addWidget(totalLabel);
    totalRow->addStretch(1);
    // The total is printed in BRL, while each card uses its item's own currency.
    auto* total = new QLabel(money(budget_.totalCents, u"BRL"_s), box);
    total->setObjectName(u"budgetTotal"_s);
    total->setFont(ShellStyle::displayFont(box, TypeSize::titleLarge, QFont::Bold));
    totalRow->addWidget(total);
    v->addLayout(totalRow);
    v->addWidget(look::mutedLabel(orvo::tr(u"Sum of team estimates and prices confirmed by Marketing — items left out don't count."_s), box));
    // Counts of zero are left out. With 2 awaiting and 1 with a partner the line reads "2 waiting
    // for a quote · 1 need an external partner"; with both at zero there is no line.
    QStringList counts;
    if (budget_.awaitingQuote > 0)
        counts.append(trArgs(u"%s waiting for a quote"_s, {budget_.awaitingQuote}));
    if (budget_.withPartner > 0)
        counts.append(trArgs(u"%s need an external partner"_s, {budget_.withPartner}));
    if (!counts.isEmpty()) {
        auto* c = look::mutedLabel(counts.join(u" · "_s), box);
        c->setObjectName(u"budgetCounts"_s);
        v->addWidget(c);
    }
    if (!budget_.account.isEmpty()) {
        auto* a = look::mutedLabel(trArgs(u"QARN: %s"_s, {budget_.account}), box);
        a->setObjectName(u"budgetAccount"_s);
        v->addWidget(a);
    }
    const budget::ListActions list = budget::listActions(area_, budget_.sent, budget_.canSubmit, mayAct);
    if (list.send) {
        auto* send = new QPushButton(MaterialIcon::icon(u"send"_s, ShellStyle::tokens().onStatus, 18), orvo::tr(u"Send proposal to QARN"_s), box);
        send->setObjectName(u"budgetSend"_s);
        send->setMinimumHeight(40);
        send->setCursor(Qt::PointingHandCursor);
        send->setStyleSheet(look::filledButtonStyle(look::green()));
        send->setEnabled(!busy_);
        connect(send, &QPushButton::clicked, this, &BudgetPanel::openSend);
        v->addWidget(send);
    }
    if (list.reopen) {
        auto* reopen = new QPushButton(MaterialIcon::icon(u"lock_open"_s, ShellStyle::strongColor(), 18), orvo::tr(u"Reopen the list"_s), box);
        reopen->setObjectName(u"budgetReopen"_s);
        reopen->setMinimumHeight(40);
        reopen->setCursor(Qt::PointingHandCursor);
        reopen->setStyleSheet(look::outlinedButtonStyle());
        reopen->setEnabled(!busy_);
        // Reopening asks for no input, so it goes straight to act() without a dialog.
        connect(reopen, &QPushButton::clicked, this, [this] {
            act(simpleAction(u"reopen"_s, [b = bookingId_] { return approvals_api::reopenBudget(ApiService::instance(), b); },
                             approval_writes::reopened()));
        });
        v->addWidget(reopen);
    }
    if (list.blockers) {
        for (const BudgetBlocker& blocker : std::as_const(budget_.blockers)) {
            const QString text = budget::blockerText(blocker, budget_.awaitingQuote);
            // Some blockers may have no text to show; skipping them avoids an icon with nothing
            // beside it.
            if (text.isEmpty())
                continue;
            auto* row = new QHBoxLayout;
            auto* icon = new QLabel(box);
            icon->setPixmap(MaterialIcon::pixmap(u"info_outline"_s, look::orange(), 16, devicePixelRatioF()));
            row->addWidget(icon, 0, Qt::AlignTop);
            auto* l = new QLabel(box);
            l->setTextFormat(Qt::PlainText);  // a blocker the client does not know is the backend's own sentence
            l->setText(text);
            l->setObjectName(u"budgetBlocker"_s);
            l->setWordWrap(true);
            l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(look::orange())));
            row->addWidget(l, 1);
            v->addLayout(row);
        }
    }
    return box;
}

void BudgetPanel::openDeclare()
{
    // runAction() would drop whatever this dialog sends while another action runs, so the dialog
    // is not opened at all then. openPrice() and openSend() keep to the same rule.
    if (busy_)
        return;
    auto* d = new FormDialog(this, u"declareDialog"_s, orvo::tr(u"Declare what you need"_s));
    QWidget* box = d->content();
    auto* what = lineEdit(u"declareWhat"_s, 0, box);
    what->setPlaceholderText(orvo::tr(u"Robot rental, 4 people travelling…"_s));
    addField(*d, orvo::tr(u"What do you need?"_s), what);
    limitText(*d, what, kMaxDescription);
    auto* count = lineEdit(u"declareCount"_s, 7, box, u"1"_s);
    count->setInputMethodHints(Qt::ImhDigitsOnly);
    addField(*d, orvo::tr(u"How many?"_s), count);
    auto* estimate = lineEdit(u"declareEstimate"_s, 20, box);
    estimate->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    addField(*d, orvo::tr(u"Estimated unit cost (optional)"_s), withCurrency(u"BRL"_s, estimate, box));
    d->addNote(orvo::tr(u"Marketing confirms the final price."_s));
    auto* partnerBox = new QCheckBox(orvo::tr(u"Needs an external partner"_s), box);
    partnerBox->setObjectName(u"declarePartnerBox"_s);
    d->column()->addWidget(partnerBox);
    d->addNote(orvo::tr(u"Renting or hiring from outside takes longer."_s));
    QLabel* partnerLabel = d->addCaption(orvo::tr(u"Partner, if you know it"_s));
    auto* partner = lineEdit(u"declarePartner"_s, 0, box);
    d->column()->addWidget(partner);
    limitText(*d, partner, kMaxPartner);
    // Caption and field start hidden, matching the unticked box, and from then on change together
    // through its toggled signal.
    partner->setVisible(false);
    partnerLabel->setVisible(false);
    connect(partnerBox, &QCheckBox::toggled, box, [partner, partnerLabel](bool on) {
        partner->setVisible(on);
        partnerLabel->setVisible(on);
    });
    QLabel* problem = d->addErrorLine(u"declareProblem"_s);
    // "Add" checks first: a quantity below 1 is refused with a message and the dialog stays open.
    QPushButton* ok = d->addButtons(orvo::tr(u"Add"_s));
    QPointer<BudgetPanel> self(this);
    // The dialog's content is the connection's context, so the handler goes away with the dialog.
    // The panel is a separate matter and is reached only through self.
    connect(ok, &QPushButton::clicked, box, [=] {
        const QString description = what->text().trimmed();
        const budget::Quantity quantity = budget::parseQuantity(count->text());
        if (!quantity.value) {
            problem->setText(quantity.error);
            problem->show();
            return;
        }
        const auto cents = budget::parseMoney(estimate->text(), QLocale(L10n::intlLocale()));
        const QString partnerName = partner->text().trimmed();
        const int n = *quantity.value;
        const bool needsPartner = partnerBox->isChecked();
        // All values are copied out of the fields before this, so nothing below needs the dialog's
        // widgets any more.
        d->close();
        if (description.size() < 2 || !self)
            return;
        const approval_writes::BudgetDeclaration asked{approval_area::wireName(self->area_), description, n, needsPartner,
                                                       partnerName, cents};
        Action action;
        // Three chairs asked for by an area give "declare|", the area's wire name, then
        // "|3|Chairs". Declaring the same again after an unsure answer yields the same key, which
        // is how runAction() knows it for a repeat.
        action.key = u"declare|"_s + asked.requestedBy + u"|"_s + QString::number(n) + u"|"_s + description;
        // Two items can look alike, so the ids already in the budget are needed to tell the new
        // one from them. This makes runAction() read the budget even when no earlier write is
        // unsure.
        action.readFirst = true;
        action.send = [b = self->bookingId_, asked](std::optional<QJsonObject> before) {
            return approval_writes::declareBudgetItem(ApiService::instance(), b, asked, std::move(before));
        };
        action.effect = [asked](const std::optional<QJsonObject>& before) {
            // If that reading failed, an older item that looks the same could pass for the new
            // one. An empty test is returned instead, and runAction() then records nothing for an
            // unsure result.
            return before ? approval_writes::declaredSince(approval_writes::budgetItemIds(*before), asked)
                          : approval_writes::BudgetShows();
        };
        self->act(std::move(action));
    });
    d->open(what);
}

void BudgetPanel::openPrice(const BudgetItem& item)
{
    if (busy_)
        return;
    auto* d = new FormDialog(this, u"priceDialog"_s, orvo::tr(u"Price this item"_s));
    QWidget* box = d->content();
    auto* what = new QLabel(box);
    what->setTextFormat(Qt::PlainText);
    what->setText(item.description);
    what->setFont(ShellStyle::font(box, TypeSize::body, QFont::Bold));
    what->setWordWrap(true);
    d->column()->addWidget(what);
    auto* price = lineEdit(u"priceValue"_s, 20, box, budget::priceEditText(item.unitCents));
    price->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    addField(*d, orvo::tr(u"Unit price"_s), withCurrency(item.currency, price, box));
    auto* partner = lineEdit(u"pricePartner"_s, 0, box, item.partnerName);
    addField(*d, orvo::tr(u"Supplier or partner"_s), partner);
    limitText(*d, partner, kMaxPartner);
    QPushButton* ok = d->addButtons(orvo::tr(u"Save"_s));
    QPointer<BudgetPanel> self(this);
    const QString id = item.id;
    const QString currency = item.currency;
    // The starting text and value are kept so that the handler can tell an untouched field from an
    // edited one.
    const QString shownPrice = price->text();
    const std::optional<qint64> shownCents = item.unitCents;
    connect(ok, &QPushButton::clicked, box, [=] {
        // The field starts with "." as the decimal mark; what people type reads in their language.
        auto cents = budget::parseMoney(price->text(), QLocale(L10n::intlLocale()));
        // An untouched field keeps the exact stored value: 1250 cents stays 1250, however the
        // current language would read the text. If the item had no price, cents stays empty and
        // the message below appears.
        if (price->text() == shownPrice)
            cents = shownCents;
        const QString partnerName = partner->text().trimmed();
        d->close();
        if (!self)
            return;
        if (!cents) {
            ToastNotification::show(self, orvo::tr(u"Enter a valid price."_s), ToastType::error);
            return;
        }
        // The key holds the amount in cents and the currency, for example "price|7|1250|BRL". A
        // different amount is thus a new action and is sent even after an unsure attempt at the
        // first.
        self->act(self->simpleAction(u"price|"_s + id + u"|"_s + QString::number(*cents) + u"|"_s + currency,
                                     [b = self->bookingId_, id, c = *cents, currency, partnerName] {
                                         return approvals_api::quoteBudgetItem(ApiService::instance(), b, id, c, currency, partnerName);
                                     },
                                     approval_writes::priced(id, *cents, currency)));
    });
    d->open(price);
}

void BudgetPanel::openSend()
{
    if (busy_)
        return;
    auto* d = new FormDialog(this, u"sendDialog"_s, orvo::tr(u"Send proposal to QARN"_s),
                             orvo::tr(u"The account that funds this event."_s));
    // Starts with the account the budget already has, so sending again after reopening does not
    // mean typing it anew.
    auto* account = lineEdit(u"sendAccount"_s, 0, d->content(), budget_.account);
    account->setPlaceholderText(trArgs(u"e.g. %s"_s, {u"BFSI-2026-014"_s}));
    addField(*d, orvo::tr(u"QARN account"_s), account);
    limitText(*d, account, kMaxAccount);
    QPushButton* ok = d->addButtons(orvo::tr(u"Send"_s));
    QPointer<BudgetPanel> self(this);
    connect(ok, &QPushButton::clicked, d->content(), [=] {
        const QString value = account->text().trimmed();
        d->close();
        if (!self || value.isEmpty())
            return;
        // The account is part of the key, so after an unsure answer sending to another account
        // does not count as a repeat.
        self->act(self->simpleAction(u"send|"_s + value,
                                     [b = self->bookingId_, value] { return approvals_api::submitBudget(ApiService::instance(), b, value); },
                                     approval_writes::sentWith(value)));
    });
    d->open(account);
}

}  // namespace orvo
