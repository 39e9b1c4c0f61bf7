#include "app_main.h"

#include "core/theme_provider.h"
#include "core/l10n/l10n.h"
#include "my_app.h"
#include "orvo/build_settings.h"
#include "platform/plugin_registry.h"
#include "platform/push_core.h"
#include "platform/push_messaging.h"
#include "platform/window_manager.h"
#include "ui/avatar_image_loader.h"
#include "ui/notice_room.h"
#include "core/l10n/locale_provider.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "session/auth_provider.h"
#include "session/token_storage.h"
#include "session/app_version.h"
#include "shell/start_location.h"
#include "notifications/tray_service.h"
#include "notifications/unified_notification_service.h"
#include "support/web_socket_service.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/voice_note_folder.h"
#include "core/fire_and_forget.h"
#include "core/memory_release.h"
#include "core/stack_trace.h"
#include "core/timeline_marks.h"
#include "core/bundled_fonts.h"

#include <QApplication>
#include <QDebug>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <cstdio>
#include <exception>
#include <functional>
#include <utility>

namespace orvo {
namespace {

QtMessageHandler previousHandler = nullptr;

void toolkitMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler) previousHandler(type, context, message);
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        const QByteArray line = (QString::fromUtf8("[QtError] ") + message + QLatin1Char('\n')).toLocal8Bit();
        std::fputs(line.constData(), stderr);
    }
}

platform::PushOptions pushOptions()
{
    return {QString::fromUtf8(build::kPushApiKey),        QString::fromUtf8(build::kPushAppId),
            QString::fromUtf8(build::kPushSenderId),      QString::fromUtf8(build::kPushProjectId),
            QString::fromUtf8(build::kPushStorageBucket), QString::fromUtf8(build::kPushBundleId)};
}

// Push messages that arrive while the window is hidden only initialise push messaging again.
void pushBackgroundHandler(const QVariantMap&)
{
    auto* window = platform::plugin<platform::WindowManager>();
    if (window && window->isVisible()) return;
    if (auto* core = platform::plugin<platform::PushCore>()) {
        fireAndForget([](platform::PushCore* c) -> QCoro::Task<void> {
            try {
                co_await c->initializeApp(pushOptions());
            } catch (const std::exception& e) {
                qInfo().noquote() << "[Push] background initialisation failed:" << e.what();
            }
        }(core), QStringLiteral("[Push] background initialisation"));
    }
}

QCoro::Task<void> startAfterInitialization(std::function<QCoro::Task<void>()> start)
{
    co_await UnifiedNotificationService::instance().initialize();
    if (start) co_await start();
}

// Calls `then` once `window` has painted a frame: right after the event that painted it (the
// paint and the flush happen while it is handled), or after kFrameWaitMs when no frame comes (a
// window that is not shown). The first frame is painted at the window's expose event, the later
// ones at its update requests.
constexpr int kFrameWaitMs = 1000;

