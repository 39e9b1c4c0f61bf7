#include "ui/notice_room.h"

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
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <future>

namespace orvo {
namespace {

constexpr const char* kLaneHeight = "orvoNoticeLane";
// The page whose ground the lane continues, while it shows (a QPointer held as a property).
constexpr const char* kGroundPage = "orvoNoticeLaneGroundPage";
constexpr const char* kGroundColor = "orvoNoticeLaneGroundColor";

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

// The height measured ahead (measureAhead) and the font it was measured in.
struct AheadMeasure {
    QFont font;
    std::shared_future<int> height;
};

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
    window->setContentsMargins(window->contentsMargins() + QMargins(0, 0, 0, height));
    new LaneGround(window);
}

void NoticeRoom::measureAhead()
{
    // The font is taken here, on the window's thread; the thread only measures it (the font
    // database serves any thread).
    const QFont font = laneFont();
    auto done = std::make_shared<std::promise<int>>();
    aheadMeasure() = {font, done->get_future().share()};
    QThread* thread = QThread::create([font, done] { done->set_value(laneHeight(font)); });
    thread->setObjectName(QStringLiteral("notice lane"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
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
