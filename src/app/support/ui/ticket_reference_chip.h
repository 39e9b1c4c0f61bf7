#pragma once

#include <QWidget>

namespace orvo {

// A ticket's reference code in a small chip (shortened to its first and last four characters when
// it has ten or more), with a copy icon; a click puts the whole code on the clipboard and says so.
class TicketReferenceChip : public QWidget {
    Q_OBJECT
public:
    explicit TicketReferenceChip(const QString& code, QWidget* parent = nullptr);
    QString code() const { return code_; }
    QString shownText() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void copy();
    QFont codeFont() const;
    QString code_;
};

}  // namespace orvo
