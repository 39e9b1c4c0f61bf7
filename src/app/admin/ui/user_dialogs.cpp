/*
 * Opens the dialogs through which an administrator approves, rejects, creates, changes and deletes
 * accounts, and sends what was chosen. Each public function that acts on an account checks the
 * viewer's permission, builds a form whose choices live in shared sets or fields, and checks again
 * when the button is clicked. A coroutine then sends the request; page and dialog may both vanish
 * while it waits, so it holds them as QPointers and tests them afterwards. A write ends as done,
 * failed or unsure, and unsure makes the list load again. Creating an account also has steps to
 * recover one whose answer was lost.
 */
#include "admin/ui/user_dialogs.h"

#include "admin/admin_api.h"
#include "admin/admin_rules.h"
#include "admin/admin_writes.h"
#include "admin/ui/admin_look.h"
#include "bookings/area_catalogue.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "orvo/build_settings.h"
#include "session/user_draft.h"
#include "ui/form_dialog.h"
#include "ui/length_counter.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <memory>

namespace orvo::user_dialogs {

using namespace Qt::StringLiterals;
using admin_rules::TickedSet;

namespace {

using RoleSet = std::shared_ptr<TickedSet<UserRole>>;
using AreaSet = std::shared_ptr<TickedSet<QString>>;

void toast(const QPointer<QWidget>& page, const QString& text, ToastType type)
{
    // The page may have been closed during a request; its message is then dropped, so coroutines
    // can call this after a wait without a test of their own.
    if (page) ToastNotification::show(page, text, type);
}

// The constant true lets callers write "not allowed && refuse(page)" as one condition: the toast
// appears only when the permission test fails, and the caller then returns.
bool refuse(QWidget* page)
{
    ToastNotification::show(page, tr(u"You don't have permission for this."_s), ToastType::error);
    return true;
}

// A tick box whose label is bold while ticked.
QCheckBox* tickBox(QWidget* parent, const QString& name, const QString& label, bool ticked, const QColor& tint = {})
{
    auto* box = new QCheckBox(label, parent);
    box->setObjectName(name);
    box->setCursor(Qt::PointingHandCursor);
    box->setChecked(ticked);
    // The box is also the context of the connection below, so this lambda is not called by the
    // signal once the box is gone.
    const auto restyle = [box, tint](bool on) {
        QString css = u"QCheckBox { color: %1; font-weight: %2; spacing: 8px; }"_s.arg(ShellStyle::css(ShellStyle::strongColor()),
                                                                                      on ? u"700"_s : u"400"_s);
        // The default tint is an invalid colour, which leaves the indicator to the normal style.
        if (tint.isValid()) css += u"QCheckBox::indicator:checked { background: %1; border-radius: 3px; }"_s.arg(ShellStyle::css(tint));
        box->setStyleSheet(css);
    };
    // The box was ticked before the signal was connected, so the first style has to be applied by
    // hand.
    restyle(ticked);
    QObject::connect(box, &QCheckBox::toggled, box, restyle);
    return box;
}

// One tick box per role, bound to `set`: unticking the last ticked role is refused.
void roleTicks(FormDialog* d, const QList<UserRole>& offered, const RoleSet& set, const std::function<void()>& after = {})
{
    for (UserRole role : offered) {
        const QString name = enumName(role);
        QCheckBox* box = tickBox(d->content(), u"role_"_s + name, name, set->contains(role));
        // The box and the shared set must agree. When the set refuses the change, the tick is put
        // back with signals blocked, so that this handler does not run again for its own
        // correction, and `after` is not called because nothing changed.
        QObject::connect(box, &QCheckBox::toggled, box, [box, set, role, after](bool on) {
            if (!set->set(role, on)) {
                const QSignalBlocker block(box);
                box->setChecked(true);
                return;
            }
            if (after) after();
        });
        d->column()->addWidget(box);
    }
}

QList<areas::ApprovalArea> allAreas() { return areas::requiredAreas(); }

// --- approve ---

QCoro::Task<void> submitApprove(QPointer<QWidget> page, QPointer<QWidget> content, QString id, QStringList roles, QStringList areas,
                                Changed changed)
{
    // A QCoro task runs at once up to its first wait, so this line still executes inside the click
    // and the dialog is there. The parameters are values because the coroutine outlives the click
    // handler that passed them.
    FormDialog::of(content)->setBusy(true);
    const WriteResult approved = co_await admin_writes::approve(ApiService::instance(), id, roles);
    if (!approved.done()) {
        toast(page, approved.message, approved.unsure() ? ToastType::warning : ToastType::error);
        // An unsure approval may have gone through, so the list is read again although the dialog
        // stays open for another try.
        if (approved.unsure() && page && changed) changed();
        if (content) FormDialog::of(content)->setBusy(false);
        co_return;
    }
    // From here on the person is approved, and trouble with the areas cannot undo that. It only
    // changes the wording and colour of the toast; the dialog closes in all three cases.
    std::optional<QString> areaFailure;
    std::optional<QString> areaUnsure;
    // With no areas ticked there is no second request. Otherwise it goes out only after the
    // approval is confirmed.
    if (!areas.isEmpty()) {
        const WriteResult set = co_await admin_writes::setAreas(ApiService::instance(), id, areas);
        if (set.failed()) areaFailure = set.message;
        if (set.unsure()) areaUnsure = set.message;
    }
    if (page) {
        if (areaUnsure)
            toast(page, tr(u"User approved successfully!"_s) + u' ' + *areaUnsure, ToastType::warning);
        else if (areaFailure)
            toast(page, trArgs(u"Approved, but the frontline was not set: %s"_s, {*areaFailure}), ToastType::warning);
        else
            toast(page, tr(u"User approved successfully!"_s), ToastType::success);
        if (changed) changed();
    }
    if (content) FormDialog::of(content)->close(true);
}

// --- the single-request dialogs ---

using Write = std::function<QCoro::Task<WriteResult>()>;

// Runs `request`; on success closes the dialog, shows `done` and runs `changed`; on failure shows
// why and enables the dialog again with its choices. When it may have been done, says so, and the
// list behind the dialog is read again.
QCoro::Task<void> submitOne(QPointer<QWidget> page, QPointer<QWidget> content, Write request, QString done, Changed changed)
{
    FormDialog::of(content)->setBusy(true);
    // `request` is a parameter and so lives in the coroutine's frame; the function object stays
    // alive for the whole wait.
    const WriteResult result = co_await request();
    if (!result.done()) {
        toast(page, result.message, result.unsure() ? ToastType::warning : ToastType::error);
        if (result.unsure() && page && changed) changed();
        if (content) FormDialog::of(content)->setBusy(false);
        co_return;
    }
    if (page) {
        if (changed) changed();
        toast(page, done, ToastType::success);
    }
    // The dialog is tested apart from the page because either can be gone without this code being
    // told.
    if (content) FormDialog::of(content)->close(true);
}

void sendOne(QWidget* page, FormDialog* d, Write request, const QString& done, Changed changed)
{
    // The plain pointers become QPointers here, before the first wait. The caller learns nothing
    // of the outcome; it is told by toast and through `changed`.
    fireAndForget(submitOne(page, d->content(), std::move(request), done, std::move(changed)), u"[Users] request"_s);
}

// --- create ---

// Offered once a new account's answer was lost: the account is there, but its one-time password
// never reached this page. Resetting its password gives it one to pass on.
void offerReset(QWidget* page, const User& user)
{
    auto* d = new FormDialog(page, u"createdUnconfirmedDialog"_s, tr(u"The account exists"_s),
                             trArgs(u"The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on."_s,
                                    {user.email.left(admin_rules::kMaxNameLength)}));
    QPushButton* reset = d->addButtons(tr(u"Reset Password"_s));
    // A viewer who may create accounts need not be allowed to reset this one's password; the
    // dialog then only informs.
    if (!admin_rules::mayResetPassword(admin_look::viewerRole(), admin_look::viewerId(), user)) reset->hide();
    QPointer<QWidget> guard = page;
    // This dialog closes before the next one opens. The user is captured by value, since the
    // reference passed in may not last until the click.
    QObject::connect(reset, &QPushButton::clicked, d->content(), [d, guard, user] {
        d->close(true);
        if (guard) resetPassword(guard, user);
    });
    d->open(reset);
}

// The logins this create dialog asked for and never heard back about (lower case: the backend
// keeps logins so): an "already exists" for one of them is the account that request made.
using Unanswered = std::shared_ptr<QSet<QString>>;

QString roleList(const QList<UserRole>& roles) { return admin_rules::roleNames(roles).join(u", "_s); }

// An account with an empty role list counts as holding its single `role`, so the result is never
// empty.
QList<UserRole> rolesOf(const User& user) { return user.roles.isEmpty() ? QList<UserRole>{user.role} : user.roles; }

QList<UserRole> missingFrom(const QList<UserRole>& wanted, const QList<UserRole>& held)
{
    // Keeps the order of `wanted`: with USER and ADMIN wanted and USER held, the result is ADMIN
    // alone.
    QList<UserRole> out;
    for (UserRole r : wanted)
        if (!held.contains(r)) out.append(r);
    return out;
}

// What became of the roles chosen for a new account beyond its primary one.
struct RolesOutcome {
    QList<UserRole> notSet;  // the backend does not hold them
    QList<UserRole> unsure;  // the answer was lost and the account could not be read again
};

// Gives the new account `id` (holding `held`) every role in `wanted`, with one request at most:
// nothing is sent when it holds them all already.
QCoro::Task<RolesOutcome> completeRoles(QString id, QList<UserRole> wanted, QList<UserRole> held)
{
    RolesOutcome out;
    // The missing roles decide whether a request is needed and are what gets reported, but the
    // request itself carries all of `wanted`, including those already held.
    const QList<UserRole> missing = missingFrom(wanted, held);
    if (missing.isEmpty()) co_return out;
    // One request; a lost answer is settled by reading the account again, never by a second one.
    const WriteResult set = co_await admin_writes::setRoles(ApiService::instance(), id, admin_rules::roleNames(wanted));
    if (set.failed()) out.notSet = missing;
    if (set.unsure()) out.unsure = missing;
    co_return out;
}

void tellRoles(const QPointer<QWidget>& page, const QString& login, const RolesOutcome& roles)
{
    // An outcome with both lists empty shows nothing, so finishFound() can call this without
    // looking at it first.
    if (!roles.notSet.isEmpty())
        toast(page, trArgs(u"The account %s exists, but these roles are not set: %s. Set them with Manage Roles."_s,
                           {login, roleList(roles.notSet)}),
              ToastType::warning);
    if (!roles.unsure.isEmpty())
        toast(page, trArgs(u"The account %s exists, but these roles may not be set: %s. Check them with Manage Roles."_s,
                           {login, roleList(roles.unsure)}),
              ToastType::warning);
}

// The account a create of this dialog made, found although its answer never came: the dialog
// finishes what was chosen in it (the roles beyond the primary one), closes, says which of it is
// not set, and offers the password's reset (its one-time password never reached this page).
QCoro::Task<void> finishFound(QPointer<QWidget> page, QPointer<QWidget> content, User found, QList<UserRole> roles, Changed changed,
                              Unanswered unanswered)
{
    // The lost request is explained now, so its login is forgotten; a later "already exists" for
    // it would be an ordinary refusal.
    unanswered->remove(found.email.toLower());
    // The roles come before the dialog closes, and what the account was found to hold decides
    // whether a request is sent at all.
    const RolesOutcome outcome = co_await completeRoles(found.id, roles, rolesOf(found));
    if (content) FormDialog::of(content)->close(true);
    // The roles are completed even when the page has gone; only the list, the reset offer and the
    // messages need it.
    if (!page) co_return;
    if (changed) changed();
    offerReset(page, found);
    tellRoles(page, found.email, outcome);
}

// The account with `login` as the list of accounts has it; `known` is false when the list could not
// be read either.
struct FoundAccount {
    bool known = true;
    std::optional<User> user;
};

QCoro::Task<FoundAccount> findAccount(QString login)
{
    FoundAccount out;
    // Every exception becomes known = false, so callers tell three cases apart: found, surely
    // absent (known without a user) and unreadable. Treating the last as absent would invite a
    // second create for an account that may exist.
    try {
        out.user = co_await admin_api::findUser(ApiService::instance(), login);
    } catch (...) {
        out.known = false;
    }
    co_return out;
}

// A create whose answer was lost (the connection closed after it went out, or no answer in time)
// may have made the account: the list of accounts says whether it did. Made: the dialog finishes
// it as above; not made: the dialog stays, ready to send again; not known (the list could not be
// read either): the lost answer is reported, the dialog stays, and the login is remembered, so
// that the "already exists" a second Create may get is taken for the account it is.
QCoro::Task<void> settleLostCreate(QPointer<QWidget> page, QPointer<QWidget> content, QString nickname, QList<UserRole> roles,
                                   QString failure, Changed changed, Unanswered unanswered)
{
    const auto [known, found] = co_await findAccount(nickname);
    if (known && found) {
        co_await finishFound(page, content, *found, roles, changed, unanswered);
        co_return;
    }
    if (known) {
        // The list shows no such account, so an "already exists" from a later try can no longer be
        // put down to this request.
        unanswered->remove(nickname.toLower());
        toast(page, trArgs(u"The account %s was not created. You can create it again."_s, {nickname}), ToastType::error);
    } else {
        // Stored in lower case, as submitCreate() looks it up: "Ann" typed now and "ann" on the
        // next try are the same login.
        unanswered->insert(nickname.toLower());
        toast(page, failure, ToastType::error);
    }
    // Both cases that stay open end here, with the form usable again and its entries kept.
    if (content) FormDialog::of(content)->setBusy(false);
}

// "Already exists" for a login this dialog asked for and never heard back about: the account is
// the one that request made.
QCoro::Task<void> settleTakenCreate(QPointer<QWidget> page, QPointer<QWidget> content, QString nickname, QList<UserRole> roles,
                                    QString failure, Changed changed, Unanswered unanswered)
{
    const auto [known, found] = co_await findAccount(nickname);
    if (known && found) {
        co_await finishFound(page, content, *found, roles, changed, unanswered);
        co_return;
    }
    // The refusal itself proves the account exists, so an unreadable list does not leave that in
    // doubt. The dialog has nothing left to create and closes.
    if (!known) {
        // It exists, but cannot be read now: the list, once it loads, holds it with its reset.
        unanswered->remove(nickname.toLower());
        if (content) FormDialog::of(content)->close(true);
        if (!page) co_return;
        toast(page, trArgs(u"The account %s exists: your earlier attempt made it. Find it in the list to reset its password."_s, {nickname}),
              ToastType::warning);
        if (changed) changed();
        co_return;
    }
    // The list was read but does not hold the login, so the server's refusal is shown as it came.
    // The login stays remembered, and another refusal for it comes through here again.
    toast(page, failure, ToastType::error);
    if (content) FormDialog::of(content)->setBusy(false);
}

QCoro::Task<void> submitCreate(QPointer<QWidget> page, QPointer<QWidget> content, QString name, QString nickname,
                               QList<UserRole> roles, Changed changed, Unanswered unanswered)
{
    FormDialog::of(content)->setBusy(true);
    admin_rules::CreatedUser created;
    std::optional<QString> failure;
    // The handlers below only note what happened, and the recovery runs after them, because C++
    // allows no co_await inside a catch block.
    bool lost = false;
    bool taken = false;
    try {
        // The account is created with its primary role alone; completeRoles() adds the others once
        // there is an id.
        const QJsonObject reply = co_await admin_api::createUser(ApiService::instance(), name, nickname,
                                                                 enumName(admin_rules::primaryRoleOf(roles)));
        created = admin_rules::createdUserOf(reply);
    } catch (const std::exception& e) {
        failure = errorMessage(e);
        lost = replyLost(e);
        auto* refused = dynamic_cast<const ApiException*>(&e);
        // A conflict counts as this dialog's own work only for a remembered login. If a create for
        // "ann" got no answer and the list could not be read, the next 409 for "ann" is taken as
        // that account; a 409 on a first try is a plain failure.
        taken = refused && refused->status() == 409 && unanswered->contains(nickname.toLower());
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    // A lost answer is settled first. `failure` was set in the same handler as `lost` and `taken`,
    // so it can be dereferenced in both branches.
    if (lost) {
        co_await settleLostCreate(page, content, nickname, roles, *failure, changed, unanswered);
        co_return;
    }
    if (taken) {
        co_await settleTakenCreate(page, content, nickname, roles, *failure, changed, unanswered);
        co_return;
    }
    if (failure) {
        toast(page, *failure, ToastType::error);
        if (content) FormDialog::of(content)->setBusy(false);
        co_return;
    }
    // An answer came, so this login is no longer open, whatever the reply turns out to contain.
    unanswered->remove(nickname.toLower());
    if (!created.id) {
        // Nothing says the account exists: no success is claimed, and the list shows what is there.
        toast(page, tr(u"The server did not confirm the new account."_s), ToastType::error);
        if (page && changed) changed();
        if (content) FormDialog::of(content)->setBusy(false);
        co_return;
    }
    // The new account holds just the role it was created with. If that was the only one chosen,
    // nothing is missing and no second request goes out; with USER and MANAGER chosen, one request
    // sends both.
    QList<UserRole> primary;
    primary.append(admin_rules::primaryRoleOf(roles));
    const RolesOutcome rolesOutcome = co_await completeRoles(*created.id, roles, primary);
    if (content) FormDialog::of(content)->close(true);
    if (!page) co_return;
    // Full success is claimed only when each chosen role is known to be set; otherwise tellRoles()
    // names the ones in question.
    if (rolesOutcome.notSet.isEmpty() && rolesOutcome.unsure.isEmpty())
        toast(page, tr(u"User created successfully!"_s), ToastType::success);
    else
        tellRoles(page, nickname, rolesOutcome);
    if (changed) changed();
    // Comes last, after the list has been told to reload, and only if the reply brought a
    // password.
    if (created.oneTimePassword) showOneTimePassword(page, nickname, *created.oneTimePassword);
}

QLineEdit* field(FormDialog* d, const QString& name, const QString& hint)
{
    auto* f = new QLineEdit(d->content());
    f->setObjectName(name);
    f->setPlaceholderText(hint);
    f->setStyleSheet(FormDialog::fieldStyle());
    d->column()->addWidget(f);
    // The counter uses the name limit for each field built here, including the new password in
    // resetPassword().
    d->column()->addWidget(new LengthCounter(f, admin_rules::kMaxNameLength, d->content()));
    return f;
}

void showError(QLabel* line, const std::optional<QString>& key)
{
    // `key` is untranslated text, translated here at display time. Without a problem the line is
    // emptied and hidden, so calling this on each click also clears an old error.
    line->setVisible(bool(key));
    line->setText(key ? tr(*key) : QString());
}

}  // namespace

void approve(QWidget* page, const User& person, Changed changed)
{
    const std::optional<UserRole> viewer = admin_look::viewerRole();
    if (!admin_rules::maySeeUsers(viewer) && refuse(page)) return;
    auto* d = new FormDialog(page, u"approveDialog"_s, tr(u"Approve User"_s), trArgs(u"Approve %s (%s)"_s, {person.name, person.email}));
    d->addCaption(tr(u"Assign Roles"_s));
    // USER is ticked from the start. The area set starts empty, and if it stays so submitApprove()
    // skips the area request.
    RoleSet roles = std::make_shared<TickedSet<UserRole>>(QList<UserRole>{UserRole::USER}, true);
    AreaSet ticked = std::make_shared<TickedSet<QString>>();
    auto* areasBox = new QWidget(d->content());
    areasBox->setObjectName(u"approveAreas"_s);
    auto* al = new QVBoxLayout(areasBox);
    al->setContentsMargins(0, 4, 0, 0);
    al->setSpacing(8);
    QPointer<QWidget> areasGuard = areasBox;
    // The role boxes join the column here and the area box further down, which puts the areas
    // below the roles. The callback runs after each accepted role change and shows or hides them.
    roleTicks(d, admin_rules::rolesForApproval(viewer), roles, [roles, areasGuard] {
        if (areasGuard) areasGuard->setVisible(admin_rules::approvalShowsAreas(roles->items()));
    });
    auto* heading = new QLabel(tr(u"Approval Areas"_s), areasBox);
    heading->setFont(ShellStyle::font(areasBox, TypeSize::label, QFont::DemiBold));
    heading->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    al->addWidget(heading);
    auto* note = new QLabel(tr(u"Everyone in an area has to sign off before it closes."_s), areasBox);
    note->setWordWrap(true);
    note->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    al->addWidget(note);
    for (areas::ApprovalArea area : allAreas()) {
        const QString wire = areas::areaWireName(area);
        QCheckBox* box = tickBox(areasBox, u"area_"_s + wire, areas::areaLabel(area), false);
        // The set holds wire names, which are what is sent; the label is only for display and may
        // be translated.
        QObject::connect(box, &QCheckBox::toggled, box, [ticked, wire](bool on) { ticked->set(wire, on); });
        al->addWidget(box);
    }
    // The callback runs only on a toggle, so the starting state, with USER alone ticked, has to be
    // set by hand.
    areasBox->setVisible(false);
    d->column()->addWidget(areasBox);
    QPushButton* confirm = d->addButtons(tr(u"Approve"_s), FormDialog::Tone::success);
    QPointer<QWidget> guard = page;
    const QString id = person.id;
    QObject::connect(confirm, &QPushButton::clicked, d->content(), [d, guard, id, roles, ticked, changed] {
        if (!guard) return;
        // The viewer's role is read again because it may have changed while the dialog was open.
        // Each ticked role must still be one they may give; the first that is not ends the click
        // with a toast, and the dialog stays open.
        const std::optional<UserRole> now = admin_look::viewerRole();
        for (UserRole r : roles->items())
            if (!admin_rules::rolesForApproval(now).contains(r) && refuse(guard)) return;
        // Areas ticked while the areas showed stay ticked when unticking ADMIN and MANAGER hides
        // them again, and are sent all the same.
        fireAndForget(submitApprove(guard, d->content(), id, admin_rules::roleNames(roles->items()), ticked->items(), changed),
                      u"[Users] approve"_s);
    });
    d->open();
}

void reject(QWidget* page, const User& person, Changed changed)
{
    if (!admin_rules::maySeeUsers(admin_look::viewerRole()) && refuse(page)) return;
    auto* d = new FormDialog(page, u"rejectDialog"_s, tr(u"Reject User"_s),
                             trArgs(u"Reject the access request from %s? The account is kept — they will see the reason and can request again."_s,
                                    {person.name}));
    d->addCaption(tr(u"Reason (optional)"_s));
    auto* reason = new QPlainTextEdit(d->content());
    reason->setObjectName(u"rejectReason"_s);
    reason->setPlaceholderText(tr(u"Shown to the person"_s));
    // Tab moves on to the next control instead of writing a tab into the reason, so the keyboard
    // can leave the field.
    reason->setTabChangesFocus(true);
    reason->setStyleSheet(FormDialog::fieldStyle());
    // Room for two lines of the field's own font and 24 px around them: a line spacing of 17 gives
    // 58.
    reason->setFixedHeight(QFontMetrics(reason->font()).lineSpacing() * 2 + 24);
    d->column()->addWidget(reason);
    d->column()->addWidget(new LengthCounter(reason, admin_rules::kMaxReasonLength, d->content()));
    d->addNote(tr(u"Without e-mail, this is the only explanation they get."_s));
    QPushButton* confirm = d->addButtons(tr(u"Reject"_s), FormDialog::Tone::danger);
    QPointer<QWidget> guard = page;
    const QString id = person.id;
    // `reason` can be a plain pointer because it is a child of the content widget, and that widget
    // is the connection's context: once it is gone, the handler no longer runs.
    QObject::connect(confirm, &QPushButton::clicked, d->content(), [d, guard, id, reason, changed] {
        if (!guard) return;
        if (!admin_rules::maySeeUsers(admin_look::viewerRole()) && refuse(guard)) return;
        // Read at the click and passed on as typed. An empty reason is allowed and goes through
        // the same request.
        const QString text = reason->toPlainText();
        sendOne(guard, d, [id, text] { return admin_writes::reject(ApiService::instance(), id, text); },
                tr(u"Access request rejected"_s), changed);
    });
    // The person's id is part of the draft's key, so a reason begun for one person is not tied to
    // the dialog of another.
    d->keepDraft(userDraft(u"rejectDialog"_s, person.id));
    d->open(reason);
}

void manageRoles(QWidget* page, const User& user, Changed changed)
{
    if (!admin_rules::mayManageRolesAndAreas(admin_look::viewerRole()) && refuse(page)) return;
    auto* d = new FormDialog(page, u"rolesDialog"_s, tr(u"Manage Roles"_s), trArgs(u"Roles for %s"_s, {user.name}));
    // An account without a role list starts from its single role, so the set never begins empty
    // and the rule about the last tick can hold.
    const QList<UserRole> start = user.roles.isEmpty() ? QList<UserRole>{user.role} : user.roles;
    RoleSet roles = std::make_shared<TickedSet<UserRole>>(start, true);
    // Offers all roles, where approving and creating offer only those the viewer may give; here
    // the permission to manage roles is the whole test.
    roleTicks(d, admin_rules::allRoles(), roles);
    d->addNote(tr(u"At least one role must be selected."_s));
    QPushButton* confirm = d->addButtons(tr(u"Save"_s));
    QPointer<QWidget> guard = page;
    const QString id = user.id;
    QObject::connect(confirm, &QPushButton::clicked, d->content(), [d, guard, id, roles, changed] {
        if (!guard) return;
        if (!admin_rules::mayManageRolesAndAreas(admin_look::viewerRole()) && refuse(guard)) return;
        // The complete set is sent, not the difference: an account with USER that gains MANAGER
        // sends both names.
        const QStringList names = admin_rules::roleNames(roles->items());
        sendOne(guard, d, [id, names] { return admin_writes::setRoles(ApiService::instance(), id, names); },
                tr(u"Roles updated successfully!"_s), changed);
    });
    d->open();
}

void manageAreas(QWidget* page, const User& user, Changed changed)
{
    if (!admin_rules::mayManageRolesAndAreas(admin_look::viewerRole()) && refuse(page)) return;
    auto* d = new FormDialog(page, u"areasDialog"_s, tr(u"Approval Areas"_s), trArgs(u"Which frontlines does %s sign off?"_s, {user.name}));
    // Names this page does not know stay in the set and are sent back unchanged.
    AreaSet ticked = std::make_shared<TickedSet<QString>>(user.areas);
    // Built once and kept in the source language; each text is translated when a dialog is built,
    // so a later change of language still takes effect.
    static const QHash<QString, QString> descriptions{
        {u"BUSINESS"_s, u"Problem statement, engagement validation and outcomes."_s},
        {u"MARKETING"_s, u"Spaces, hospitality, logistics, materials and funding."_s},
        {u"TECH_DESIGN"_s, u"Experiences to build: prototypes, immersive, video, demos."_s}};
    for (areas::ApprovalArea area : allAreas()) {
        const QString wire = areas::areaWireName(area);
        QCheckBox* box = tickBox(d->content(), u"area_"_s + wire, areas::areaLabel(area), ticked->contains(wire), ShellStyle::tokens().success);
        // Only areas with a box can be changed here, because each handler touches its own wire
        // name and no other.
        QObject::connect(box, &QCheckBox::toggled, box, [ticked, wire](bool on) { ticked->set(wire, on); });
        d->column()->addWidget(box);
        QLabel* about = d->addNote(tr(descriptions.value(wire)));
        about->setContentsMargins(26, 0, 0, 4);
    }
    QPushButton* confirm = d->addButtons(tr(u"Save"_s));
    QPointer<QWidget> guard = page;
    const QString id = user.id;
    QObject::connect(confirm, &QPushButton::clicked, d->content(), [d, guard, id, ticked, changed] {
        if (!guard) return;
        if (!admin_rules::mayManageRolesAndAreas(admin_look::viewerRole()) && refuse(guard)) return;
        // With nothing ticked an empty list is passed on, which is how areas are taken away.
        // Approving differs: there an empty choice sends no request.
        const QStringList areas = ticked->items();
        sendOne(guard, d, [id, areas] { return admin_writes::setAreas(ApiService::instance(), id, areas); },
                tr(u"Areas updated successfully!"_s), changed);
    });
    d->open();
}

void resetPassword(QWidget* page, const User& user)
{
    if (!admin_rules::mayResetPassword(admin_look::viewerRole(), admin_look::viewerId(), user) && refuse(page)) return;
    auto* d = new FormDialog(page, u"passwordDialog"_s, tr(u"Reset Password"_s), trArgs(u"Reset password for %s"_s, {user.name}));
    d->addCaption(tr(u"New Password"_s));
    QLineEdit* password = field(d, u"newPassword"_s, tr(u"Min. 8 characters"_s));
    password->setEchoMode(QLineEdit::Password);
    QLabel* error = d->addErrorLine(u"passwordError"_s);
    QPushButton* confirm = d->addButtons(tr(u"Reset"_s));
    QPointer<QWidget> guard = page;
    // The whole user is copied, not just the id, because the permission test at the click looks at
    // the account again.
    const User target = user;
    // Enter goes through the button, so it meets the same checks as a click, and click() does
    // nothing while a button is disabled.
    QObject::connect(password, &QLineEdit::returnPressed, confirm, &QPushButton::click);
    QObject::connect(confirm, &QPushButton::clicked, d->content(), [d, guard, target, password, error] {
        if (!guard) return;
        const QString typed = password->text();
        // The password is checked locally first, so a bad one is explained in the dialog and
        // nothing is sent.
        const std::optional<QString> problem = admin_rules::checkPassword(typed);
        showError(error, problem);
        if (problem) return;
        if (!admin_rules::mayResetPassword(admin_look::viewerRole(), admin_look::viewerId(), target) && refuse(guard)) return;
        const QString id = target.id;
        // No `changed` is passed, and submitOne() tests for that before calling it; a reset
        // therefore does not reload the list, not even when its outcome is unsure.
        sendOne(guard, d, [id, typed] { return admin_writes::resetPassword(ApiService::instance(), id, typed); },
                tr(u"Password reset successfully!"_s), {});
    });
    d->open(password);
}

void remove(QWidget* page, const User& user, Changed changed)
{
    if (!admin_rules::mayDelete(admin_look::viewerRole(), admin_look::viewerId(), user) && refuse(page)) return;
    auto* d = new FormDialog(page, u"deleteDialog"_s, tr(u"Delete User"_s),
                             trArgs(u"Are you sure you want to delete %s? This action cannot be undone."_s, {user.name}));
    QPushButton* confirm = d->addButtons(tr(u"Delete"_s), FormDialog::Tone::danger);
    QPointer<QWidget> guard = page;
    // Copied because the reference may be gone by the click, when the rule is applied again to
    // this account and its id is sent.
    const User target = user;
    QObject::connect(confirm, &QPushButton::clicked, d->content(), [d, guard, target, changed] {
        if (!guard) return;
        if (!admin_rules::mayDelete(admin_look::viewerRole(), admin_look::viewerId(), target) && refuse(guard)) return;
        const QString id = target.id;
        sendOne(guard, d, [id] { return admin_writes::remove(ApiService::instance(), id); }, tr(u"User deleted successfully!"_s), changed);
    });
    d->open();
}

void create(QWidget* page, Changed changed)
{
    const std::optional<UserRole> viewer = admin_look::viewerRole();
    if (!admin_rules::maySeeUsers(viewer) && refuse(page)) return;
    auto* d = new FormDialog(page, u"createUserDialog"_s, tr(u"Create New User"_s));
    d->addCaption(tr(u"Name"_s));
    QLineEdit* name = field(d, u"createName"_s, QString::fromUtf8(build::kSamplePersonName));
    QLabel* nameError = d->addErrorLine(u"createNameError"_s);
    d->addCaption(tr(u"Nickname (login)"_s));
    QLineEdit* nickname = field(d, u"createNickname"_s, QString::fromUtf8(build::kSampleUserName));
    QLabel* nicknameError = d->addErrorLine(u"createNicknameError"_s);
    d->addNote(tr(u"A one-time password is generated and shown after creating — pass it on, it cannot be recovered later."_s));
    d->addCaption(tr(u"Roles"_s));
    RoleSet roles = std::make_shared<TickedSet<UserRole>>(QList<UserRole>{UserRole::USER}, true);
    roleTicks(d, admin_rules::rolesForNewUser(viewer), roles);
    QPushButton* confirm = d->addButtons(tr(u"Create"_s));
    QPointer<QWidget> guard = page;
    // One set for the life of this dialog, shared by each attempt made in it. That is how a second
    // Create knows that the first one for the same login was never answered.
    const Unanswered unanswered = std::make_shared<QSet<QString>>();
    QObject::connect(confirm, &QPushButton::clicked, d->content(), [d, guard, name, nickname, nameError, nicknameError, roles, changed,
                                                                    unanswered] {
        if (!guard) return;
        // Both fields are checked before either result is acted on, so two mistakes show at once,
        // and a corrected field loses its error while the other keeps its own.
        const std::optional<QString> nameProblem = admin_rules::checkName(name->text());
        const std::optional<QString> nicknameProblem = admin_rules::checkNickname(nickname->text());
        showError(nameError, nameProblem);
        showError(nicknameError, nicknameProblem);
        if (nameProblem || nicknameProblem) return;
        // As when approving, the roles are tested against what the viewer may give now, not when
        // the dialog opened.
        const std::optional<UserRole> now = admin_look::viewerRole();
        for (UserRole r : roles->items())
            if (!admin_rules::rolesForNewUser(now).contains(r) && refuse(guard)) return;
        // Both texts are trimmed here, once, so the request, the search for a lost account and the
        // remembered logins all use the same spelling.
        fireAndForget(submitCreate(guard, d->content(), name->text().trimmed(), nickname->text().trimmed(), roles->items(), changed,
                                   unanswered),
                      u"[Users] create"_s);
    });
    d->keepDraft(userDraft(u"createUserDialog"_s));
    d->open(name);
}

void showOneTimePassword(QWidget* page, const QString& login, const QString& password)
{
    auto* d = new FormDialog(page, u"oneTimePasswordDialog"_s, tr(u"One-time password"_s),
                             trArgs(u"Pass this password on to %s. It is shown only now and cannot be recovered later."_s, {login}));
    auto* row = new QHBoxLayout;
    auto* shown = new QLabel(password, d->content());
    shown->setObjectName(u"oneTimePassword"_s);
    // A generated password may contain characters such as < or &; plain text keeps the label from
    // reading them as markup and showing something else.
    shown->setTextFormat(Qt::PlainText);
    // The text can also be selected and copied by hand with the mouse.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(typePixels(TypeSize::titleLarge));
    shown->setFont(mono);
    shown->setStyleSheet(u"color: %1; background: %2; border-radius: 8px; padding: 10px 12px;"_s.arg(
        ShellStyle::css(ShellStyle::strongColor()), ShellStyle::css(ShellStyle::tokens().inputFill)));
    row->addWidget(shown, 1);
    auto* copy = new QPushButton(tr(u"Copy"_s), d->content());
    copy->setObjectName(u"copyOneTimePassword"_s);
    copy->setCursor(Qt::PointingHandCursor);
    copy->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: 1px solid %2; border-radius: 8px; padding: 8px 14px; }"_s.arg(
        ShellStyle::css(ShellStyle::strongColor()), ShellStyle::css(ShellStyle::tokens().outline)));
    row->addWidget(copy);
    d->column()->addLayout(row);
    // The password is captured by value, since the reference passed in need not outlive this call.
    QObject::connect(copy, &QPushButton::clicked, copy, [copy, password] {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(password);
        ToastNotification::show(copy, tr(u"Copied to clipboard"_s), ToastType::success, 2000);
    });
    QPushButton* done = d->addButtons(tr(u"Done"_s));
    // There is nothing to cancel, as the account already exists, so Done is the one button left in
    // the row.
    d->cancelButton()->hide();
    QObject::connect(done, &QPushButton::clicked, d->content(), [d] { d->close(true); });
    // Copy is handed to open() rather than Done, as a password closed unseen cannot be brought
    // back.
    d->open(copy);
}

}  // namespace orvo::user_dialogs
