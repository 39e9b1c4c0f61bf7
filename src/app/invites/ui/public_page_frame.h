#pragma once

#include "core/theme_provider.h"

#include <QFont>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace orvo {

// The dark frame of the public pages (a visitor's badge, an event's invitation): near-black in
// either theme with a faint orange glow, a top bar with the brand's monogram and "ORVO DESK", the
// language menu in its light-on-dark form when asked, and a scrolling column at most 560 wide.
class PublicPageFrame : public QWidget {
    Q_OBJECT
public:
    PublicPageFrame(bool languageMenu, QWidget* parent = nullptr);

    // The column the page fills (top aligned, centred, at most 560 wide).
    QVBoxLayout* column() const { return column_; }
    QWidget* columnWidget() const { return columnWidget_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* column_;
    QWidget* columnWidget_;
};

// Label colours of the dark public pages.
namespace public_look {
QColor text();
QColor muted();
QColor orange();
// A plain-text label in the pages' colours.
QLabel* label(QWidget* parent, const QColor& color, TypeSize size, QFont::Weight weight = QFont::Normal);
}  // namespace public_look

}  // namespace orvo
