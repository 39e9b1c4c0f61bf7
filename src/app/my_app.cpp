#include "my_app.h"

#include "session/app_context.h"
#include "session/auth_provider.h"
#include "session/token_storage.h"
#include "ui/notice_room.h"
#include "ui/toast_notification.h"
#include "core/theme_provider.h"
#include "core/l10n/l10n.h"
#include "account/ui/account_pages.h"
#include "admin/ui/admin_pages.h"
#include "approvals/ui/approvals_pages.h"
#include "booking_flow/ui/booking_flow_pages.h"
#include "booking_outputs/ui/booking_outputs_pages.h"
#include "bookings/ui/bookings_pages.h"
#include "calendar/ui/calendar_pages.h"
#include "dashboard/ui/dashboard_pages.h"
#include "display_modes/ui/cinematic_intro.h"
#include "display_modes/ui/display_modes_pages.h"
#include "display_modes/ui/watch_pairing_dialog.h"
#include "account/ui/profile_sheet.h"
#include "core/fire_and_forget.h"
#include "invites/ui/invites_pages.h"
#include "notifications/ui/notifications_pages.h"
#include "rooms/ui/rooms_pages.h"
#include "shell/registry.h"
#include "shell/ui/shell_pages.h"
#include "support/ui/support_pages.h"
#include "ticket_chat/ui/ticket_chat_pages.h"
#include "shell/ui/router.h"
#include "shell/ui/shortcut_layer.h"
#include "shell/ui/focus_discipline.h"
#include "shell/ui/way_out.h"
#include "core/bundled_fonts.h"
#include "core/timeline_marks.h"
#include "ui/spinner.h"
#include "ui/theme_applier.h"
#include "ui/wheel_guard.h"
#include "ui/accessibility.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QTimer>

#include <utility>

