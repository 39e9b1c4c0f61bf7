#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace orvo {

// A short message in a bar at the foot of the window, in the lane kept for notices there (it covers
// nothing and moves nothing: ui/notice_room.h), that leaves by itself
// after a few seconds or when clicked. The window shows one at a time: a newer bar takes the place
// of the one shown. Some screens report this way instead of with toasts.
class SnackBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 4000;
    // How long a bar that is not an error shows (kDurationMs; tests shorten it).
    static void setDurationForTesting(int ms);
    static constexpr int kMaxWidth = 560;
    static constexpr int kMargin = 16;  // from the window's sides

    // Shows `message` (already translated) on a bar of `color` over the window of `context` and
    // returns at once; nullptr without a context. The bar is owned by the window.
    static SnackBar* open(QWidget* context, const QString& message, const QColor& color);
    // An error: on the theme's danger colour (or `color` where a screen names its own red), and it
    // stays until it is clicked or the person acts again in the window (ui/next_action.h).
    static SnackBar* error(QWidget* context, const QString& message, const QColor& color = QColor());
    // The bar the window of `context` shows, if any.
    static SnackBar* shownIn(QWidget* context);

    QString text() const;
    QColor color() const { return color_; }
    // Goes at once (a newer state of the screen makes it stale).
    void leave();
    bool staysUntilNextAction() const { return sticky_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SnackBar(QWidget* window, const QString& message, const QColor& color);
    void place();

    QColor color_;
    QString message_;
    QLabel* label_ = nullptr;
    bool sticky_ = false;
};

}  // namespace orvo
