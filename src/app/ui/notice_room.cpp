#include "ui/notice_room.h"

#include "platform/preferences.h"
#include "platform/plugin_registry.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMargins>
#include <QPainter>
#include <QPointer>
#include <QColor>
#include <QDebug>
#include <QResizeEvent>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <functional>
#include <future>
#include <optional>

namespace orvo {
namespace {

constexpr const char* kLaneHeight = "orvoNoticeLane";
// The page whose ground the lane continues, while it shows (a QPointer held as a property).
constexpr const char* kGroundPage = "orvoNoticeLaneGroundPage";
constexpr const char* kGroundColor = "orvoNoticeLaneGroundColor";
// The lane's height at the last start and the font it was measured in (QFont::toString()).
constexpr const char* kRememberedHeight = "notice_lane_height";
constexpr const char* kRememberedFont = "notice_lane_font";
// The font a window's lane was measured in.
constexpr const char* kLaneFont = "orvoNoticeLaneFont";

int laneOf(const QWidget* window)
{
    return window ? window->property(kLaneHeight).toInt() : 0;
}

// The lane's ground: the theme's window colour under whatever notice stands there (the window's
// own ground is the platform's, black whatever the theme), or the ground of the page that showed
// last asking for it. It takes no click and no key, and stays under the notices.
class LaneGround : public QWidget {
public:
    explicit LaneGround(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("noticeLaneGround"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        window->installEventFilter(this);
        place();
        lower();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize) place();
        return false;
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) update();
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        const auto* page = parentWidget()->property(kGroundPage).value<QObject*>();
        const auto* shown = qobject_cast<const QWidget*>(page);
        QPainter(this).fillRect(rect(), shown && shown->isVisible() ? shown->property(kGroundColor).value<QColor>()
                                                                   : QApplication::palette().color(QPalette::Window));
    }

private:
    void place()
    {
        setGeometry(NoticeRoom::lane(parentWidget()));
        lower();
    }
};

// The lane's font: two lines of the body face at its type size.
QFont laneFont() { return ShellStyle::font(nullptr, TypeSize::body); }

int laneHeight(const QFont& font)
{
    // Two lines of the body face, the card's padding and the lane's margin.
    const int card = NoticeRoom::kLines * QFontMetrics(font).lineSpacing() + 2 * NoticeRoom::kPadding;
    return card + 2 * NoticeRoom::kMargin;
}

// The height measured ahead (measureAhead) or remembered from the last start, and the font it is
// for.
struct AheadMeasure {
    QFont font;
    std::shared_future<int> height;
    bool remembered = false;
};

// Measures the lane for `font` on a short-lived thread of its own; `then`, if given, gets the height
// on `context`'s thread (not at all once `context` is gone).
std::shared_future<int> measureOnThread(const QFont& font, QObject* context = nullptr, std::function<void(int)> then = {})
{
    // The font is taken on the window's thread; the thread only measures it (the font database
    // serves any thread).
    auto done = std::make_shared<std::promise<int>>();
    std::shared_future<int> height = done->get_future().share();
    QThread* thread = QThread::create([font, done] { done->set_value(laneHeight(font)); });
    thread->setObjectName(QStringLiteral("notice lane"));
    if (context && then) QObject::connect(thread, &QThread::finished, context, [height, then] { then(height.get()); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return height;
}

platform::Preferences* preferences()
{
    return platform::plugin<platform::Preferences>();
}

// The height kept at the last start for `font`, if any.
std::optional<int> rememberedHeight(const QFont& font)
{
    auto* prefs = preferences();
    if (!prefs) return std::nullopt;
    try {
        const auto storedFont = prefs->value(QString::fromLatin1(kRememberedFont));
        const auto stored = prefs->value(QString::fromLatin1(kRememberedHeight));
        if (!storedFont || !stored || storedFont->toString() != font.toString()) return std::nullopt;
        bool ok = false;
        const int height = stored->toInt(&ok);
        // A lane taller than a few lines was not measured here: the file was edited or damaged.
        if (!ok || height <= 2 * NoticeRoom::kMargin || height > 400) return std::nullopt;
        return height;
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Notices] could not read the lane's height kept last time:" << e.what();
        return std::nullopt;
    }
}

void remember(const QFont& font, int height)
{
    if (rememberedHeight(font) == height) return;
    auto* prefs = preferences();
    if (!prefs) return;
    try {
        prefs->setValue(QString::fromLatin1(kRememberedFont), font.toString());
        prefs->setValue(QString::fromLatin1(kRememberedHeight), height);
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Notices] could not keep the lane's height for the next start:" << e.what();
    }
}

// `window`'s lane becomes `height` tall: its content gives up the difference, and what stands in the
// lane or above it places itself again, as at a resize of the window.
void relane(QWidget* window, int height)
{
    const int old = laneOf(window);
    if (old <= 0 || height <= 0 || height == old) return;
    window->setProperty(kLaneHeight, height);
    window->setContentsMargins(window->contentsMargins() + QMargins(0, 0, 0, height - old));
    QResizeEvent resized(window->size(), window->size());
    QCoreApplication::sendEvent(window, &resized);
}

AheadMeasure& aheadMeasure()
{
    static AheadMeasure measure;
    return measure;
}

void repaintGround(QWidget* window)
{
    if (!window) return;
    for (QObject* child : window->children())
        if (child->objectName() == QLatin1String("noticeLaneGround")) static_cast<QWidget*>(child)->update();
}

// Hands the lane the ground of the page it watches as that page shows, and gives it back as the
// page hides or goes.
class GroundFollower : public QObject {
public:
    explicit GroundFollower(QWidget* page) : QObject(page), page_(page) { page->installEventFilter(this); }
    ~GroundFollower() override { release(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != page_) return false;
        if (event->type() == QEvent::Show) {
            window_ = page_->window();
            window_->setProperty(kGroundPage, QVariant::fromValue<QObject*>(page_));
            repaintGround(window_);
        } else if (event->type() == QEvent::Hide) {
            release();
        }
        return false;
    }

private:
    void release()
    {
        if (!window_) return;
        if (window_->property(kGroundPage).value<QObject*>() == page_) window_->setProperty(kGroundPage, QVariant());
        repaintGround(window_);
        window_ = nullptr;
    }

