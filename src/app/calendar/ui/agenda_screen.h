#pragma once

#include "calendar/agenda.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace orvo {

class AgendaModel;

// The agenda page ("/app/agenda"): one month of approved bookings as a timeline of day cards, with
// month moves and Today in the header. A tap on a booking leads a plain user to the own bookings and
// every other role to the approvals, each with the booking's drawer. Realtime booking events patch
// the shown month in place; F5 or Ctrl+R loads it again.
class AgendaScreen : public QWidget {
    Q_OBJECT
public:
    explicit AgendaScreen(QWidget* parent = nullptr);

    AgendaModel& model() { return *model_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void rebuildList();
    // Makes day cards for about one frame's time; the rest follow in the next turns of the event
    // loop, so a busy month never holds the window.
    void buildSomeDays(quint64 build);
    void retranslate();

    AgendaModel* model_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QLabel* title_ = nullptr;
    QPushButton* today_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* loadingPage_ = nullptr;
    QWidget* errorPage_ = nullptr;
    QLabel* errorTitle_ = nullptr;
    QLabel* errorText_ = nullptr;
    QPushButton* retry_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    QLabel* emptyTitle_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QScrollArea* listPage_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
    QList<agenda::Day> days_;  // the days of the list being made
    qsizetype daysBuilt_ = 0;
    quint64 build_ = 0;  // which making of the list runs; a newer one ends the older
};

}  // namespace orvo
