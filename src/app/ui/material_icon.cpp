#include "ui/material_icon.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QThread>
#include <QGlyphRun>
#include <QHash>
#include <QIconEngine>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <utility>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Debian's package installs the face three times under one family (TrueType, WOFF and WOFF2), and the
// font database draws the family from the file it listed last: the WOFF2 one, which FreeType
// decompresses when the face is first opened, for tens of milliseconds on the window's thread. The
// TrueType file of the same face is registered once before the first glyph, so that the glyphs come
// from it, read in place. Where it is missing the family is drawn as before.
void preferTrueTypeFile()
{
    static bool done = false;
    if (done || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || QThread::currentThread() != qApp->thread()) return;
    done = true;
    const QString file = u"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"_s;
    if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
}

}  // namespace

QFont MaterialIcon::font(int pixelSize)
{
    preferTrueTypeFile();
    QFont f(QStringLiteral("Material Icons"));
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

namespace {

// The window's thread looks each name's glyph up once (the font's ligatures make one glyph of a
// name) and draws it from one face at every size. Through the font database, each new size would
// ask fontconfig for its match and open an engine of its own, and every paint would shape the name
// again through the font's thousands of ligatures.
class IconGlyphs {
public:
    static IconGlyphs* forThisThread()
    {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || QThread::currentThread() != qApp->thread() ||
            QCoreApplication::closingDown())
            return nullptr;
        // The faces go with the application, before the font database they come from.
        if (!current_) {
            current_ = std::make_unique<IconGlyphs>();
            qAddPostRoutine([] { current_.reset(); });
        }
        return current_.get();
    }

    // The glyph and the face at `pixelSize`, or nothing where the name is not one glyph of the font.
    std::optional<std::pair<quint32, QRawFont>> find(const QString& name, int pixelSize)
    {
        auto known = glyphs_.constFind(name);
        if (known == glyphs_.cend()) known = glyphs_.insert(name, lookUp(name));
        if (!known.value()) return std::nullopt;
        QRawFont& sized = sized_[pixelSize];
        if (!sized.isValid()) {
            sized = face_;
            sized.setPixelSize(pixelSize);
        }
        if (!sized.isValid()) return std::nullopt;
        return std::pair{*known.value(), sized};
    }

private:
    std::optional<quint32> lookUp(const QString& name)
    {
        QTextLayout layout(name, MaterialIcon::font(kLookUpSize));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1) return std::nullopt;
        const QRawFont face = runs.first().rawFont();
        if (!face.isValid()) return std::nullopt;
        // Every glyph kept is drawn from the first face: one from another face goes the text way.
        if (!face_.isValid()) face_ = face;
        else if (face.familyName() != face_.familyName() || face.styleName() != face_.styleName()) return std::nullopt;
        return runs.first().glyphIndexes().first();
    }

    static constexpr int kLookUpSize = 24;
    static inline std::unique_ptr<IconGlyphs> current_;
    QRawFont face_;
    QHash<QString, std::optional<quint32>> glyphs_;
    QHash<int, QRawFont> sized_;
};

}  // namespace

void MaterialIcon::paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color)
{
    const int pixelSize = int(qMin(rect.width(), rect.height()));
    painter.save();
    painter.setPen(color);
    IconGlyphs* glyphs = IconGlyphs::forThisThread();
    const auto found = glyphs && pixelSize > 0 ? glyphs->find(name, pixelSize) : std::nullopt;
    if (found) {
        // Placed as a line of text aligned to the centre is: its advance centred across, its
        // ascent and descent centred down.
        const auto& [glyph, face] = *found;
        const qreal advance = face.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x();
        const qreal lineHeight = face.ascent() + face.descent();
        QGlyphRun run;
        run.setRawFont(face);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(0, 0)});
        painter.drawGlyphRun(QPointF(rect.x() + (rect.width() - advance) / 2, rect.y() + (rect.height() - lineHeight) / 2 + face.ascent()), run);
    } else {
        painter.setFont(font(pixelSize));
        painter.drawText(rect, Qt::AlignCenter, name);
    }
    painter.restore();
}

