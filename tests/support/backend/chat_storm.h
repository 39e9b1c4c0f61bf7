#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

namespace orvo::standin {

class StandInBackend;

// A storm of chat frames for measuring a client from outside: `count` frames of one type spread
// evenly over `seconds`, written in slices every 20 ms to the chat sockets of one user, about one
// ticket. "ticket_updated" names the ticket and its status, "ticket_created" a ticket id,
// "ticket_message" a new message of support each time, "message_read" the ticket's newest message
// read now, "user_typing" and "user_recording" toggle. The frames are not kept as data.
class ChatStorm : public QObject {
    Q_OBJECT
public:
    // The frame types a storm can be made of.
    static bool knowsType(const QString& type);

    ChatStorm(StandInBackend& backend, QString type, int count, int seconds, QObject* parent = nullptr);

    void start(const QString& userId, const QString& ticketId);
    bool isRunning() const { return timer_.isActive(); }
    int sent() const { return sent_; }
    // The i-th frame of the storm.
    QJsonObject frame(int i) const;

signals:
    void finished();

private:
    void slice();

    StandInBackend& backend_;
    QString type_;
    int count_;
    int seconds_;
    QString userId_;
    QString ticketId_;
    QString newestMessageId_;
    QString status_;
    int sent_ = 0;
    qint64 startedMs_ = 0;
    QTimer timer_;
};

}  // namespace orvo::standin
