/*
 * Draws a small simplified flag for a language code, or the code itself in capitals when the table
 * has no flag for it. The table maps codes to factories; paintFlag() looks one up, clips to a
 * rounded box, moves the origin to its corner and lets a freshly made painter draw. The painters
 * therefore work from (0, 0) and get only a size, with shapes given as fractions of it.
 * paintFlag() is static, so a flag can also be drawn without the widget.
 */
#include "ui/flag_icon.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvo {

namespace {

// Height over width, used by both sizeHint() and paintEvent(), which have to agree or the flag
// would not fit its widget.
constexpr double kHeightFactor = 0.7;
// In the painter's own units, not a fraction: the corners stay the same however large the flag is.
constexpr double kRadius = 2.5;

// Common base of the flag drawings.
class _FlagPainter {
public:
    // The factories return pointers to this base, so deleting a painter through one needs the
    // virtual destructor.
    virtual ~_FlagPainter() = default;
    virtual void paint(QPainter& p, const QSizeF& s) const = 0;

protected:
    static void fill(QPainter& p, const QRectF& r, const QColor& c) { p.fillRect(r, c); }
    // Sets its own pen and brush and leaves them set; a caller that draws further shapes has to
    // choose its own again.
    static void disc(QPainter& p, const QPointF& centre, double radius, const QColor& c)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(centre, radius, radius);
    }
};

const QColor kRed(0xB2, 0x22, 0x34);
const QColor kBlue(0x3C, 0x3B, 0x6E);
const QColor kWhite(Qt::white);

class _UsFlagPainter : public _FlagPainter {
public:
    void paint(QPainter& p, const QSizeF& s) const override
    {
        // Seven stripes: the white ground shows through between the red ones at 0, 2, 4 and 6. The
        // blue field covers the upper four.
        const double w = s.width(), h = s.height(), stripe = h / 7;
        fill(p, QRectF(0, 0, w, h), kWhite);
        for (int i = 0; i < 7; i += 2) fill(p, QRectF(0, i * stripe, w, stripe), kRed);
        fill(p, QRectF(0, 0, 0.42 * w, 4 * stripe), kBlue);
        for (int row = 0; row < 4; ++row) {
            // Rows sit at 0.55, 1.5, 2.45 and 3.4 stripes. With a radius of 0.045 h, about 0.32 of
            // a stripe, the last row ends near 3.72, inside the field's 4.
            const double y = (0.95 * row + 0.55) * h / 7;
            const double shift = (row % 2 == 1) ? 0.04 * w : 0.0;
            for (int j = 0; j < 5; ++j) {
                // The rightmost dot of a shifted row lies at 0.045 + 0.3 + 0.04 = 0.385 of the
                // width, left of the field's edge at 0.42.
                const double x = 0.045 * w + 0.075 * w * j + shift;
                if (x < 0.4 * w) disc(p, QPointF(x, y), 0.045 * h, kWhite);
            }
        }
    }
};

class _BrFlagPainter : public _FlagPainter {
public:
    void paint(QPainter& p, const QSizeF& s) const override
    {
        const double w = s.width(), h = s.height();
        fill(p, QRectF(0, 0, w, h), QColor(0x00, 0x9C, 0x3B));
        const QPointF c(w / 2, h / 2);
        // The corners leave 0.08 of the width and 0.1 of the height free at each side.
        QPolygonF rhombus{{c.x() - 0.42 * w, c.y()}, {c.x(), c.y() - 0.4 * h}, {c.x() + 0.42 * w, c.y()},
                          {c.x(), c.y() + 0.4 * h}};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xDF, 0x00));
        p.drawPolygon(rhombus);
        disc(p, c, 0.22 * h, QColor(0x00, 0x27, 0x76));
    }
};

class _EsFlagPainter : public _FlagPainter {
public:
    void paint(QPainter& p, const QSizeF& s) const override
    {
        const double w = s.width(), h = s.height();
        const QColor red(0xAA, 0x15, 0x1B), yellow(0xF1, 0xBF, 0x00);
        // The bands take a quarter, a half and a quarter of the height.
        fill(p, QRectF(0, 0, w, h / 4), red);
        fill(p, QRectF(0, h / 4, w, h / 2), yellow);
        fill(p, QRectF(0, 3 * h / 4, w, h / 4), red);
    }
};

class _TricolorPainter : public _FlagPainter {
public:
    _TricolorPainter(QColor left, QColor middle, QColor right) : c_{left, middle, right} {}
    void paint(QPainter& p, const QSizeF& s) const override
    {
        const double third = s.width() / 3;
        for (int i = 0; i < 3; ++i) fill(p, QRectF(i * third, 0, third, s.height()), c_[i]);
    }

private:
    QColor c_[3];
};

