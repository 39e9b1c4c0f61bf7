/*
 * Draws a small rounded chip holding a ticket's shortened reference and a copy icon, and copies
 * the stored code on a left click or a key press. Sizing and painting both use the same shortened
 * text and the same font, so the measured width matches what is drawn. Mouse and keyboard input
 * end in one copy step, which fills the clipboard and then shows a toast.
 */
#include "support/ui/ticket_reference_chip.h"

#include "core/l10n/l10n.h"
#include "support/ticket_list_rules.h"
#include "ui/accessibility.h"
#include "ui/material_icon.h"
#include "ui/script_text.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/toast_notification.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kToastMs = 2000;
constexpr int kIcon = 12;
}  // namespace

// The length limit is applied to the stored code itself, so the tooltip, the shortened text and
// the clipboard all start from the same bounded string.
TicketReferenceChip::TicketReferenceChip(const QString& code, QWidget* parent)
    : QWidget(parent), code_(code.left(ticket_rules::kMaxShownChars))
{
    setObjectName(u"ticketReferenceChip"_s);
    setToolTip(code_);
    setCursor(Qt::PointingHandCursor);
    // Tab can reach the chip, but a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleRole(this, QAccessible::Button);  // named by its tooltip, the reference it copies
    setProperty("focusRadius", 6);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString TicketReferenceChip::shownText() const { return ticket_rules::shortReference(code_); }

QFont TicketReferenceChip::codeFont() const
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPixelSize(typePixels(TypeSize::caption));
    // A ticket's reference is Latin letters and digits.
    return ScriptText::spaced(f, 0.3, u"TK"_s);
}

QSize TicketReferenceChip::sizeHint() const
{
    const QFontMetrics fm(codeFont());
    // The fixed parts add up to 32, so text 70 wide gives a chip 102 wide; paintEvent repeats
    // these margins and must change with them.
    return {8 + fm.horizontalAdvance(shownText()) + 4 + kIcon + 8, fm.height() + 8};
}

void TicketReferenceChip::paintEvent(QPaintEvent*)
{
    const ThemeTokens& t = ShellStyle::tokens();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey = t.textMuted;
    p.setPen(Qt::NoPen);
    p.setBrush(ShellStyle::withAlpha(grey, 0.12));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    p.setFont(codeFont());
    p.setPen(grey);
    const QString text = shownText();
    const int textW = p.fontMetrics().horizontalAdvance(text);
    // Right-to-left swaps the two ends: at width 102 with text 70 wide, the icon spans 8 to 20 and
    // the text starts at 24.
    const QRectF textBox(rtl ? width() - 8 - textW : 8, 0, textW, height());
    TextFit::draw(p, textBox, Qt::AlignVCenter | Qt::AlignLeft, text);
    const QRectF icon(rtl ? 8 : width() - 8 - kIcon, (height() - kIcon) / 2.0, kIcon, kIcon);
    MaterialIcon::paint(p, icon, u"content_copy"_s, grey);
}

void TicketReferenceChip::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the chip cancels the copy.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) copy();
    QWidget::mouseReleaseEvent(event);
}

void TicketReferenceChip::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        copy();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TicketReferenceChip::copy()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(code_);
    ToastNotification::show(this, orvo::tr(u"Ticket code copied"_s), ToastType::success, kToastMs);
}

}  // namespace orvo
