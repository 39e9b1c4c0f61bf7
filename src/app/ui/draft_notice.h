#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace orvo {

// The line over a form that was filled again from its draft: "Unsaved changes from your last
// visit were restored." in amber, with "Discard", which empties the form (discarded()).
class DraftNotice : public QFrame {
    Q_OBJECT
public:
    explicit DraftNotice(QWidget* parent = nullptr);

signals:
    void discarded();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void applyLook();

    QLabel* icon_;
    QLabel* text_;
    QPushButton* discard_;
};

}  // namespace orvo
