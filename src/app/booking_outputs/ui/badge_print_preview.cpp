#include "booking_outputs/ui/badge_print_preview.h"

#include "booking_outputs/ui/badge_actions.h"
#include "booking_outputs/ui/badge_painter.h"
#include "core/l10n/l10n.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo::BadgePrintPreview {

using namespace Qt::StringLiterals;

namespace {

// One side of the badge at a fixed scale.
class PreviewSideView : public QWidget {
public:
    PreviewSideView(BadgeData badge, bool back, QWidget* parent) : QWidget(parent), badge_(std::move(badge)), back_(back)
    {
        setFixedSize(BadgeGeometry::kWidth * 3 / 4, BadgeGeometry::kHeight * 3 / 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(0.75, 0.75);
        if (back_)
            BadgePainter::paintScreenBack(painter, badge_);
        else
            BadgePainter::paintScreenFront(painter, badge_);
    }

private:
    BadgeData badge_;
    bool back_;
};

QLabel* previewCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(u"color: %1; font-weight: 700; letter-spacing: 2px;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    return label;
}

}  // namespace

QWidget* open(QWidget* context, const BadgeData& badge)
{
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(u"badgePrintPreview"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr(u"Print Preview"_s));
    dialog->setMaximumWidth(800);
    dialog->setStyleSheet(u"QDialog#badgePrintPreview { background: %1; }"_s.arg(ShellStyle::css(ShellStyle::panelColor())));
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 24);
    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(tr(u"Print Preview"_s), dialog);
    title->setFont(ShellStyle::font(dialog, TypeSize::title, QFont::Bold));
    auto* subtitle = new QLabel(tr(u"Review both sides before printing"_s), dialog);
    subtitle->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    titles->addWidget(title);
    titles->addWidget(subtitle);
    head->addLayout(titles, 1);
    auto* close = new QToolButton(dialog);
    close->setObjectName(u"badgePrintPreviewClose"_s);
    close->setIcon(MaterialIcon::icon(u"close"_s, ShellStyle::strongColor(), 22));
    close->setAutoRaise(true);
    close->setToolTip(tr(u"Close"_s));
    QObject::connect(close, &QToolButton::clicked, dialog, &QDialog::reject);
    head->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(head);

    // The copies follow the theme: dark ink on a dark theme.
    BadgeData shown = badge;
    shown.darkInk = ShellStyle::isDark();
    auto* scroll = new QScrollArea(dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(600);
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    column->addWidget(previewCaption(u"FRONT"_s, body));
    column->addWidget(new PreviewSideView(shown, false, body), 0, Qt::AlignHCenter);
    auto* rule = new QFrame(body);
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    column->addWidget(previewCaption(u"BACK"_s, body));
    column->addWidget(new PreviewSideView(shown, true, body), 0, Qt::AlignHCenter);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    auto* printNow = new QPushButton(MaterialIcon::icon(u"print"_s, ShellStyle::tokens().onPrimary, 20), tr(u"Print now"_s), dialog);
    printNow->setObjectName(u"badgePrintNow"_s);
    printNow->setMinimumHeight(44);
    QPointer<QWidget> owner(context);
    QPointer<QWidget> window(context ? context->window() : nullptr);
    QObject::connect(printNow, &QPushButton::clicked, dialog, [dialog, owner, window, badge] {
        dialog->accept();
        // Printed after the preview has gone, with the badge's own ink. The view that opened the
        // preview may close before then (a click on the full-screen veil): the badge is printed
        // all the same, over its window.
        QTimer::singleShot(0, qApp, [owner, window, badge] {
            if (QWidget* context = owner ? owner.data() : window.data()) BadgeActions::print(context, {badge});
        });
    });
    layout->addWidget(printNow);
    dialog->resize(560, 760);
    dialog->open();
    return dialog;
}

}  // namespace orvo::BadgePrintPreview
