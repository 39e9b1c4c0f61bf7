#include "shell/ui/router.h"

#include "session/auth_provider.h"
#include "core/l10n/locale_provider.h"
#include "shell/ui/not_found_page.h"
#include "shell/ui/placeholder_page.h"
#include "core/fire_and_forget.h"
#include "core/url_encoding.h"
#include "shell/ui/page_area.h"
#include "shell/ui/permissions_wrapper.h"

#include <QDebug>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace orvo {
namespace {

struct Factories {
    QHash<QString, PageFactory> pages;
    ShellFactory shell;
};

Factories& factories()
{
    static Factories f;
    return f;
}

QString pathOf(const QString& location)
{
    QString path = location.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
    if (!path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
    return path;
}

QString queryOf(const QString& location)
{
    const QString withoutFragment = location.section(QLatin1Char('#'), 0, 0);
    const int at = withoutFragment.indexOf(QLatin1Char('?'));
    return at < 0 ? QString() : withoutFragment.mid(at + 1);
}

// The location with its path's trailing slashes dropped ("/login/?a=1" -> "/login?a=1"), so that
// the redirect rules and the route table see one spelling of each page.
QString normalizedLocation(const QString& location)
{
    const QString path = pathOf(location);
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    if (trimmed == path) return location;
    const int cut = location.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return trimmed + (cut < 0 ? QString() : location.mid(cut));
}

QStringList segmentsOf(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    if (trimmed == QLatin1String("/")) return {};
    return trimmed.mid(1).split(QLatin1Char('/'));
}

bool sameKey(const RouteMatch& a, const RouteMatch& b)
{
    return !a.pattern.isEmpty() && a.pattern == b.pattern && a.path == b.path;
}

const Router::Route* rowOf(const QString& pattern)
{
    for (const auto& route : Router::routes())
        if (route.pattern == pattern) return &route;
    return nullptr;
}

}  // namespace

std::optional<QString> RouteMatch::queryValue(const QString& key) const
{
    if (!query.hasQueryItem(key)) return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

// ---- table --------------------------------------------------------------------------------------

const QList<Router::Route>& Router::routes()
{
    auto row = [](const char* pattern, const char* screen, bool shell = false, bool isPublic = false) {
        return Route{QString::fromLatin1(pattern), QString::fromLatin1(screen), shell, isPublic};
    };
    static const QList<Route> table{
        row("/b/:code", "InviteScreen", false, true),
        row("/e/:code", "EventInviteScreen", false, true),
        row("/attendee/:id", "InviteScreen", false, true),
        row("/pending-approval", "PendingApprovalScreen"),
        row("/tv", "TvScreen"),
        row("/watch", "WatchPreviewScreen"),
        row("/watch/entrar", "WatchSignInScreen"),
        row("/kiosk", "KioskScreen"),
        row("/kiosk/:room", "KioskScreen"),
        row("/", "LandingScreen"),
        row("/login", "LoginScreen"),
        row("/intro-loop", "IntroLoopScreen", false, true),
        row("/intro", "IntroScreen"),
        row("/request-access", "RequestAccessScreen"),
        row("/change-password", "ChangePasswordScreen"),
        row("/app", ""),
        row("/app/dashboard", "DashboardScreen", true),
        row("/app/book", "BookScreen", true),
        row("/app/book/engagement", "CalendarScreen", true),
        row("/app/book/rooms", "RoomsScreen", true),
        row("/app/schedule", "", true),
        row("/app/agenda", "AgendaScreen", true),
        row("/app/invitations", "InvitationsScreen", true),
        row("/app/users", "UsersScreen", true),
        row("/app/audit", "ActivityLogsScreen", true),
        row("/app/notifications", "DrawerRouteScreen", true),
        row("/app/pending", "ApprovalsScreen", true),
        row("/app/my-area", "AreaQueueScreen", true),
        row("/app/my-bookings", "MyBookingsScreen", true),
        row("/app/rooms", "", true),
        row("/app/support", "TicketsScreen", true),
        // Before the next row, so "create" is never read as a ticket id.
        row("/app/support/create", "CreateTicketScreen", true),
        row("/app/support/:id", "TicketDetailScreen", true),
        row("/app/booking/:id", "DrawerRouteScreen", true),
    };
    return table;
}

void Router::setPageFactory(const QString& pattern, PageFactory factory)
{
    if (!rowOf(pattern)) {
        qWarning().noquote() << "[Router] no route" << pattern << "to register a page for";
        return;
    }
    factories().pages.insert(pattern, std::move(factory));
}

void Router::setShellFactory(ShellFactory factory) { factories().shell = std::move(factory); }

void Router::resetPageFactoriesForTesting() { factories() = Factories{}; }

RegisterPage::RegisterPage(const char* pattern, PageFactory factory)
{
    Router::setPageFactory(QString::fromUtf8(pattern), std::move(factory));
}

// ---- rules --------------------------------------------------------------------------------------

QString Router::homeOf(UserRole role)
{
    switch (role) {
    case UserRole::ADMIN:
    case UserRole::MANAGER: return QStringLiteral("/app/dashboard");
    case UserRole::SUPPORT: return QStringLiteral("/app/support");
    case UserRole::KIOSK: return QStringLiteral("/tv");
    case UserRole::USER: break;
    }
    return QStringLiteral("/app/book");
}

QString Router::homeOf(const std::optional<User>& user) { return homeOf(user ? user->role : UserRole::USER); }

QString Router::shellKeyFor(const std::optional<User>& user)
{
    return QStringLiteral("app-shell-") + (user ? enumName(user->role) : QStringLiteral("none"));
}

bool Router::isShellPath(const QString& path)
{
    const RouteMatch m = match(path);
    const Route* row = rowOf(m.pattern);
    return row && row->shell;
}

std::optional<QString> Router::watchDestination(bool signedIn, bool onWatch, const QString& path)
{
    if (signedIn && path == QLatin1String("/watch/entrar")) return QStringLiteral("/watch");
    if (!onWatch) return std::nullopt;
    if (signedIn && path.startsWith(QLatin1String("/app"))) return QStringLiteral("/watch");
    if (!signedIn && path != QLatin1String("/watch/entrar")) return QStringLiteral("/watch/entrar");
    return std::nullopt;
}

std::optional<QString> Router::redirect(const std::optional<User>& user, bool isLoading, const QString& path)
{
    // 1. Public pages.
    if (path.startsWith(QLatin1String("/b/")) || path.startsWith(QLatin1String("/attendee/")) ||
        path.startsWith(QLatin1String("/e/")) || path == QLatin1String("/intro-loop"))
        return std::nullopt;
    // 2. The start check is running.
    if (isLoading) return std::nullopt;
    const bool signedIn = user.has_value();
    const QString pending = QStringLiteral("/pending-approval");
    // 3. Access not approved.
    if (signedIn && user->accessStatus != QLatin1String("APPROVED"))
        return path == pending ? std::nullopt : std::optional<QString>(pending);
    // 4. Approved on the pending page.
    if (signedIn && path == pending) return homeOf(user);
    // 5. Watch rule.
    if (auto target = watchDestination(signedIn, false, path)) return target;
    // 6. Kiosk accounts see only the TV wall and the kiosk.
    if (signedIn && user->role == UserRole::KIOSK) {
        if (path == QLatin1String("/tv") || path.startsWith(QLatin1String("/kiosk"))) return std::nullopt;
        return QStringLiteral("/tv");
    }
    const QString changePassword = QStringLiteral("/change-password");
    // 7, 8. Forced password change.
    if (signedIn && user->mustChangePassword && path != changePassword) return changePassword;
    if (signedIn && !user->mustChangePassword && path == changePassword) return homeOf(user);
    // 9. The root.
    if (path == QLatin1String("/")) return signedIn ? homeOf(user) : QStringLiteral("/intro");
    // 10. Signed in on the intro or the sign-in page.
    if (signedIn && (path == QLatin1String("/intro") || path == QLatin1String("/login"))) return homeOf(user);
    // 11. Signed out elsewhere than the signed-out pages.
    if (!signedIn && path != QLatin1String("/login") && path != QLatin1String("/request-access") &&
        path != QLatin1String("/intro"))
        return QStringLiteral("/intro");
    // 12.
    return std::nullopt;
}

RouteMatch Router::match(const QString& location)
{
    RouteMatch result;
    result.location = location;
    result.path = pathOf(location);
    result.query = QUrlQuery(queryOf(location));
    const QStringList segments = segmentsOf(result.path);
    for (const auto& route : routes()) {
        const QStringList parts = segmentsOf(route.pattern);
        if (parts.size() != segments.size()) continue;
        QHash<QString, QString> params;
        bool ok = true;
        for (int i = 0; i < parts.size() && ok; ++i) {
            if (parts[i].startsWith(QLatin1Char(':'))) {
                if (segments[i].isEmpty()) ok = false;
                else params.insert(parts[i].mid(1), QUrl::fromPercentEncoding(segments[i].toUtf8()));
            } else {
                ok = parts[i] == segments[i];
            }
        }
        if (!ok) continue;
        result.pattern = route.pattern;
        result.params = params;
        return result;
    }
    return result;
}

std::optional<QString> Router::routeRedirect(const RouteMatch& m, const std::optional<User>& user)
{
    if (m.pattern == QLatin1String("/app")) return user ? homeOf(user) : QStringLiteral("/login");
    if (m.pattern == QLatin1String("/app/rooms")) return QStringLiteral("/app/book/rooms");
    if (m.pattern == QLatin1String("/app/schedule")) {
        QString target = QStringLiteral("/app/book/engagement");
        // The draft id travels on as one query component, so it cannot add keys of its own.
        if (auto draftId = m.queryValue(QStringLiteral("draftId")))
            target += QueryString().add(QStringLiteral("draftId"), *draftId).toString();
        return target;
    }
    return std::nullopt;
}

std::optional<QString> Router::resolve(const std::optional<User>& user, bool isLoading, const QString& location)
{
    QString current = normalizedLocation(location.isEmpty() ? QStringLiteral("/") : location);
    for (int hop = 0; hop <= kRedirectLimit; ++hop) {
        if (auto target = redirect(user, isLoading, pathOf(current))) {
            if (*target == pathOf(current)) return current;
            current = normalizedLocation(*target);
            continue;
        }
        const RouteMatch m = match(current);
        if (m.pattern.isEmpty()) return current;
        if (auto target = routeRedirect(m, user)) {
            current = normalizedLocation(*target);
            continue;
        }
        return current;
    }
    return std::nullopt;
}

// ---- the router ---------------------------------------------------------------------------------

Router::Router(AuthProvider& auth, QWidget* parent)
    : QObject(parent), auth_(auth), view_(new PageArea(PageArea::Style::Slide, parent)), resumeTimer_(new QTimer(this))
{
    view_->setObjectName(QStringLiteral("routerView"));
    resumeTimer_->setSingleShot(true);
    resumeTimer_->setInterval(500);
    connect(resumeTimer_, &QTimer::timeout, this, &Router::runResumeCheck);

    connect(&auth_, &AuthProvider::changed, this, &Router::refresh);
    connect(&LocaleProvider::instance(), &LocaleProvider::changed, this, &Router::refresh);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &Router::handleApplicationState);

    NavigationService::instance().attach(this);
    navigate(QStringLiteral("/"), Op::Go);
}

Router::~Router() { NavigationService::instance().detach(this); }

QWidget* Router::widget() const { return view_.data(); }

QWidget* Router::context() const { return view_.data(); }

QString Router::location() const { return stack_.isEmpty() ? QStringLiteral("/") : stack_.last().match.location; }

QString Router::path() const { return pathOf(location()); }

RouteMatch Router::currentMatch() const { return stack_.isEmpty() ? match(QStringLiteral("/")) : stack_.last().match; }

QWidget* Router::currentPage() const { return stack_.isEmpty() ? nullptr : stack_.last().page.data(); }

QWidget* Router::shell() const { return shell_.data(); }

void Router::go(const QString& location) { navigate(location, Op::Go); }

void Router::replace(const QString& location) { navigate(location, Op::Replace); }

void Router::push(const QString& location) { navigate(location, Op::Push); }

bool Router::canPop() const { return stack_.size() > 1; }

void Router::pop()
{
    if (syncing_ || !canPop()) return;
    stack_.removeLast();
    sync(true);
    emit locationChanged(location());
    flushPending();
}

void Router::refresh()
{
    if (syncing_) {
        if (!pending_) pending_ = std::make_pair(location(), Op::Replace);
        return;
    }
    const QString current = location();
    const auto target = resolve(auth_.user(), auth_.isLoading(), current);
    if (target && *target != current) {
        navigate(*target, Op::Go);
        return;
    }
    // The location stays; the shell may still have to follow a role switch.
    sync(false);
    flushPending();
}

RouteMatch Router::resolveToMatch(const QString& location) const
{
    const auto target = resolve(auth_.user(), auth_.isLoading(), location);
    if (!target) {
        qWarning().noquote() << "[Router] redirect loop from" << location;
        RouteMatch notFound;
        notFound.location = location;
        notFound.path = pathOf(location);
        return notFound;
    }
    return match(*target);
}

void Router::navigate(const QString& location, Op op)
{
    if (syncing_) {
        pending_ = std::make_pair(location, op);
        return;
    }
    const QString before = this->location();
    Entry entry;
    entry.match = resolveToMatch(location);
    const Route* row = rowOf(entry.match.pattern);
    entry.inShell = row && row->shell;

    QPointer<QWidget> kept;
    switch (op) {
    case Op::Go:
        for (const auto& old : stack_)
            if (sameKey(old.match, entry.match) && old.page) kept = old.page;
        entry.page = kept;
        stack_ = {entry};
        break;
    case Op::Replace:
        if (!stack_.isEmpty() && sameKey(stack_.last().match, entry.match)) kept = stack_.last().page;
        entry.page = kept;
        if (stack_.isEmpty()) stack_.append(entry);
        else stack_.last() = entry;
        break;
    case Op::Push:
        stack_.append(entry);
        break;
    }
    sync(false);
    if (kept && kept == currentPage() && before != this->location()) {
        if (auto* routed = dynamic_cast<RoutedPage*>(kept.data())) routed->routeUpdated(stack_.last().match);
    }
    if (before != this->location()) emit locationChanged(this->location());
    flushPending();
}

void Router::flushPending()
{
    if (syncing_ || !pending_) return;
    const auto [location, op] = *pending_;
    pending_.reset();
    if (op == Op::Replace && location == this->location()) refresh();
    else navigate(location, op);
}

QWidget* Router::buildPage(const RouteMatch& m, QWidget* parent)
{
    QWidget* page = nullptr;
    if (m.pattern.isEmpty()) {
        auto* notFound = new NotFoundScreen(m.location, parent);
        connect(notFound, &NotFoundScreen::leaveRequested, this, [this] {
            if (canPop()) pop();
            else go(QStringLiteral("/"));
        });
        page = notFound;
    } else if (const auto factory = factories().pages.value(m.pattern)) {
        page = factory(m, parent);
    }
    if (!page) {
        const Route* row = rowOf(m.pattern);
        page = new PlaceholderScreen(row ? row->screen : m.pattern, m.location, parent);
    }
    page->setProperty("routePattern", m.pattern);
    return page;
}

void Router::ensureShell()
{
    auto* wrapper = new PermissionsWrapper(nullptr, view_);
    auto* area = new PageArea(PageArea::Style::FadeSlide, wrapper);
    QWidget* frame = nullptr;
    if (factories().shell) frame = factories().shell(area, wrapper);
    if (!frame) frame = area;
    wrapper->setChild(frame);
    shellKey_ = shellKeyFor(auth_.user());
    wrapper->setProperty("shellKey", shellKey_);
    shell_ = wrapper;
    shellArea_ = area;
    emit shellCreated(wrapper);
}

void Router::destroyShell()
{
    // The top-level area deletes the wrapper (with the shell pages inside it) once it has left.
    shell_ = nullptr;
    shellArea_ = nullptr;
    shellKey_.clear();
}

void Router::sync(bool backwards)
{
    if (!view_) return;
    syncing_ = true;
    QWidget* oldTop = view_->top();
    QWidget* oldShellTop = shellArea_ ? shellArea_->top() : nullptr;

    bool needShell = false;
    for (const auto& e : stack_) needShell = needShell || e.inShell;
    const QString key = shellKeyFor(auth_.user());
    if (shell_ && (!needShell || key != shellKey_)) {
        // Leaving the shell, or a role switch: the shell and its pages are built anew.
        for (auto& e : stack_)
            if (e.inShell) e.page = nullptr;
        destroyShell();
    }
    if (needShell && !shell_) ensureShell();

    for (auto& e : stack_)
        if (!e.page) e.page = buildPage(e.match, e.inShell ? static_cast<QWidget*>(shellArea_.data()) : view_.data());

    QList<QWidget*> topPages;
    QList<QWidget*> shellPages;
    for (const auto& e : stack_) {
        if (e.inShell) {
            shellPages.append(e.page);
            if (!topPages.contains(shell_.data())) topPages.append(shell_.data());
        } else {
            topPages.append(e.page);
        }
    }
    if (shellArea_) shellArea_->setPages(shellPages, backwards);
    view_->setPages(topPages, backwards);
    syncing_ = false;

    QWidget* page = currentPage();
    if (page && (view_->top() != oldTop || (shellArea_ && shellArea_->top() != oldShellTop))) emit pageShown(page);
}

// ---- resume check -------------------------------------------------------------------------------

void Router::setResumeTiming(int minAwayMs, int debounceMs)
{
    minAwayMs_ = minAwayMs;
    resumeTimer_->setInterval(debounceMs);
}

void Router::handleApplicationState(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        // Window activation also flickers on every focus change between our own windows: only a
        // stay in the background of at least minAwayMs_ counts, and the check waits until the
        // application has settled in front.
        if (away_ && awaySince_.isValid() && awaySince_.elapsed() >= minAwayMs_) returnPending_ = true;
        away_ = false;
        if (returnPending_) resumeTimer_->start();
        return;
    }
    resumeTimer_->stop();
    if (!away_ && !returnPending_) awaySince_.start();
    away_ = true;
}

void Router::runResumeCheck()
{
    if (away_ || !returnPending_) return;
    returnPending_ = false;
    if (!auth_.isSignedIn()) return;
    fireAndForget(auth_.checkAuth(true), QStringLiteral("[Router] resume check"));
}

}  // namespace orvo
