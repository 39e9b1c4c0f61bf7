/*
 * Writes the current theme's palette, style sheet and body font into the whole application.
 * Construction only connects to the theme's change signal, so the first look needs a call of
 * apply(). Later changes go through changeAnimated(), which calls apply() itself, under a fading
 * picture if the window is visible and motion is on.
 */
#include "ui/theme_applier.h"

#include "core/theme_provider.h"
#include "core/motion.h"
#include "ui/focus_ring.h"
#include "ui/style.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>

namespace orvo {

ThemeApplier::ThemeApplier(ThemeProvider& theme, QWidget* root) : QObject(root), theme_(theme), root_(root)
{
    connect(&theme_, &ThemeProvider::changed, this, &ThemeApplier::changeAnimated);
    // One focus ring for the application, made with its look.
    if (!FocusRing::instance()) new FocusRing(this);
}

void ThemeApplier::apply()
{
    const ThemeTokens& tokens = theme_.tokens();
    QApplication::setPalette(ThemeProvider::palette(tokens));
    qApp->setStyleSheet(ShellStyle::applicationStyleSheet(tokens));
    // Only the family is replaced; the application font keeps its size and weight.
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(ThemeProvider::kBodyFamily));
    QApplication::setFont(font);
}

void ThemeApplier::changeAnimated()
{
    QWidget* window = root_ ? root_->window() : nullptr;
    const int ms = Motion::duration(ThemeProvider::kChangeMs);
    if (!window || !window->isVisible() || ms <= 0) {
        apply();
        return;
    }
    // The old look, held as a picture above the window, fades out while the new one shows through.
    if (fade_) fade_->deleteLater();
    auto* picture = new QLabel(window);
    picture->setObjectName(QStringLiteral("themeFade"));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Grabbed before apply(), or the picture would already show the new look and nothing would
    // fade.
    picture->setPixmap(window->grab());
    picture->setGeometry(window->rect());
    apply();
    picture->show();
    picture->raise();
    auto* effect = new QGraphicsOpacityEffect(picture);
    picture->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "opacity", picture);
    anim->setDuration(ms);
    anim->setStartValue(1.0);
    anim->setEndValue(0.0);
    anim->setEasingCurve(QEasingCurve::Linear);
    // The picture owns the effect and the animation, so deleting it frees both and clears `fade_`,
    // which ends isFading().
    connect(anim, &QPropertyAnimation::finished, picture, &QObject::deleteLater);
    fade_ = picture;
    anim->start();
}

}  // namespace orvo
