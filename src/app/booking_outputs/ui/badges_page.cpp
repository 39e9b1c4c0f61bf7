#include "booking_outputs/ui/badges_page.h"

#include "booking_outputs/ui/access_badge_view.h"
#include "booking_outputs/ui/badge_actions.h"
#include "booking_outputs/ui/window_cover.h"
#include "bookings/bookings_api.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/theme_provider.h"
#include "shell/navigation_service.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// A round-ended button of the page, filled (the main action) or outlined; its look is set by
// stylePill, again at each theme change.
QPushButton* badgesPill(const QString& name, const QString& icon, bool filled, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setProperty("pillIcon", icon);
    button->setProperty("pillFilled", filled);
    button->setMinimumHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void stylePill(QPushButton* button, const ThemeTokens& t)
{
    const bool filled = button->property("pillFilled").toBool();
    button->setIcon(MaterialIcon::icon(button->property("pillIcon").toString(), filled ? t.surface : t.onSurface, 18));
    button->setStyleSheet(
        filled ? u"QPushButton { background: %1; color: %2; border: none; border-radius: 20px; padding: 0 18px; font-weight: 600; }"
                 u"QPushButton:disabled { background: %3; }"_s.arg(ShellStyle::css(t.onSurface), ShellStyle::css(t.surface),
                                                                   ShellStyle::css(t.raisedStrong))
               : u"QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 20px; padding: 0 18px;"
                 u" font-weight: 600; } QPushButton:disabled { color: %3; }"_s.arg(
                     ShellStyle::css(t.onSurface), ShellStyle::css(t.outline), ShellStyle::css(t.textFaint)));
}

}  // namespace

BadgesPage::BadgesPage(QString bookingId, QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), count_(new QLabel(this)), back_(new QPushButton(this)),
      stack_(new QStackedLayout), loading_(new QWidget(this)), message_(new QLabel(this)), retry_(new QPushButton(this)),
      content_(new QWidget(this)), badge_(nullptr), previous_(nullptr), next_(nullptr), position_(new QLabel(this)),
      printOne_(nullptr), downloadOne_(nullptr), printAll_(nullptr), downloadAll_(nullptr)
{
    setObjectName(u"badgesPage"_s);
    state_.bookingId = std::move(bookingId);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 24);
    root->setSpacing(16);

    auto* head = new QHBoxLayout;
    back_->setObjectName(u"badgesBack"_s);
    back_->setFlat(true);
    back_->setCursor(Qt::PointingHandCursor);
    connect(back_, &QPushButton::clicked, this, &BadgesPage::goBack);
    head->addWidget(back_);
    auto* titles = new QVBoxLayout;
    title_->setObjectName(u"badgesTitle"_s);
    title_->setFont(ShellStyle::displayFont(this, TypeSize::titleLarge, QFont::Bold));
    count_->setObjectName(u"badgesCount"_s);
    titles->addWidget(title_);
    titles->addWidget(count_);
    head->addLayout(titles, 1);
    root->addLayout(head);

    // Loading.
    auto* loadingLayout = new QVBoxLayout(loading_);
    loadingLayout->addStretch();
    loadingLayout->addWidget(new Spinner(loading_), 0, Qt::AlignCenter);
    loadingLayout->addStretch();
    // Failed or empty: a message, with a retry when it failed.
    auto* messageBox = new QWidget(this);
    auto* messageLayout = new QVBoxLayout(messageBox);
    messageLayout->addStretch();
    message_->setObjectName(u"badgesMessage"_s);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    messageLayout->addWidget(message_);
    retry_->setObjectName(u"badgesRetry"_s);
    connect(retry_, &QPushButton::clicked, this, [this] { fireAndForget(load(), u"BadgesPage"_s); });
    messageLayout->addWidget(retry_, 0, Qt::AlignCenter);
    messageLayout->addStretch();
    // The badges.
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(14);
    auto* scroll = new QScrollArea(content_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* holder = new QWidget(scroll);
    auto* holderLayout = new QVBoxLayout(holder);
    badge_ = new AccessBadgeView(BadgeData(), false, holder);
    badge_->setMaximumWidth(BadgeGeometry::kWidth);
    holderLayout->addWidget(badge_, 0, Qt::AlignHCenter | Qt::AlignTop);
    holderLayout->addStretch();
    scroll->setWidget(holder);
    contentLayout->addWidget(scroll, 1);
    auto* pager = new QHBoxLayout;
    previous_ = badgesPill(u"badgesPrevious"_s, u"chevron_left"_s, false, content_);
    next_ = badgesPill(u"badgesNext"_s, u"chevron_right"_s, false, content_);
    next_->setLayoutDirection(Qt::RightToLeft);
    position_->setObjectName(u"badgesPosition"_s);
    position_->setAlignment(Qt::AlignCenter);
    pager->addWidget(previous_);
    pager->addStretch();
    pager->addWidget(position_);
    pager->addStretch();
    pager->addWidget(next_);
    contentLayout->addLayout(pager);
    connect(previous_, &QPushButton::clicked, this, [this] {
        state_.previous();
        render();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        state_.next();
        render();
    });
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    printOne_ = badgesPill(u"badgesPrintOne"_s, u"print"_s, true, content_);
    downloadOne_ = badgesPill(u"badgesDownloadOne"_s, u"download"_s, false, content_);
    printAll_ = badgesPill(u"badgesPrintAll"_s, u"print"_s, false, content_);
    downloadAll_ = badgesPill(u"badgesDownloadAll"_s, u"download"_s, false, content_);
    for (QPushButton* button : {printOne_, downloadOne_, printAll_, downloadAll_}) actions->addWidget(button);
    contentLayout->addLayout(actions);
    connect(printOne_, &QPushButton::clicked, this, [this] {
        if (const BadgeData* shown = state_.current()) BadgeActions::print(this, {*shown});
    });
    connect(downloadOne_, &QPushButton::clicked, this, [this] {
        if (const BadgeData* shown = state_.current()) BadgeActions::download(this, {*shown});
    });
    connect(printAll_, &QPushButton::clicked, this, [this] { BadgeActions::print(this, state_.badges); });
    connect(downloadAll_, &QPushButton::clicked, this, [this] { BadgeActions::download(this, state_.badges); });

    stack_->addWidget(loading_);
    stack_->addWidget(messageBox);
    stack_->addWidget(content_);
    root->addLayout(stack_, 1);
    retranslate();
    applyLook();
    if (ThemeProvider* theme = ThemeProvider::current()) connect(theme, &ThemeProvider::changed, this, &BadgesPage::applyLook);
    render();
    fireAndForget(load(), u"BadgesPage"_s);
}

