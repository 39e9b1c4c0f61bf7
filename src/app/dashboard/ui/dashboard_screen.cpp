/*
 * Runs the dashboard page as a small state machine over stats_, error_, refused_ and tab_. load()
 * fetches and parses the figures, writes the first three and calls render(), which alone decides
 * which view is visible. retranslate() fills in texts, icons and colours and reads tab_ to mark
 * the selected button, so a tab change needs both calls. The simple panel is a cache built from
 * stats_: code that wants it redrawn deletes it, nulls the pointer and calls render(). The
 * advanced view exists only while its tab is selected.
 */
#include "dashboard/ui/dashboard_screen.h"

#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/off_thread.h"
#include "core/l10n/l10n.h"
#include "core/memory_release.h"
#include "core/theme_provider.h"
#include "dashboard/advanced_dashboard_state.h"
#include "dashboard/dashboard_api.h"
#include "dashboard/ui/advanced_dashboard.h"
#include "dashboard/ui/simple_panel.h"
#include "ui/material_icon.h"
#include "ui/page_states.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "updates/universal_update_service.h"

#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

QString DashboardScreen::loadFailure()
{
    return orvo::tr(u"We couldn't load the dashboard data. Please check your connection and try again."_s);
}

// Delegates with the shared service. The other constructor keeps only a reference, so a service
// passed to it must outlive the screen.
DashboardScreen::DashboardScreen(QWidget* parent) : DashboardScreen(ApiService::instance(), parent) {}

