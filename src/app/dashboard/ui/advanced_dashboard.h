#pragma once

#include "dashboard/dashboard_filters.h"

#include <QJsonObject>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

class AdvancedDashboardState;
class ApiService;
class DashboardFilterBar;

// The advanced dashboard: the filter bar, then the figures and charts of the chosen period and
// kind in six sections (the period at a glance, how the space is used, cost and space, the fit
// assessment, support, and the teams' metrics that the approvals supply). A load keeps the shown
// figures, dimmed, until the new ones arrive; a first load that fails shows the error with Retry,
// and a reload under new filters that fails says the figures shown are still the earlier ones.
// F5 or Ctrl+R loads again.
class AdvancedDashboard : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedDashboard(QWidget* parent = nullptr);
    AdvancedDashboard(ApiService& api, bool loadNow, QWidget* parent = nullptr);

    AdvancedDashboardState& state() const { return *state_; }
    DashboardFilterBar* filterBar() const { return filterBar_; }
    // The sections' column (null until statistics arrive).
    QWidget* sections() const { return sections_; }
    bool isDimmed() const;
    // Rebuilds the sections from the state now (what a reply's arrival does).
    void rebuild();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the sections were made from.
    struct Built {
        std::optional<QJsonObject> stats;
        DashboardKind kind{};
        std::optional<QJsonObject> fit;
        QString fitError;
        std::optional<QJsonObject> tickets;
        QString ticketsError;
    };
    Built inputs() const;
    void render();
    // Makes again the sections whose figures changed since they were made.
    void refresh();
    QWidget* buildFigures(QWidget* parent);
    QWidget* buildCharts(QWidget* parent);
    QWidget* buildCostAndSpace(QWidget* parent);
    QWidget* buildFit(QWidget* parent);
    QWidget* buildSupport(QWidget* parent);
    void retranslate();

    AdvancedDashboardState* state_;
    DashboardFilterBar* filterBar_;
    QWidget* staleBanner_;
    QLabel* staleText_;
    QPushButton* staleRetry_;
    QStackedWidget* body_;
    QWidget* errorState_;
    QLabel* errorTitle_;
    QLabel* errorText_;
    QPushButton* retry_;
    QWidget* loadingState_;
    QWidget* sectionsHost_;
    QVBoxLayout* sectionsLayout_;
    QWidget* sections_ = nullptr;
    QWidget* teams_ = nullptr;
    QWidget* fitSection_ = nullptr;
    QWidget* supportSection_ = nullptr;
    Built built_;
    QWidget* dim_;  // the cover that dims the sections while a load runs
    int builtRevision_ = -1;
};

}  // namespace orvo
