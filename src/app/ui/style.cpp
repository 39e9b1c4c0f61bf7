/*
 * Turns the theme's tokens into colours, style sheet text and fonts, and builds the scrolling
 * column of the account pages. The colour helpers read the current tokens at each call, but a
 * finished sheet is plain text: it must be built and set again to follow a theme change. Caption
 * texts pass through ScriptText, which decides on spacing and capitals. A column made by
 * accountColumn() gets an event filter that keeps its minimum height in step with its width.
 */
#include "ui/style.h"

#include "core/theme_provider.h"
#include "ui/script_text.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo::ShellStyle {

bool isDark()
{
    return ThemeProvider::currentIsDark();
}

const ThemeTokens& tokens()
{
    return ThemeProvider::currentTokens();
}

QColor panelColor()
{
    return tokens().panel;
}

QColor strongColor()
{
    return tokens().onSurface;
}

QColor mutedColor()
{
    return tokens().textMuted;
}

QColor separatorColor()
{
    return tokens().separator;
}

// Writes alpha as QColor's integer from 0 to 255, not as a fraction: white at 0.86 becomes
// "rgba(255, 255, 255, 219)".
QString css(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

// Setting a sheet makes Qt parse it and restyle the widget with its children, even when the text
// is the same. The comparison makes repeated calls cheap.
void setStyleSheet(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

// Replaces the colour's alpha instead of scaling it, so a colour that was already translucent ends
// at exactly the alpha given. The colour is taken by value, and the token passed in keeps its own.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QColor focusRingColor()
{
    return tokens().focus;
}

QString scrollBarStyleSheet(const ThemeTokens& t, const QString& scope)
{
    // The prefix holds its own trailing space, which makes a descendant selector:
    // "QWidget#accountPage" gives "QWidget#accountPage QScrollBar:vertical". Without a scope the
    // rules reach every scroll bar under the sheet. In a comma list each selector repeats %1, or
    // the later ones would escape the scope.
    const QString p = scope.isEmpty() ? QString() : scope + QLatin1Char(' ');
    return QStringLiteral(
               "%1QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 2px 2px 0; border: none; }"
               "%1QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 2px 2px 2px; border: none; }"
               "%1QScrollBar::handle:vertical { background: %2; border-radius: 4px; min-height: 32px; }"
               "%1QScrollBar::handle:horizontal { background: %2; border-radius: 4px; min-width: 32px; }"
               "%1QScrollBar::handle:hover, %1QScrollBar::handle:pressed { background: %3; }"
               "%1QScrollBar::add-line, %1QScrollBar::sub-line { width: 0; height: 0; border: none; background: transparent; }"
               "%1QScrollBar::add-page, %1QScrollBar::sub-page { background: transparent; }"
               "%1QAbstractScrollArea::corner { background: transparent; }\n")
        .arg(p, css(t.outline), css(t.textFaint));
}

// Order matters here: the theme's base sheet comes first, and between rules of equal specificity
// the later one wins, so the additions can override it. The rules with a role attribute are more
// specific than the plain QPushButton ones, which therefore style only what the role rules leave
// unset.
QString applicationStyleSheet(const ThemeTokens& t)
{
    QString sheet = ThemeProvider::styleSheet(t);
    // Buttons: no native focus frame (the ring shows focus); filled is the default kind.
    sheet += QStringLiteral(
                 "QPushButton, QToolButton { outline: none; }\n"
                 "QPushButton:hover { background: %1; }\n"
                 "QPushButton:pressed { background: %2; }\n"
                 "QPushButton[role=\"outlined\"] { background: transparent; color: %3; border: 1px solid %4; border-radius: 8px; }\n"
                 "QPushButton[role=\"outlined\"]:hover { background: %5; }\n"
                 "QPushButton[role=\"outlined\"]:pressed { background: %6; }\n"
                 "QPushButton[role=\"outlined\"]:disabled { color: %7; border-color: %8; background: transparent; }\n"
                 "QPushButton[role=\"text\"], QPushButton[flat=\"true\"] { background: transparent; border: none; }\n"
                 "QPushButton[role=\"text\"]:hover, QPushButton[flat=\"true\"]:hover { background: %5; }\n"
                 "QPushButton[role=\"text\"]:pressed, QPushButton[flat=\"true\"]:pressed { background: %6; }\n")
                 .arg(css(withAlpha(t.buttonBackground, 0.86)), css(withAlpha(t.buttonBackground, 0.72)), css(t.onSurface),
                      css(t.outline), css(t.hoverTint), css(t.highlightTint), css(t.textFaint), css(t.separator));
    // Icon buttons: transparent, a tint under the mouse and when pressed, never the native panel.
    sheet += QStringLiteral(
                 "QToolButton { background: transparent; border: none; border-radius: 8px; padding: 4px; color: %1; }\n"
                 "QToolButton:hover { background: %2; }\n"
                 "QToolButton:pressed, QToolButton:checked { background: %3; }\n"
                 "QToolButton:disabled { color: %4; }\n")
                 .arg(css(t.onSurface), css(t.hoverTint), css(t.highlightTint), css(t.textFaint));
    sheet += QStringLiteral(
                 "QMenu { background: %1; color: %2; border: 1px solid %3; border-radius: 10px; padding: 4px; }\n"
                 "QMenu::item { padding: 8px 16px; border-radius: 6px; background: transparent; }\n"
                 "QMenu::item:selected { background: %4; }\n"
                 "QMenu::separator { height: 1px; background: %3; margin: 4px 8px; }\n")
                 .arg(css(t.surface), css(t.onSurface), css(t.outline), css(t.raised));
    // Drop-down lists open on the theme's surface, not the platform's black list.
    sheet += QStringLiteral(
                 "QComboBox QAbstractItemView { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 4px;"
                 " outline: none; selection-background-color: %4; selection-color: %2; }\n"
                 "QComboBox QAbstractItemView::item { min-height: 28px; padding: 0 10px; border-radius: 6px; }\n")
                 .arg(css(t.surface), css(t.onSurface), css(t.outline), css(t.raised));
    sheet += scrollBarStyleSheet(t);
    return sheet;
}

QString accountPageStyleSheet()
{
    // The account pages are black in either theme: they take the dark theme's tokens.
    const ThemeTokens& t = ThemeProvider::darkTheme();
    // The numbers follow the order of the arguments. In the second template the first arg() call
    // fills %1 to %9 and the next one fills %10 and %11, so a new colour must keep both in step.
    // The rule for invalid fields stands after the focus rule with equal specificity: a wrong
    // field keeps its error border while it is being edited.
    return QStringLiteral(
               "QWidget#accountPage { background: %1; }"
               "QWidget#accountPage QLabel { color: %2; background: transparent; }"
               "QWidget#accountPage QLabel[muted=\"true\"] { color: %3; }"
               "QWidget#accountPage QLabel[error=\"true\"] { color: %4; }"
               "QWidget#accountPage QLineEdit { background: %5; color: %2; border: 1px solid %6;"
               "  border-radius: 8px; padding: 10px 12px; selection-background-color: %7; }"
               "QWidget#accountPage QLineEdit:focus { border: 1px solid %8; }"
               "QWidget#accountPage QLineEdit:disabled { color: %9; }"
               "QWidget#accountPage QLineEdit[invalid=\"true\"] { border: 1px solid %4; }")
               .arg(css(t.background), css(t.onSurface), css(t.textMuted), css(t.dangerText), css(t.inputFill),
                    css(t.inputBorder), css(t.raisedStrong), css(t.inputBorderFocused), css(t.textFaint)) +
           QStringLiteral(
               "QWidget#accountPage QPushButton[role=\"primary\"] { background: %1; color: %2; border: none;"
               "  border-radius: 8px; padding: 12px; font-weight: 600; }"
               "QWidget#accountPage QPushButton[role=\"primary\"]:hover { background: %8; }"
               "QWidget#accountPage QPushButton[role=\"primary\"]:pressed { background: %9; }"
               "QWidget#accountPage QPushButton[role=\"primary\"]:disabled { background: %3; }"
               "QWidget#accountPage QPushButton[role=\"outlined\"] { background: transparent; color: %4;"
               "  border: 1px solid %5; border-radius: 8px; padding: 12px; }"
               "QWidget#accountPage QPushButton[role=\"text\"] { background: transparent; color: %6; border: none;"
               "  padding: 6px; }"
               "QWidget#accountPage QPushButton[role=\"outlined\"]:hover { background: %10; }"
               "QWidget#accountPage QPushButton[role=\"outlined\"]:pressed { background: %11; }"
               "QWidget#accountPage QPushButton[role=\"text\"]:hover { color: %4; }"
               "QWidget#accountPage QPushButton[role=\"text\"]:disabled { color: %7; }"
               "QWidget#accountPage QToolButton { background: transparent; border: none; border-radius: 6px; color: %3; }"
               "QWidget#accountPage QToolButton:hover { background: %10; }"
               "QWidget#accountPage QToolButton:pressed { background: %11; }"
               "QWidget#accountPage QScrollArea { background: transparent; border: none; }"
               "QWidget#accountPage QScrollArea > QWidget > QWidget { background: transparent; }")
               .arg(css(t.buttonBackground), css(t.buttonText), css(t.textMuted), css(t.onSurface), css(t.outline),
                    css(t.textSoft), css(t.textFaint), css(withAlpha(t.buttonBackground, 0.86)), css(withAlpha(t.buttonBackground, 0.72)))
               .arg(css(t.hoverTint), css(t.highlightTint)) +
           scrollBarStyleSheet(t, QStringLiteral("QWidget#accountPage"));
}

// The label is fixed to rich text because setEyebrowText() fills it with spans.
QLabel* eyebrow(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setFont(font(label, TypeSize::caption, QFont::DemiBold));
    return label;
}

// An invalid `dot` means the current accent. The text colour comes from the dark theme's muted
// token in either theme.
void setEyebrowText(QLabel* label, const QString& text, const QColor& dot)
{
    const QColor bullet = dot.isValid() ? dot : tokens().accent;
    label->setFont(ScriptText::spaced(label->font(), 1.6, text));
    // The text is escaped since the label reads HTML, after the capitals are made so that entities
    // such as &amp; are not upper-cased. The three strings go into one arg() call: a "%1" inside
    // the text is not taken for a placeholder.
    label->setText(QStringLiteral("<span style=\"color:%1\">&#9679;</span>&nbsp;&nbsp;<span style=\"color:%2\">%3</span>")
                       .arg(bullet.name(), ThemeProvider::darkTheme().textMuted.name(), ScriptText::capitals(text).toHtmlEscaped()));
}

// Spacing is set again at each call because it depends on the text: an Arabic caption sets it to
// 0, and a Latin one that follows on the same label gets `spacing` back.
void setCaption(QLabel* label, const QString& text, qreal spacing)
{
    label->setFont(ScriptText::spaced(label->font(), spacing, text));
    label->setText(ScriptText::capitals(text));
}

QFont font(const QWidget* base, TypeSize size, QFont::Weight weight)
{
    QFont f = base ? base->font() : QFont();
    // Pixels to points at 96 dots per inch, 72 / 96 = 0.75: 16 pixels become 12 points.
    f.setPointSizeF(typePixels(size) * 0.75);
    f.setWeight(weight);
    return f;
}

QFont displayFont(const QWidget* base, TypeSize size, QFont::Weight weight)
{
    QFont f = font(base, size, weight);
    // Replaces the families of the base font. Characters missing from the first family are looked
    // for in the second.
    f.setFamilies({QString::fromLatin1(ThemeProvider::kDisplayFamily), QString::fromLatin1(ThemeProvider::kBodyFamily)});
    return f;
}

QString cssFontSize(TypeSize size)
{
    // Gives the size in pixels, where font() sets points; the two agree at 96 dots per inch.
    return QStringLiteral("font-size: %1px;").arg(typePixels(size));
}

namespace {

// Keeps a column at least as tall as its content needs at its width. Wrapped texts make a
// column's height depend on its width, which a scroll area's size hints leave out: without this,
// a short window squeezes the fields (their borders cut) and their error texts run over them.
class HeightForWidthKeeper : public QObject {
public:
    // The column is the parent, so the filter is deleted with it and needs no other owner.
    explicit HeightForWidthKeeper(QWidget* column) : QObject(column), column_(column) { column->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A layout request tells of changed contents, such as an error text appearing; a resize
        // tells of a new width, which wraps the texts differently.
        if (watched == column_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)) fit();
        // Only observes: the column still gets the event.
        return false;
    }

private:
    void fit()
    {
        // Looked up at each event, so the keeper can be attached before the column has its layout,
        // as accountColumn() does.
        QLayout* layout = column_->layout();
        if (!layout || !layout->hasHeightForWidth() || column_->width() <= 0) return;
        const int needed = layout->totalHeightForWidth(column_->width());
        // The test for a difference ends the cycle, since a new minimum can itself cause another
        // layout request or resize. It works both ways: if 300 pixels of width need 370 of height
        // and 400 need 310, widening the column lowers the minimum again.
        if (needed > 0 && needed != column_->minimumHeight()) column_->setMinimumHeight(needed);
    }

    QWidget* column_;
};

}  // namespace

void keepTallEnough(QWidget* column)
{
    new HeightForWidthKeeper(column);
}

// Tab passes over the area and goes on to the fields inside, while a click can still give it
// focus.
void noTabStop(QAbstractScrollArea* area)
{
    area->setFocusPolicy(Qt::ClickFocus);
}

// Returns an empty column for the caller to fill with a layout. `page` must not have a layout yet,
// because a widget accepts only one. The page owns everything created here through the parent
// chain.
QWidget* accountColumn(QWidget* page, int maxWidth, const QMargins& margins, bool topAligned)
{
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    noTabStop(scroll);
    root->addWidget(scroll);
    // Made without a parent: setWidget() below hands it to the scroll area.
    auto* holder = new QWidget;
    auto* hl = new QVBoxLayout(holder);
    hl->setContentsMargins(margins);
    // With this stretch and the equal one after the column, spare height is shared and the column
    // stands in the middle. Top-aligned pages have only the lower stretch, so all spare height
    // goes below.
    if (!topAligned) hl->addStretch(1);
    auto* column = new QWidget(holder);
    column->setMaximumWidth(maxWidth);
    keepTallEnough(column);
    hl->addWidget(column, 0, topAligned ? (Qt::AlignHCenter | Qt::AlignTop) : Qt::AlignHCenter);
    hl->addStretch(1);
    scroll->setWidget(holder);
    return column;
}

}  // namespace orvo::ShellStyle
