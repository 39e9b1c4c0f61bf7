/*
 * Shows what lies behind one visitor link by turning the outcome of a record request into one of
 * five views. load() fetches the record for the code and sets the loading, failed and dead flags;
 * render() alone derives the view from those flags and the record, switches pages and reports a
 * change. The consent gate and the badge itself come from part factories in the registry, which
 * receive a map of values. Accepting in the gate runs acceptImageRights(), which stores the
 * consent and loads again, so the badge appears from a fresh record. The coroutines hold a
 * QPointer because the screen can be destroyed while a request is pending.
 */
#include "invites/ui/invite_screen.h"

#include "account/account_parts.h"
#include "booking_outputs/booking_outputs_parts.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/machine_date.h"
#include "invites/public_client.h"
#include "invites/public_pages.h"
#include "invites/ui/public_page_frame.h"
#include "orvo/build_settings.h"
#include "shell/registry.h"
#include "ui/material_icon.h"
#include "ui/script_text.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// Limits the name handed to the consent gate, the welcome line and the download name. The record
// itself keeps the full name, and badgeOf() receives that record uncut.
constexpr int kMaxVisitorName = 120;
// Indexes of the pages in views_, in the order the constructor adds them. They differ from the
// values of View (consent is 2 here and 3 there), so render() maps one to the other by name; a
// page added or moved in the constructor must be moved here too.
enum InvitePage { InviteLoading, InviteInvalid, InviteConsent, InviteBadge, InviteUnreachable };

// The icon is aligned to the top so that it stays beside the first line when a long text wraps,
// and the label takes the remaining width.
QWidget* detailRow(QWidget* parent, const QString& icon, const QString& text)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    auto* i = new QLabel(row);
    i->setPixmap(MaterialIcon::pixmap(icon, public_look::orange(), 18, parent->devicePixelRatioF()));
    h->addWidget(i, 0, Qt::AlignTop);
    QLabel* l = public_look::label(row, public_look::text(), TypeSize::body);
    l->setText(text);
    h->addWidget(l, 1);
    return row;
}
// The gate's action: the page is looked up again after every step, the gate may outlive it.
QCoro::Task<void> acceptFor(QPointer<InviteScreen> page)
{
    // The pointer is a by-value parameter, so it lives in the coroutine's own frame and does not
    // depend on the lambda or the gate that started the call. If the page is already gone, the
    // action ends without doing anything.
    if (page) co_await page->acceptImageRights();
}

}  // namespace