DashboardScreen::DashboardScreen(ApiService& api, QWidget* parent) : QWidget(parent), api_(api)
{
    setObjectName(u"dashboardScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 0);
    outer->setSpacing(12);

    banner_ = new QFrame(this);
    banner_->setObjectName(u"dashboardBanner"_s);
    auto* bh = new QHBoxLayout(banner_);
    bh->setContentsMargins(12, 8, 8, 8);
    auto* icon = new QLabel(banner_);
    icon->setObjectName(u"bannerIcon"_s);
    bh->addWidget(icon);
    bannerText_ = new QLabel(banner_);
    bannerText_->setObjectName(u"dashboardBannerText"_s);
    // Plain text keeps Qt from guessing the format and reading markup in a message; the full error
    // text does the same.
    bannerText_->setTextFormat(Qt::PlainText);
    bannerText_->setWordWrap(true);
    bh->addWidget(bannerText_, 1);
    bannerRetry_ = new QPushButton(banner_);
    bannerRetry_->setObjectName(u"dashboardBannerRetry"_s);
    bannerRetry_->setProperty("role", u"text"_s);
    bannerRetry_->setCursor(Qt::PointingHandCursor);
    connect(bannerRetry_, &QPushButton::clicked, this, &DashboardScreen::reload);
    bh->addWidget(bannerRetry_);
    bannerClose_ = new QPushButton(banner_);
    bannerClose_->setObjectName(u"dashboardBannerClose"_s);
    bannerClose_->setProperty("role", u"text"_s);
    bannerClose_->setCursor(Qt::PointingHandCursor);
    // The banner shows only while figures exist, so clearing the error leaves the panel in view
    // and never falls back to the spinner.
    connect(bannerClose_, &QPushButton::clicked, this, [this] {
        error_.clear();
        render();
    });
    bh->addWidget(bannerClose_);
    outer->addWidget(banner_);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(12);
    simpleTab_ = new QPushButton(this);
    simpleTab_->setObjectName(u"dashboardTabSimple"_s);
    advancedTab_ = new QPushButton(this);
    advancedTab_->setObjectName(u"dashboardTabAdvanced"_s);
    for (QPushButton* b : {simpleTab_, advancedTab_}) {
        b->setMinimumHeight(48);
        b->setCursor(Qt::PointingHandCursor);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tabs->addWidget(b, 1);
    }
    connect(simpleTab_, &QPushButton::clicked, this, [this] { selectTab(0); });
    connect(advancedTab_, &QPushButton::clicked, this, [this] { selectTab(1); });
    outer->addLayout(tabs);

    // The scroll area is added first and the advanced page second, because render() passes tab_ (0
    // or 1) straight in as the page index.
    pages_ = new QStackedWidget(this);
    // Simple: a scrolling column at least 520 high.
    auto* scroll = new QScrollArea(pages_);
    scroll->setObjectName(u"simpleScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShellStyle::noTabStop(scroll);
    // Created without a parent; the scroll area takes ownership in setWidget() below.
    auto* column = new QWidget;
    column->setMinimumHeight(520);
    auto* cv = new QVBoxLayout(column);
    cv->setContentsMargins(0, 8, 0, 12);
    // Holds three exclusive pages: spinner, full error and the holder of the panel. The holder
    // starts empty and gets its panel from render() once figures have arrived.
    simpleBody_ = new QStackedWidget(column);
    simpleSpinner_ = new QWidget(simpleBody_);
    simpleSpinner_->setObjectName(u"simpleLoading"_s);
    auto* sv = new QVBoxLayout(simpleSpinner_);
    auto* spinnerBox = new QWidget(simpleSpinner_);
    spinnerBox->setFixedHeight(260);
    auto* sbv = new QVBoxLayout(spinnerBox);
    sbv->addWidget(new Spinner(spinnerBox, 32), 0, Qt::AlignCenter);
    sv->addWidget(spinnerBox);
    sv->addStretch(1);
    simpleBody_->addWidget(simpleSpinner_);
    fullError_ = new QWidget(simpleBody_);
    fullError_->setObjectName(u"dashboardFullError"_s);
    auto* ev = new QVBoxLayout(fullError_);
    ev->addStretch(1);
    auto* cloud = new QLabel(fullError_);
    cloud->setObjectName(u"fullErrorIcon"_s);
    cloud->setAlignment(Qt::AlignCenter);
    ev->addWidget(cloud);
    fullErrorText_ = new QLabel(fullError_);
    fullErrorText_->setObjectName(u"dashboardFullErrorText"_s);
    fullErrorText_->setTextFormat(Qt::PlainText);
    fullErrorText_->setWordWrap(true);
    fullErrorText_->setAlignment(Qt::AlignCenter);
    ev->addWidget(fullErrorText_);
    fullErrorRetry_ = new QPushButton(fullError_);
    fullErrorRetry_->setObjectName(u"dashboardRetry"_s);
    fullErrorRetry_->setMinimumHeight(40);
    fullErrorRetry_->setCursor(Qt::PointingHandCursor);
    connect(fullErrorRetry_, &QPushButton::clicked, this, &DashboardScreen::reload);
    ev->addWidget(fullErrorRetry_, 0, Qt::AlignCenter);
    ev->addStretch(1);
    simpleBody_->addWidget(fullError_);
    simpleHolder_ = new QWidget(simpleBody_);
    simpleHolderLayout_ = new QVBoxLayout(simpleHolder_);
    simpleHolderLayout_->setContentsMargins(0, 0, 0, 0);
    simpleBody_->addWidget(simpleHolder_);
    cv->addWidget(simpleBody_, 1);
    scroll->setWidget(column);
    pages_->addWidget(scroll);
    advancedPage_ = new QWidget(pages_);
    advancedPage_->setObjectName(u"advancedPage"_s);
    advancedLayout_ = new QVBoxLayout(advancedPage_);
    advancedLayout_->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(advancedPage_);
    outer->addWidget(pages_, 1);
    // Also fills refusedText_, which retranslate() writes to without a null check, so this must
    // come before the first retranslate().
    refusedView_ = page_states::refusedView(this, &refusedText_);
    refusedView_->hide();
    outer->addWidget(refusedView_, 1);
    if (ThemeProvider* theme = ThemeProvider::current())
        connect(theme, &ThemeProvider::changed, this, [this] {
            retranslate();
            if (stats_) {
                delete simplePanel_;
                simplePanel_ = nullptr;
                render();
            }
        });
    // The order matters. Texts and styles come first, then render() shows the spinner, as there
    // are neither figures nor an error yet. The load starts last because its coroutine runs at
    // once up to its first suspension and needs the widgets in place.
    retranslate();
    render();
    reload();
}

void DashboardScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (updateCheckStarted_)
        return;
    // Set when the check is queued, so hiding and showing the page again before the timer fires
    // does not queue a second one.
    updateCheckStarted_ = true;
    // After the first frame, if the page is still shown.
    QPointer<DashboardScreen> self(this);
    // A zero timeout waits for control to return to the event loop. The guarded pointer and the
    // visibility test cover a page that was closed or left in the meantime.
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            fireAndForget(UniversalUpdateService::instance().checkForUpdate(self.data()), u"[Dashboard] update check"_s);
    });
}

