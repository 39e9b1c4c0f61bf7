#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace orvo {

// The small flag that stands for a language code: `width` wide and 0.7 of it high, with
// corners of radius 2.5. A code without a flag shows the code in capitals instead.
class FlagIcon : public QWidget {
    Q_OBJECT
public:
    FlagIcon(QString code, double width, QWidget* parent = nullptr);

    QString code() const { return code_; }
    void setCode(const QString& code);
    // Whether a flag is drawn for `code` (exact, lower-case codes).
    static bool hasFlag(const QString& code);
    // Paints the flag of `code` over `rect` (nothing for a code without one).
    static void paintFlag(QPainter& painter, const QString& code, const QRectF& rect);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString code_;
    double width_;
};

}  // namespace orvo
