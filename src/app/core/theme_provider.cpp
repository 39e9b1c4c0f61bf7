/*
 * Holds the light or dark mode, loads and stores it as a preference, and turns it into colours. A
 * mode selects one of two fixed token sets, and palette() and styleSheet() translate a set into
 * what Qt widgets understand. One provider can be registered as the current one, so that code
 * without a pointer to it can still ask for the tokens. Toggling switches the mode, announces it
 * and then stores it.
 */
#include "core/theme_provider.h"

#include "platform/plugin_registry.h"
#include "platform/preferences.h"

#include <QDebug>
#include <QPointer>

namespace orvo {

namespace {
// The pointer does not own the provider and becomes null when the provider is destroyed, so
// current() never returns a dangling one.
QPointer<ThemeProvider>& currentTheme()
{
    static QPointer<ThemeProvider> theme;
    return theme;
}
}  // namespace

ThemeProvider::ThemeProvider(QObject* parent) : QObject(parent) { loadTheme(); }

ThemeProvider* ThemeProvider::current() { return currentTheme().data(); }

void ThemeProvider::setCurrent(ThemeProvider* theme) { currentTheme() = theme; }

// Without a registered provider the answer is dark, the same default loadTheme() falls back to.
bool ThemeProvider::currentIsDark() { return !currentTheme() || currentTheme()->isDark(); }

const ThemeTokens& ThemeProvider::currentTokens() { return currentIsDark() ? darkTheme() : lightTheme(); }

// Sets the mode without emitting changed(): a caller that loads again after construction has to
// refresh its views itself.
void ThemeProvider::loadTheme()
{
    try {
        auto* prefs = platform::plugin<platform::Preferences>();
        const auto stored = prefs ? prefs->value(QString::fromLatin1(kPreference)) : std::nullopt;
        // Only a stored false selects light; a missing plugin, a missing value or a stored true
        // gives dark.
        mode_ = (stored && !stored->toBool()) ? ThemeMode::light : ThemeMode::dark;
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Theme] could not read the stored theme:" << e.what();
        mode_ = ThemeMode::dark;
    }
}

void ThemeProvider::toggleTheme()
{
    mode_ = isDark() ? ThemeMode::light : ThemeMode::dark;
    // Emitted before the write, so the views change even when storing throws; the new mode then
    // lasts for this run only.
    emit changed();
    try {
        // isDark() is asked after the switch, so the new mode is what gets stored.
        if (auto* prefs = platform::plugin<platform::Preferences>())
            prefs->setValue(QString::fromLatin1(kPreference), isDark());
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Theme] could not store the theme:" << e.what();
    }
}

