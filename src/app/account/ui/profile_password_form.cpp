/*
 * Builds three password fields with an eye button each and a change button, and runs the change as
 * a coroutine. A click starts submit(), which clears old errors, lets ProfileService judge the
 * three texts and, if nothing is refused, sends the current and the new password. changing_ blocks
 * a second start and, through refreshBusy(), locks the inputs until the answer is in. The fields
 * are emptied only after a confirmed change, before changed() is emitted.
 */
#include "account/ui/profile_password_form.h"

#include "account/profile_service.h"
#include "account/account_writes.h"
#include "account/ui/account_field.h"
#include "account/ui/profile_style.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "session/app_context.h"
#include "ui/toast_notification.h"
#include "ui/accessibility.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

ProfilePasswordForm::ProfilePasswordForm(QWidget* parent) : QWidget(parent)
{
    auto* sl = new QVBoxLayout(this);
    sl->setContentsMargins(0, 10, 0, 6);
    sl->setSpacing(8);
    // Adds a caption and its field to the column and returns the field, so the order of the three
    // calls below is the order on screen.
    auto addPassword = [&](const QString& label, const char* name) {
        auto* caption = new QLabel(label, this);
        sl->addWidget(caption);
        auto* field = new AccountField(AccountField::Kind::Password, this);
        labelField(caption, field);
        field->setObjectName(QString::fromLatin1(name));
        // The field is sender and context at once: each eye switches its own field, and the
        // connection ends with it.
        connect(field, &AccountField::eyeToggled, field, [field] { field->setHidden(!field->isHidden()); });
        sl->addWidget(field);
        return field;
    };
    current_ = addPassword(orvo::tr(QStringLiteral("Current Password")), "profileCurrentPassword");
    next_ = addPassword(orvo::tr(QStringLiteral("New Password")), "profileNewPassword");
    confirmation_ = addPassword(orvo::tr(QStringLiteral("Confirm New Password")), "profileConfirmPassword");
    auto* info = new QLabel(orvo::tr(QStringLiteral("Password must be at least 8 characters with uppercase, lowercase, number, "
                                                    "and special character")),
                            this);
    info->setObjectName(QStringLiteral("profileInfo"));
    info->setWordWrap(true);
    sl->addWidget(info);
    change_ = ProfileStyle::primaryButton(QStringLiteral("lock"), this, &changeSpinner_);
    change_->setObjectName(QStringLiteral("profileChangePassword"));
    change_->setText(orvo::tr(QStringLiteral("Change Password")));
    sl->addWidget(change_);

    connect(change_, &QPushButton::clicked, this, [this] {
        if (!changing_) fireAndForget(submit(), QStringLiteral("[Profile] password"));
    });
}

void ProfilePasswordForm::refreshBusy()
{
    for (AccountField* f : {current_, next_, confirmation_}) {
        f->edit()->setEnabled(!changing_);
        f->eyeButton()->setEnabled(!changing_);
    }
    ProfileStyle::setPrimaryBusy(change_, changeSpinner_, QStringLiteral("lock"), changing_);
}

QCoro::Task<void> ProfilePasswordForm::submit()
{
    for (AccountField* f : {current_, next_, confirmation_}) f->setError(std::nullopt);
    if (const auto refusal = ProfileService::passwordChangeRefusal(current_->text(), next_->text(), confirmation_->text())) {
        using Field = ProfileService::PasswordField;
        // A refusal names one field; what is neither current nor next falls to the confirmation.
        // It carries two texts, one for under the field and one for the toast.
        AccountField* field = refusal->field == Field::current ? current_ : refusal->field == Field::next ? next_ : confirmation_;
        field->setError(refusal->underField);
        ToastNotification::show(this, refusal->toast, ToastType::error);
        co_return;
    }
    // Taken before the wait, as the form can be deleted while the request is out; submit() then
    // ends without touching a member.
    QPointer<ProfilePasswordForm> self(this);
    changing_ = true;
    refreshBusy();
    // Nothing shows a password: a lost answer is told as one that may have been saved.
    const WriteResult result = co_await account_writes::changePassword(ApiService::instance(), current_->text(), next_->text());
    if (!self) co_return;
    changing_ = false;
    refreshBusy();
    // The typed passwords stay in the fields here, so another try needs no retyping.
    if (!result.done()) {
        ToastNotification::show(this, result.message, result.unsure() ? ToastType::warning : ToastType::error,
                                kUnsureWriteNoticeMs);
        co_return;
    }
    for (AccountField* f : {current_, next_, confirmation_}) {
        f->setText(QString());
        f->setError(std::nullopt);
    }
    ToastNotification::show(this, orvo::tr(QStringLiteral("Password changed successfully!")), ToastType::success);
    emit changed();
}

}  // namespace orvo
