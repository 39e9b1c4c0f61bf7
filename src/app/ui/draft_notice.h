#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

namespace orvo {

// The line over a form that was filled again from its draft: "Unsaved changes from your last
// visit were restored." in amber, with "Discard", which empties the form (discarded()).
class DraftNotice : public QFrame {
    Q_OBJECT
public:
    explicit DraftNotice(QWidget* parent = nullptr);
    // Another notice of the same look that stays until its button is pressed: `text` and `action`
    // already translated (whoever sets them sets them again at a change of language), `icon` a
    // glyph's name.
    void setWording(const QString& text, const QString& action, const QString& icon);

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
    bool ownWording_ = false;
    QString iconName_;
};

}  // namespace orvo
