#pragma once

#include "approvals/area_queue.h"
#include "shell/registry.h"

#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

// "My area" (/app/my-area): the engagements that wait on the areas the user holds, three counters,
// a tab per area when the user holds several, and one card per booking whose rows open the area's
// sign-off panel. The page's query "bookingId" with "area" opens that panel at once, so other
// screens reach a panel by address. A failed first load is an error with a retry, not "not
// assigned".
class AreaQueueScreen : public QWidget, public RoutedPage {
    Q_OBJECT
public:
    explicit AreaQueueScreen(const RouteMatch& match, QWidget* parent = nullptr);

    void routeUpdated(const RouteMatch& match) override;

    bool isLoading() const { return loading_; }
    QString errorText() const { return error_; }
    const AreaQueue& queue() const { return queue_; }
    std::optional<QString> selectedTab() const { return tab_; }
    bool onlyWaitingOnMe() const { return onlyMine_; }

signals:
    void loaded();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload();
    QCoro::Task<void> load();
    void render();
    QList<QWidget*> explainers(QWidget* parent);
    QWidget* counters(QWidget* parent);
    QWidget* tabs(QWidget* parent);
    QWidget* card(const QJsonObject& booking, QWidget* parent);
    void openPanel(ApprovalArea area, const QString& bookingId, const QString& title);
    void openFromQuery(const RouteMatch& match);

    AreaQueue queue_;
    bool loading_ = true;
    bool everLoaded_ = false;
    QString error_;
    std::optional<QString> tab_;
    bool onlyMine_ = true;
    QStackedWidget* stack_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    // What other features show above the counters (the process explainer), kept across renders so
    // that what the user opened or shut stays; made anew only when the viewer's area changes.
    QList<QPointer<QWidget>> explainers_;
    QString explainerArea_;
};

}  // namespace orvo
