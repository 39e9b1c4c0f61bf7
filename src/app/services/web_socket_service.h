#pragma once

#include <QObject>

namespace orvo {

// The ticket-chat socket.
class WebSocketService : public QObject {
    Q_OBJECT
public:
    static WebSocketService& instance();
    // Closes the socket and stops reconnecting.
    void disconnect();

private:
    using QObject::QObject;
};

}  // namespace orvo