void BadgesPage::applyLook()
{
    const ThemeTokens& t = ShellStyle::tokens();
    back_->setIcon(MaterialIcon::icon(u"arrow_back"_s, t.onSurface, 22));
    const QString muted = u"color: %1;"_s.arg(ShellStyle::css(t.textMuted));
    count_->setStyleSheet(muted);
    message_->setStyleSheet(muted);
    for (QPushButton* pill : {previous_, next_, printOne_, downloadOne_, printAll_, downloadAll_}) stylePill(pill, t);
}

BadgesPage* BadgesPage::openOver(QWidget* context, const QString& bookingId)
{
    WindowCover* cover = WindowCover::open(context, u"badgesCover"_s);
    if (!cover) return nullptr;
    auto* page = new BadgesPage(bookingId, cover);
    page->overlay_ = cover;
    page->applyLook();
    cover->layout()->addWidget(page);
    page->setFocus();
    return page;
}

void BadgesPage::goBack()
{
    if (overlay_) {
        overlay_->close();
        return;
    }
    NavigationService::instance().navigateToBookingDetails(state_.bookingId);
}

void BadgesPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && overlay_) {
        goBack();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool BadgesPage::focusNextPrevChild(bool next)
{
    if (!overlay_) return QWidget::focusNextPrevChild(next);
    // Over a window, Tab goes round the page's own controls: nothing the cover hides takes the focus.
    QWidget* from = focusWidget() ? focusWidget() : this;
    QWidget* candidate = from;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate != from && overlay_->isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != from);
    return false;
}

QCoro::Task<void> BadgesPage::load()
{
    QPointer<BadgesPage> self(this);
    const QString id = state_.bookingId;
    state_.status = BadgesState::Status::loading;
    render();
    BadgesState next;
    try {
        const QJsonObject reply = co_await bookings_api::getBookingById(ApiService::instance(), id);
        next = BadgesState::fromReply(id, reply);
    } catch (...) {
        next = BadgesState::failure(id, errorMessage(std::current_exception()));
    }
    if (!self) co_return;
    state_ = next;
    render();
}

void BadgesPage::render()
{
    const int total = int(state_.badges.size());
    count_->setText(state_.status == BadgesState::Status::ready ? trArgs(u"%s badges"_s, {total}) : QString());
    switch (state_.status) {
    case BadgesState::Status::loading: stack_->setCurrentIndex(0); break;
    case BadgesState::Status::failed:
        message_->setText(state_.error);
        retry_->show();
        stack_->setCurrentIndex(1);
        break;
    case BadgesState::Status::empty:
        message_->setText(orvo::tr(u"Add the people coming to this visit and their badges will be generated here, ready to print."_s));
        retry_->hide();
        stack_->setCurrentIndex(1);
        break;
    case BadgesState::Status::ready:
        badge_->setBadge(*state_.current());
        position_->setText(trArgs(u"%s / %s"_s, {state_.index + 1, total}));
        previous_->setEnabled(state_.hasPrevious());
        next_->setEnabled(state_.hasNext());
        previous_->setVisible(total > 1);
        next_->setVisible(total > 1);
        position_->setVisible(total > 1);
        printAll_->setVisible(total > 1);
        downloadAll_->setVisible(total > 1);
        stack_->setCurrentIndex(2);
        break;
    }
}

void BadgesPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        render();
    }
    QWidget::changeEvent(event);
}

void BadgesPage::retranslate()
{
    title_->setText(orvo::tr(u"Access Badges"_s));
    back_->setToolTip(orvo::tr(u"Back"_s));
    retry_->setText(orvo::tr(u"Try again"_s));
    previous_->setText(orvo::tr(u"Previous badge"_s));
    next_->setText(orvo::tr(u"Next badge"_s));
    printOne_->setText(orvo::tr(u"Print badge"_s));
    downloadOne_->setText(orvo::tr(u"Download PDF"_s));
    printAll_->setText(orvo::tr(u"Print all"_s));
    downloadAll_->setText(orvo::tr(u"Download all"_s));
}

}  // namespace orvo