class _HorizontalBandsPainter : public _FlagPainter {
public:
    explicit _HorizontalBandsPainter(QList<QColor> bands) : bands_(std::move(bands)) {}
    void paint(QPainter& p, const QSizeF& s) const override
    {
        // The number of colours decides the band height: three colours give thirds.
        const double band = s.height() / bands_.size();
        for (int i = 0; i < bands_.size(); ++i) fill(p, QRectF(0, i * band, s.width(), band), bands_[i]);
    }

private:
    QList<QColor> bands_;
};

class _CnFlagPainter : public _FlagPainter {
public:
    void paint(QPainter& p, const QSizeF& s) const override
    {
        const double w = s.width(), h = s.height();
        const QColor yellow(0xFF, 0xDE, 0x00);
        fill(p, QRectF(0, 0, w, h), QColor(0xDE, 0x29, 0x10));
        disc(p, QPointF(0.16 * w, 0.32 * h), 0.16 * h, yellow);
        // The centres are fractions of width and height, while the radius follows the height
        // alone, which keeps the dots round.
        for (const QPointF& d : {QPointF(0.32, 0.14), QPointF(0.4, 0.28), QPointF(0.4, 0.46), QPointF(0.32, 0.6)})
            disc(p, QPointF(d.x() * w, d.y() * h), 0.055 * h, yellow);
    }
};

class _JpFlagPainter : public _FlagPainter {
public:
    void paint(QPainter& p, const QSizeF& s) const override
    {
        fill(p, QRectF(QPointF(0, 0), s), kWhite);
        disc(p, QPointF(s.width() / 2, s.height() / 2), 0.3 * s.height(), QColor(0xBC, 0x00, 0x2D));
    }
};

class _KrFlagPainter : public _FlagPainter {
public:
    void paint(QPainter& p, const QSizeF& s) const override
    {
        const double w = s.width(), h = s.height();
        fill(p, QRectF(0, 0, w, h), kWhite);
        const double r = 0.3 * h;
        const QRectF circle(w / 2 - r, h / 2 - r, 2 * r, 2 * r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xCD, 0x2E, 0x3A));
        // drawPie() counts in sixteenths of a degree, counter-clockwise from three o'clock: 0 with
        // a span of 180 * 16 is the upper half, and the call after it starts at 180 degrees for
        // the lower half.
        p.drawPie(circle, 0, 180 * 16);
        p.setBrush(QColor(0x00, 0x47, 0xA0));
        p.drawPie(circle, 180 * 16, 180 * 16);
        // These are the centres of four black bars, so half a bar's width and height is taken off
        // to get the top left corner.
        for (const QPointF& c : {QPointF(0.16, 0.22), QPointF(0.84, 0.22), QPointF(0.16, 0.78), QPointF(0.84, 0.78)})
            fill(p, QRectF(c.x() * w - 0.055 * w, c.y() * h - 0.025 * h, 0.11 * w, 0.05 * h), Qt::black);
    }
};

class _InFlagPainter : public _FlagPainter {
public:
    void paint(QPainter& p, const QSizeF& s) const override
    {
        const double w = s.width(), h = s.height();
        fill(p, QRectF(0, 0, w, h / 3), QColor(0xFF, 0x99, 0x33));
        fill(p, QRectF(0, h / 3, w, h / 3), kWhite);
        fill(p, QRectF(0, 2 * h / 3, w, h / 3), QColor(0x13, 0x88, 0x08));
        const QColor navy(0x00, 0x00, 0x80);
        const QPointF c(w / 2, h / 2);
        // The pen straddles the circle's line: the ring reaches 0.133 h + 0.0225 h, about 0.156 h,
        // from the centre and so stays inside the white band, whose half height is 0.167 h.
        QPen ring(navy, 0.045 * h);
        p.setPen(ring);
        p.setBrush(Qt::NoBrush);
        const double radius = 0.4 * h / 3;
        p.drawEllipse(c, radius, radius);
        // Drawn after the ring, because disc() switches the pen off.
        disc(p, c, 0.035 * h, navy);
    }
};

class _SaFlagPainter : public _FlagPainter {
public:
    void paint(QPainter& p, const QSizeF& s) const override
    {
        const double w = s.width(), h = s.height();
        fill(p, QRectF(0, 0, w, h), QColor(0x00, 0x6C, 0x35));
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawRoundedRect(QRectF(0.15 * w, 0.66 * h, 0.7 * w, 0.075 * h), 0.04 * h, 0.04 * h);
        // Three bars of 0.16 w starting at 0.2, 0.42 and 0.64 leave gaps of 0.06 w and end at 0.8
        // w.
        for (double left : {0.2, 0.42, 0.64})
            p.drawRoundedRect(QRectF(left * w, 0.34 * h, 0.16 * w, 0.07 * h), 0.035 * h, 0.035 * h);
    }
};

