/*
 * Computes what the intro draws from the pager's position and, for the phone, the loop's progress.
 * The functions keep no state, so the same position gives the same picture whichever way the pager
 * moves. index() rounds to a chapter, while the others follow the fraction between two.
 */
#include "display_modes/intro_pager.h"

#include "core/l10n/l10n.h"
#include "core/theme_provider.h"

#include <orvo/build_settings.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvo::intro_pager {

using namespace Qt::StringLiterals;

namespace {
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// The intro is dark in either theme: the brand orange, the green and the blue of its tokens.
QColor accentOf(int k)
{
    const ThemeTokens& t = ThemeProvider::darkTheme();
    const QColor accents[kChapterCount] = {t.accent, t.selected, t.info, t.accent};
    // The clamp lets any chapter number be asked for.
    return accents[std::clamp(k, 0, kChapterCount - 1)];
}
}  // namespace

QList<Chapter> chapters()
{
    return {
        {u"Orvo · "_s + QString::fromUtf8(build::kVenueCity), tr(u"Bring your\naccounts\nto Orvo."_s),
         tr(u"The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door."_s),
         u"public"_s, accentOf(0)},
        {tr(u"Engagements"_s), tr(u"A morning,\nor a whole\nweek."_s),
         tr(u"Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days."_s),
         u"groups"_s, accentOf(1)},
        {tr(u"The space"_s), tr(u"Four rooms,\nby the\nhour."_s),
         tr(u"Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement."_s),
         u"meeting_room"_s, accentOf(2)},
        {tr(u"The flow"_s), tr(u"Request.\nApprove.\nWalk in."_s),
         tr(u"Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included."_s),
         u"badge"_s, accentOf(3)},
    };
}

int index(double page) { return std::clamp(int(std::lround(page)), 0, kChapterCount - 1); }

bool isLast(double page) { return index(page) == kChapterCount - 1; }

// Page 2.25 gives 0.25.
double reveal(double page) { return clamp01(page - (kChapterCount - 2)); }

QColor blendedAccent(double page)
{
    // Page 1.25 mixes three quarters of chapter 1 with one quarter of chapter 2. On the last page
    // both are the same chapter.
    const int i = std::clamp(int(std::floor(page)), 0, kChapterCount - 1);
    const int j = std::clamp(i + 1, 0, kChapterCount - 1);
    const double t = clamp01(page - i);
    const QColor a = accentOf(i);
    const QColor b = accentOf(j);
    const auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

double visibility(int k, double page) { return clamp01(1 - std::abs(k - page)); }

double barFill(int k, double page) { return clamp01(page - k + 1); }

bool lowWindow(int height) { return height < kLowWindowHeight; }

double gridOffset(double page)
{
    // The lines move 34 pixels left per page. fmod keeps the minus sign, so page 1 gives -34,
    // brought back into range as 24.
    const double offset = std::fmod(page * -34, kGridStep);
    return offset < 0 ? offset + kGridStep : offset;
}

// Runs from -150 on the first page to 55% of the width less 150 on the last.
double haloRightInset(double page, double width) { return page / (kChapterCount - 1) * (0.55 * width) - 150; }

PhonePose phonePose(double page, double loop)
{
    const double phi = 2 * std::numbers::pi * loop;
    // The turn follows the distance to the nearest chapter, -0.5 to 0.5 pages, so it changes sign
    // where index() moves on. The sine and cosine terms add a slow sway.
    return {.yaw = (page - index(page)) * 0.6 - 0.34 + 0.045 * std::sin(phi),
            .pitch = 0.13 + 0.035 * std::cos(0.8 * phi),
            .roll = -0.05 + 0.02 * std::sin(0.6 * phi),
            .lift = 12 * std::sin(phi)};
}

// 0.42 up to the third chapter, then fading to 0 as the sign-in buttons come in.
double phoneOpacity(double page) { return (1 - reveal(page)) * 0.42; }

}  // namespace orvo::intro_pager
