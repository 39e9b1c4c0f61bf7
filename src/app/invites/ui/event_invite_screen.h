#pragma once

#include <QJsonObject>
#include <QList>
#include <QWidget>
#include <QCoro/QCoroTask>

#include "invites/public_pages.h"

#include <optional>

class QLabel;
class QStackedWidget;
class QVariantAnimation;
class QVBoxLayout;

namespace orvo {

class PublicPageFrame;

// An event's public invitation ("/e/<code>"), open to anyone with the link: the title, day, hours
// and place, the programme by day with the area that runs each part, and links that add the event
// to Google Calendar or Outlook. Its one request carries no session cookie; the code travels as one
// path segment. The parts enter one after another (at once with reduced motion).
class EventInviteScreen : public QWidget {
    Q_OBJECT
public:
    enum class View { loading, unavailable, failed, event };

    EventInviteScreen(QString code, QWidget* parent = nullptr);

    View view() const { return view_; }
    // The event as the backend described it (once loaded).
    const std::optional<QJsonObject>& eventRecord() const { return event_; }
    // The entry animation's progress of element `k` (0 to 6), 0..1 after its ease.
    double entrance(int k) const;

signals:
    void viewChanged(View view);

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> load();
    void render();
    void buildEvent();
    void applyEntrance();

    QString code_;
    std::optional<QJsonObject> event_;
    // The event's programme, read from its record on a worker when it arrives.
    QList<public_pages::ProgrammeDay> programme_;
    View view_ = View::loading;
    double film_ = 0;
    QVariantAnimation* animation_ = nullptr;

    PublicPageFrame* frame_;
    QStackedWidget* views_;
    QLabel* failureText_ = nullptr;
    QWidget* eventHost_ = nullptr;
    QVBoxLayout* eventLayout_ = nullptr;
    QList<QWidget*> elements_;
};

}  // namespace orvo
