#pragma once

#include <QObject>
#include <QPointer>

class QPainter;
class QRectF;
class QWidget;

namespace orvo {

// The keyboard's one focus look for the whole application: a rounded outline in the theme's focus
// colour drawn over the window around the focused control. It shows while the keyboard is what
// the person used last (a mouse press hides it until the next key), so a click leaves no ring
// and Tab always shows where it went. Text fields get it too (their own focused border is their
// page's style, which may draw none); a control may ask for a corner radius with the property
// "focusRadius" (logical pixels). It stays under the window's notices (widgets with the property
// "orvoNotice": toasts and bars).
//
// It also gives every button the keys a person expects: Enter and Return press the focused
// button, as Space does.
class FocusRing : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 2;
    static constexpr int kGap = 2;

    explicit FocusRing(QObject* parent = nullptr);
    ~FocusRing() override;

    // The ring of the running application, if one was made.
    static FocusRing* instance();
    // Draws the ring round `control` (a control, or a part of one that a list paints) as it shows
    // round every focused control: kGap outside it, kWidth wide, its corners `radius` (the
    // control's own) plus kGap. A painted list that keeps a current part draws it with this.
    static void paint(QPainter& painter, const QRectF& control, double radius);
    // Whether the ring shows now: the keyboard is what the person used last (true when no ring
    // was made).
    static bool showsNow();
    // Whether a ring is drawn right now, and around what (for tests).
    bool isShown() const;
    QWidget* target() const { return target_; }
    bool keyboardMode() const { return keyboard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retarget(QWidget* focused);
    void scheduleUpdate();
    void place();

    QPointer<QWidget> target_;
    QPointer<QWidget> ring_;
    bool keyboard_ = true;
    bool pending_ = false;
};

}  // namespace orvo
