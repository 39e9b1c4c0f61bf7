/*
 * Keeps a stack of routed pages and makes two nested page areas show it. Go, replace, push and pop
 * change the stack; sync() then builds the missing pages, makes or drops the signed-in shell and
 * hands both areas their page lists. While sync() runs, syncing_ is set and a new navigation waits
 * in pending_, which flushPending() carries out afterwards. Login-state and language changes come
 * in through refresh(), which judges the current location again. Apart from this,
 * application-state changes feed a delayed session check.
 */
#include "shell/ui/router.h"

#include "shell/redirects.h"

#include "session/auth_provider.h"
#include "core/l10n/locale_provider.h"
#include "shell/ui/not_found_page.h"
#include "ui/placeholder_page.h"
#include "core/fire_and_forget.h"
#include "core/service_clock.h"
#include "shell/ui/page_area.h"
#include "shell/ui/permissions_wrapper.h"

#include <utility>
#include "ui/panel_route.h"

#include <QDebug>
#include <QGuiApplication>

namespace orvo {
namespace {

// The function-local static is built on first use, so a factory can be set before a router exists,
// and all routers share it. While it is empty, ensureShell() shows the bare page area.
ShellFactory& shellFactory()
{
    static ShellFactory factory;
    return factory;
}

// Two matches are the same page when pattern and path agree; the full location may still differ,
// and navigate() then updates the page in place. A not-found match has an empty pattern and equals
// nothing, itself included, so its page is built anew.
bool sameKey(const RouteMatch& a, const RouteMatch& b)
{
    return !a.pattern.isEmpty() && a.pattern == b.pattern && a.path == b.path;
}

}  // namespace

void Router::setShellFactory(ShellFactory factory) { shellFactory() = std::move(factory); }

// ---- the shell key -------------------------------------------------------------------------------

QString Router::shellKeyFor(const std::optional<User>& user)
{
    return QStringLiteral("app-shell-") + (user ? enumName(user->role) : QStringLiteral("none"));
}

// ---- the router ---------------------------------------------------------------------------------

Router::Router(AuthProvider& auth, QWidget* parent, const QString& startLocation)
    : QObject(parent), auth_(auth), view_(new PageArea(PageArea::Style::Slide, parent)),
      resumeTimer_(ServiceClock::instance().createTimer(this))
{
    view_->setObjectName(QStringLiteral("routerView"));
    connect(resumeTimer_, &ClockTimer::timeout, this, &Router::runResumeCheck);

    connect(&auth_, &AuthProvider::changed, this, &Router::refresh);
    connect(&LocaleProvider::instance(), &LocaleProvider::changed, this, &Router::refresh);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &Router::handleApplicationState);

    NavigationService& navigation = NavigationService::instance();
    navigation.attach(this);
    connect(this, &Router::locationChanged, &navigation, [this](const QString& location) {
        NavigationService& navigation = NavigationService::instance();
        if (navigation.navigator() == this) emit navigation.locationChanged(location);
    });
    // A panel belongs to the page it opened over.
    PanelRoute::setPageLookup([guard = QPointer<Router>(this)](const QWidget* window) -> QWidget* {
        QWidget* page = guard ? guard->currentPage() : nullptr;
        return page && page->window() == window ? page : nullptr;
    });
    const QString start = RouteTable::normalized(startLocation.isEmpty() ? QStringLiteral("/") : startLocation);
    navigate(start, Op::Go);
    // If the signed-out redirects led elsewhere, the address asked for is kept for refresh() to
    // use at sign-in.
    if (!auth_.isSignedIn() && location() != start) startTarget_ = start;
}

Router::~Router() { NavigationService::instance().detach(this); }

QWidget* Router::widget() const { return view_.data(); }

QWidget* Router::context() const { return view_.data(); }

QString Router::location() const { return stack_.isEmpty() ? QStringLiteral("/") : stack_.last().match.location; }

QString Router::path() const { return RouteTable::pathOf(location()); }

RouteMatch Router::currentMatch() const { return stack_.isEmpty() ? RouteTable::match(QStringLiteral("/")) : stack_.last().match; }

QWidget* Router::currentPage() const { return stack_.isEmpty() ? nullptr : stack_.last().page.data(); }

QWidget* Router::shell() const { return shell_.data(); }

void Router::go(const QString& location) { navigate(location, Op::Go); }

void Router::replace(const QString& location) { navigate(location, Op::Replace); }

void Router::push(const QString& location) { navigate(location, Op::Push); }

bool Router::canPop() const { return stack_.size() > 1; }

void Router::pop()
{
    // A pop during sync() is dropped, not queued, because the stack is being walked; the last
    // entry stays in any case.
    if (syncing_ || !canPop()) return;
    stack_.removeLast();
    sync(true);
    emit locationChanged(location());
    flushPending();
}

void Router::refresh()
{
    if (syncing_) {
        // A navigation that already waits is left in place, since it goes through the redirects
        // itself.
        if (!pending_) pending_ = std::make_pair(location(), Op::Replace);
        return;
    }
    if (startTarget_ && auth_.isSignedIn() && !auth_.isLoading()) {
        // The exchange empties startTarget_ before navigating, so it is used at most once, even
        // when no destination comes of it.
        const QString asked = *std::exchange(startTarget_, std::nullopt);
        if (auto destination = Redirects::signedInDestination(*auth_.user(), asked)) {
            navigate(*destination, Op::Go);
            return;
        }
    }
    const QString current = location();
    const auto target = Redirects::resolve(auth_.user(), auth_.isLoading(), current);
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
    const auto target = Redirects::resolve(auth_.user(), auth_.isLoading(), location);
    if (!target) {
        qWarning().noquote() << "[Router] redirect loop from" << location;
        RouteMatch notFound;
        notFound.location = location;
        notFound.path = RouteTable::pathOf(location);
        return notFound;
    }
    return RouteTable::match(*target);
}