// Built once on first use and then shared, so the returned reference stays valid for the rest of
// the run. Both themes fill the same tokens: a token added to one needs a value in the other, or
// it keeps its default there.
const ThemeTokens& ThemeProvider::darkTheme()
{
    static const ThemeTokens t = [] {
        ThemeTokens d;
        d.dark = true;
        d.background = Qt::black;
        // Primary and secondary are plain white on black here and the reverse in the light theme;
        // colour comes from the accent and status tokens.
        d.primary = Qt::white;
        d.onPrimary = Qt::black;
        d.secondary = Qt::white;
        d.onSecondary = Qt::black;
        d.error = QColor(0xCF, 0x66, 0x79);
        d.onError = Qt::black;
        d.surface = QColor(0x18, 0x18, 0x1B);
        d.onSurface = Qt::white;
        d.schemeBackground = QColor(0x12, 0x12, 0x12);
        d.onBackground = Qt::white;
        d.appBarBackground = Qt::black;
        d.appBarForeground = Qt::white;
        // Cards and panels are lighter than the black page, which sets them apart without a
        // border.
        d.card = QColor(0x18, 0x18, 0x1B);
        d.panel = QColor(0x18, 0x18, 0x1B);
        d.inputFill = QColor(0x09, 0x09, 0x0B);
        d.inputBorder = QColor(0x27, 0x27, 0x2A);
        d.inputBorderFocused = Qt::white;
        d.buttonBackground = Qt::white;
        d.buttonText = Qt::black;
        d.separator = QColor(0x27, 0x27, 0x2A);
        d.accent = QColor(0xF0, 0x5E, 0x1B);
        // The text tones step down from soft (D4) through muted (A1) to faint (71), each closer to
        // the dark background.
        d.textMuted = QColor(0xA1, 0xA1, 0xAA);
        d.textFaint = QColor(0x71, 0x71, 0x7A);
        d.textSoft = QColor(0xD4, 0xD4, 0xD8);
        // Raised areas grow lighter with each step: surface 18, raised 27, strongly raised 3F. The
        // light theme goes the other way, from white to darker greys.
        d.raised = QColor(0x27, 0x27, 0x2A);
        d.raisedStrong = QColor(0x3F, 0x3F, 0x46);
        d.outline = QColor(0x3F, 0x3F, 0x46);
        // The tints are translucent white, to be laid over whatever is below: alpha 15 of 255 is
        // about 6 %, 20 about 8 %.
        d.hoverTint = QColor(255, 255, 255, 15);
        d.highlightTint = QColor(255, 255, 255, 20);
        d.scrim = Qt::black;
        d.inverseSurface = QColor(0x32, 0x32, 0x32);
        d.onInverseSurface = Qt::white;
        d.danger = QColor(0xEF, 0x44, 0x44);
        d.onStatus = Qt::white;
        // Lighter than `danger`, since text needs more contrast on a dark surface than a filled
        // area does.
        d.dangerText = QColor(0xF8, 0x71, 0x71);
        d.success = QColor(0x22, 0xC5, 0x5E);
        d.warning = QColor(0xF5, 0x9E, 0x0B);
        d.info = QColor(0x3B, 0x82, 0xF6);
        d.focus = QColor(0x60, 0xA5, 0xFA);
        d.violet = QColor(0x8B, 0x5C, 0xF6);
        // Each status surface is a deep shade with pale text; the light theme uses the same three
        // pairs swapped, so a change to one belongs in both.
        d.successSurface = QColor(0x14, 0x53, 0x2D);
        d.onSuccessSurface = QColor(0xBB, 0xF7, 0xD0);
        d.errorSurface = QColor(0x7F, 0x1D, 0x1D);
        d.onErrorSurface = QColor(0xFE, 0xCD, 0xD3);
        d.warningSurface = QColor(0x78, 0x35, 0x0F);
        d.onWarningSurface = QColor(0xFE, 0xF3, 0xC7);
        d.avatarFrom = QColor(0x52, 0x52, 0x5B);
        d.avatarTo = QColor(0x27, 0x27, 0x2A);
        d.selected = QColor(0x10, 0xB9, 0x81);
        d.selectedSurface = QColor(0x10, 0xB9, 0x81, 31);  // 12 %
        d.stepSurface = QColor(0x0A, 0x0A, 0x0B);
        d.stepCard = QColor(0x18, 0x18, 0x1B);
        // From here to the medals the colours are the same in both themes, so a status or a chart
        // series keeps its colour when the theme is toggled.
        d.critical = QColor(0xEF, 0x44, 0x44);
        d.amber = QColor(0xF5, 0x9E, 0x0B);
        d.partner = QColor(0xA8, 0x55, 0xF7);
        d.neutralStatus = QColor(0x9C, 0xA3, 0xAF);
        d.activity = QColor(0x10, 0xB9, 0x81);
        d.chartPurple = QColor(0xA8, 0x55, 0xF7);
        d.chartYellow = QColor(0xFA, 0xCC, 0x15);
        d.medalGold = QColor(0xD4, 0xAF, 0x37);
        d.medalSilver = QColor(0xA8, 0xA9, 0xAD);
        d.medalBronze = QColor(0xB0, 0x8D, 0x57);
        d.dashboardCard = QColor(0x12, 0x12, 0x14);
        d.dashboardCardBorder = QColor(0x27, 0x27, 0x2A);
        return d;
    }();
    return t;
}

