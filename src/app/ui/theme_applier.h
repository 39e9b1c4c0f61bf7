#pragma once

#include <QObject>
#include <QLabel>
#include <QPointer>

class QWidget;

namespace orvo {

class ThemeProvider;

// Puts the theme of a ThemeProvider into the application (palette, style sheet, fonts) and follows
// its changes with a 200 ms linear cross-fade over `root`'s window.
class ThemeApplier : public QObject {
    Q_OBJECT
public:
    ThemeApplier(ThemeProvider& theme, QWidget* root);
    // Applies the current theme at once.
    void apply();
    bool isFading() const { return fade_ != nullptr; }

private:
    void changeAnimated();

    ThemeProvider& theme_;
    QPointer<QWidget> root_;
    QPointer<QLabel> fade_;
};

}  // namespace orvo
