#include "display_modes/ui/kiosk_screen.h"

#include "ui/style.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace orvo {

KioskScreen::KioskScreen(std::optional<RoomType> fixedRoom, QWidget* parent)
    : QWidget(parent), fixedRoom_(fixedRoom), title_(new QLabel(this)), rooms_(new QLabel(this)), note_(new QLabel(this))
{
    setObjectName(QStringLiteral("kioskScreen"));
    Motion::holdStill(this);  // a kiosk shows a still screen
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    for (QLabel* label : {title_, rooms_, note_}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addStretch();
    title_->setObjectName(QStringLiteral("kioskTitle"));
    title_->setFont(ShellStyle::font(title_, TypeSize::titleLarge, QFont::DemiBold));
    rooms_->setObjectName(QStringLiteral("kioskRooms"));
    note_->setForegroundRole(QPalette::PlaceholderText);
    retranslate();
}

QList<RoomType> KioskScreen::rooms() const
{
    return fixedRoom_ ? QList<RoomType>{*fixedRoom_} : RoomBooking::displayOrder();
}

void KioskScreen::retranslate()
{
    title_->setText(orvo::tr(QStringLiteral("Kiosk")));
    QStringList labels;
    for (RoomType room : rooms()) labels << RoomBooking::roomLabel(room);
    rooms_->setText(labels.join(QStringLiteral(" · ")));
    note_->setText(orvo::tr(QStringLiteral("Coming soon")));
}

void KioskScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

}  // namespace orvo
