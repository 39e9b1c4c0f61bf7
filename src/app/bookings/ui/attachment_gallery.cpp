#include "bookings/ui/attachment_gallery.h"

#include "bookings/attachment_files.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "platform/open_file.h"
#include "platform/plugin_registry.h"
#include "ui/adaptive_panel.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

QToolButton* roundButton(const QString& icon, const QString& tip, const QString& name, QWidget* parent, int size = 40)
{
    const ThemeTokens& t = ShellStyle::tokens();
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(MaterialIcon::icon(icon, t.onSurface, 22));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(size, size);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(u"QToolButton { background: %1; border: 1px solid %2; border-radius: %3px; }"
                          " QToolButton:hover { background: %4; } QToolButton:disabled { background: transparent; border-color: transparent; }"_s
                              .arg(ShellStyle::css(t.raised), ShellStyle::css(t.outline), QString::number(size / 2),
                                   ShellStyle::css(t.hoverTint)));
    return button;
}

QCoro::Task<void> runPanel(QWidget* context, ContentBuilder builder, PanelOptions options)
{
    co_await showAdaptivePanel(context, builder, options);
}

}  // namespace

AttachmentGallery::AttachmentGallery(ImageGallery gallery, QWidget* parent) : QWidget(parent), gallery_(std::move(gallery))
{
    const ThemeTokens& t = ShellStyle::tokens();
    setObjectName(u"attachmentGallery"_s);
    setFocusPolicy(Qt::StrongFocus);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 16);
    v->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    QToolButton* close = roundButton(u"close"_s, orvo::tr(u"Close"_s), u"galleryClose"_s, this, 36);
    connect(close, &QToolButton::clicked, this, [this] { closePanel(this); });
    header->addWidget(close);
    name_ = new QLabel(this);
    name_->setObjectName(u"galleryName"_s);
    name_->setTextFormat(Qt::PlainText);  // a file's name is shown as it is
    name_->setFont(ShellStyle::font(this, TypeSize::bodyLarge, QFont::DemiBold));
    name_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.onSurface)));
    name_->setMinimumWidth(40);
    header->addWidget(name_, 1);
    position_ = new QLabel(this);
    position_->setObjectName(u"galleryPosition"_s);
    position_->setFont(ShellStyle::font(this, TypeSize::label));
    position_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    header->addWidget(position_);
    open_ = roundButton(u"open_in_new"_s, orvo::tr(u"Open"_s), u"galleryOpen"_s, this, 36);
    connect(open_, &QToolButton::clicked, this, [this] { fireAndForget(openInApp(), u"[Gallery] open"_s); });
    header->addWidget(open_);
    v->addLayout(header);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    previous_ = roundButton(u"chevron_left"_s, orvo::tr(u"Previous"_s), u"galleryPrevious"_s, this);
    connect(previous_, &QToolButton::clicked, this, [this] { step(-1); });
    middle->addWidget(previous_);
    auto* stage = new QWidget(this);
    stage->setObjectName(u"galleryStage"_s);
    stage->setStyleSheet(u"QWidget#galleryStage { background: %1; border-radius: 12px; }"_s.arg(
        ShellStyle::css(t.dark ? t.background : t.raised)));
    auto* stageLayout = new QVBoxLayout(stage);
    stageLayout->setContentsMargins(8, 8, 8, 8);
    canvas_ = new QLabel(stage);
    canvas_->setObjectName(u"galleryPicture"_s);
    canvas_->setAlignment(Qt::AlignCenter);
    canvas_->setMinimumSize(120, 120);
    canvas_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    stageLayout->addWidget(canvas_, 1);
    spinner_ = new Spinner(stage, 32, 3);
    spinner_->setObjectName(u"gallerySpinner"_s);
    stageLayout->addWidget(spinner_, 0, Qt::AlignCenter);
    message_ = new QLabel(stage);
    message_->setObjectName(u"galleryFailure"_s);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setFont(ShellStyle::font(this, TypeSize::body));
    message_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    stageLayout->addWidget(message_, 0, Qt::AlignCenter);
    middle->addWidget(stage, 1);
    next_ = roundButton(u"chevron_right"_s, orvo::tr(u"Next"_s), u"galleryNext"_s, this);
    connect(next_, &QToolButton::clicked, this, [this] { step(1); });
    middle->addWidget(next_);
    v->addLayout(middle, 1);

    // A gallery of one picture needs no way to move.
    previous_->setVisible(gallery_.images().size() > 1);
    next_->setVisible(gallery_.images().size() > 1);
    position_->setVisible(gallery_.images().size() > 1);
    showCurrent();
}

