/*
 * Paints two small pieces of the booking details, chips that wrap and overlapping attendee discs,
 * and picks the attendees' colours. Both widgets take their content in the constructor and draw it
 * with the current theme's tokens at each paint. The chips' height and their painting come from
 * the same layout pass, so the two must keep sharing it.
 */
#include "bookings/ui/details_widgets.h"

#include "core/l10n/local_format.h"
#include "ui/text_fit.h"

#include "bookings/booking_details_format.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kChipHeight = 26;
constexpr int kChipGap = 6;
constexpr int kIcon = 14;
}  // namespace

QColor attendeeColor(int index)
{
    const ThemeTokens& t = ShellStyle::tokens();
    const QList<QColor> palette{t.success, t.info, t.accent, t.violet, t.danger};
    // The second remainder brings negative indexes into range: -1 % 5 is -1 in C++, plus 5 is 4,
    // the last colour. An index of 7 gives 2.
    return palette.at(((index % 5) + 5) % 5);
}

QColor attendeeColorFor(const QString& name)
{
    // A small stable hash of the name's characters (qHash is seeded per process).
    quint32 h = 2166136261u;
    for (QChar c : name) h = (h ^ c.unicode()) * 16777619u;
    // The remainder is taken while the hash is unsigned, so the cast to int sees 0 to 4. An empty
    // name keeps the start value and still gets a colour.
    return attendeeColor(int(h % 5));
}

ChipsView::ChipsView(QStringList texts, QStringList icons, QWidget* parent)
    : QWidget(parent), texts_(std::move(texts)), icons_(std::move(icons))
{
    setObjectName(u"chips"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a parent layout would not ask heightForWidth(), and wrapped rows would be
    // cut off.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Places the chips left to right and wraps. At width 100, chips 60 and 50 wide land at (0, 0) and
// (0, 32): the second would start at 66 and end at 116.
QList<QRectF> ChipsView::layoutFor(int width) const
{
    const QFontMetrics fm(ShellStyle::font(this, TypeSize::label));
    QList<QRectF> out;
    double x = 0, y = 0;
    for (int i = 0; i < texts_.size(); ++i) {
        const bool icon = i < icons_.size() && !icons_.at(i).isEmpty();
        // The 20 covers the paddings used in paintEvent(): 10 on the left, 8 on the right, 1 for
        // the half-pixel insets and 1 to spare. Change them together, or texts that fit get
        // elided.
        const double w = TextFit::width(fm, texts_.at(i)) + 20 + (icon ? kIcon + 4 : 0);
        // A chip wider than the whole row stays where it is when x is 0, so no empty row comes
        // before it; it is then cut to the width and its text elided.
        if (x > 0 && x + w > width) {
            x = 0;
            y += kChipHeight + kChipGap;
        }
        out.append(QRectF(x, y, qMin<double>(w, width), kChipHeight));
        x += w + kChipGap;
    }
    return out;
}

int ChipsView::heightForWidth(int width) const
{
    const QList<QRectF> rects = layoutFor(width);
    return rects.isEmpty() ? 0 : int(rects.last().bottom()) + 1;
}

QSize ChipsView::sizeHint() const { return {300, heightForWidth(300)}; }

void ChipsView::paintEvent(QPaintEvent*)
{
    const ThemeTokens& t = ShellStyle::tokens();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(ShellStyle::font(this, TypeSize::label));
    const QList<QRectF> rects = layoutFor(width());
    for (int i = 0; i < rects.size(); ++i) {
        // The half-pixel inset centres the one-pixel outline on whole pixels, so it stays sharp.
        const QRectF r = rects.at(i).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(t.outline, 1));
        p.setBrush(t.raised);
        p.drawRoundedRect(r, kChipHeight / 2.0, kChipHeight / 2.0);
        double x = r.left() + 10;
        if (i < icons_.size() && !icons_.at(i).isEmpty()) {
            MaterialIcon::paint(p, QRectF(x, r.center().y() - kIcon / 2.0, kIcon, kIcon), icons_.at(i), t.textMuted);
            x += kIcon + 4;
        }
        p.setPen(t.onSurface);
        TextFit::drawElided(p, QRectF(x, r.top(), r.right() - x - 8, r.height()), Qt::AlignVCenter | Qt::AlignLeft, texts_.at(i));
    }
}

AttendeeDiscs::AttendeeDiscs(const QList<Attendee>& attendees, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"attendeeDiscs"_s);
    for (int i = 0; i < attendees.size() && i < kShown; ++i)
        texts_ << BookingDetailsFormat::initials(attendees.at(i).name);
    // Eight attendees give five initials and "+3".
    if (attendees.size() > kShown) texts_ << u"+"_s + LocalFormat::number(attendees.size() - kShown);
    setFixedSize(sizeHint());
}

// Each disc is 30 wide and starts 21 after the one before, so neighbours overlap by 9. Six texts
// need 30 + 105 + 2 = 137 pixels, the 2 being the margin at both ends.
QSize AttendeeDiscs::sizeHint() const { return {texts_.isEmpty() ? 0 : 30 + 21 * int(texts_.size() - 1) + 2, 32}; }

void AttendeeDiscs::paintEvent(QPaintEvent*)
{
    const ThemeTokens& t = ShellStyle::tokens();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < texts_.size(); ++i) {
        const bool more = texts_.at(i).startsWith(u'+');
        const QColor colour = more ? t.textMuted : attendeeColor(i);
        const QRectF disc(1 + 21 * i, 1, 30, 30);
        p.setPen(QPen(t.card, 2));
        // A light fill of the disc's colour over the card.
        p.setBrush(t.card);
        // The opaque fill hides the part of the previous disc that lies underneath; the tint alone
        // would let it show through.
        p.drawEllipse(disc);
        p.setBrush(ShellStyle::withAlpha(colour, 0.18));
        p.drawEllipse(disc);
        QFont f = ShellStyle::font(this, texts_.at(i).size() >= 3 ? TypeSize::caption : TypeSize::label, QFont::DemiBold);
        p.setFont(f);
        p.setPen(colour);
        p.drawText(disc, Qt::AlignCenter, texts_.at(i));
    }
}

}  // namespace orvo
