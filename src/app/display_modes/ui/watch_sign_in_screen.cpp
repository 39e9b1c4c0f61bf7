/*
 * Moves a sign-in through four states, asking, showing a code, expired and failed, all held in
 * code_, secret_, error_, expired_ and remaining_. requestCode clears those fields, fetches a new
 * pair and starts the timer; a timer tick runs pollOnce, which counts down and then asks whether
 * the code was approved. Both change the fields first and then call refresh, which turns them into
 * label texts and button visibility. Approval or expiry stops the timer, and the button starts
 * over with requestCode.
 */
#include "display_modes/ui/watch_sign_in_screen.h"

#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/service_clock.h"
#include "display_modes/display_modes_api.h"
#include "display_modes/ui/display_style.h"
#include "display_modes/watch_pairing.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "ui/brand_mark.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;

WatchSignInScreen::WatchSignInScreen(QWidget* parent)
    : QWidget(parent), timer_(ServiceClock::instance().createTimer(this)), lead_(new QLabel(this)), codeLabel_(new QLabel(this)),
      countdown_(new QLabel(this)), action_(new QPushButton(this))
{
    setObjectName(u"watchSignIn"_s);
    setAttribute(Qt::WA_StyledBackground);
    // The selector matches the object name set above, so the black background stays on this widget
    // and does not reach its children. A QWidget subclass paints a style sheet background only
    // with WA_StyledBackground.
    setStyleSheet(u"QWidget#watchSignIn { background: black; } QLabel { color: white; }"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(new BrandMark(true, 28, this), 0, Qt::AlignHCenter);
    for (QLabel* l : {lead_, codeLabel_, countdown_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        // The code comes from the server, so it is shown literally; QLabel would otherwise guess
        // whether a text is markup.
        l->setTextFormat(Qt::PlainText);
        layout->addWidget(l);
    }
    codeLabel_->setObjectName(u"watchSignInCode"_s);
    codeLabel_->setFont(ds::font(34, QFont::Bold));
    countdown_->setStyleSheet(u"color: %1;"_s.arg(ds::kWatchOrange.name()));
    action_->setObjectName(u"watchSignInAction"_s);
    layout->addWidget(action_, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(action_, &QPushButton::clicked, this, [this] { fireAndForget(requestCode(), u"[Watch] code"_s); });
    connect(timer_, &ClockTimer::timeout, this, [this] { fireAndForget(pollOnce(), u"[Watch] poll"_s); });
    fireAndForget(requestCode(), u"[Watch] code"_s);
}

QCoro::Task<void> WatchSignInScreen::requestCode()
{
    // The widget may be destroyed while the request is under way, so no member may be touched
    // after the wait until self has been checked.
    QPointer<WatchSignInScreen> self(this);
    error_.clear();
    expired_ = false;
    code_.reset();
    secret_.reset();
    // With the error and the expiry cleared, refresh hides the button, so a second request cannot
    // be clicked while this one runs.
    refresh();
    std::optional<watch_pairing::CodeReply> reply;
    try {
        reply = watch_pairing::readCodeReply(co_await display_modes_api::requestPairingCode(ApiService::instance()));
    } catch (const std::exception&) {
        // A failed request and an unreadable reply both end as an empty reply and share the error
        // path below.
        reply.reset();
    }
    if (!self) co_return;
    if (!reply) {
        error_ = orvo::tr(u"Could not reach the server."_s);
        refresh();
        co_return;
    }
    code_ = reply->code;
    secret_ = reply->secret;
    remaining_ = reply->validSeconds;
    timer_->stop();
    timer_->start(watch_pairing::kPollMs, true);
    refresh();
}

QCoro::Task<void> WatchSignInScreen::pollOnce()
{
    // Without a code there is nothing to ask about, as while a new one is being requested.
    if (!code_ || !secret_) co_return;
    if (remaining_ > 0) {
        // One tick is kPollMs, 2 seconds. The count drops before the poll, so 300 seconds give 149
        // polls and the 150th tick expires the code without asking. An odd count may end at -1,
        // which counts as expired too.
        remaining_ -= 2;
        refresh();
    }
    if (remaining_ <= 0) {
        timer_->stop();
        code_.reset();
        secret_.reset();
        expired_ = true;
        refresh();
        co_return;
    }
    QPointer<WatchSignInScreen> self(this);
    const QString code = *code_;
    try {
        const watch_pairing::PollReply reply =
            watch_pairing::readPollReply(co_await display_modes_api::pollPairing(ApiService::instance(), code, *secret_));
        // The reply counts only for the code it was asked about: that code may have expired or
        // been replaced during the wait, and a late answer must not change the newer state.
        if (!self || code_ != code) co_return;
        if (reply.state == watch_pairing::PollState::approved) {
            // Stopped before the wait below, so no tick polls again while the session is being
            // restored.
            timer_->stop();
            if (AuthProvider* auth = AppContext::auth()) co_await auth->restoreSessionFromCookie(reply.cookie);
        } else if (reply.state == watch_pairing::PollState::expired) {
            timer_->stop();
            code_.reset();
            secret_.reset();
            expired_ = true;
            refresh();
        }
    } catch (const std::exception&) {
        // A failed poll is ignored; the next tick asks again while time remains.
    }
}

void WatchSignInScreen::refresh()
{
    // An error outranks the code, and the code outranks expiry. While a request runs none of them
    // holds, so the labels are empty and the button is hidden.
    const bool showCode = code_ && error_.isEmpty();
    lead_->setText(!error_.isEmpty() ? error_
                   : showCode        ? orvo::tr(u"Open Orvo Desk on your phone and enter"_s)
                   : expired_        ? orvo::tr(u"The code expired."_s)
                                     : QString());
    codeLabel_->setText(showCode ? *code_ : QString());
    countdown_->setText(showCode ? watch_pairing::countdownText(remaining_) : QString());
    action_->setVisible(!error_.isEmpty() || expired_);
    action_->setText(!error_.isEmpty() ? orvo::tr(u"Try again"_s) : orvo::tr(u"New code"_s));
}

void WatchSignInScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

}  // namespace orvo
