#pragma once

#include "approvals/area_reports.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace orvo {

// How far the three areas have come in signing off one booking: a header with the areas signed
// and a bar, then a row per area with its state, its people and a Teams button for an area still
// waiting. Loads when first shown and again for another booking; only reads.
class AreaJourney : public QWidget {
    Q_OBJECT
public:
    AreaJourney(QString bookingId, bool isOwner, QWidget* parent = nullptr);
    void setBooking(const QString& bookingId);
    const Journey& journey() const { return journey_; }
    bool isLoading() const { return loading_; }

signals:
    void loaded();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> load();
    void render();
    void ping(const JourneyArea& area);

    QString bookingId_;
    bool isOwner_;
    Journey journey_;
    bool started_ = false;
    bool loading_ = true;
    QString error_;
    quint64 seq_ = 0;
    QVBoxLayout* column_ = nullptr;
    QWidget* body_ = nullptr;
};

// The requester's ratings of the three areas after the event: five stars and a comment per area,
// and the latest comments of others. Shows nothing unless the backend says the user may rate.
class AreaFeedbackCard : public QWidget {
    Q_OBJECT
public:
    explicit AreaFeedbackCard(QString bookingId, QWidget* parent = nullptr);
    const AreaFeedback& feedback() const { return feedback_; }
    bool isLoading() const { return loading_; }
    std::optional<int> chosen(ApprovalArea area) const;

signals:
    void loaded();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> load();
    QCoro::Task<void> send(ApprovalArea area);
    void render();
    QWidget* areaBox(const FeedbackArea& area, QWidget* parent);

    QString bookingId_;
    AreaFeedback feedback_;
    bool started_ = false;
    bool loading_ = true;
    QHash<int, int> chosen_;
    QHash<int, QPointer<QPlainTextEdit>> comments_;
    std::optional<ApprovalArea> sending_;
    QVBoxLayout* column_ = nullptr;
    QWidget* body_ = nullptr;
};

// The quality and effort of each area over a chosen period: the NPS with its band and bar, the
// average rating, and what the system measured. Painted from the theme's tokens; only reads.
class AreaMetricsPanel : public QWidget {
    Q_OBJECT
public:
    explicit AreaMetricsPanel(QWidget* parent = nullptr);
    int period() const { return days_; }
    bool isLoading() const { return loading_; }
    const QList<AreaMetrics>& areas() const { return areas_; }

signals:
    void loaded();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void choose(int days);
    void retranslate();
    QCoro::Task<void> load();
    void render();
    QWidget* areaCard(const AreaMetrics& m, QWidget* parent);

    int days_ = 180;
    bool started_ = false;
    bool loading_ = true;
    bool sideBySide_ = false;
    QString error_;
    QList<AreaMetrics> areas_;
    quint64 seq_ = 0;
    QVBoxLayout* column_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QWidget* chips_ = nullptr;
    QWidget* body_ = nullptr;
};

// The NPS bar: promoters, passives and detractors as shares of one rounded bar.
class NpsBar : public QWidget {
public:
    NpsBar(double promoters, double passives, double detractors, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {160, 6}; }
    // The painted parts' widths in order (promoters, passives, detractors); 0 for a part left out.
    QList<double> partWidths(double width) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double promoters_, passives_, detractors_;
};

}  // namespace orvo
