#pragma once

#include "core/theme_provider.h"
#include "ui/style.h"

#include <QColor>
#include <QFont>
#include <QMargins>

// The look of the booking flow's screens (the step frame, its cards and the booking entry page),
// from the theme's tokens and type sizes. Everything the flow's widgets paint comes from here.
namespace orvo::FlowStyle {

inline const ThemeTokens& tokens() { return ShellStyle::tokens(); }

// The body face and the display face at a type size.
inline QFont font(TypeSize size, QFont::Weight weight = QFont::Normal) { return ShellStyle::font(nullptr, size, weight); }
inline QFont displayFont(TypeSize size, QFont::Weight weight = QFont::Bold)
{
    return ShellStyle::displayFont(nullptr, size, weight);
}

// The flow's green: the steps done, picked cards, recommendations.
inline QColor green() { return tokens().selected; }
// The surface of a step, its strong and muted texts, and the borders of what is not picked.
inline QColor background() { return tokens().stepSurface; }
inline QColor strongText() { return tokens().onSurface; }
inline QColor mutedText() { return tokens().textMuted; }
inline QColor neutralBorder() { return tokens().separator; }
// A FlowCard's fill.
inline QColor cardFill() { return tokens().stepCard; }
// Icons of cards that are not picked, and the tile behind them.
inline QColor idleIcon() { return tokens().textMuted; }
inline QColor idleTile() { return tokens().raised; }
// A mark on the green (a picked card's icon).
inline QColor onGreen() { return tokens().onStatus; }
// A progress segment not reached yet: the text colour at 10 %.
inline QColor idleSegment() { return ShellStyle::withAlpha(tokens().onSurface, 0.10); }
// The footer's button (black with white text on the light theme, inverted on the dark one, whose
// surface is near-black), and its disabled form at 40 %.
inline QColor buttonFill() { return tokens().buttonBackground; }
inline QColor buttonText() { return tokens().buttonText; }
inline QColor disabledButtonFill() { return ShellStyle::withAlpha(tokens().buttonBackground, 0.40); }
inline QColor disabledButtonText() { return ShellStyle::withAlpha(tokens().buttonText, 0.55); }
// The spinner over the progress dialog's barrier.
inline QColor progressSpinner() { return tokens().onStatus; }
// The accent colours of the booking entry's choices: engagement, event, room.
inline QColor engagementAccent() { return tokens().selected; }
inline QColor eventAccent() { return tokens().accent; }
inline QColor roomAccent() { return tokens().info; }
// The tint behind a choice's picture: its accent at 7 % (dark) or 5 % (light).
// The look of a step's "add" buttons ("Pick a day", "Add another attendee"): green text in a solid
// green outline, tinted under the mouse. Solid, so that it is never taken for a focus frame: the
// focus shows as the application's ring.
inline QString addButtonStyleSheet(int radius, const QString& padding)
{
    return QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %2; border-radius: %3px;"
                          " padding: %4; } QPushButton:hover { background: %5; }")
        .arg(ShellStyle::css(green()), ShellStyle::css(ShellStyle::withAlpha(green(), 0.6)), QString::number(radius), padding,
             ShellStyle::css(ShellStyle::withAlpha(green(), 0.10)));
}
inline QColor pictureTint(const QColor& accent) { return ShellStyle::withAlpha(accent, tokens().dark ? 0.07 : 0.05); }

// Step frame.
inline constexpr int kDragHandleWidth = 40;
inline constexpr int kDragHandleHeight = 4;
inline constexpr int kRadius = 20;
inline constexpr TypeSize kStepLabel = TypeSize::caption;
inline constexpr qreal kStepLabelSpacing = 1.4;
inline constexpr TypeSize kTitle = TypeSize::titleLarge;
inline constexpr TypeSize kSubtitle = TypeSize::label;
inline constexpr TypeSize kFraction = TypeSize::caption;
inline constexpr int kSegmentHeight = 4;
inline constexpr int kSegmentGap = 5;
inline constexpr int kSegmentChangeMs = 240;
inline const QMargins kHeaderMargins{12, 8, 12, 14};
inline const QMargins kContentMargins{20, 16, 20, 20};
inline const QMargins kFooterMargins{20, 12, 20, 16};
inline constexpr TypeSize kButton = TypeSize::body;
inline constexpr int kButtonRadius = 10;
inline constexpr int kButtonSpinner = 18;
inline constexpr TypeSize kHint = TypeSize::label;
inline constexpr int kCardRadius = 12;
inline constexpr TypeSize kFieldLabel = TypeSize::body;
inline constexpr int kFieldRadius = 4;

// Engagement type cards.
inline constexpr int kCompactBelow = 380;
inline constexpr int kTypeCardGap = 16;
inline constexpr int kTypeCardGapCompact = 8;
inline constexpr int kTypeIconTile = 44;
inline constexpr int kTypeIcon = 24;
inline constexpr int kTypeIconCompact = 22;
inline constexpr TypeSize kTypeTitle = TypeSize::bodyLarge;
inline constexpr TypeSize kTypeTitleCompact = TypeSize::body;
inline constexpr TypeSize kTypeDescription = TypeSize::label;
inline constexpr TypeSize kPill = TypeSize::caption;
inline constexpr int kTypeDescriptionLines = 6;
inline constexpr int kTypeDescriptionLinesCompact = 2;

// Booking entry page.
inline constexpr TypeSize kEntryHeading = TypeSize::heading;
inline constexpr TypeSize kEntryHeadingNarrow = TypeSize::title;
inline constexpr TypeSize kEntryNotice = TypeSize::body;
inline constexpr int kEntryCardRadius = 20;
inline constexpr TypeSize kEntryTitle = TypeSize::titleLarge;
inline constexpr TypeSize kEntryTitleCompact = TypeSize::bodyLarge;
inline constexpr TypeSize kEntryCardSubtitle = TypeSize::label;
inline constexpr TypeSize kEntryCardSubtitleCompact = TypeSize::caption;
inline constexpr TypeSize kEntryAction = TypeSize::label;
inline constexpr int kEntryHoverLift = 3;
inline constexpr int kEntryHoverMs = 180;

}  // namespace orvo::FlowStyle
