#include "ui/style.h"

#include "core/theme_provider.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo::ShellStyle {

bool isDark()
{
    return ThemeProvider::currentIsDark();
}

QColor panelColor()
{
    if (ThemeProvider* theme = ThemeProvider::current()) return theme->tokens().panel;
    return isDark() ? ThemeProvider::darkTheme().panel : ThemeProvider::lightTheme().panel;
}

QColor sheetColor()
{
    return panelColor();
}

QColor strongColor()
{
    return isDark() ? QColor(Qt::white) : QColor(Qt::black);
}

QColor mutedColor()
{
    return isDark() ? QColor(0x9C, 0xA3, 0xAF) : QColor(0x6B, 0x72, 0x80);
}

QColor separatorColor()
{
    return (isDark() ? ThemeProvider::darkTheme() : ThemeProvider::lightTheme()).separator;
}

QString accountPageStyleSheet()
{
    return QStringLiteral(
        "QWidget#accountPage { background: #000000; }"
        "QWidget#accountPage QLabel { color: #FFFFFF; background: transparent; }"
        "QWidget#accountPage QLabel[muted=\"true\"] { color: #9CA3AF; }"
        "QWidget#accountPage QLabel[error=\"true\"] { color: #F87171; }"
        "QWidget#accountPage QLineEdit { background: #09090B; color: #FFFFFF; border: 1px solid #27272A;"
        "  border-radius: 8px; padding: 10px 12px; selection-background-color: #3F3F46; }"
        "QWidget#accountPage QLineEdit:focus { border: 1px solid #FFFFFF; }"
        "QWidget#accountPage QLineEdit:disabled { color: #71717A; }"
        "QWidget#accountPage QLineEdit[invalid=\"true\"] { border: 1px solid #F87171; }"
        "QWidget#accountPage QPushButton[role=\"primary\"] { background: #FFFFFF; color: #000000; border: none;"
        "  border-radius: 8px; padding: 12px; font-weight: 600; }"
        "QWidget#accountPage QPushButton[role=\"primary\"]:disabled { background: #A1A1AA; }"
        "QWidget#accountPage QPushButton[role=\"outlined\"] { background: transparent; color: #FFFFFF;"
        "  border: 1px solid #3F3F46; border-radius: 8px; padding: 12px; }"
        "QWidget#accountPage QPushButton[role=\"text\"] { background: transparent; color: #D4D4D8; border: none;"
        "  padding: 6px; }"
        "QWidget#accountPage QPushButton[role=\"text\"]:hover { color: #FFFFFF; }"
        "QWidget#accountPage QPushButton[role=\"text\"]:disabled { color: #52525B; }"
        "QWidget#accountPage QToolButton { background: transparent; border: none; color: #A1A1AA; }"
        "QWidget#accountPage QScrollArea { background: transparent; border: none; }"
        "QWidget#accountPage QScrollArea > QWidget > QWidget { background: transparent; }");
}

QLabel* eyebrow(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    QFont f = label->font();
    f.setPointSizeF(11 * 0.75);
    f.setWeight(QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    label->setFont(f);
    return label;
}

void setEyebrowText(QLabel* label, const QString& text, const QColor& dot)
{
    label->setText(QStringLiteral("<span style=\"color:%1\">&#9679;</span>&nbsp;&nbsp;<span style=\"color:#9CA3AF\">%2</span>")
                       .arg(dot.name(), text.toUpper().toHtmlEscaped()));
}

QFont font(const QWidget* base, qreal pixels, QFont::Weight weight)
{
    QFont f = base ? base->font() : QFont();
    f.setPointSizeF(pixels * 0.75);
    f.setWeight(weight);
    return f;
}

QFont displayFont(const QWidget* base, qreal pixels, QFont::Weight weight)
{
    QFont f = font(base, pixels, weight);
    f.setFamilies({QString::fromLatin1(ThemeProvider::kDisplayFamily), QString::fromLatin1(ThemeProvider::kBodyFamily)});
    return f;
}

QWidget* accountColumn(QWidget* page, int maxWidth, const QMargins& margins, bool topAligned)
{
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(scroll);
    auto* holder = new QWidget;
    auto* hl = new QVBoxLayout(holder);
    hl->setContentsMargins(margins);
    if (!topAligned) hl->addStretch(1);
    auto* column = new QWidget(holder);
    column->setMaximumWidth(maxWidth);
    hl->addWidget(column, 0, topAligned ? (Qt::AlignHCenter | Qt::AlignTop) : Qt::AlignHCenter);
    hl->addStretch(1);
    scroll->setWidget(holder);
    return column;
}

}  // namespace orvo::ShellStyle
