#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QStackedLayout;

namespace orvo {

class AuthProvider;
class Router;
class ThemeApplier;
class ThemeProvider;

// The root of everything the user sees: the waiting screen while the stored session is checked,
// then the routed pages, with the intro film above them when it is due. It owns the run's theme and
// login state and hands them (with the language and the router) to the screens through AppContext.
class MyApp : public QWidget {
    Q_OBJECT
public:
    // Builds the intro film over `parent`; the film calls `done` when it has ended.
    using IntroFactory = std::function<QWidget*(QWidget* parent, std::function<void()> done)>;
    static void setIntroFactory(IntroFactory factory);

    MyApp(bool showIntro, QWidget* parent = nullptr);

    AuthProvider& auth() const { return *auth_; }
    ThemeProvider& theme() const { return *theme_; }
    Router* router() const { return router_; }
    bool isWaiting() const;
    bool introShowing() const { return introOverlay_ != nullptr; }
    // The waiting screen (for tests: whether it shows the spinner).
    QWidget* waitingScreen() const { return waiting_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void introFinished();

    bool showIntro_;
    ThemeProvider* theme_;
    ThemeApplier* themeApplier_;
    AuthProvider* auth_;
    Router* router_ = nullptr;
    QStackedLayout* stack_;
    QWidget* waiting_;
    QPointer<QWidget> introOverlay_;
};

}  // namespace orvo
