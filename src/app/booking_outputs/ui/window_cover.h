#pragma once

#include <QWidget>

namespace orvo {

// A full-window page over whatever the window shows (the badges of a booking, the one-screen edit
// form opened from the calendar): it fills the window and follows its size, lies on the theme's
// page background and follows a live change of theme, and deletes itself when closed. Its layout is
// a column without margins for the page it holds.
class WindowCover : public QWidget {
    Q_OBJECT
public:
    // Null when `context` has no window.
    static WindowCover* open(QWidget* context, const QString& objectName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    explicit WindowCover(QWidget* window);
    void applyLook();

    bool applying_ = false;
};

}  // namespace orvo