// The counterpart of darkTheme(), built once in the same way and with the same tokens.
const ThemeTokens& ThemeProvider::lightTheme()
{
    static const ThemeTokens t = [] {
        ThemeTokens l;
        l.dark = false;
        // The page is slightly grey so that the white cards and panels stand out from it.
        l.background = QColor(0xF9, 0xFA, 0xFB);
        l.primary = Qt::black;
        l.onPrimary = Qt::white;
        l.secondary = Qt::black;
        // White on the black secondary colour: black on black would be unreadable.
        l.onSecondary = Qt::white;
        l.error = QColor(0xB0, 0x00, 0x20);
        l.onError = Qt::white;
        l.surface = Qt::white;
        l.onSurface = Qt::black;
        l.schemeBackground = Qt::white;
        l.onBackground = Qt::black;
        l.appBarBackground = Qt::white;
        l.appBarForeground = Qt::black;
        l.card = Qt::white;
        l.panel = Qt::white;
        l.inputFill = QColor(0xF9, 0xFA, 0xFB);
        l.inputBorder = QColor(0xE5, 0xE7, 0xEB);
        l.inputBorderFocused = Qt::black;
        l.buttonBackground = Qt::black;
        l.buttonText = Qt::white;
        l.separator = QColor(0xE5, 0xE7, 0xEB);
        l.accent = QColor(0xF0, 0x5E, 0x1B);
        // The order of the text tones is kept, but they grow lighter towards faint, because here
        // the background is light.
        l.textMuted = QColor(0x6B, 0x72, 0x80);
        l.textFaint = QColor(0x9C, 0xA3, 0xAF);
        l.textSoft = QColor(0x3F, 0x3F, 0x46);
        l.raised = QColor(0xF4, 0xF4, 0xF5);
        l.raisedStrong = QColor(0xE4, 0xE4, 0xE7);
        l.outline = QColor(0xD4, 0xD4, 0xD8);
        // Black tints at lower alpha than the white ones of the dark theme: 8 of 255 is about 3 %,
        // 13 about 5 %.
        l.hoverTint = QColor(0, 0, 0, 8);
        l.highlightTint = QColor(0, 0, 0, 13);
        l.scrim = Qt::black;
        l.inverseSurface = QColor(0x32, 0x32, 0x32);
        l.onInverseSurface = Qt::white;
        l.danger = QColor(0xDC, 0x26, 0x26);
        l.onStatus = Qt::white;
        l.dangerText = QColor(0xDC, 0x26, 0x26);
        l.success = QColor(0x16, 0xA3, 0x4A);
        l.warning = QColor(0xD9, 0x77, 0x06);
        l.info = QColor(0x3B, 0x82, 0xF6);
        l.focus = QColor(0x25, 0x63, 0xEB);
        l.violet = QColor(0x8B, 0x5C, 0xF6);
        // The dark theme's pairs with surface and text exchanged.
        l.successSurface = QColor(0xBB, 0xF7, 0xD0);
        l.onSuccessSurface = QColor(0x14, 0x53, 0x2D);
        l.errorSurface = QColor(0xFE, 0xCD, 0xD3);
        l.onErrorSurface = QColor(0x7F, 0x1D, 0x1D);
        l.warningSurface = QColor(0xFE, 0xF3, 0xC7);
        l.onWarningSurface = QColor(0x78, 0x35, 0x0F);
        l.avatarFrom = QColor(0xF4, 0xF4, 0xF5);
        l.avatarTo = QColor(0xD4, 0xD4, 0xD8);
        l.selected = QColor(0x10, 0xB9, 0x81);
        l.selectedSurface = QColor(0x10, 0xB9, 0x81, 20);  // 8 %
        l.stepSurface = Qt::white;
        l.stepCard = QColor(0xF9, 0xFA, 0xFB);
        l.critical = QColor(0xEF, 0x44, 0x44);
        l.amber = QColor(0xF5, 0x9E, 0x0B);
        l.partner = QColor(0xA8, 0x55, 0xF7);
        l.neutralStatus = QColor(0x9C, 0xA3, 0xAF);
        l.activity = QColor(0x10, 0xB9, 0x81);
        l.chartPurple = QColor(0xA8, 0x55, 0xF7);
        l.chartYellow = QColor(0xFA, 0xCC, 0x15);
        l.medalGold = QColor(0xD4, 0xAF, 0x37);
        l.medalSilver = QColor(0xA8, 0xA9, 0xAD);
        l.medalBronze = QColor(0xB0, 0x8D, 0x57);
        l.dashboardCard = Qt::white;
        l.dashboardCardBorder = QColor(0xE5, 0xE7, 0xEB);
        return l;
    }();
    return t;
}

