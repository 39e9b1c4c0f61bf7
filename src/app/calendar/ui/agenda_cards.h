#pragma once

#include "bookings/booking.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QWidget>
#include <utility>

namespace orvo {

// One booking of the agenda, painted: the start and length beside a clock, the company, the
// engagement's coloured pill and the attendees beside a group icon. A tap (click, Enter, Space)
// leads to where the signed-in user can act on it. Its texts are its accessible name.
class AgendaBookingCard : public QWidget {
    Q_OBJECT
public:
    AgendaBookingCard(const Booking& booking, QWidget* parent);

    QString bookingId() const { return id_; }
    // What the card shows.
    QString timeText() const { return time_; }
    QString companyText() const { return company_; }
    QString engagementText() const { return engagement_; }
    QString attendeesText() const { return attendees_; }
    // The first line as it is painted: its text and the direction it is laid out in.
    std::pair<QString, Qt::LayoutDirection> timeLine() const { return {timeShown_, layoutDirection()}; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void open();
    // The fonts and the sizes they give the texts (again when the font changes).
    void measure();

    QString id_;
    QString time_;
    QString timeShown_;
    QString company_;
    QString engagement_;
    QColor engagementColour_;
    QString attendees_;
    QFont timeFont_, companyFont_, pillFont_, attendeesFont_;
    int firstRow_ = 0, companyRow_ = 0, thirdRow_ = 0;
    int pillWidth_ = 0, attendeesWidth_ = 0, timeWidth_ = 0, companyWidth_ = 0;
};

// One day of the agenda, painted: the timeline (a connector from the day before, the weekday's
// pill, a connector to the day after), the day's number, month and year, the count of events and
// the day's booking cards below them. Its texts are its accessible name.
class AgendaDayCard : public QWidget {
    Q_OBJECT
public:
    AgendaDayCard(const QDate& day, const QList<Booking>& bookings, bool first, bool last, bool today, QWidget* parent);

    QDate day() const { return day_; }
    QString weekdayText() const { return weekday_; }
    QString numberText() const { return number_; }
    QString monthYearText() const { return monthYear_; }
    QString countText() const { return count_; }
    QList<AgendaBookingCard*> bookingCards() const { return cards_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void measure();
    void placeCards();

    QDate day_;
    bool first_;
    bool last_;
    bool today_;
    QString weekday_;
    QString number_;
    QString monthYear_;
    QString count_;
    QList<AgendaBookingCard*> cards_;
    QFont numberFont_, monthYearFont_, pillFont_;
    int head_ = 0;  // the height of the head row (number, month and year, count)
    int numberWidth_ = 0, monthYearWidth_ = 0, monthYearHeight_ = 0;
    QSize weekdaySize_, countSize_;
    int lineWidth_ = 0;
};

}  // namespace orvo
