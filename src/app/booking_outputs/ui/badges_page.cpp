/*
 * Loads one booking and shows its badges in a pager, with printing and downloading for the badge
 * in front or for all of them. load() fetches the booking and replaces state_, and render() brings
 * the widgets into line with state_ and busy_, so a handler changes the state first and then calls
 * render(). BadgesPager only places the badge views and sends clicks on a neighbour back to
 * showBadge. The page runs either inside the shell or on a cover over a window; overlay_ is set
 * only in the second case and changes how Back, Escape and Tab behave.
 */
#include "booking_outputs/ui/badges_page.h"

#include "booking_outputs/ui/access_badge_view.h"
#include "booking_outputs/ui/badge_actions.h"
#include "booking_outputs/ui/badge_dots.h"
#include "booking_outputs/ui/window_cover.h"
#include "bookings/bookings_api.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/theme_provider.h"
#include "shell/navigation_service.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// A round-ended button of the page, filled (the main action) or outlined; its look is set by
// stylePill, again at each theme change.
QPushButton* badgesPill(const QString& name, const QString& icon, bool filled, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // The icon name and the filled flag travel with the button as properties, so stylePill can
    // rebuild the whole look from the button and the theme tokens alone.
    button->setProperty("pillIcon", icon);
    button->setProperty("pillFilled", filled);
    button->setMinimumHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void stylePill(QPushButton* button, const ThemeTokens& t)
{
    const bool filled = button->property("pillFilled").toBool();
    // The icon is drawn in a fixed colour, so it has to be made again for each theme, not only the
    // style sheet. A filled pill swaps the two theme colours: surface on onSurface.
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

// The pages of the pager: the badge in front at full size in the middle, its neighbours at 93 % at
// the sides, partly in sight. A page is at most a badge's width (and a little gap) wide, so that the
// neighbours show on a wide window too; a click on a neighbour brings it to the front.
class BadgesPager : public QWidget {
public:
    BadgesPager(BadgesPage* page, QWidget* parent) : QWidget(parent), page_(page)
    {
        setObjectName(u"badgesPager"_s);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    void setBadges(const QList<BadgeData>& badges, int current)
    {
        // The old views are deleted outright and new ones built, so a view pointer taken from
        // view() is invalid after this call.
        qDeleteAll(views_);
        views_.clear();
        for (const BadgeData& badge : badges) {
            auto* view = new AccessBadgeView(badge, false, this);
            // The filter lets the pager see a mouse event before the badge view does; eventFilter
            // depends on it.
            view->installEventFilter(this);
            view->show();
            views_.append(view);
        }
        current_ = current;
        place();
        // The preferred height comes from the first badge view, so the layout has to ask for it
        // again once the views have changed.
        updateGeometry();
    }
    void setCurrent(int current)
    {
        current_ = current;
        place();
    }
    AccessBadgeView* view(int index) const { return views_.value(index); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // The height is taken at the width of one page, not of the whole pager, because that is
        // the width at which place() shows the front badge.
        return views_.isEmpty() ? 0 : views_.first()->heightForWidth(pageWidth(width)) + 12;
    }
    QSize sizeHint() const override { return {BadgeGeometry::kWidth + 80, heightForWidth(BadgeGeometry::kWidth + 80)}; }
    QSize minimumSizeHint() const override { return {160, 0}; }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A neighbour is brought to the front by a click instead of opening full screen.
        auto* view = qobject_cast<AccessBadgeView*>(watched);
        const int index = int(views_.indexOf(view));
        // The press is swallowed along with the release, so a neighbour's view never sees half a
        // click. Only a left release turns the page; other buttons on a neighbour do nothing.
        // Events on the front badge pass through to its view.
        if (view && index != current_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
            if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                page_->showBadge(index);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // A page takes 86 % of the pager until the cap of a badge's width plus 24 applies. The rest of
    // the width is where the neighbours show.
    static int pageWidth(int width) { return std::min(int(width * 0.86), BadgeGeometry::kWidth + 24); }

    void place()
    {
        const int page = pageWidth(width());
        const double left = (width() - page) / 2.0;
        // Child positions set by hand are not mirrored by Qt, so the offset is negated here for
        // right-to-left layouts and the next badge lies on the left.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        for (int i = 0; i < views_.size(); ++i) {
            AccessBadgeView* view = views_.at(i);
            const int offset = i - current_;
            // Only the one in front and its two neighbours can be in sight.
            view->setVisible(std::abs(offset) <= 1);
            view->setOpensFullScreen(offset == 0);
            const double scale = offset == 0 ? 1.0 : 0.93;
            const int w = int(page * scale);
            const int h = view->heightForWidth(w);
            // Each view is centred in its own page slot. With a pager 500 wide and the cap not
            // reached, the page is 430 and left is 35; the next badge is 399 wide and starts at 35
            // + 430 + 15.5, cut to 480, so 20 units of it show.
            const double x = left + (rtl ? -offset : offset) * page + (page - w) / 2.0;
            // Half the difference in height centres a smaller neighbour on the front badge, whose
            // own y is 0.
            const int y = (view->heightForWidth(page) - h) / 2;
            view->setGeometry(int(x), y, w, h);
        }
        // The front view goes above its neighbours in case they overlap; value() gives null when
        // there are no badges.
        if (AccessBadgeView* front = views_.value(current_)) front->raise();
    }

    BadgesPage* page_;
    QList<AccessBadgeView*> views_;
    // Copy of the page's state_.index, handed over by setBadges and setCurrent. The pager never
    // changes it by itself, so a click has to go through the page.
    int current_ = 0;
};

// The labels of the empty view take empty_ as their parent in the initialiser list. Members are
// initialised in the order of their declaration, so empty_ must stay declared before them in the
// class. Widgets first given the page as parent move to the right container when they are added to
// its layout.
BadgesPage::BadgesPage(QString bookingId, QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), back_(new QPushButton(this)), stack_(new QStackedLayout),
      loading_(new QWidget(this)), message_(new QLabel(this)), retry_(new QPushButton(this)), empty_(new QWidget(this)),
      emptyIcon_(new QLabel(empty_)), emptyTitle_(new QLabel(empty_)), emptyText_(new QLabel(empty_)), content_(new QWidget(this)),
      pager_(nullptr), dots_(nullptr), name_(new QLabel(this)), position_(new QLabel(this)), printOne_(nullptr),
      downloadOne_(nullptr), links_(nullptr), printAll_(nullptr), downloadAll_(nullptr), busyLine_(new QProgressBar(this))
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
    title_->setObjectName(u"badgesTitle"_s);
    title_->setFont(ShellStyle::displayFont(this, TypeSize::titleLarge, QFont::Bold));
    head->addWidget(title_, 1);
    root->addLayout(head);

    // Loading.
    auto* loadingLayout = new QVBoxLayout(loading_);
    loadingLayout->addStretch();
    loadingLayout->addWidget(new Spinner(loading_), 0, Qt::AlignCenter);
    loadingLayout->addStretch();
    // Failed: the reason and a retry.
    auto* messageBox = new QWidget(this);
    auto* messageLayout = new QVBoxLayout(messageBox);
    messageLayout->addStretch();
    message_->setObjectName(u"badgesMessage"_s);
    // Plain text shows the error as it is, even if it contains characters that look like markup.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    messageLayout->addWidget(message_);
    retry_->setObjectName(u"badgesRetry"_s);
    connect(retry_, &QPushButton::clicked, this, [this] { fireAndForget(load(), u"BadgesPage"_s); });
    messageLayout->addWidget(retry_, 0, Qt::AlignCenter);
    messageLayout->addStretch();
    // No attendees: a badge icon, the title and what to do.
    empty_->setObjectName(u"badgesEmpty"_s);
    auto* emptyLayout = new QVBoxLayout(empty_);
    emptyLayout->setSpacing(10);
    emptyLayout->addStretch();
    emptyIcon_->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(emptyIcon_);
    emptyTitle_->setObjectName(u"badgesEmptyTitle"_s);
    emptyTitle_->setAlignment(Qt::AlignCenter);
    emptyTitle_->setWordWrap(true);
    emptyTitle_->setFont(ShellStyle::font(this, TypeSize::bodyLarge, QFont::Bold));
    emptyLayout->addWidget(emptyTitle_);
    emptyText_->setObjectName(u"badgesEmptyText"_s);
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyText_->setWordWrap(true);
    emptyText_->setMaximumWidth(420);
    // Centred in a row of its own: the row gives the text the height of its lines at the width it
    // gets (a column that centres it itself measures them at the column's whole width, and a wide
    // window left the wrapped text one line's height, cut at the top and the bottom).
    auto* emptyTextRow = new QHBoxLayout;
    emptyTextRow->addStretch();
    emptyTextRow->addWidget(emptyText_);
    emptyTextRow->addStretch();
    emptyLayout->addLayout(emptyTextRow);
    emptyLayout->addStretch();

    // The badges: the pager (scrolling up and down when the window is short), the dots, the name and
    // place of the one in front, its two buttons, the links for all of them and the busy line.
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(12);
    auto* scroll = new QScrollArea(content_);
    scroll->setObjectName(u"badgesScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShellStyle::noTabStop(scroll);
    auto* holder = new QWidget(scroll);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 4, 0, 0);
    pager_ = new BadgesPager(this, holder);
    holderLayout->addWidget(pager_);
    holderLayout->addStretch();
    scroll->setWidget(holder);
    contentLayout->addWidget(scroll, 1);
    dots_ = new BadgeDots({18, 6, 6, [] { return ShellStyle::tokens().success; }, [] { return ShellStyle::mutedColor(); }}, content_);
    dots_->setObjectName(u"badgesDots"_s);
    contentLayout->addWidget(dots_, 0, Qt::AlignHCenter);
    name_->setObjectName(u"badgesName"_s);
    name_->setTextFormat(Qt::PlainText);
    name_->setAlignment(Qt::AlignCenter);
    name_->setFont(ShellStyle::font(this, TypeSize::bodyLarge, QFont::Bold));
    contentLayout->addWidget(name_);
    position_->setObjectName(u"badgesPosition"_s);
    position_->setAlignment(Qt::AlignCenter);
    contentLayout->addWidget(position_);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    downloadOne_ = badgesPill(u"badgesDownloadOne"_s, u"download"_s, false, content_);
    printOne_ = badgesPill(u"badgesPrintOne"_s, u"print"_s, true, content_);
    actions->addWidget(downloadOne_, 1);
    actions->addWidget(printOne_, 1);
    contentLayout->addLayout(actions);
    links_ = new QWidget(content_);
    auto* linksLayout = new QHBoxLayout(links_);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->setSpacing(6);
    downloadAll_ = new QPushButton(links_);
    downloadAll_->setObjectName(u"badgesDownloadAll"_s);
    printAll_ = new QPushButton(links_);
    printAll_->setObjectName(u"badgesPrintAll"_s);
    auto* middleDot = new QLabel(u"·"_s, links_);
    // applyLook finds this label by its object name and uses the result without a null test, so
    // the two names must stay the same.
    middleDot->setObjectName(u"badgesLinksDot"_s);
    linksLayout->addStretch();
    linksLayout->addWidget(downloadAll_);
    linksLayout->addWidget(middleDot);
    linksLayout->addWidget(printAll_);
    linksLayout->addStretch();
    for (QPushButton* link : {downloadAll_, printAll_}) {
        link->setCursor(Qt::PointingHandCursor);
        link->setFlat(true);
        QFont f = link->font();
        f.setUnderline(true);
        link->setFont(f);
    }
    contentLayout->addWidget(links_);
    busyLine_->setObjectName(u"badgesBusy"_s);
    // A range of 0 to 0 makes Qt show a moving busy bar instead of a percentage.
    busyLine_->setRange(0, 0);
    busyLine_->setTextVisible(false);
    busyLine_->setFixedHeight(3);
    busyLine_->hide();
    contentLayout->addWidget(busyLine_);
    connect(printOne_, &QPushButton::clicked, this, [this] {
        act([this] {
            // The braces make a list of one copied badge, so the single and the batch actions use
            // the same functions.
            if (const BadgeData* shown = state_.current()) BadgeActions::print(this, {*shown});
        });
    });
    connect(downloadOne_, &QPushButton::clicked, this, [this] {
        act([this] {
            if (const BadgeData* shown = state_.current()) BadgeActions::download(this, {*shown}, BadgesState::badgeFileName(*shown));
        });
    });
    connect(printAll_, &QPushButton::clicked, this, [this] { act([this] { BadgeActions::print(this, state_.badges, state_.batchJobName()); }); });
    connect(downloadAll_, &QPushButton::clicked, this,
            [this] { act([this] { BadgeActions::download(this, state_.badges, state_.batchFileName()); }); });

    stack_->addWidget(loading_);
    // messageBox is a local with no member to point at it, so render() selects it as index 1.
    // Adding a page before it in this stack would show the wrong view on failure.
    stack_->addWidget(messageBox);
    stack_->addWidget(empty_);
    stack_->addWidget(content_);
    root->addLayout(stack_, 1);
    // The texts and colours need every widget above to exist, so these calls stay after the
    // building. render() then picks the view for the starting state.
    retranslate();
    applyLook();
    if (ThemeProvider* theme = ThemeProvider::current()) connect(theme, &ThemeProvider::changed, this, &BadgesPage::applyLook);
    render();
    // The task runs up to its first wait and then returns here, so the constructor does not hold
    // up the window while the booking is fetched.
    fireAndForget(load(), u"BadgesPage"_s);
}

void BadgesPage::act(const std::function<void()>& action)
{
    // A second action is ignored while one is running, which also covers clicks that arrive while
    // a dialog's own loop is active.
    if (busy_ || state_.badges.isEmpty()) return;
    QPointer<BadgesPage> self(this);
    busy_ = true;
    // Rendering before the action disables the four buttons and shows the busy line for as long as
    // the action runs.
    render();
    action();  // the print dialog runs its own loop: the page may close meanwhile
    // From here on the members may be gone; `self` turns null when the page is deleted, and
    // nothing of the page may be touched then.
    if (!self) return;
    busy_ = false;
    render();
}

void BadgesPage::showBadge(int index)
{
    // Keys and swipes pass the neighbouring index unchecked, so this test is what stops them at
    // the first and last badge; there is no wrapping round.
    if (index < 0 || index >= state_.badges.size() || index == state_.index) return;
    state_.index = index;
    render();
}

void BadgesPage::applyLook()
{
    const ThemeTokens& t = ShellStyle::tokens();
    back_->setIcon(MaterialIcon::icon(u"arrow_back"_s, t.onSurface, 22));
    const QString muted = u"color: %1;"_s.arg(ShellStyle::css(t.textMuted));
    message_->setStyleSheet(muted);
    position_->setStyleSheet(muted);
    emptyText_->setStyleSheet(muted);
    emptyIcon_->setPixmap(MaterialIcon::pixmap(u"badge"_s, t.textMuted, 56, devicePixelRatioF()));
    for (QPushButton* pill : {printOne_, downloadOne_}) stylePill(pill, t);
    // The links: underlined text, dimmed while the page is busy.
    const QString link = u"QPushButton { background: transparent; border: none; color: %1; padding: 4px 2px; }"
                         u" QPushButton:disabled { color: %2; }"_s.arg(ShellStyle::css(t.onSurface), ShellStyle::css(t.textFaint));
    for (QPushButton* l : {printAll_, downloadAll_}) l->setStyleSheet(link);
    links_->findChild<QLabel*>(u"badgesLinksDot"_s)->setStyleSheet(muted);
    busyLine_->setStyleSheet(u"QProgressBar { background: %1; border: none; } QProgressBar::chunk { background: %2; }"_s.arg(
        ShellStyle::css(t.raised), ShellStyle::css(t.onSurface)));
    dots_->update();
}

BadgesPage* BadgesPage::openOver(QWidget* context, const QString& bookingId)
{
    // Returns null when no cover could be opened. Otherwise the page is a child of the cover and
    // is destroyed with it.
    WindowCover* cover = WindowCover::open(context, u"badgesCover"_s);
    if (!cover) return nullptr;
    auto* page = new BadgesPage(bookingId, cover);
    page->overlay_ = cover;
    page->applyLook();
    cover->layout()->addWidget(page);
    // Key events go to the widget with the focus, so without this Escape and the arrow keys would
    // not reach the page straight after opening.
    page->setFocus();
    return page;
}

void BadgesPage::goBack()
{
    if (overlay_) {
        // The page lives inside the cover, so the function returns at once and uses no member
        // after close().
        overlay_->close();
        return;
    }
    NavigationService::instance().navigateToBookingDetails(state_.bookingId);
}

void BadgesPage::keyPressEvent(QKeyEvent* event)
{
    // Escape is taken only over a window. Inside the shell it goes on to the base class.
    if (event->key() == Qt::Key_Escape && overlay_) {
        goBack();
        return;
    }
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && state_.status == BadgesState::Status::ready) {
        // The arrow towards the trailing side brings the next badge.
        const bool towardsEnd = (event->key() == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
        showBadge(state_.index + (towardsEnd ? 1 : -1));
        return;
    }
    QWidget::keyPressEvent(event);
}

void BadgesPage::wheelEvent(QWheelEvent* event)
{
    // A sideways swipe turns the pages; an up-and-down wheel scrolls as usual.
    const QPoint delta = event->angleDelta();
    if (state_.badges.size() < 2 || qAbs(delta.x()) <= qAbs(delta.y())) {
        QWidget::wheelEvent(event);
        return;
    }
    // The sum is signed, so going 80 one way and 80 back cancels out and turns nothing. A total of
    // 120 or more either way turns one page, and the count starts again from 0.
    swipe_ += delta.x();
    if (qAbs(swipe_) >= 120) {
        showBadge(state_.index + (swipe_ < 0 ? 1 : -1));
        swipe_ = 0;
    }
    event->accept();
}

bool BadgesPage::focusNextPrevChild(bool next)
{
    if (!overlay_) return QWidget::focusNextPrevChild(next);
    // Over a window, Tab goes round the page's own controls: nothing the cover hides takes the focus.
    QWidget* from = focusWidget() ? focusWidget() : this;
    // The search starts at the child that has the focus, or at the page itself when none has.
    QWidget* candidate = from;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // Visibility leaves out the controls of the stack views not in sight, and the focus policy
        // leaves out widgets that take the focus only by a click. The focus chain is a ring, so
        // the walk comes back to `from` and ends even when nothing fits.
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
    // A local copy, so that building the next state after the wait does not read a member of a
    // page that may be gone.
    const QString id = state_.bookingId;
    state_.status = BadgesState::Status::loading;
    // Shows the spinner before the wait, which also takes the retry button out of sight, so it
    // cannot start a second load meanwhile.
    render();
    BadgesState next;
    // Anything thrown by the request or by reading the reply becomes a failed state with a
    // message, so an error ends in the retry view and does not leave the spinner running.
    try {
        const QJsonObject reply = co_await bookings_api::getBookingById(ApiService::instance(), id);
        next = BadgesState::fromReply(id, reply);
    } catch (...) {
        next = BadgesState::failure(id, errorMessage(std::current_exception()));
    }
    // The page can be deleted during the wait, so this test must come before the first use of a
    // member.
    if (!self) co_return;
    state_ = next;
    // The pager gets its new views before render() calls setCurrent, which would otherwise place
    // the views of the previous state.
    pager_->setBadges(state_.badges, state_.index);
    render();
}

void BadgesPage::render()
{
    const int total = int(state_.badges.size());
    const bool several = total > 1;
    // "Badges (5)" is composed as it stands; one badge or none is "Badge".
    title_->setText(state_.status == BadgesState::Status::ready && several ? u"Badges ("_s + LocalFormat::number(total) + u")"_s
                                                                            : orvo::tr(u"Badge"_s));
    switch (state_.status) {
    case BadgesState::Status::loading: stack_->setCurrentWidget(loading_); break;
    case BadgesState::Status::failed:
        message_->setText(state_.error);
        stack_->setCurrentIndex(1);
        break;
    case BadgesState::Status::empty: stack_->setCurrentWidget(empty_); break;
    case BadgesState::Status::ready: {
        pager_->setCurrent(state_.index);
        // Relies on current() giving a badge whenever the status is ready; the pointer is not
        // tested here.
        const BadgeData& shown = *state_.current();
        dots_->setPages(total, state_.index);
        dots_->setVisible(several);
        name_->setText(shown.name.left(120));
        // The index counts from 0 and the text from 1: index 0 of 5 reads "1 of 5".
        position_->setText(trArgs(u"%s of %s"_s, {state_.index + 1, total}));
        name_->setVisible(several);
        position_->setVisible(several);
        // With a single badge the name, position, dots and batch links are hidden, and only the
        // two main buttons stay.
        links_->setVisible(several);
        printAll_->setText(trArgs(u"Print all (%s)"_s, {total}));
        downloadAll_->setText(trArgs(u"Download all (%s)"_s, {total}));
        for (QPushButton* action : {printOne_, downloadOne_, printAll_, downloadAll_}) action->setEnabled(!busy_);
        busyLine_->setVisible(busy_);
        stack_->setCurrentWidget(content_);
        break;
    }
    }
}

void BadgesPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslate() covers the fixed texts, and render() composes again those that hold a
        // number, such as the title and the position. A new text belongs in one or the other by
        // that rule.
        retranslate();
        render();
    }
    QWidget::changeEvent(event);
}

void BadgesPage::retranslate()
{
    back_->setToolTip(orvo::tr(u"Back"_s));
    back_->setAccessibleName(orvo::tr(u"Back"_s));
    retry_->setText(orvo::tr(u"Try again"_s));
    printOne_->setText(orvo::tr(u"Print"_s));
    downloadOne_->setText(orvo::tr(u"Download"_s));
    emptyTitle_->setText(orvo::tr(u"No attendees registered yet"_s));
    emptyText_->setText(orvo::tr(u"Add the people coming to this visit and their badges will be generated here, ready to print."_s));
}

}  // namespace orvo
