#pragma once

#include "core/theme_provider.h"

#include <QWidget>

class QLabel;
class QMenu;

namespace orvo {

class FlagIcon;

// The language chip (flag, code, arrow) and its menu of the 13 interface languages. `onDark`
// gives the light-on-dark look whatever the theme; otherwise it follows the theme.
class LanguageSelector : public QWidget {
    Q_OBJECT
public:
    struct Lang {
        QString code;
        QString name;  // in its own language
    };
    static const QList<Lang>& languages();
    // The entry of `code`, English when the code is not in the list.
    static const Lang& current(const QString& code);

    explicit LanguageSelector(bool onDark, QWidget* parent = nullptr);

    bool onDark() const { return onDark_; }
    // The menu as it opens (for tests); built anew on every opening.
    QMenu* buildMenu();
    void openMenu();
    // Where the menu of `menuSize` opens (global): under the chip, inside the window.
    QPoint menuPosition(const QSize& menuSize) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh();
    // The dark tokens on a dark page, else the theme's.
    const ThemeTokens& look() const;

    bool onDark_;
    FlagIcon* flag_;
    QLabel* code_;
    QLabel* arrow_;
};

}  // namespace orvo