    QWidget* page_;
    QPointer<QWidget> window_;
};

}  // namespace

void NoticeRoom::groundUnder(QWidget* page, const QColor& color)
{
    if (!page) return;
    const bool followed = page->property(kGroundColor).isValid();
    page->setProperty(kGroundColor, color);
    if (!followed) new GroundFollower(page);
    else if (page->isVisible()) repaintGround(page->window());
}

void NoticeRoom::keep(QWidget* window)
{
    if (!window || laneOf(window) > 0) return;
    // Fixed once: the lane never changes its height, so nothing above it ever moves for a notice.
    const QFont font = laneFont();
    const AheadMeasure& ahead = aheadMeasure();
    const bool measured = ahead.height.valid() && ahead.font == font;
    const int height = measured ? ahead.height.get() : laneHeight(font);
    window->setProperty(kLaneHeight, height);
    window->setProperty(kLaneFont, font);
    window->setContentsMargins(window->contentsMargins() + QMargins(0, 0, 0, height));
    new LaneGround(window);
}

void NoticeRoom::measureAhead()
{
    const QFont font = laneFont();
    AheadMeasure& ahead = aheadMeasure();
    if (const std::optional<int> remembered = rememberedHeight(font)) {
        std::promise<int> known;
        known.set_value(*remembered);
        ahead = {font, known.get_future().share(), true};
        return;
    }
    ahead = {font, measureOnThread(font), false};
}

void NoticeRoom::confirm(QWidget* window)
{
    const int kept = laneOf(window);
    if (kept <= 0) return;
    const QFont font = window->property(kLaneFont).value<QFont>();
    const AheadMeasure& ahead = aheadMeasure();
    const bool fromLastStart = ahead.remembered && ahead.font == font && ahead.height.get() == kept;
    if (!fromLastStart) {
        // Measured in this run (ahead or on the spot): kept for the next start.
        remember(font, kept);
        return;
    }
    // Taken from the last start: measured again now that the first frame is out, off the window's
    // thread, as the system's fonts may have changed since. A lane that was wrong is set right once,
    // before anything has stood in it for long, and the right height is kept.
    const QPointer<QWidget> target(window);
    measureOnThread(font, window, [target, font](int height) {
        if (!target) return;
        relane(target, height);
        remember(font, height);
    });
}

QRect NoticeRoom::lane(const QWidget* window)
{
    const int height = laneOf(window);
    if (height <= 0) return {};
    return QRect(0, window->height() - height, window->width(), height);
}

QRect NoticeRoom::contentArea(const QWidget* window)
{
    if (!window) return {};
    return window->rect().adjusted(0, 0, 0, -laneOf(window));
}

int NoticeRoom::cardHeight(const QWidget* window)
{
    return qMax(0, laneOf(window) - 2 * kMargin);
}

QString NoticeRoom::fitted(const QFont& font, const QString& text, int width)
{
    const TextFit::Wrapped wrapped = TextFit::wrap(font, text, width);
    if (wrapped.lines.size() <= kLines) return text;
    QStringList lines = wrapped.lines.mid(0, kLines - 1);
    // The last line shows what it can of the rest.
    lines << TextFit::elided(QFontMetrics(font), wrapped.lines.mid(kLines - 1).join(QLatin1Char(' ')), width);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace orvo
