#pragma once

#include "calendar/day_availability.h"

#include <QDate>
#include <QList>
#include <QTime>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orvo {

// The period picker of one day: the day's half-day periods as the backend described them, only the
// available ones selectable (an unavailable one greyed, with what blocks it). Confirm, enabled once
// a period is selected, emits confirmed(start, hours) (the period's start and 6 hours for
// INNOVATION_EXCHANGE and HACKATHON, else 2) and leaves the picker open: the host decides what
// follows. The close button closes the adaptive panel holding the picker (if any) and then emits
// closed().
//
// Hosts outside the calendar build it through a registry part (calendar_parts.h names the slots it
// fills) and connect by name: connect(part, SIGNAL(confirmed(QTime,int)), receiver, SLOT(…)) and
// connect(part, SIGNAL(closed()), …).
class PeriodPicker : public QWidget {
    Q_OBJECT
public:
    PeriodPicker(const QDate& date, QList<AvailablePeriod> periods, const QString& subtitle, const QString& engagementType,
                 QWidget* parent = nullptr);

    // The selected period's index in the list, -1 with none.
    int selectedIndex() const { return selected_; }

signals:
    void confirmed(const QTime& start, int hours);
    void closed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void select(int index);
    void rebuild();
    void retranslate();

    QDate date_;
    QList<AvailablePeriod> periods_;
    QString subtitle_;
    QString engagementType_;
    int selected_ = -1;
    QToolButton* close_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitleLabel_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

}  // namespace orvo
