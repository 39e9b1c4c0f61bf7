#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace orvo {

// The header bar of the day sheet and the booking form: an optional Back button, the title over
// the subtitle, an optional step chip, the caller's actions and a close button that closes the
// panel whichever step it shows.
QWidget* roomsFlowHeader(QWidget* parent, const QString& title, const QString& subtitle, const QString& stepLabel,
                         std::function<void()> onBack, const QList<QWidget*>& actions = {});

}  // namespace orvo
