#pragma once

#include "session/user.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "shell/route_table.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace orvo {

class AuthProvider;
class ClockTimer;
class PageArea;

// Builds the signed-in frame around `pageArea`, which the frame puts into its layout where the page goes.
using ShellFactory = std::function<QWidget*(QWidget* pageArea, QWidget* parent)>;

// The stack of routed pages: each location goes through the redirects (shell/redirects.h) to a row
// of the route table (shell/route_table.h), whose page is built, kept or dropped; the "/app/" pages
// live inside the signed-in shell. Redirects run again on every login-state notification and every
// language change; a return of the application to the foreground checks the session again.
class Router : public QObject, public Navigator {
    Q_OBJECT
public:
    // The signed-in frame of every router (the shell's layout; tests put their own).
    static void setShellFactory(ShellFactory factory);

    // The key of the signed-in shell: a new key (another role) builds a new shell.
    static QString shellKeyFor(const std::optional<User>& user);

    // `startLocation` is the first address asked for; the redirects judge it like any other. One
    // that a signed-out window could not show is where the first sign-in of the run lands (or the
    // page it is another address of, Redirects::signedInDestination), when the redirects let the
    // signed-in role see it.
    Router(AuthProvider& auth, QWidget* parent, const QString& startLocation = QStringLiteral("/"));
    ~Router() override;

    // The widget that shows the routed pages.
    QWidget* widget() const;
    QString location() const override;
    bool back() override;
    QString path() const;
    RouteMatch currentMatch() const;
    QWidget* currentPage() const override;
    // The signed-in frame while a shell page is shown (inside its permission wrapper), else null.
    QWidget* shell() const;
    QString shellKey() const { return shellKey_; }

    void go(const QString& location) override;
    void replace(const QString& location) override;
    void push(const QString& location) override;
    bool canPop() const;
    void pop();
    // Runs the redirect again for the current location.
    void refresh();

    QWidget* context() const override;

    // The resume check's application-state input (public so tests can feed it).
    void handleApplicationState(Qt::ApplicationState state);
    // `minAwayMs`: how long the application must have been in the background for a return to count;
    // `debounceMs`: how long it must then stay in front before the check runs.
    void setResumeTiming(int minAwayMs, int debounceMs);

signals:
    void locationChanged(const QString& location);
    void pageShown(QWidget* page);
    void shellCreated(QWidget* shell);

private:
    struct Entry {
        RouteMatch match;
        QPointer<QWidget> page;
        bool inShell = false;
    };
    enum class Op { Go, Replace, Push };

    void navigate(const QString& location, Op op);
    RouteMatch resolveToMatch(const QString& location) const;
    void sync(bool backwards);
    QWidget* buildPage(const RouteMatch& match, QWidget* parent);
    void ensureShell();
    void destroyShell();
    void runResumeCheck();
    void flushPending();

    AuthProvider& auth_;
    QPointer<PageArea> view_;
    QPointer<QWidget> shell_;
    QPointer<PageArea> shellArea_;
    QString shellKey_;
    QList<Entry> stack_;
    bool syncing_ = false;
    std::optional<std::pair<QString, Op>> pending_;
    // The start's address, until the first sign-in of the run.
    std::optional<QString> startTarget_;

    // On ServiceClock, so that tests move time themselves.
    ClockTimer* resumeTimer_;
    int debounceMs_ = 500;
    QDateTime awaySince_;
    bool away_ = false;
    bool returnPending_ = false;
    int minAwayMs_ = 1000;
};

}  // namespace orvo
