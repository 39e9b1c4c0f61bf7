#pragma once

#include "ui/flow_step_host.h"

#include <QPointer>
#include <QWidget>

namespace orvo {

// Shows the content of a builder and builds it anew whenever the language changes, so that the
// content appears in the new language (its unsaved input is dropped).
class LocaleAware : public QWidget {
    Q_OBJECT
public:
    explicit LocaleAware(ContentBuilder builder, QWidget* parent = nullptr);
    QWidget* content() const { return content_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void rebuilt();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();

    ContentBuilder builder_;
    QPointer<QWidget> content_;
};

}  // namespace orvo
