#pragma once

#include "shell/drawer_service.h"

#include <QWidget>
#include <QCoro/QCoroTask>

namespace orvo {

// The page behind "/app/booking/:id" and "/app/notifications": turns the address into an open
// drawer over the home page of the active role.
class DrawerRouteScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOpenDelayMs = 100;
    DrawerRouteScreen(DrawerType type, DrawerParams params, QString returnPath, QWidget* parent = nullptr);

    // The drawer of the address, opened over whatever page the router shows after returning.
    static QCoro::Task<void> openOverHome(DrawerType type, DrawerParams params, QString returnPath);

protected:
    void showEvent(QShowEvent* event) override;

private:
    DrawerType type_;
    DrawerParams params_;
    QString returnPath_;
    bool started_ = false;
};

}  // namespace orvo
