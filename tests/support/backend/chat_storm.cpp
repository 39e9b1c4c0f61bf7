/*
 * Sends a timed burst of chat frames to one user's sockets. start() records the ticket's status
 * and newest message id and sets the clock; from then on the timer calls slice(), which works out
 * how many frames should be out by now and has frame() build each missing one. Progress follows
 * elapsed time and not the number of ticks, so a late tick catches up by itself. When the last
 * frame is out the timer stops and finished() is emitted.
 */
#include "chat_storm.h"

#include "endpoint_support.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QDateTime>
#include <QJsonArray>

namespace orvo::standin {

bool ChatStorm::knowsType(const QString& type)
{
    // frame() has a branch for each of these but user_recording, which is its final else, so a
    // type added here needs its own branch there.
    static const QStringList types{QStringLiteral("ticket_updated"), QStringLiteral("ticket_created"),
                                   QStringLiteral("ticket_message"), QStringLiteral("message_read"),
                                   QStringLiteral("user_typing"),    QStringLiteral("user_recording")};
    return types.contains(type);
}

// A duration below one second is raised to one, because slice() divides by it.
ChatStorm::ChatStorm(StandInBackend& backend, QString type, int count, int seconds, QObject* parent)
    : QObject(parent), backend_(backend), type_(std::move(type)), count_(count), seconds_(std::max(1, seconds))
{
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &ChatStorm::slice);
}

void ChatStorm::start(const QString& userId, const QString& ticketId)
{
    userId_ = userId;
    ticketId_ = ticketId;
    // Copied once, so a change to the ticket during the storm does not show in the frames.
    if (const QJsonObject* ticket = backend_.data().tickets.find(ticketId)) {
        status_ = ticket->value(QStringLiteral("status")).toString();
        const QJsonArray messages = ticket->value(QStringLiteral("messages")).toArray();
        if (!messages.isEmpty()) newestMessageId_ = messages.last().toObject().value(QStringLiteral("id")).toString();
    }
    sent_ = 0;
    startedMs_ = QDateTime::currentMSecsSinceEpoch();
    timer_.start();
}

QJsonObject ChatStorm::frame(int i) const
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    QJsonObject data{{QStringLiteral("ticketId"), ticketId_}};
    if (type_ == QLatin1String("ticket_updated")) {
        data.insert(QStringLiteral("status"), status_);
    } else if (type_ == QLatin1String("ticket_created")) {
        data.insert(QStringLiteral("id"), QStringLiteral("storm-ticket-%1").arg(i));
    } else if (type_ == QLatin1String("ticket_message")) {
        data = {{QStringLiteral("id"), QStringLiteral("storm-%1-%2").arg(startedMs_).arg(i)},
                {QStringLiteral("ticketId"), ticketId_},
                {QStringLiteral("content"), QStringLiteral("Storm message %1").arg(i + 1)},
                {QStringLiteral("isInternal"), false},
                {QStringLiteral("author"), QJsonObject{{QStringLiteral("id"), QStringLiteral("storm-support")},
                                                       {QStringLiteral("email"), QStringLiteral("storm-support@venue.example")},
                                                       {QStringLiteral("name"), QStringLiteral("Support")}}},
                {QStringLiteral("attachments"), QJsonArray()},
                {QStringLiteral("readAt"), QJsonValue::Null},
                {QStringLiteral("createdAt"), now},
                {QStringLiteral("updatedAt"), now}};
    } else if (type_ == QLatin1String("message_read")) {
        data.insert(QStringLiteral("messageId"), newestMessageId_);
        data.insert(QStringLiteral("readAt"), now);
    } else if (type_ == QLatin1String("user_typing")) {
        data.insert(QStringLiteral("isTyping"), i % 2 == 0);
    } else {
        data.insert(QStringLiteral("isRecording"), i % 2 == 0);
    }
    return {{QStringLiteral("type"), type_}, {QStringLiteral("data"), data}};
}

void ChatStorm::slice()
{
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - startedMs_;
    // With 500 frames over 10 seconds, 40 ms after the start gives 500 * 40 / 10000 = 2 frames
    // due. The 64-bit product avoids overflow, and the cap keeps a late tick from sending more
    // than count_.
    const int due = int(std::min<qint64>(count_, qint64(count_) * elapsed / (seconds_ * 1000LL)));
    for (; sent_ < due; ++sent_) support::sendChat(backend_, {userId_}, frame(sent_));
    if (sent_ >= count_) {
        timer_.stop();
        emit finished();
    }
}

}  // namespace orvo::standin