// views_ is built inside the frame's column, so frame_ has to stay declared before it in the
// class. The pages are created once here; later calls change their texts or refill the consent and
// badge hosts.
InviteScreen::InviteScreen(QString code, QWidget* parent)
    : QWidget(parent), code_(std::move(code)), frame_(new PublicPageFrame(true, this)), views_(new QStackedWidget(frame_->columnWidget()))
{
    setObjectName(u"inviteScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame_);
    frame_->column()->addWidget(views_);

    auto* loading = new QWidget(views_);
    auto* ll = new QVBoxLayout(loading);
    ll->setContentsMargins(0, 80, 0, 0);
    auto* spinner = new Spinner(loading, 28, 2.5, public_look::orange());
    spinner->setObjectName(u"inviteSpinner"_s);
    ll->addWidget(spinner, 0, Qt::AlignHCenter);
    ll->addStretch(1);
    views_->addWidget(loading);

    auto* invalid = new QWidget(views_);
    invalid->setObjectName(u"inviteInvalid"_s);
    auto* il = new QVBoxLayout(invalid);
    il->setContentsMargins(0, 80, 0, 0);
    il->setSpacing(12);
    auto* broken = new QLabel(invalid);
    broken->setPixmap(MaterialIcon::pixmap(u"link_off"_s, public_look::muted(), 48, devicePixelRatioF()));
    broken->setAlignment(Qt::AlignCenter);
    il->addWidget(broken);
    invalidTitle_ = public_look::label(invalid, public_look::text(), TypeSize::title, QFont::DemiBold);
    invalidTitle_->setAlignment(Qt::AlignCenter);
    il->addWidget(invalidTitle_);
    invalidText_ = public_look::label(invalid, public_look::muted(), TypeSize::body);
    invalidText_->setAlignment(Qt::AlignCenter);
    il->addWidget(invalidText_);
    il->addStretch(1);
    views_->addWidget(invalid);

    // The consent step scrolls by itself: it takes the whole page under the bar.
    consentHost_ = new QWidget(frame_);
    consentHost_->setObjectName(u"inviteConsent"_s);
    consentLayout_ = new QVBoxLayout(consentHost_);
    consentLayout_->setContentsMargins(0, 8, 0, 0);
    frame_->fullBody()->addWidget(consentHost_);
    // An empty page that keeps index 2 for the consent step. The real consent content sits in the
    // frame's full body, which covers the column while this page is current.
    views_->addWidget(new QWidget(views_));
    badgeHost_ = new QWidget(views_);
    badgeHost_->setObjectName(u"inviteBadgeView"_s);
    badgeLayout_ = new QVBoxLayout(badgeHost_);
    badgeLayout_->setContentsMargins(0, 16, 0, 0);
    badgeLayout_->setSpacing(14);
    views_->addWidget(badgeHost_);

    auto* unreachable = new QWidget(views_);
    unreachable->setObjectName(u"inviteUnreachable"_s);
    auto* ul = new QVBoxLayout(unreachable);
    ul->setContentsMargins(0, 80, 0, 0);
    ul->setSpacing(12);
    auto* cloud = new QLabel(unreachable);
    cloud->setPixmap(MaterialIcon::pixmap(u"cloud_off"_s, public_look::muted(), 48, devicePixelRatioF()));
    cloud->setAlignment(Qt::AlignCenter);
    ul->addWidget(cloud);
    unreachableTitle_ = public_look::label(unreachable, public_look::text(), TypeSize::title, QFont::DemiBold);
    unreachableTitle_->setAlignment(Qt::AlignCenter);
    ul->addWidget(unreachableTitle_);
    retry_ = new QPushButton(MaterialIcon::icon(u"refresh"_s, public_look::text(), 18), QString(), unreachable);
    retry_->setObjectName(u"inviteRetry"_s);
    retry_->setMinimumHeight(40);
    retry_->setCursor(Qt::PointingHandCursor);
    retry_->setStyleSheet(u"QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 20px; padding: 0 18px;"
                          u" font-weight: 600; }"_s.arg(ShellStyle::css(public_look::text()),
                                                       ShellStyle::css(ShellStyle::withAlpha(public_look::text(), 0.35))));
    // load() switches to the loading page before it waits for the answer, which takes this button
    // out of sight and keeps a second click from starting a parallel request.
    connect(retry_, &QPushButton::clicked, this, [this] { fireAndForget(load(), u"[Invite] load"_s); });
    ul->addWidget(retry_, 0, Qt::AlignHCenter);
    ul->addStretch(1);
    views_->addWidget(unreachable);

    // The texts go in before anything shows. view_ is still loading at this point, so
    // retranslate() does not try to build a badge from a record that does not exist yet.
    retranslate();
    render();
    fireAndForget(load(), u"[Invite] load"_s);
}

// Used for the first load, for Retry and after the consent. It ends in exactly one of two states:
// a usable record with failed_ false, or failed_ true with dead_ telling a dead link from a
// passing problem.
QCoro::Task<void> InviteScreen::load()
{
    QPointer<InviteScreen> self(this);
    loading_ = true;
    failed_ = false;
    render();
    std::optional<QJsonObject> record;
    bool dead = false;
    try {
        record = co_await public_client::getAttendee(code_);
    } catch (const std::exception& e) {
        // Only an error that linkIsDead() recognises marks the link as dead. Anything else,
        // including an exception of another type caught below, leaves the flag false and leads to
        // the view with Retry.
        dead = public_pages::linkIsDead(e);
    } catch (...) {
    }
    if (record) {
        // The backend's own record without a visit that reads is no badge, and asking again
        // gives the same record: the link leads nowhere.
        try {
            public_pages::badgeOf(*record);
        } catch (...) {
            record.reset();
            dead = true;
        }
    }
    // The screen may have been destroyed during the request. From the await up to here only locals
    // are used; members must not be touched before this check.
    if (!self) co_return;
    loading_ = false;
    if (record) {
        record_ = std::move(record);
    } else {
        // An older record_ is kept after a failure, but render() tests failed_ first, so it is not
        // shown. dead_ is written on failure alone and is read only together with failed_.
        failed_ = true;
        dead_ = dead;
    }
    render();
}

// When storing the consent throws, the exception leaves this coroutine before load(), so the
// flags, the record and the consent view stay as they were for the gate to report.
QCoro::Task<void> InviteScreen::acceptImageRights()
{
    QPointer<InviteScreen> self(this);
    co_await public_client::acceptImageRights(code_);  // a failure goes back to the consent step
    if (!self) co_return;
    co_await load();
}

// Picks the view in a fixed order: loading wins over a failure, a failure over the consent, and
// the badge is left when nothing else applies. For example, a failed reload with a record from
// before and dead_ false gives unreachable, not the old badge.
void InviteScreen::render()
{
    View next = View::badge;
    if (loading_)
        next = View::loading;
    else if (failed_ || !record_)
        next = failed_ && !dead_ ? View::unreachable : View::invalid;
    else if (!public_pages::imageRightsAccepted(*record_))
        next = View::consent;
    // Compared before view_ is overwritten, since the result decides both whether the gate is
    // rebuilt and whether viewChanged is emitted.
    const bool changed = next != view_;
    view_ = next;
    frame_->showFullBody(view_ == View::consent);
    switch (view_) {
    case View::loading: views_->setCurrentIndex(InviteLoading); break;
    case View::invalid: views_->setCurrentIndex(InviteInvalid); break;
    case View::unreachable: views_->setCurrentIndex(InviteUnreachable); break;
    case View::consent:
        // An unchanged consent view keeps its gate and whatever state the visitor has left in it.
        // Coming back from loading counts as a change, so a reload that still lacks the consent
        // gets a new gate.
        if (changed || consentLayout_->isEmpty()) {
            while (QLayoutItem* item = consentLayout_->takeAt(0)) {
                if (QWidget* w = item->widget()) {
                    // Hidden at once but deleted later, because this can run inside the accept
                    // action that the old gate itself started. The layout item is not a QObject
                    // and is deleted directly.
                    w->hide();
                    w->deleteLater();
                }
                delete item;
            }
            QPointer<InviteScreen> self(this);
            const account_parts::ImageRightsAccept accept = [self] { return acceptFor(self); };
            const QVariantMap context{{u"name"_s, record_->value(u"name"_s).toString().left(kMaxVisitorName)},
                                      {u"accept"_s, QVariant::fromValue(accept)}};
            // A factory may return null to add nothing. If none adds a gate, the layout stays
            // empty and the next render in this view asks the factories again.
            for (const PartFactory& factory : Registry::instance().parts(account_parts::kImageRightsGate))
                if (QWidget* gate = factory(context, consentHost_)) consentLayout_->addWidget(gate, 1);
        }
        views_->setCurrentIndex(InviteConsent);
        break;
    case View::badge:
        buildBadgeView();
        views_->setCurrentIndex(InviteBadge);
        break;
    }
    // Emitted last, so a listener finds the new view already built and current.
    if (changed) emit viewChanged(view_);
}

// Rebuilds the badge page from record_, which must be set; both callers guarantee this by calling
// it only in the badge view. Everything is made anew because the texts and dates are fixed in the
// current language at creation.
void InviteScreen::buildBadgeView()
{
    while (QLayoutItem* item = badgeLayout_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QJsonObject& r = *record_;
    const QLocale locale;
    const QDate day = public_pages::visitDate(r);
    // A name that is missing or not a string stays nullopt, so downloadName() can tell it from an
    // empty one, while the welcome line treats both as empty text.
    const std::optional<QString> name =
        r.value(u"name"_s).isString() ? std::optional<QString>(r.value(u"name"_s).toString().left(kMaxVisitorName)) : std::nullopt;

    QLabel* eyebrow = public_look::label(badgeHost_, public_look::orange(), TypeSize::label, QFont::Bold);
    eyebrow->setText(orvo::tr(u"YOUR VISIT TO ORVO"_s));
    eyebrow->setFont(ScriptText::spaced(eyebrow->font(), 3, eyebrow->text()));
    badgeLayout_->addWidget(eyebrow);
    QLabel* welcome = public_look::label(badgeHost_, public_look::text(), TypeSize::heading, QFont::Bold);
    welcome->setObjectName(u"inviteWelcome"_s);
    welcome->setText(trArgs(u"Welcome, %s."_s, {public_pages::firstWord(name.value_or(QString()))}));
    badgeLayout_->addWidget(welcome);
    QLabel* intro = public_look::label(badgeHost_, public_look::muted(), TypeSize::body);
    intro->setText(trArgs(u"This is your access badge for %s. Present it at reception — printed or on your phone."_s,
                          {locale.toString(day, u"MMMM d"_s)}));
    badgeLayout_->addWidget(intro);

    const QVariantMap context{{u"badge"_s, public_pages::badgeOf(r).toMap()},
                              {u"fileName"_s, public_pages::downloadName(name)}};
    for (const PartFactory& factory : Registry::instance().parts(booking_outputs_parts::kPublicBadge))
        if (QWidget* badge = factory(context, badgeHost_)) badgeLayout_->addWidget(badge);

    const QJsonObject booking = r.value(u"booking"_s).toObject();
    badgeLayout_->addWidget(detailRow(badgeHost_, u"event"_s, LocalFormat::date(day, u"dddd, MMMM d, yyyy"_s, locale)));
    // The stored start in the language's digits, like the date above it (a text that is no time stays as sent).
    const QString start = booking.value(u"startTime"_s).toString().left(16);
    // An empty start skips the formatter and leaves the row with its icon and no text.
    badgeLayout_->addWidget(detailRow(badgeHost_, u"schedule"_s, start.isEmpty() ? start : LocalFormat::time(start)));
    badgeLayout_->addWidget(detailRow(badgeHost_, u"place"_s, QString::fromUtf8(build::kVenueAddress)));
    QLabel* early = public_look::label(badgeHost_, public_look::muted(), TypeSize::label);
    early->setText(orvo::tr(u"Please arrive 15 minutes early"_s));
    badgeLayout_->addWidget(early);
    badgeLayout_->addStretch(1);
}

void InviteScreen::retranslate()
{
    // The namespace is spelled out because inside a QObject class a plain tr would find QObject's
    // own static function.
    invalidTitle_->setText(orvo::tr(u"This invite link is not valid anymore."_s));
    invalidText_->setText(orvo::tr(u"Ask the person who invited you for a new link."_s));
    unreachableTitle_->setText(orvo::tr(u"Could not reach the server."_s));
    retry_->setText(orvo::tr(u"Retry"_s));
    // The badge page holds no labels that could be updated in place, so it is built again. In the
    // other views it waits until render() needs it.
    if (view_ == View::badge) buildBadgeView();
}

void InviteScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace orvo