using PainterFactory = std::function<std::unique_ptr<_FlagPainter>()>;

const QHash<QString, PainterFactory>& painterTable()
{
    // Built on the first call and shared from then on. It holds factories rather than painters, so
    // a painter lives only for one drawing.
    static const QHash<QString, PainterFactory> painters = [] {
        QHash<QString, PainterFactory> m;
        m.insert(QStringLiteral("en"), [] { return std::make_unique<_UsFlagPainter>(); });
        m.insert(QStringLiteral("pt"), [] { return std::make_unique<_BrFlagPainter>(); });
        m.insert(QStringLiteral("es"), [] { return std::make_unique<_EsFlagPainter>(); });
        m.insert(QStringLiteral("fr"), [] {
            return std::make_unique<_TricolorPainter>(QColor(0x00, 0x23, 0x95), kWhite, QColor(0xED, 0x29, 0x39));
        });
        m.insert(QStringLiteral("de"), [] {
            return std::make_unique<_HorizontalBandsPainter>(
                QList<QColor>{Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)});
        });
        m.insert(QStringLiteral("ru"), [] {
            return std::make_unique<_HorizontalBandsPainter>(
                QList<QColor>{kWhite, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)});
        });
        m.insert(QStringLiteral("zh"), [] { return std::make_unique<_CnFlagPainter>(); });
        m.insert(QStringLiteral("ja"), [] { return std::make_unique<_JpFlagPainter>(); });
        m.insert(QStringLiteral("ko"), [] { return std::make_unique<_KrFlagPainter>(); });
        // Three codes share one drawing.
        for (const char* code : {"hi", "ta", "ml"})
            m.insert(QString::fromLatin1(code), [] { return std::make_unique<_InFlagPainter>(); });
        m.insert(QStringLiteral("ar"), [] { return std::make_unique<_SaFlagPainter>(); });
        return m;
    }();
    return painters;
}

}  // namespace

FlagIcon::FlagIcon(QString code, double width, QWidget* parent) : QWidget(parent), code_(std::move(code)), width_(width)
{
    // The size comes from width_ alone, which the initialiser list has already set.
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TranslucentBackground);
}

void FlagIcon::setCode(const QString& code)
{
    code_ = code;
    // A repaint is enough, since the size does not depend on the code.
    update();
}

bool FlagIcon::hasFlag(const QString& code)
{
    // The match is exact: "en" is found, "EN" or "en-US" is not.
    return painterTable().contains(code);
}

QSize FlagIcon::sizeHint() const
{
    // Rounded up to whole pixels so the drawing fits: a width of 24 gives a height of 16.8 and a
    // widget of 24 by 17.
    return {int(std::ceil(width_)), int(std::ceil(width_ * kHeightFactor))};
}

void FlagIcon::paintFlag(QPainter& painter, const QString& code, const QRectF& rect)
{
    const auto it = painterTable().constFind(code);
    // An unknown code draws nothing here; the text in its place is the business of paintEvent().
    if (it == painterTable().constEnd()) return;
    // Clip, origin, pen, brush and render hint are all changed below, and the caller gets its
    // painter back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect, kRadius, kRadius);
    // The clip is set before the origin moves, because rect is in the caller's coordinates.
    painter.setClipPath(clip);
    painter.translate(rect.topLeft());
    (*it)()->paint(painter, rect.size());
    painter.restore();
}

void FlagIcon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF box(0, 0, width_, width_ * kHeightFactor);
    if (hasFlag(code_)) {
        paintFlag(p, code_, box);
        return;
    }
    QFont f = font();
    f.setBold(true);
    // A pixel size has to be above zero, hence the lower bound of 1 for very small boxes.
    f.setPixelSize(qMax(1, int(box.height() * 0.8)));
    const QFontMetricsF fm(f);
    const double textWidth = fm.horizontalAdvance(code_.toUpper());
    // Shrinks in proportion and rounds down: at size 13, a text 40 wide in a box of 24 gets 13 *
    // 24 / 40 = 7.8, so 7.
    if (textWidth > box.width()) f.setPixelSize(qMax(1, int(f.pixelSize() * box.width() / textWidth)));
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(box, Qt::AlignCenter, code_.toUpper());
}

}  // namespace orvo
