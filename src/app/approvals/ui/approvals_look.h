#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace orvo::approvals_look {

// The meanings of the area screens, from the theme's tokens.
QColor green();   // ticked, done, signed off, approved, sent
QColor orange();  // waiting, asked, open, missing, soon
QColor red();     // rejected, critical
QColor amber();   // stars, estimates, a restored draft

// A small rounded pill: `text` in `color` on a faint fill of it.
QLabel* pill(const QString& text, const QColor& color, QWidget* parent);
void setPill(QLabel* pill, const QString& text, const QColor& color);
// The same pill with a small icon before the text (the icon's name stays in the property
// "pillIcon"); it only shows, it takes no click and no focus.
QToolButton* iconPill(const QString& icon, const QString& text, const QColor& color, QWidget* parent);
// A label in the muted colour, wrapped.
QLabel* mutedLabel(const QString& text, QWidget* parent);
// A rounded card: the theme's card colour with a thin line, or `border` when given.
QString cardStyle(const QString& objectName, const QColor& border = QColor(), const QColor& fill = QColor());
// The style of a filled button in `color` (the text in the theme's text-on-status colour).
QString filledButtonStyle(const QColor& color);
// The style of a full-width outlined button and of a flat text button in `color`.
QString outlinedButtonStyle();
QString textButtonStyle(const QColor& color);

// A bar with rounded ends filled to `fraction`, painted in `color` over a faint track.
class ProgressBar : public QWidget {
public:
    explicit ProgressBar(int height, QWidget* parent = nullptr);
    // Moves to `fraction` over `ms` with an ease-out curve (at once when animations are off).
    void setFraction(double fraction, const QColor& color, int ms = 0);
    double fraction() const { return target_; }
    QSize sizeHint() const override { return {120, height_}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int height_;
    double shown_ = 0;
    double target_ = 0;
    QColor color_;
};

}  // namespace orvo::approvals_look
