#pragma once

#include <QProxyStyle>

namespace orvo {

// The platform style as this client draws it: no native focus frames (FocusRing is the one focus
// look), and check boxes and radio buttons in the theme's colours, read at paint time so that they
// follow a live change of theme. The platform's own indicators take their border from the window
// colour, which leaves them all but invisible on the dark theme's dialogs. A push button's label
// stays right beside its icon right to left (drawItemText).
class AppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Makes it the application's style, once.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled, const QString& text,
                      QPalette::ColorRole role = QPalette::NoRole) const override;
};

}  // namespace orvo
