/*
 * Builds the name field, the read-only e-mail line and the save button, and runs the save as a
 * coroutine. A click starts save(), which checks the name, marks the form busy, waits for the
 * profile service and then reports with a toast and, on success, saved(). The saving_ flag links
 * the parts: the click handler refuses a second start while it is set, and refreshBusy() passes it
 * on to the field and the button.
 */
#include "account/ui/profile_name_form.h"

#include "account/profile_service.h"
#include "account/ui/account_field.h"
#include "account/ui/profile_style.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "ui/elided_label.h"
#include "ui/style.h"
#include "ui/toast_notification.h"
#include "ui/accessibility.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

ProfileNameForm::ProfileNameForm(QWidget* parent) : QWidget(parent)
{
    auto* al = new QVBoxLayout(this);
    al->setContentsMargins(0, 10, 0, 6);
    al->setSpacing(8);
    auto* nameLabel = new QLabel(orvo::tr(QStringLiteral("Full Name")), this);
    al->addWidget(nameLabel);
    name_ = new AccountField(AccountField::Kind::Plain, this);
    labelField(nameLabel, name_);
    name_->setObjectName(QStringLiteral("profileNameField"));
    al->addWidget(name_);
    auto* emailBox = new QWidget(this);
    emailBox->setObjectName(QStringLiteral("profileEmailBox"));
    emailBox->setAttribute(Qt::WA_StyledBackground);
    auto* el = new QVBoxLayout(emailBox);
    el->setContentsMargins(12, 8, 12, 8);
    el->setSpacing(0);
    auto* emailCaption = new QLabel(orvo::tr(QStringLiteral("Email")), emailBox);
    emailCaption->setProperty("muted", true);
    emailCaption->setFont(ShellStyle::font(this, TypeSize::caption));
    el->addWidget(emailCaption);
    auto* emailRow = new QHBoxLayout;
    emailRow->setSpacing(6);
    emailValue_ = new ElidedLabel(emailBox);
    emailValue_->setObjectName(QStringLiteral("profileEmailValue"));
    emailRow->addWidget(emailValue_, 1);
    emailRow->addWidget(new QLabel(QStringLiteral("🔒"), emailBox));
    el->addLayout(emailRow);
    al->addWidget(emailBox);
    save_ = ProfileStyle::primaryButton(QStringLiteral("save"), this, &saveSpinner_);
    save_->setObjectName(QStringLiteral("profileSave"));
    save_->setText(orvo::tr(QStringLiteral("Save Changes")));
    al->addWidget(save_);

    // save() sets saving_ before its first co_await, so a second click during a running save
    // starts nothing.
    connect(save_, &QPushButton::clicked, this, [this] {
        if (!saving_) fireAndForget(save(), QStringLiteral("[Profile] save"));
    });
    // The form fills the name in just this once; without a signed-in user the field stays empty.
    AuthProvider* auth = AppContext::auth();
    if (auth && auth->user()) name_->setText(auth->user()->name);
}

void ProfileNameForm::showEmail(const QString& email) { emailValue_->setFullText(email); }

// Has to be called after each change of saving_, as the widgets do not watch the flag.
void ProfileNameForm::refreshBusy()
{
    name_->edit()->setEnabled(!saving_);
    ProfileStyle::setPrimaryBusy(save_, saveSpinner_, QStringLiteral("save"), saving_);
}

QCoro::Task<void> ProfileNameForm::save()
{
    name_->setError(std::nullopt);
    // A refused name returns before saving_ is set, so there is no busy state to undo.
    if (const auto refusal = ProfileService::nameError(name_->text())) {
        name_->setError(*refusal);
        ToastNotification::show(this, *refusal, ToastType::error);
        co_return;
    }
    // The form may be deleted during the request; the pointer is null then, and it has to be
    // tested after the wait before a member is touched.
    QPointer<ProfileNameForm> self(this);
    saving_ = true;
    refreshBusy();
    ProfileService service(ApiService::instance(), AppContext::auth());
    const QString name = name_->text();
    // A lost answer: the account says whether the name was saved.
    const WriteResult result = co_await service.saveNameSettled(name);
    if (!self) co_return;
    saving_ = false;
    refreshBusy();
    // An unsure or failed save leaves the typed name in the field, so it can be sent again.
    if (!result.done()) {
        ToastNotification::show(this, result.message, result.unsure() ? ToastType::warning : ToastType::error,
                                kUnsureWriteNoticeMs);
        co_return;
    }
    ToastNotification::show(this, orvo::tr(QStringLiteral("Profile updated successfully!")), ToastType::success);
    name_->setError(std::nullopt);
    emit saved();
}

}  // namespace orvo
