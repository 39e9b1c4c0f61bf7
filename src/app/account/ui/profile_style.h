#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace orvo {

class Spinner;

// The look shared by the profile sheet and its dialogs: a style sheet for everything under a widget
// named "profileDrawer", the thin separator line, and the primary button with its spinner.
class ProfileStyle {
public:
    static constexpr const char* kScope = "profileDrawer";
    // Names `scope` kScope and gives it the style sheet of the theme in force.
    static void apply(QWidget* scope);
    static QWidget* line(QWidget* parent);
    // A primary button with `icon` and a hidden spinner at its start (`*spinner`).
    static QPushButton* primaryButton(const QString& icon, QWidget* parent, Spinner** spinner);
    // The primary button's icon while idle, none while its spinner turns.
    static void setPrimaryBusy(QPushButton* button, Spinner* spinner, const QString& icon, bool busy);
};

}  // namespace orvo