void DashboardScreen::keyPressEvent(QKeyEvent* event)
{
    // F5 works with any modifiers, while R needs exactly Ctrl: Ctrl+Shift+R goes on to the base
    // class. The advanced view reloads through its own state and leaves stats_ and loads_ alone.
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() == Qt::ControlModifier)) {
        if (tab_ == 1 && advanced_)
            advanced_->state().reload();
        else
            reload();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DashboardScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The panel translates its titles in its constructor, so a new language needs a new panel.
        // It is rebuilt from the stored figures, without another request. Before the first figures
        // there is no panel to replace.
        if (stats_) {
            delete simplePanel_;
            simplePanel_ = nullptr;
            render();
        }
    }
}

// Safe to repeat: it overwrites texts, icons and style sheets and creates no widgets. It runs at
// construction and on language, theme and tab changes, since the colours come from the current
// tokens and the tab styles from tab_.
void DashboardScreen::retranslate()
{
    const ThemeTokens& t = ShellStyle::tokens();
    refusedText_->setText(orvo::tr(u"You don't have permission for this."_s));
    bannerRetry_->setText(orvo::tr(u"Retry"_s));
    bannerClose_->setIcon(MaterialIcon::icon(u"close"_s, t.critical, 18));
    bannerClose_->setToolTip(orvo::tr(u"Close"_s));
    banner_->setStyleSheet(u"QFrame#dashboardBanner{background:%1;border:1px solid %2;border-radius:10px;} QLabel{color:%2;}"
                           u" QPushButton{color:%2;}"_s.arg(ShellStyle::css(ShellStyle::withAlpha(t.critical, 0.10)),
                                                            ShellStyle::css(t.critical)));
    // The two icon labels have no members and are found by object name. Renaming one in the
    // constructor without changing it here makes findChild() return null, which is then
    // dereferenced.
    banner_->findChild<QLabel*>(u"bannerIcon"_s)->setPixmap(MaterialIcon::pixmap(u"error_outline"_s, t.critical, 20, devicePixelRatioF()));
    fullError_->findChild<QLabel*>(u"fullErrorIcon"_s)->setPixmap(MaterialIcon::pixmap(u"cloud_off"_s, t.textMuted, 48, devicePixelRatioF()));
    fullErrorRetry_->setText(orvo::tr(u"Retry"_s));
    fullErrorRetry_->setIcon(MaterialIcon::icon(u"refresh"_s, t.buttonText, 18));
    simpleTab_->setText(orvo::tr(u"Simple"_s));
    // The Simple tab's column takes the keys for scrolling when clicked: a screen reader names it
    // by its tab (it holds figures and charts only, nothing else that would say what it is).
    if (auto* column = findChild<QScrollArea*>(u"simpleScroll"_s)) column->setAccessibleName(simpleTab_->text());
    advancedTab_->setText(orvo::tr(u"Advanced"_s));
    for (QPushButton* b : {simpleTab_, advancedTab_}) {
        // True when the button and the tab agree. With tab_ at 1, the simple button gives true ==
        // false, so it is not selected, and the advanced one gives false == false, so it is.
        const bool selected = (b == simpleTab_) == (tab_ == 0);
        b->setIcon(MaterialIcon::icon(b == simpleTab_ ? u"dashboard"_s : u"insights"_s, selected ? t.surface : t.onSurface, 20));
        b->setStyleSheet(selected ? u"QPushButton{background:%1;color:%2;border:2px solid %1;border-radius:12px;font-weight:bold;}"_s.arg(
                                        ShellStyle::css(t.onSurface), ShellStyle::css(t.surface))
                                  : u"QPushButton{background:transparent;color:%1;border:1px solid %2;border-radius:12px;}"
                                    u"QPushButton:hover{background:%3;}"_s.arg(ShellStyle::css(t.onSurface), ShellStyle::css(t.outline),
                                                                               ShellStyle::css(t.hoverTint)));
        b->setProperty("selected", selected);
    }
}

