#include "web_socket_service.h"

namespace orvo {

WebSocketService& WebSocketService::instance()
{
    static auto* service = new WebSocketService();
    return *service;
}

void WebSocketService::disconnect() {}

}  // namespace orvo
