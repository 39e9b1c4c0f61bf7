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

// The height the rooms, the day sheet and the form ask of their panel (which gives at most what
// the window allows): room for the timeline and the whole form without squeezing.
inline constexpr int kRoomsPanelHeight = 720;

// The style sheet of the rooms' scroll areas: a transparent ground and a thin scroll bar in the
// theme's outline colour.
QString roomsScrollStyle();

}  // namespace orvo