QString MaterialIcon::forDirection(const QString& name, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft) return name;
    // Glyphs that point along the reading direction, in mirror pairs.
    static const std::pair<const char*, const char*> kMirrors[] = {
        {"arrow_back", "arrow_forward"},
        {"arrow_back_ios", "arrow_forward_ios"},
        {"arrow_back_ios_new", "arrow_forward_ios"},
        {"chevron_left", "chevron_right"},
        {"navigate_before", "navigate_next"},
        {"keyboard_arrow_left", "keyboard_arrow_right"},
        {"keyboard_double_arrow_left", "keyboard_double_arrow_right"},
        {"first_page", "last_page"},
        {"west", "east"},
    };
    for (const auto& [left, right] : kMirrors) {
        if (name == QLatin1String(left)) return QString::fromLatin1(right);
        if (name == QLatin1String(right)) return QString::fromLatin1(left);
    }
    return name;
}

QPixmap MaterialIcon::pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio)
{
    // A page of many cards asks for the same few pictures hundreds of times (the users page: four
    // buttons and a calendar on each of 200 cards): each is drawn once and shared after that.
    const QString glyph = forDirection(name, QGuiApplication::layoutDirection());
    const QString key = u"%1|%2|%3|%4"_s.arg(glyph).arg(color.rgba()).arg(size).arg(devicePixelRatio);
    // Kept for the program's life (never destroyed after the application object), window's thread only.
    static auto* drawn = new QHash<QString, QPixmap>;
    const bool shared = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (shared)
        if (const auto known = drawn->constFind(key); known != drawn->constEnd()) return *known;
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p, QRectF(0, 0, size, size), glyph, color);
    p.end();
    // Bounded: colours change with the theme, sizes with the screen.
    if (!shared) return pm;
    if (drawn->size() >= 512) drawn->clear();
    drawn->insert(key, pm);
    return pm;
}

namespace {

// An icon drawn when it is drawn: a glyph that points along the reading is drawn for the
// interface's direction at that moment, so a button made before a change of language to or from
// Arabic turns round with it, and a colour read from the theme at that moment follows a change of
// theme. Its pictures are kept per direction, scale and colour.
class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(QString name, std::function<QColor()> color, int size) : name_(std::move(name)), color_(std::move(color)), size_(size) {}

    QIconEngine* clone() const override { return new GlyphIconEngine(name_, color_, size_); }
    QString key() const override { return u"orvo.glyph"_s; }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return QSize(size_, size_).scaled(size, Qt::KeepAspectRatio); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(size_, size_)}; }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        const qreal ratio = std::max<qreal>(1.0, scale);
        const QColor color = color_();
        QPixmap& kept = kept_[{color.rgba(), rightToLeft ? -qRound(ratio * 100) : qRound(ratio * 100)}];
        if (kept.isNull()) kept = MaterialIcon::pixmap(name_, color, size_, ratio);
        QPixmap out = kept;
        const QSize wanted = actualSize(size, mode, QIcon::Off) * ratio;
        if (out.size() != wanted && !wanted.isEmpty()) {
            out = out.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            out.setDevicePixelRatio(ratio);
        }
        // Disabled and selected looks as the style makes them for any picture.
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
                QStyleOption option;
                option.palette = QApplication::palette();
                out = app->style()->generatedIconPixmap(mode, out, &option);
            }
        }
        return out;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return scaledPixmap(size, mode, state, 1.0); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }

private:
    QString name_;
    std::function<QColor()> color_;
    int size_;
    QHash<std::pair<QRgb, int>, QPixmap> kept_;
};

}  // namespace

QIcon MaterialIcon::themedIcon(const QString& name, std::function<QColor()> color, int size)
{
    return QIcon(new GlyphIconEngine(name, std::move(color), size));
}

QIcon MaterialIcon::icon(const QString& name, const QColor& color, int size)
{
    if (forDirection(name, Qt::RightToLeft) != name) return themedIcon(name, [color] { return color; }, size);
    QIcon icon;
    icon.addPixmap(pixmap(name, color, size, 1.0));
    icon.addPixmap(pixmap(name, color, size, 2.0));
    return icon;
}

}  // namespace orvo
