#pragma once

#include "calendar/agenda_builder_rules.h"

#include <QJsonObject>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

// The agenda of one engagement: blocks of time with a title and optionally a room, grouped by day,
// as the backend keeps and checks them (each block's problems, the conflicts, whether it may be
// published). Editable (Marketing's sign-off panel), it adds, changes and removes blocks, asks for a
// suggested day, publishes (the backend books the rooms) and shares the invitation; read-only it
// shows the agenda without a button. It loads once, when first shown; every change comes back whole
// in the reply of the action that made it, one action at a time (the share may run beside one).
// The area sign-off panel hosts it through the registry slot "approvals.signoff.agenda".
class AgendaBuilder : public QWidget {
    Q_OBJECT
public:
    AgendaBuilder(QString bookingId, bool editable, QWidget* parent = nullptr);

    bool isBusy() const { return busy_; }
    bool isLoading() const { return loading_; }
    const agenda_builder::Agenda& agenda() const { return agenda_; }

    // Test seam: what the share sheet receives (the default hands the link to the platform's share).
    using ShareSink = std::function<void(const QString& link)>;
    void setShareSinkForTesting(ShareSink sink) { shareSink_ = std::move(sink); }

signals:
    void loaded();
    void actionFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> load();
    // One action at a time: the reply replaces the agenda; a failure keeps it and says why.
    void runAction(std::function<QCoro::Task<QJsonObject>()> request, const QString& tag);
    QCoro::Task<void> act(std::function<QCoro::Task<QJsonObject>()> request);
    void openBlock(std::optional<QJsonObject> existing);
    QCoro::Task<void> suggest();
    QCoro::Task<void> share();
    void rebuild();
    QWidget* blockRow(const QJsonObject& block);
    QWidget* actions();

    QString bookingId_;
    bool editable_ = false;
    bool started_ = false;
    bool loading_ = true;
    bool busy_ = false;
    QString error_;
    agenda_builder::Agenda agenda_;
    ShareSink shareSink_;
    QStackedWidget* stack_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* contentLayout_ = nullptr;
};

}  // namespace orvo