class FrameWatch : public QObject {
public:
    FrameWatch(QWindow* window, QEvent::Type frame, std::function<void()> then)
        : QObject(window), frame_(frame), then_(std::move(then))
    {
        window->installEventFilter(this);
        if (frame == QEvent::Expose && window->isExposed())
            QMetaObject::invokeMethod(this, &FrameWatch::done, Qt::QueuedConnection);
        else
            QTimer::singleShot(kFrameWaitMs, this, &FrameWatch::done);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == frame_ && static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(this, &FrameWatch::done, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void done()
    {
        if (!then_) return;
        std::exchange(then_, nullptr)();
        deleteLater();
    }

    QEvent::Type frame_;
    std::function<void()> then_;
};

void afterFrame(QWidget* window, QEvent::Type frame, std::function<void()> then)
{
    window->winId();  // makes the native window when the widget has none yet
    if (QWindow* handle = window->windowHandle()) {
        new FrameWatch(handle, frame, std::move(then));
        return;
    }
    QTimer::singleShot(0, std::move(then));
}

void afterFirstFrame(QWidget* window, std::function<void()> then) { afterFrame(window, QEvent::Expose, std::move(then)); }
void afterNextFrame(QWidget* window, std::function<void()> then) { afterFrame(window, QEvent::UpdateRequest, std::move(then)); }

QCoro::Task<void> prepareDesktopWindow()
{
    auto* window = platform::plugin<platform::WindowManager>();
    if (!window) throw platform::PlatformException(QString::fromUtf8("window manager plug-in missing"));
    window->ensureInitialized();
    window->setTitleBarStyleNormal();
    if (window->isFullScreen()) window->setFullScreen(false);
    if (window->isMaximized()) window->unmaximize();
    if (window->isMinimized()) window->restore();
    window->setSize(QSize(1280, 820));
    window->center();
    window->setMinimumSize(QSize(880, 620));
    window->setBackgroundColor(ThemeProvider::darkTheme().background);
    window->setTitle(QString::fromUtf8("Orvo Desk"));
    co_await window->waitUntilReadyToShow();
    window->center();
    window->show();
    window->focus();
}

// The notification hub is initialised with the first session, before the session's own start:
// the notification server's hooks on the session bus and the workers that set them up serve the
// signed-in pages alone, so a signed-out start makes none of them.
AuthProvider::SessionServices notificationServices()
{
    AuthProvider::SessionServices services = UnifiedNotificationService::sessionServices();
    services.start = [start = services.start]() { return startAfterInitialization(start); };
    return services;
}

// What the first frame does not need: the fonts of the pages' texts and push messaging. It runs
// once the window has shown its first frame and the start's session check has sent its request,
// while the backend answers. (The notification hub starts with the session: notificationServices.)
void startAfterFirstFrame()
{
    BundledFonts::load();
    // Push messaging: this desktop may have none. A failure here must not keep the client from
    // running, so it goes on without push messages.
    fireAndForget([]() -> QCoro::Task<void> {
        try {
            if (auto* core = platform::plugin<platform::PushCore>()) co_await core->initializeApp(pushOptions());
            if (auto* push = platform::plugin<platform::PushMessaging>())
                QObject::connect(push, &platform::PushMessaging::messageReceived, push, &pushBackgroundHandler);
        } catch (const std::exception& e) {
            qWarning().noquote() << "[Push] not available, continuing without push messages:" << errorText(e);
        }
    }(), QStringLiteral("[Push] start"));
    timeline::mark("Start", QStringLiteral("first frame's follow-up"));
}

// The tray asks the desktop whether it shows one (a call that waits for its answer): it starts
// once the first page after the waiting screen has been painted.
void startTray()
{
    TrayService::instance().start();
    QObject::connect(&UnifiedNotificationService::instance(), &UnifiedNotificationService::badgeChanged,
                     &TrayService::instance(), &TrayService::refreshUnread);
    timeline::mark("Start", QStringLiteral("tray"));
}

// Calls `then` once, the first time `ready()` holds: at once, or at the change of the session's
// state (the start check's request going out, the routed pages replacing the waiting screen) that
// makes it hold.
void onceReady(MyApp* root, std::function<bool()> ready, std::function<void()> then)
{
    if (ready()) {
        then();
        return;
    }
    auto* watch = new QObject(root);
    const auto check = [watch, ready = std::move(ready), then = std::move(then)] {
        // Served already: the watch left the root and goes at the next turn of the loop.
        if (!watch->parent() || !ready()) return;
        watch->setParent(nullptr);
        watch->deleteLater();
        then();
    };
    QObject::connect(&root->auth(), &AuthProvider::changed, watch, check);
    QObject::connect(&root->auth(), &AuthProvider::startCheckRequestSent, watch, check);
    QObject::connect(root, &MyApp::waitingEnded, watch, check);
}

// A start that checks a stored session reads it from the keyring first, a chain of calls and
// answers that each wait for the window's thread. What the first frame does not need waits until
// the check's request is out (or the check ended without one): it then runs while the backend
// answers instead of holding the chain.
void startAfterFirstFrameAndCheck(MyApp* root)
{
    onceReady(
        root, [root] { return !root->auth().isLoading() || root->auth().startCheckSent(); },
        [root] {
            afterFirstFrame(root->window(), [window = QPointer<QWidget>(root->window())] {
                startAfterFirstFrame();
                if (window) NoticeRoom::confirm(window);
            });
        });
}

void startTrayAfterFirstPage(MyApp* root)
{
    onceReady(root, [root] { return !root->isWaiting(); }, [root] { afterNextFrame(root->window(), &startTray); });
}

QCoro::Task<void> startUp()
{
    // The session keeps the API client's cookie; the ticket chat's socket and the notification hub
    // follow the session, and a user who signs out leaves no unsent voice note behind.
    ApiService::instance().setCookieStore(&TokenStorage::instance());
    AuthProvider::addSessionServices(WebSocketService::sessionServices());
    AuthProvider::addSessionServices(notificationServices());
    AuthProvider::addSessionServices(StartUp::userDataRelease());
    AuthProvider::addSessionServices(voice_note_folder::sessionServices());
    AuthProvider::addSessionServices(TicketConversation::sessionServices());

    LocaleProvider::instance().load();
    // The window keeps its notices' lane before its first frame: its height is readied meanwhile.
    NoticeRoom::measureAhead();

    // The window and the root come first: the root starts checking the stored session at once,
    // and the first frame (the waiting screen) needs nothing else.
    co_await prepareDesktopWindow();
    timeline::mark("Start", QStringLiteral("window shown"));

    const QString version = AppVersion::installedVersion();
    // The version's intro counts as seen only once there is a film to show it; it is recorded once
    // the window has shown its first frame.
    const bool showIntro = MyApp::hasIntroFilm() && AppVersion::introDue(true, version);

    auto* window = platform::plugin<platform::WindowManager>();
    QWidget* view = window->view();
    if (!view->layout()) {
        auto* layout = new QVBoxLayout(view);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // An address asked for on the command line (a lobby machine opens on its kiosk).
    const StartLocation start = StartLocation::fromArguments(QCoreApplication::arguments());
    if (!start.error.isEmpty()) std::fputs(("Orvo Desk: " + start.error + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    auto* root = new MyApp(showIntro, view, start.location);
    // The window says it too, once its first page shows.
    root->setStartNotice(start.notice());
    view->layout()->addWidget(root);
    root->show();
    timeline::mark("Start", QStringLiteral("root built"));

    if (showIntro) afterFirstFrame(root->window(), [version] { AppVersion::markIntroSeen(version); });
    startAfterFirstFrameAndCheck(root);
    startTrayAfterFirstPage(root);
}

}  // namespace

AuthProvider::SessionServices StartUp::userDataRelease()
{
    AuthProvider::SessionServices services;
    services.stop = []() -> QCoro::Task<void> {
        AvatarImageLoader::instance().clear();
        // The signed-out user's pages and lists are gone shortly; what they held goes back.
        memory::releaseSoon();
        co_return;
    };
    return services;
}

void StartUp::installErrorHooks()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    previousHandler = qInstallMessageHandler(toolkitMessageHandler);
    platform::PluginRegistry::instance().setErrorHook([](const QString& error) {
        const QByteArray line = (QString::fromUtf8("[PlatformError] ") + error + QLatin1Char('\n')).toLocal8Bit();
        std::fputs(line.constData(), stderr);
        return true;
    });
    std::set_terminate([] {
        QString what = QString::fromUtf8("terminate called");
        if (auto current = std::current_exception()) what = errorText(current);
        logUncaught(what);
        std::abort();
    });
}

void appMain()
{
    StartUp::installErrorHooks();
    // Start-up steps that fail without handling it themselves end here, logged as uncaught.
    fireAndForget(startUp(), QStringLiteral("start-up"));
}

}  // namespace orvo