void Router::navigate(const QString& location, Op op)
{
    // Only the newest request is kept; one that was already waiting is overwritten.
    if (syncing_) {
        pending_ = std::make_pair(location, op);
        return;
    }
    const QString before = this->location();
    Entry entry;
    entry.match = resolveToMatch(location);
    const RouteTable::Route* row = RouteTable::row(entry.match.pattern);
    entry.inShell = row && row->shell;

    QPointer<QWidget> kept;
    switch (op) {
    case Op::Go:
        // Go drops the whole stack but saves a page with the same key; with several, the one
        // nearest the top wins. From [A, B, C], going to B leaves [B] with its page as it was.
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
        // A push gets a page of its own, even for the location already on top.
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
    // Cleared before acting, since the call below may queue a request or come back here.
    pending_.reset();
    // A queued replace of the current location is what refresh() leaves behind; running refresh()
    // instead of navigate() also gives the start address its turn.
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
    } else if (const PageFactory factory = Registry::instance().page(m.pattern)) {
        page = factory(m, parent);
    }
    // A page not built yet names itself (by the name its feature gave it, else by its row).
    if (!page) {
        const QString name = Registry::instance().placeholder(m.pattern);
        page = new PlaceholderScreen(name.isEmpty() ? m.pattern : name, m.location, parent);
    }
    page->setProperty("routePattern", m.pattern);
    return page;
}

void Router::ensureShell()
{
    auto* wrapper = new PermissionsWrapper(nullptr, view_);
    auto* area = new PageArea(PageArea::Style::FadeSlide, wrapper);
    QWidget* frame = nullptr;
    if (shellFactory()) frame = shellFactory()(area, wrapper);
    if (!frame) frame = area;
    wrapper->setChild(frame);
    shellKey_ = shellKeyFor(auth_.user());
    wrapper->setProperty("shellKey", shellKey_);
    shell_ = wrapper;
    shellArea_ = area;
    emit shellCreated(wrapper);
}

// Only lets go of the pointers: sync() then leaves the wrapper out of the list for view_, and that
// is what takes it off the screen.
void Router::destroyShell()
{
    // The top-level area deletes the wrapper (with the shell pages inside it) once it has left.
    shell_ = nullptr;
    shellArea_ = nullptr;
    shellKey_.clear();
}

// The order matters: pages of a dropped shell are forgotten before it goes, the new shell stands
// before pages are built into it, and the areas get their lists only when the entries have their
// pages.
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

    // An entry has no page when it is new, when it lost its shell above, or when its widget was
    // deleted elsewhere, which empties the QPointer.
    for (auto& e : stack_)
        if (!e.page) e.page = buildPage(e.match, e.inShell ? static_cast<QWidget*>(shellArea_.data()) : view_.data());

    QList<QWidget*> topPages;
    QList<QWidget*> shellPages;
    for (const auto& e : stack_) {
        if (e.inShell) {
            shellPages.append(e.page);
            // The shell pages share one shell, which stands in the top list once, at the place of
            // the first of them: [shell A, shell B, outside C] gives shellPages [A, B] and
            // topPages [shell, C].
            if (!topPages.contains(shell_.data())) topPages.append(shell_.data());
        } else {
            topPages.append(e.page);
        }
    }
    if (shellArea_) shellArea_->setPages(shellPages, backwards);
    view_->setPages(topPages, backwards);
    syncing_ = false;

    QWidget* page = currentPage();
    // syncing_ is false again by now, so a listener may navigate at once. Nothing is sent when the
    // same widgets stay on top, as after a refresh without a role switch.
    if (page && (view_->top() != oldTop || (shellArea_ && shellArea_->top() != oldShellTop))) emit pageShown(page);
}

// ---- resume check -------------------------------------------------------------------------------

void Router::setResumeTiming(int minAwayMs, int debounceMs)
{
    minAwayMs_ = minAwayMs;
    debounceMs_ = debounceMs;
}

// With the default timing, 400 ms in the background does not count, while 1200 ms sets
// returnPending_ and starts a wait of 500 ms.
void Router::handleApplicationState(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        // Window activation also flickers on every focus change between our own windows: only a
        // stay in the background of at least minAwayMs_ counts, and the check waits until the
        // application has settled in front.
        if (away_ && awaySince_.isValid() && awaySince_.msecsTo(ServiceClock::instance().now()) >= minAwayMs_)
            returnPending_ = true;
        away_ = false;
        if (returnPending_) resumeTimer_->start(debounceMs_, false);
        return;
    }
    // Leaving again stops the wait but keeps returnPending_, so the next return starts it again
    // however short that absence was.
    resumeTimer_->stop();
    // Only the first step away sets the time; a later change between inactive states must not
    // shorten the absence.
    if (!away_ && !returnPending_) awaySince_ = ServiceClock::instance().now();
    away_ = true;
}

void Router::runResumeCheck()
{
    if (away_ || !returnPending_) return;
    returnPending_ = false;
    if (!auth_.isSignedIn()) return;
    fireAndForget(auth_.checkAuth(true), QStringLiteral("[Router] resume check"));
}

bool Router::back()
{
    if (!canPop()) return false;
    pop();
    return true;
}

}  // namespace orvo
