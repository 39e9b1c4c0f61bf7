#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>

namespace orvo {

enum class ThemeMode { dark, light };

// The named colours of one theme. The palette and the application style sheet are built from
// them, and widgets read the same names: no widget writes a colour of its own (the flags' colours,
// which are the flags' data, excepted).
struct ThemeTokens {
    bool dark = true;
    QColor background;          // page background
    QColor primary, onPrimary;
    QColor secondary, onSecondary;
    QColor error, onError;
    QColor surface, onSurface;  // onSurface is the strong text: white on dark, black on light
    QColor schemeBackground, onBackground;
    QColor appBarBackground, appBarForeground;
    QColor card;
    QColor panel;               // dialogs, sheets and panels
    QColor inputFill, inputBorder, inputBorderFocused;
    QColor buttonBackground, buttonText;
    QColor separator;
    QColor accent;              // the orange of highlights and the waiting indicator

    // Text below the strong one: muted (captions, subtitles, idle menu entries), faint (meta
    // lines, hints, disabled text) and soft (quiet buttons).
    QColor textMuted, textFaint, textSoft;
    // Raised surfaces (chips, key caps, hovered rows), a stronger one (selections, the avatar's
    // ground) and the outline of outlined controls.
    QColor raised, raisedStrong, outline;
    // Translucent fills over any surface: hover and the highlighted row.
    QColor hoverTint, highlightTint;
    // Under panels; its opacity is the panel's.
    QColor scrim;
    // A dark bar over any theme (the undo bar) and its text.
    QColor inverseSurface, onInverseSurface;
    // Meanings: destructive actions (filled), errors written on a surface, success, warning,
    // information and the violet of rescheduling and work in progress; onStatus is the text and
    // marks on any of them filled.
    QColor danger, dangerText;
    QColor success, warning, info, violet;
    QColor onStatus;
    // The keyboard's focus ring: a blue of its own per theme, readable on the page, on cards and
    // next to the filled buttons (not the information blue, which marks content).
    QColor focus;
    // The toasts' grounds and texts.
    QColor successSurface, onSuccessSurface, errorSurface, onErrorSurface, warningSurface, onWarningSurface;
    // The avatar's ground behind initials: a gradient from top left to bottom right.
    QColor avatarFrom, avatarTo;
    // The green of a picked choice, of the steps done and of a recommendation, and the ground of
    // a picked card.
    QColor selected, selectedSurface;
    // The booking flow's steps: their surface and the fill of a card inside a step.
    QColor stepSurface, stepCard;
    // The approval areas' meanings that no other token carries, the same in both themes: the red of
    // a rejected or critical state, the amber of stars, estimates and a restored draft, the purple
    // of an outside partner and the grey of a status still waiting.
    QColor critical, amber, partner, neutralStatus;
    // The dashboards' charts, the same in both themes: one colour per kind of activity
    // (engagements: info, events: accent, room bookings and approvals: activity), the purple of a
    // request waiting for a new date, the yellow of the best fit verdict and the medals of the
    // three most frequent clients; their cards' own fill and border.
    QColor activity, chartPurple, chartYellow, medalGold, medalSilver, medalBronze;
    QColor dashboardCard, dashboardCardBorder;
};

// The type sizes, in logical pixels: every text is set in one of them (a painted glyph that
// scales with its box, such as an avatar's initials or a flag's code, excepted).
enum class TypeSize { caption, label, body, subtitle, bodyLarge, title, titleLarge, heading, display };

constexpr int typePixels(TypeSize size)
{
    switch (size) {
    case TypeSize::caption: return 11;
    case TypeSize::label: return 12;
    case TypeSize::body: return 14;
    case TypeSize::subtitle: return 15;  // a page bar's title
    case TypeSize::bodyLarge: return 16;
    case TypeSize::title: return 18;
    case TypeSize::titleLarge: return 20;
    case TypeSize::heading: return 28;
    case TypeSize::display: return 36;
    }
    return 14;
}

// Whether the application is dark or light, kept in the preference "theme_mode" (true = dark).
// Starts dark; the stored choice is read at construction.
class ThemeProvider : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kPreference = "theme_mode";
    static constexpr const char* kBodyFamily = "Inter";
    // The rounded display face of headings and brand texts (Quicksand, bundled from fonts-quicksand);
    // glyphs it lacks come from the body face and its fallbacks.
    static constexpr const char* kDisplayFamily = "Quicksand";
    static constexpr int kChangeMs = 200;

    explicit ThemeProvider(QObject* parent = nullptr);

    // The theme of the running root, for widgets that paint themselves; the root sets it for its
    // lifetime (null without one). Dark when none is set.
    static ThemeProvider* current();
    static void setCurrent(ThemeProvider* theme);
    static bool currentIsDark();
    // The tokens of the current theme (the dark ones when none is set).
    static const ThemeTokens& currentTokens();

    ThemeMode themeMode() const { return mode_; }
    bool isDark() const { return mode_ == ThemeMode::dark; }
    const ThemeTokens& tokens() const { return isDark() ? darkTheme() : lightTheme(); }

    // Dark becomes light and light becomes dark; notifies at once, then stores the choice.
    void toggleTheme();

    static const ThemeTokens& darkTheme();
    static const ThemeTokens& lightTheme();
    static const ThemeTokens& tokensOf(bool dark) { return dark ? darkTheme() : lightTheme(); }
    static QPalette palette(const ThemeTokens& tokens);
    static QString styleSheet(const ThemeTokens& tokens);

signals:
    void changed();

private:
    void loadTheme();

    ThemeMode mode_ = ThemeMode::dark;
};

}  // namespace orvo
