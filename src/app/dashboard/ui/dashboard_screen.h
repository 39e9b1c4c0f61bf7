#pragma once

#include "dashboard/dashboard_stats.h"

#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

class AdvancedDashboard;
class ApiService;

// The dashboard page (/app/dashboard), home of administrators and managers: a Simple tab with the
// summary of all activity and an Advanced tab with the filtered dashboard, created afresh each
// time the tab is shown. A failed load keeps the figures shown and says so in a banner with Retry
// (a first load that fails shows the error with Retry in place of the figures). After its first
// frame the page starts the update check. F5 or Ctrl+R loads the shown tab again. A load the
// backend refuses to the account shows the refusal in place of the page, not a connection failure.
class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(QWidget* parent = nullptr);
    DashboardScreen(ApiService& api, QWidget* parent);

    const std::optional<DashboardStats>& stats() const { return stats_; }
    QString errorText() const { return error_; }
    int tab() const { return tab_; }
    AdvancedDashboard* advanced() const { return advanced_; }
    int loads() const { return loads_; }
    bool refused() const { return refused_; }

    // The one message of a failed load, shown as it stands.
    static QString loadFailure();

signals:
    void loaded();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload();
    QCoro::Task<void> load();
    void selectTab(int tab);
    void render();
    void retranslate();

    ApiService& api_;
    std::optional<DashboardStats> stats_;
    QString error_;
    int tab_ = 0;
    int loads_ = 0;
    bool refused_ = false;
    bool updateCheckStarted_ = false;

    QWidget* banner_;
    QLabel* bannerText_;
    QPushButton* bannerRetry_;
    QPushButton* bannerClose_;
    QPushButton* simpleTab_;
    QPushButton* advancedTab_;
    QStackedWidget* pages_;
    QWidget* refusedView_;
    QLabel* refusedText_;
    QStackedWidget* simpleBody_;
    QWidget* simpleSpinner_;
    QWidget* fullError_;
    QLabel* fullErrorText_;
    QPushButton* fullErrorRetry_;
    QWidget* simpleHolder_;
    QVBoxLayout* simpleHolderLayout_;
    QWidget* simplePanel_ = nullptr;
    QWidget* advancedPage_;
    QVBoxLayout* advancedLayout_;
    AdvancedDashboard* advanced_ = nullptr;
};

}  // namespace orvo