// Maps tokens to palette roles, for whatever is drawn from the palette rather than from the style
// sheet.
QPalette ThemeProvider::palette(const ThemeTokens& t)
{
    QPalette p;
    p.setColor(QPalette::Window, t.background);
    p.setColor(QPalette::WindowText, t.onSurface);
    p.setColor(QPalette::Base, t.inputFill);
    p.setColor(QPalette::AlternateBase, t.surface);
    p.setColor(QPalette::Text, t.onSurface);
    p.setColor(QPalette::PlaceholderText, t.textMuted);
    p.setColor(QPalette::Button, t.buttonBackground);
    p.setColor(QPalette::ButtonText, t.buttonText);
    p.setColor(QPalette::BrightText, t.error);
    // Selections use the primary pair: black text on white in the dark theme, white on black in
    // the light one.
    p.setColor(QPalette::Highlight, t.primary);
    p.setColor(QPalette::HighlightedText, t.onPrimary);
    p.setColor(QPalette::ToolTipBase, t.surface);
    p.setColor(QPalette::ToolTipText, t.onSurface);
    p.setColor(QPalette::Link, t.accent);
    p.setColor(QPalette::LinkVisited, t.accent);
    // lighter(130) multiplies the HSV value by 1.3: the dark surface goes from 27 to about 35,
    // while the white one is already at the top and stays white.
    p.setColor(QPalette::Light, t.surface.lighter(130));
    p.setColor(QPalette::Midlight, t.surface);
    p.setColor(QPalette::Mid, t.separator);
    // darker(130) divides the value by 1.3, so the bevel's dark edge follows the separator in
    // either theme.
    p.setColor(QPalette::Dark, t.separator.darker(130));
    p.setColor(QPalette::Shadow, Qt::black);
    // setColor without a group writes all groups, the disabled one included, so these overrides
    // have to come after the calls above.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, t.textMuted);
    return p;
}

// Builds the application's rules as one string from the tokens; the sheet holds fixed colours, so
// it has to be built and set again when the theme changes.
QString ThemeProvider::styleSheet(const ThemeTokens& t)
{
    // HexRgb drops the alpha channel, so only opaque tokens belong here; a tint such as hoverTint
    // would come out as solid white or black.
    auto c = [](const QColor& color) { return color.name(QColor::HexRgb); };
    QString css;
    // Focus changes only the border's colour and keeps its 1px width, so a field does not shift
    // when it is entered. The multi-argument arg() fills all places in one pass.
    css += QStringLiteral(
               "QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit, QTimeEdit {"
               " background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 6px 10px; }\n"
               "QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QSpinBox:focus,"
               " QDoubleSpinBox:focus, QDateEdit:focus, QTimeEdit:focus { border: 1px solid %4; }\n")
               .arg(c(t.inputFill), c(t.onSurface), c(t.inputBorder), c(t.inputBorderFocused));
    // One drop-down look in both themes and directions: a small chevron inside the field's rounded
    // border, at its end (the left when the interface reads right to left), never the platform's
    // raised box.
    css += QStringLiteral(
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 24px; border: none;"
        " background: transparent; }\n"
        "QComboBox::down-arrow { image: url(:/orvo/icons/stepper-down.svg); width: 10px; height: 6px; }\n");
    // Disabled buttons take the separator as their fill and muted text; flat ones have no fill and
    // use the surface's text colour.
    css += QStringLiteral(
               "QPushButton { background: %1; color: %2; border: none; border-radius: 8px; padding: 8px 16px; }\n"
               "QPushButton:disabled { background: %3; color: %4; }\n"
               "QPushButton[flat=\"true\"] { background: transparent; color: %5; }\n")
               .arg(c(t.buttonBackground), c(t.buttonText), c(t.separator), c(t.textMuted), c(t.onSurface));
    css += QStringLiteral("QToolTip { background: %1; color: %2; border: 1px solid %3; }\n")
               .arg(c(t.surface), c(t.onSurface), c(t.separator));
    // A widget of any class opts in through its orvoSurface property. Qt matches such properties
    // when the widget is styled, so one changed later needs the widget to be styled again.
    css += QStringLiteral("*[orvoSurface=\"card\"] { background: %1; border-radius: 12px; }\n"
                          "*[orvoSurface=\"panel\"] { background: %2; }\n"
                          "*[orvoSurface=\"appBar\"] { background: %3; color: %4; }\n")
               .arg(c(t.card), c(t.panel), c(t.appBarBackground), c(t.appBarForeground));
    return css;
}

}  // namespace orvo
