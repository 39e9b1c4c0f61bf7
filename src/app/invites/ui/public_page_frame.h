#pragma once

#include "core/theme_provider.h"

#include <QFont>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

// The dark frame of the public pages (a visitor's badge, an event's invitation): near-black in
// either theme with a faint orange glow, a top bar with the brand's monogram and "ORVO DESK", the
// language menu in its light-on-dark form when asked, and a scrolling column at most 560 wide. A
// part that scrolls by itself (the visitor's consent step) takes the whole height under the bar
// instead (fullBody), never a strip of the column's scroll.
class PublicPageFrame : public QWidget {
    Q_OBJECT
public:
    PublicPageFrame(bool languageMenu, QWidget* parent = nullptr);

    // The column the page fills (top aligned, centred, at most 560 wide).
    QVBoxLayout* column() const { return column_; }
    QWidget* columnWidget() const { return columnWidget_; }
    // The area under the bar for a part with a scroll of its own, and whether it shows in place of
    // the column.
    QVBoxLayout* fullBody() const { return fullBody_; }
    void showFullBody(bool shown);
    bool fullBodyShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStackedWidget* body_;
    QVBoxLayout* column_;
    QWidget* columnWidget_;
    QVBoxLayout* fullBody_;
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
