#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>

namespace orvo {

enum class ThemeMode { dark, light };

// The named colours of one theme. The palette and the application style sheet are built from
// them, and painted widgets read the same names.
struct ThemeTokens {
    bool dark = true;
    QColor background;          // page background
    QColor primary, onPrimary;
    QColor secondary, onSecondary;
    QColor error, onError;
    QColor surface, onSurface;
    QColor schemeBackground, onBackground;
    QColor appBarBackground, appBarForeground;
    QColor card;
    QColor panel;               // dialogs, sheets and panels
    QColor inputFill, inputBorder, inputBorderFocused;
    QColor buttonBackground, buttonText;
    QColor separator;
    QColor textMuted;
    QColor accent;              // the orange of highlights and the waiting indicator
};

// The text styles of both themes.
enum class TextStyle {
    displayLarge, displayMedium, displaySmall,
    headlineLarge, headlineMedium, headlineSmall,
    titleLarge, titleMedium, titleSmall,
    bodyLarge, bodyMedium, bodySmall,
    labelLarge, labelMedium, labelSmall
};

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

    ThemeMode themeMode() const { return mode_; }
    bool isDark() const { return mode_ == ThemeMode::dark; }
    const ThemeTokens& tokens() const { return isDark() ? darkTheme() : lightTheme(); }

    // Dark becomes light and light becomes dark; notifies at once, then stores the choice.
    void toggleTheme();

    static const ThemeTokens& darkTheme();
    static const ThemeTokens& lightTheme();
    static QPalette palette(const ThemeTokens& tokens);
    static QString styleSheet(const ThemeTokens& tokens);
    static QFont font(TextStyle style);

signals:
    void changed();

private:
    void loadTheme();

    ThemeMode mode_ = ThemeMode::dark;
};

}  // namespace orvo
