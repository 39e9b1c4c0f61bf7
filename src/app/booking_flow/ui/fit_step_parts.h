#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

namespace orvo {

// Small pieces of the fit assessment step's look.

// A rounded box tinted in a colour (fill and outline at their opacities), holding a layout.
class TintedBox : public QWidget {
    Q_OBJECT
public:
    TintedBox(QColor color, double fill, double outline, double radius, QWidget* parent = nullptr);
    // Rounds the top corners only (a header band inside a rounded card).
    void setTopCornersOnly(bool on) { topOnly_ = on; }
    void setColors(QColor color, double fill, double outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    double fill_;
    double outline_;
    double radius_;
    bool topOnly_ = false;
};

// A full-width button in a colour with white text, an icon after or before the label, and a small
// spinner in place of the icon while busy.
class FilledButton : public QAbstractButton {
    Q_OBJECT
public:
    FilledButton(const QString& icon, bool iconFirst, QWidget* parent = nullptr);
    void setColor(QColor color);
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    bool iconFirst_;
    QColor color_;
    bool busy_ = false;
    QWidget* spinner_ = nullptr;
};

}  // namespace orvo
