#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QStackedLayout;

namespace orvo {

class AuthProvider;
class Registry;
class Router;
class ThemeApplier;
class ThemeProvider;

// Fills the shell's registry afresh with the shell's own pages and every feature's pages, drawers,
// menu entries, commands and header widgets. The root calls it once as it starts.
void registerFeatures(Registry& registry);

// The root of everything the user sees: the waiting screen while the stored session is checked,
// then the routed pages, with the intro film above them when it is due. It owns the run's theme
// (ThemeProvider::current) and login state (AppContext), and the router of its pages.
class MyApp : public QWidget {
    Q_OBJECT
public:
    // Builds the intro film over `parent`; the film calls `done` when it has ended.
    using IntroFactory = std::function<QWidget*(QWidget* parent, std::function<void()> done)>;
    static void setIntroFactory(IntroFactory factory);
    // Whether a film is there to play. Until one is, the intro is never due: the version's intro
    // is not marked as seen and the waiting screen shows its spinner.
    static bool hasIntroFilm();

    // `startLocation`: the first address the router is asked for ("/" when empty).
    MyApp(bool showIntro, QWidget* parent = nullptr, const QString& startLocation = QString());
    ~MyApp() override;

    AuthProvider& auth() const { return *auth_; }
    ThemeProvider& theme() const { return *theme_; }
    Router* router() const { return router_; }
    bool isWaiting() const;
    bool introShowing() const { return introOverlay_ != nullptr; }
    // The film while it plays: a child of the top-level window, above everything in it (toasts
    // and panels included).
    QWidget* introOverlay() const { return introOverlay_; }
    // The waiting screen (for tests: whether it shows the spinner).
    QWidget* waitingScreen() const { return waiting_; }
    // Under the spinner while the start's check finds no backend: why the window still waits.
    QLabel* waitingNote() const { return waitingNote_; }
    // A notice about the start (say, an address asked for on the command line that was refused),
    // shown once the first page is on screen and the intro film, if any, has ended.
    void setStartNotice(const QString& notice);

signals:
    // The routed pages took the waiting screen's place (at the start, once they are all built).
    void waitingEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    // Builds the routed pages a part per turn of the event loop (see kPageParts in the source),
    // then shows them in place of the waiting screen.
    void buildPages();
    void introFinished();
    void startIntro();
    void sayStartNotice();

    bool showIntro_;
    // The first routed page was built before this widget was shown (a start with nothing to
    // check settles at once): the film waits for the window it covers.
    bool introAtShow_ = false;
    QString startLocation_;
    QString startNotice_;
    ThemeProvider* theme_;
    ThemeApplier* themeApplier_;
    AuthProvider* auth_;
    Router* router_ = nullptr;
    // The next part of the routed pages to build; kPagesBuilt once they are all there.
    int pagePart_ = 0;
    bool pagePartQueued_ = false;
    QStackedLayout* stack_;
    QWidget* waiting_;
    QLabel* waitingNote_ = nullptr;
    QPointer<QWidget> introOverlay_;
};

}  // namespace orvo
