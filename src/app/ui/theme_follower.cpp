#include "ui/theme_follower.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orvo {

namespace {

class ThemeFollower : public QObject {
public:
    ThemeFollower(QWidget* page, std::function<void()> rebuild) : QObject(page), rebuild_(std::move(rebuild))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The rebuild's own style sheet or palette is no change of theme: asking for another
        // rebuild then would rebuild (and repaint) the page at every turn for as long as it is open.
        if (watched == parent() && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && !pending_
            && !rebuilding_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                rebuilding_ = true;
                rebuild_();
                rebuilding_ = false;
            });
        }
        return false;
    }

private:
    std::function<void()> rebuild_;
    bool pending_ = false;
    bool rebuilding_ = false;
};

}  // namespace

void followThemeChanges(QWidget* page, std::function<void()> rebuild)
{
    if (page)
        new ThemeFollower(page, std::move(rebuild));
}

}  // namespace orvo
