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
        if (watched == parent() && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                rebuild_();
            });
        }
        return false;
    }

private:
    std::function<void()> rebuild_;
    bool pending_ = false;
};

}  // namespace

void followThemeChanges(QWidget* page, std::function<void()> rebuild)
{
    if (page)
        new ThemeFollower(page, std::move(rebuild));
}

}  // namespace orvo
