#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace orvo {

// A stack of pages filling one area, the top one visible, with the page transitions of the router.
// The area owns its pages: a page dropped from setPages() leaves (animated when it was on top) and
// is deleted.
class PageArea : public QWidget {
    Q_OBJECT
public:
    enum class Style {
        Slide,     // the new page slides in from the trailing edge over the old one
        FadeSlide  // the new page fades in while sliding 3 % of its width into place
    };
    PageArea(Style style, QWidget* parent = nullptr);
    ~PageArea() override;

    // Makes `pages` the area's pages, oldest first; the last one is shown. `backwards` plays the
    // return transition (the leaving page moves out above the page beneath it).
    void setPages(const QList<QWidget*>& pages, bool backwards = false);
    QList<QWidget*> pages() const;
    QWidget* top() const { return pages_.isEmpty() ? nullptr : pages_.last().data(); }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void animate(QWidget* page, bool entering, bool leaveAfter);
    void finish(QWidget* page, bool entering, bool leaveAfter);
    void place(QWidget* page, qreal progress, bool entering);
    // A fade's frame: the changes on its pages are painted, then the pages are placed at the fade's
    // progress and painted at once from their pictures.
    void requestFrame();
    void paintFrame();
    // Puts pictures on the pages in a fade and takes them off the rest.
    void tidyPictures();

    Style style_;
    QList<QPointer<QWidget>> pages_;
    QHash<QWidget*, QVariantAnimation*> animations_;
    bool framePosted_ = false;
};

}  // namespace orvo