namespace orvo {
namespace {
// Long enough to read twice (the keyring's notice, the start's).
constexpr int kNotRememberedToastMs = 10000;
// The width of the note under the waiting screen's spinner.
constexpr int kWaitingNoteWidth = 420;
// The parts of the routed pages' first build, each in a turn of its own: together they held the
// window for a tenth of a second on a loaded machine.
enum PagePart { kLookPart, kRouterPart, kPolishPart, kShowPart, kPagesBuilt };

MyApp::IntroFactory& introFactory()
{
    // The logo film, until a run (a test) sets another or none.
    static MyApp::IntroFactory factory = [](QWidget* parent, std::function<void()> done) -> QWidget* {
        return new CinematicIntro(std::move(done), nullptr, false, parent);
    };
    return factory;
}
}  // namespace

void registerFeatures(Registry& registry)
{
    registry.clear();
    registerShellPages(registry);
    registerAccountPages(registry);
    registerNotificationsPages(registry);
    registerBookingFlowPages(registry);
    registerBookingsPages(registry);
    registerBookingOutputsPages(registry);
    registerRoomsPages(registry);
    registerCalendarPages(registry);
    registerApprovalsPages(registry);
    registerDashboardPages(registry);
    registerAdminPages(registry);
    registerInvitesPages(registry);
    registerSupportPages(registry);
    registerTicketChatPages(registry);
    registerDisplayModesPages(registry);
    ProfileDrawer::setWatchPairingHandler([](QWidget* context) {
        fireAndForget(showWatchPairing(context), QStringLiteral("[Watch] pairing"));
    });
}

void MyApp::setIntroFactory(IntroFactory factory) { introFactory() = std::move(factory); }

bool MyApp::hasIntroFilm() { return bool(introFactory()); }

MyApp::MyApp(bool showIntro, QWidget* parent, const QString& startLocation)
    : QWidget(parent), showIntro_(showIntro && hasIntroFilm()), startLocation_(startLocation), theme_(nullptr), themeApplier_(nullptr), auth_(nullptr),
      stack_(nullptr), waiting_(nullptr)
{
    setObjectName(QStringLiteral("MyApp"));
    setAutoFillBackground(true);
    // The window keeps its notices' lane from the start, so no notice ever moves the page.
    if (parent) NoticeRoom::keep(parent->window());
    registerFeatures(Registry::instance());
    theme_ = new ThemeProvider(this);
    // The look (palette, style sheet, body font) is applied with the routed pages: the waiting
    // screen draws its own black and its spinner, and the first frame goes out sooner without it.
    themeApplier_ = new ThemeApplier(*theme_, this);
    installWheelGuard();
    installAccessibility();
    ThemeProvider::setCurrent(theme_);
    auth_ = new AuthProvider(this);
    AppContext::setAuth(auth_);
    stack_ = new QStackedLayout(this);
    waiting_ = new QWidget(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, ThemeProvider::darkTheme().background);

    waiting_->setObjectName(QStringLiteral("aguardandoSessao"));
    waiting_->setAutoFillBackground(true);
    waiting_->setPalette(black);
    // The notices' lane under it is black too: before the look is applied it would take the
    // platform's window colour, a light band under the black.
    NoticeRoom::groundUnder(waiting_, ThemeProvider::darkTheme().background);
    auto* center = new QGridLayout(waiting_);
    center->setRowStretch(0, 1);
    center->setRowStretch(3, 1);
    if (!showIntro_) center->addWidget(new Spinner(waiting_), 1, 0, Qt::AlignCenter);
    // A stored session whose backend cannot be reached yet: the window waits for it, saying so.
    waitingNote_ = new QLabel(waiting_);
    waitingNote_->setObjectName(QStringLiteral("waitingNote"));
    waitingNote_->setTextFormat(Qt::PlainText);
    waitingNote_->setWordWrap(true);
    waitingNote_->setAlignment(Qt::AlignCenter);
    QPalette note = black;
    note.setColor(QPalette::WindowText, ThemeProvider::darkTheme().textMuted);
    waitingNote_->setPalette(note);
    waitingNote_->hide();
    center->addWidget(waitingNote_, 2, 0, Qt::AlignHCenter | Qt::AlignTop);
    stack_->addWidget(waiting_);

    connect(auth_, &AuthProvider::changed, this, &MyApp::rebuild);
    connect(auth_, &AuthProvider::connectionChanged, this, &MyApp::rebuild);
    // Once per run: the keyring did not keep the session (the user stays signed in for this run).
    connect(&TokenStorage::instance(), &TokenStorage::notRemembered, this, [this] {
        ToastNotification::show(this, orvo::tr(QStringLiteral("Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.")),
                                ToastType::info, kNotRememberedToastMs);
    });
    rebuild();
}

MyApp::~MyApp()
{
    // The film lives in the top-level window, outside this widget.
    delete introOverlay_.data();
}

bool MyApp::isWaiting() const { return stack_->currentWidget() == waiting_; }

void MyApp::rebuild()
{
    if (auth_->isLoading()) {
        // The note is laid out only when it shows: the first text measured loads the system's
        // font configuration (over ten milliseconds), which the waiting screen's first frame,
        // a spinner on black, does not need.
        if (auth_->isOffline()) {
            waitingNote_->setText(orvo::tr(QStringLiteral("No connection to the server. Your session and your work are kept.")));
            // The grid gives an aligned label the height of its one-line hint: the note takes the
            // height its lines need at its width.
            waitingNote_->ensurePolished();
            waitingNote_->setFixedSize(kWaitingNoteWidth, waitingNote_->heightForWidth(kWaitingNoteWidth));
        }
        waitingNote_->setVisible(auth_->isOffline());
        stack_->setCurrentWidget(waiting_);
        return;
    }
    waitingNote_->hide();
    if (pagePart_ != kPagesBuilt) {
        // The first time: the pages are built, and shown once they are all there.
        if (!pagePartQueued_) buildPages();
        return;
    }
    const bool waited = isWaiting();
    stack_->setCurrentWidget(router_->widget());
    sayStartNotice();
    if (waited) emit waitingEnded();
}

void MyApp::setStartNotice(const QString& notice)
{
    startNotice_ = notice;
    if (pagePart_ == kPagesBuilt && !isWaiting()) sayStartNotice();
}

void MyApp::sayStartNotice()
{
    if (startNotice_.isEmpty() || isWaiting() || showIntro_ || introOverlay_) return;
    ToastNotification::show(this, std::exchange(startNotice_, QString()), ToastType::warning, kNotRememberedToastMs);
}

void MyApp::buildPages()
{
    pagePartQueued_ = false;
    switch (pagePart_) {
    case kLookPart:
        // The waiting screen shows no text; the routed pages do. The start usually registered the
        // fonts while the session was being checked. (The waiting screen draws its own black and
        // spinner, so it looks the same under the theme's look.)
        BundledFonts::load();
        themeApplier_->apply();
        break;
    case kRouterPart:
        // The router builds the page of its first address (and the frame around it), hidden
        // behind the waiting screen; a change of the session meanwhile is already in its state.
        router_ = new Router(*auth_, this, startLocation_);
        stack_->addWidget(router_->widget());
        break;
    case kPolishPart:
        // The style sheet's rules for every widget of that page, still hidden.
        router_->widget()->ensurePolished();
        break;
    case kShowPart:
        // Keyboard focus leaves root pages and shells; the shortcut layer wraps every routed page.
        new FocusDiscipline(router_);
        // The full-window pages (watch, TV wall, kiosk) always have a way back or out.
        new WayOut(router_, auth_);
        new ShortcutLayer(this, auth_);
        break;
    default: return;
    }
    if (++pagePart_ != kPagesBuilt) {
        // The window draws and takes input between the parts.
        pagePartQueued_ = true;
        QTimer::singleShot(0, this, &MyApp::buildPages);
        return;
    }
    timeline::mark("Start", QStringLiteral("pages built"));
    // A session that went back to waiting meanwhile (no backend) keeps the waiting screen.
    if (auth_->isLoading()) return;
    stack_->setCurrentWidget(router_->widget());
    sayStartNotice();
    emit waitingEnded();
    // The film starts with the first routed frame, never during the waiting screen, and in
    // the window it covers: a root not shown yet has none.
    if (showIntro_) {
        if (isVisible()) startIntro();
        else introAtShow_ = true;
    }
}

void MyApp::startIntro()
{
    QWidget* top = window();
    QPointer<MyApp> self(this);
    introOverlay_ = introFactory()(top, [self] {
        if (self) self->introFinished();
    });
    if (!introOverlay_) {
        showIntro_ = false;
        return;
    }
    introOverlay_->setObjectName(QStringLiteral("introOverlay"));
    introOverlay_->setGeometry(top->rect());
    introOverlay_->show();
    introOverlay_->raise();
    // Toasts, panels and the theme's fade are children of the same window and raise themselves
    // when they show; the film goes back on top after each of them.
    top->installEventFilter(this);
}

void MyApp::introFinished()
{
    showIntro_ = false;
    if (QWidget* top = window()) top->removeEventFilter(this);
    if (introOverlay_) introOverlay_->deleteLater();
    introOverlay_ = nullptr;
    sayStartNotice();
}

void MyApp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!introAtShow_) return;
    introAtShow_ = false;
    if (showIntro_) startIntro();
}

bool MyApp::eventFilter(QObject* watched, QEvent* event)
{
    if (introOverlay_ && watched == introOverlay_->parent()) {
        switch (event->type()) {
        case QEvent::Resize: introOverlay_->setGeometry(introOverlay_->parentWidget()->rect()); break;
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            QMetaObject::invokeMethod(introOverlay_, &QWidget::raise, Qt::QueuedConnection);
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvo
