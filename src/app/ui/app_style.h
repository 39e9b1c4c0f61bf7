#pragma once

#include <QProxyStyle>

class QAction;

namespace orvo {

// The platform style as this client draws it: no native focus frames (FocusRing is the one focus
// look), and check boxes and radio buttons in the theme's colours, read at paint time so that they
// follow a live change of theme. The platform's own indicators take their border from the window
// colour, which leaves them all but invisible on the dark theme's dialogs. A push button's label
// stays right beside its icon right to left (drawItemText). Texts on controls are people's texts,
// never shortcut marks: an "&" in a translated text or a name from the backend ("Tech & Design")
// is drawn and measured as it stands on every button, check box, tab and menu entry, and no Alt
// key is taken from it. A text field's clear button is drawn from the client's own icons.
class AppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Makes it the application's style, once.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled, const QString& text,
                      QPalette::ColorRole role = QPalette::NoRole) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    // A text field's clear button is the client's own glyph in the theme's muted colour, read when
    // it is drawn: the platform's reads the desktop's icon theme from disk (and loads the image
    // plug-ins to decode it) on the window's thread the first time a field with one is made.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void keepAmpersands(QAction* action);
};

}  // namespace orvo