void AttachmentGallery::open(QWidget* context, const ImageGallery& gallery)
{
    if (gallery.isEmpty()) return;
    PanelOptions options;
    options.desktopMaxWidth = 1100;
    options.desktopMaxHeightFactor = 0.92;
    const ContentBuilder builder = [gallery](QWidget* parent) -> QWidget* { return new AttachmentGallery(gallery, parent); };
    fireAndForget(runPanel(context, builder, options), u"[Gallery] panel"_s);
}

QString AttachmentGallery::failure() const { return failures_.value(gallery_.current()); }

void AttachmentGallery::step(int delta)
{
    if (delta < 0 ? gallery_.previous() : gallery_.next()) showCurrent();
}

void AttachmentGallery::showCurrent()
{
    const QString url = gallery_.current();
    name_->setText(gallery_.fileName());
    name_->setToolTip(gallery_.fileName());
    position_->setText(gallery_.position());
    previous_->setEnabled(gallery_.canGoBack());
    next_->setEnabled(gallery_.canGoForward());
    shownPicture_ = {};
    canvas_->clear();
    const QString failed = failures_.value(url);
    const QString path = paths_.value(url);
    open_->setEnabled(!path.isEmpty());
    message_->setText(failed);
    message_->setVisible(!failed.isEmpty());
    if (!failed.isEmpty()) {
        spinner_->hide();
        canvas_->hide();
        return;
    }
    if (path.isEmpty()) {
        canvas_->hide();
        spinner_->show();
        fireAndForget(load(url), u"[Gallery] load"_s);
        return;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        failures_.insert(url, orvo::trArgs(u"Failed to open document: %s"_s, {reader.errorString()}));
        showCurrent();
        return;
    }
    shownPicture_ = QPixmap::fromImage(image);
    spinner_->hide();
    canvas_->show();
    fitPicture();
    emit pictureShown();
}

QCoro::Task<void> AttachmentGallery::load(QString url)
{
    QPointer<AttachmentGallery> self(this);
    QString path, failure;
    try {
        path = co_await AttachmentFiles::fetch(url);
    } catch (...) {
        failure = orvo::trArgs(u"Failed to open document: %s"_s, {errorMessage(std::current_exception())});
    }
    if (!self) co_return;
    if (failure.isEmpty())
        paths_.insert(url, path);
    else
        failures_.insert(url, failure);
    // Another picture may be shown by now; this one is ready when it comes back.
    if (gallery_.current() == url) showCurrent();
}

QCoro::Task<void> AttachmentGallery::openInApp()
{
    const QString path = paths_.value(gallery_.current());
    auto* opener = platform::PluginRegistry::instance().get<platform::OpenFile>();
    if (path.isEmpty() || !opener) co_return;
    QPointer<AttachmentGallery> self(this);
    const std::optional<QString> refusal = co_await opener->open(path);
    if (refusal && self) ToastNotification::show(this, *refusal, ToastType::error);
}

void AttachmentGallery::fitPicture()
{
    if (shownPicture_.isNull() || canvas_->width() <= 0) return;
    const qreal ratio = devicePixelRatioF();
    const QSize box = canvas_->size() * ratio;
    // Fitted, never blown up past its own size.
    QPixmap fitted = shownPicture_.width() > box.width() || shownPicture_.height() > box.height()
                         ? shownPicture_.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         : shownPicture_;
    fitted.setDevicePixelRatio(ratio);
    canvas_->setPixmap(fitted);
}

void AttachmentGallery::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_PageUp: step(-1); break;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
    case Qt::Key_Space: step(1); break;
    case Qt::Key_Home:
        if (gallery_.goTo(0)) showCurrent();
        break;
    case Qt::Key_End:
        if (gallery_.goTo(int(gallery_.images().size()) - 1)) showCurrent();
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void AttachmentGallery::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPicture();
}

void AttachmentGallery::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

}  // namespace orvo