void DashboardScreen::selectTab(int tab)
{
    // A click on the tab already open must not build a second advanced view over the running one.
    if (tab == tab_)
        return;
    // Changed before the calls below, as both retranslate() and render() read it.
    tab_ = tab;
    if (tab_ == 1) {
        advanced_ = new AdvancedDashboard(api_, true, advancedPage_);
        advancedLayout_->addWidget(advanced_);
    } else if (advanced_) {
        // Deleted at once, not merely hidden, and the pointer is nulled because keyPressEvent()
        // and advanced() rely on it being either valid or null.
        delete advanced_;
        advanced_ = nullptr;
        // What the advanced figures held (replies of thousands of entries) goes back to the system.
        memory::releaseSoon();
    }
    retranslate();
    render();
}

// Derives the whole view from the current state, so it can be called after any change. A refusal
// hides the tabs, pages and banner whatever else is set. Otherwise an error with figures gives the
// banner over the panel, an error without figures the full error page, figures alone the panel,
// and neither the spinner.
void DashboardScreen::render()
{
    refusedView_->setVisible(refused_);
    for (QWidget* w : {static_cast<QWidget*>(pages_), static_cast<QWidget*>(simpleTab_), static_cast<QWidget*>(advancedTab_)})
        w->setVisible(!refused_);
    banner_->setVisible(!refused_ && !error_.isEmpty() && stats_.has_value());
    bannerText_->setText(error_);
    pages_->setCurrentIndex(tab_);
    // Tested first so that a failed first load does not look like one still running. error_ stays
    // set during a retry, so this page remains until the retry ends.
    if (!error_.isEmpty() && !stats_) {
        fullErrorText_->setText(error_);
        simpleBody_->setCurrentWidget(fullError_);
    } else if (stats_) {
        // An existing panel is kept, even if stats_ has changed. Callers with new figures must
        // drop the old panel first, as load() does.
        if (!simplePanel_) {
            simplePanel_ = new SimplePanel(*stats_, simpleHolder_);
            simpleHolderLayout_->addWidget(simplePanel_);
        }
        simpleBody_->setCurrentWidget(simpleHolder_);
    } else {
        simpleBody_->setCurrentWidget(simpleSpinner_);
    }
}

void DashboardScreen::reload()
{
    fireAndForget(load(), u"[Dashboard] simple load"_s);
}

// Fetches and parses without blocking the window, then applies the outcome in one go. The screen
// can be destroyed while the coroutine is suspended, so results stay in locals until the guarded
// pointer has been checked.
QCoro::Task<void> DashboardScreen::load()
{
    QPointer<DashboardScreen> self(this);
    // Counts loads started, including those that fail or are refused.
    ++loads_;
    std::optional<DashboardStats> stats;
    bool refused = false;
    try {
        QJsonObject reply = co_await dashboard_api::getDashboardStats(api_);
        // Read on a worker, which lets go of the reply there: a label of megabytes (a client's name)
        // is never read whole on the window's thread.
        auto read = [reply = std::move(reply)]() mutable { return DashboardStats::fromJson(std::exchange(reply, {})); };
        stats = co_await offThread(std::move(read));
    } catch (...) {
        // The current exception is only available inside the handler, so the refusal is worked out
        // here and stored for later. Any other failure, in the request or in reading the reply,
        // just leaves stats empty.
        refused = isRefusal(std::current_exception());
    }
    if (!self)
        co_return;
    // Overwritten by each finished load, so a later load that is not refused brings the page back.
    refused_ = refused;
    // Only a success replaces the figures and drops the panel drawn from the old ones. A failure
    // leaves both and sets the message; a refusal sets it too, but render() keeps it hidden.
    if (stats) {
        stats_ = std::move(stats);
        error_.clear();
        delete simplePanel_;
        simplePanel_ = nullptr;
    } else {
        error_ = loadFailure();
    }
    render();
    // Comes after render(), so listeners see the updated view. It follows success, failure and
    // refusal alike, but not a screen destroyed during the load.
    emit loaded();
}

}  // namespace orvo
