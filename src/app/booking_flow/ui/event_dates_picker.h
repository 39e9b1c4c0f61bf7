#pragma once

#include "booking_flow/event_dates.h"

#include <QAbstractButton>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QPushButton;
class QVariantAnimation;
class QVBoxLayout;

namespace orvo {

class FlowChip;
class FlowLayout;

// One card of the hour choice: an icon, a label and a detail line; marked, it takes a green border,
// a light green fill, a green icon and a bold label (animated over 140 ms).
class HourCard : public QAbstractButton {
    Q_OBJECT
public:
    HourCard(const QString& icon, QWidget* parent = nullptr);
    void setTexts(const QString& label, const QString& detail);
    QString label() const { return label_; }
    QString detail() const { return detail_; }
    void setMarked(bool marked);
    bool isMarked() const { return marked_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    QString label_;
    QString detail_;
    bool marked_ = false;
    double share_ = 0.0;
    QVariantAnimation* animation_;
};

// The days-and-hours section of the base information step: the picked days as chips with the
// button that adds one from the engagement calendar, the hour choice (three presets or free hours
// with their start and end), and the days the booking would block. It reports the days and the
// window after every change; the owner keeps them and hands them back with setFromOwner().
class EventDatesPicker : public QWidget {
    Q_OBJECT
public:
    using OnChange = std::function<void(const QList<QDate>& days, const std::optional<TimeWindow>& window)>;
    // Asks for a day (the calendar sheet); none when closed without one. `firstDay`: none picked yet.
    using DayAsker = std::function<QCoro::Task<std::optional<QDate>>(QWidget* context, bool firstDay)>;
    // Asks for a time of day with a help text; none when cancelled.
    using TimeAsker = std::function<QCoro::Task<std::optional<QTime>>(QWidget* context, QTime initial, QString help)>;

    EventDatesPicker(QList<QDate> days, QString kind, std::optional<QString> engagementType, bool oneDay,
                     std::optional<TimeWindow> window, OnChange onChange, QWidget* parent = nullptr);

    const EventDates& state() const { return state_; }
    // New values from the owner (see EventDates::takeFromOwner).
    void setFromOwner(const QList<QDate>& days, const std::optional<TimeWindow>& window);

    // Test seams: what asks for a day and for a time (the calendar sheet and a time dialog).
    static void setDayAsker(DayAsker asker);
    static void setTimeAsker(TimeAsker asker);

    QList<FlowChip*> dayChips() const { return dayChips_; }
    QPushButton* addButton() const { return add_; }
    QList<HourCard*> hourCards() const { return cards_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* endButton() const { return end_; }
    QLabel* warning() const { return warning_; }
    QWidget* preview() const { return preview_; }
    // The preview's rows as shown: "day — roles".
    QStringList previewRows() const;
    QString previewHeading() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> addDay();
    QCoro::Task<void> editTime(bool start);
    void report();
    void rebuild();

    EventDates state_;
    QString kind_;
    std::optional<QString> engagementType_;
    OnChange onChange_;
    QList<QDate> ownerDays_;
    std::optional<TimeWindow> ownerWindow_;

    QLabel* title_;
    QLabel* subtitle_;
    QWidget* chipsBox_;
    FlowLayout* chips_;
    QList<FlowChip*> dayChips_;
    QPushButton* add_;
    QWidget* hours_;
    QList<HourCard*> cards_;
    QWidget* free_;
    QPushButton* start_;
    QPushButton* end_;
    QLabel* warning_;
    QWidget* preview_;
    QLabel* previewHeading_;
    QVBoxLayout* previewRows_;
};

// The calendar sheet of the dates picker: a header ("Pick a day" or "Add another day", a line, a
// close button) over the engagement calendar in picking mode, supplied by the calendar feature.
// A tapped day closes the panel holding it with that day.
class CalendarSheet : public QWidget {
    Q_OBJECT
public:
    CalendarSheet(bool firstDay, const std::optional<QString>& engagementType, QWidget* parent = nullptr);
    // As tall as the panel holding it lets it be, whatever the calendar shows (its days, the wait
    // or a failed load with its retry).
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

private slots:
    void pick(const QDate& day);
};

}  // namespace orvo
