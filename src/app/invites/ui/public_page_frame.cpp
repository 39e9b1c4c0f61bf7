/*
 * Builds and paints the common surroundings of the public pages. A page fills either the centred
 * scrolling column or the full body, two pages of one stack, and showFullBody() chooses between
 * them. The frame paints the background and glow itself, and the scroll area above it is
 * transparent so that they show through. The colours come from the dark theme whatever theme the
 * application uses.
 */
#include "invites/ui/public_page_frame.h"

#include "core/theme_provider.h"
#include "ui/language_selector.h"
#include "ui/script_text.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace public_look {
QColor text() { return ThemeProvider::darkTheme().onSurface; }
QColor muted() { return ThemeProvider::darkTheme().textMuted; }
QColor orange() { return ThemeProvider::darkTheme().accent; }

// The font is resolved against the parent. Callers set the text afterwards, and labels wrap unless
// the caller turns that off, as the top bar does for the brand name.
QLabel* label(QWidget* parent, const QColor& color, TypeSize size, QFont::Weight weight)
{
    auto* l = new QLabel(parent);
    // Names and other texts from the backend are shown literally; with automatic detection, markup
    // in them would be rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(ShellStyle::font(parent, size, weight));
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(color)));
    return l;
}
}  // namespace public_look

namespace {

// The brand's initial in a small square with an orange dot.
class Monogram : public QWidget {
public:
    explicit Monogram(QWidget* parent) : QWidget(parent) { setFixedSize(30, 30); }

protected:
    // The square spans 1 to 27 and the dot, centred on its corner at 26 with radius 3.5, reaches
    // 29.5, just inside the fixed size of 30.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(public_look::text(), 1.5));
        p.drawRoundedRect(QRectF(1, 1, 26, 26), 6, 6);
        p.setFont(ShellStyle::font(this, TypeSize::body, QFont::Bold));
        p.drawText(QRectF(1, 1, 26, 26), Qt::AlignCenter, u"O"_s);
        p.setPen(Qt::NoPen);
        p.setBrush(public_look::orange());
        p.drawEllipse(QPointF(26, 26), 3.5, 3.5);
    }
};

}  // namespace

PublicPageFrame::PublicPageFrame(bool languageMenu, QWidget* parent) : QWidget(parent)
{
    // Qt does not erase the widget before painting, so paintEvent() has to cover the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(u"publicTopBar"_s);
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(20, 14, 20, 14);
    bl->setSpacing(10);
    bl->addWidget(new Monogram(bar));
    auto* name = public_look::label(bar, public_look::text(), TypeSize::label, QFont::DemiBold);
    name->setText(u"ORVO DESK"_s);
    name->setFont(ScriptText::spaced(name->font(), 3, name->text()));
    name->setWordWrap(false);
    bl->addWidget(name);
    bl->addStretch(1);
    if (languageMenu) bl->addWidget(new LanguageSelector(true, bar));
    root->addWidget(bar);

    body_ = new QStackedWidget(this);
    auto* scroll = new QScrollArea(body_);
    ShellStyle::noTabStop(scroll);  // its controls are the stops of Tab
    scroll->setObjectName(u"publicScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    scroll->viewport()->setAutoFillBackground(false);
    auto* host = new QWidget(scroll);
    host->setAutoFillBackground(false);
    auto* hl = new QHBoxLayout(host);
    hl->setContentsMargins(20, 16, 20, 32);
    columnWidget_ = new QWidget(host);
    columnWidget_->setObjectName(u"publicColumn"_s);
    columnWidget_->setMaximumWidth(560);
    column_ = new QVBoxLayout(columnWidget_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(14);
    // The side stretches weigh 1 each against 100 for the column. A narrow window therefore gives
    // the column nearly all the width; once it reaches its maximum of 560, the stretches share the
    // rest equally and keep it centred.
    hl->addStretch(1);
    hl->addWidget(columnWidget_, 100);
    hl->addStretch(1);
    scroll->setWidget(host);
    // Added first, so the column is index 0 and the full body index 1, as showFullBody() and
    // fullBodyShown() expect.
    body_->addWidget(scroll);
    auto* full = new QWidget(body_);
    full->setObjectName(u"publicFullBody"_s);
    full->setAutoFillBackground(false);
    fullBody_ = new QVBoxLayout(full);
    fullBody_->setContentsMargins(0, 0, 0, 0);
    body_->addWidget(full);
    root->addWidget(body_, 1);
}

void PublicPageFrame::showFullBody(bool shown) { body_->setCurrentIndex(shown ? 1 : 0); }

bool PublicPageFrame::fullBodyShown() const { return body_->currentIndex() == 1; }

void PublicPageFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ThemeProvider::darkTheme().background);
    // The glow sits near the top and scales with the longer side: at 1280 by 820 its centre is
    // (640, 147.6) and its radius 704.
    const QPointF centre(width() / 2.0, height() * 0.18);
    QRadialGradient glow(centre, qMax(width(), height()) * 0.55);
    QColor orange = public_look::orange();
    orange.setAlphaF(0.16);
    glow.setColorAt(0, orange);
    // The outer stop keeps the same orange at zero opacity, so the glow fades out without shifting
    // towards another colour.
    orange.setAlphaF(0);
    glow.setColorAt(1, orange);
    p.fillRect(rect(), glow);
}

}  // namespace orvo
