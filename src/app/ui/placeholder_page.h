#pragma once

#include <QWidget>

class QLabel;

namespace orvo {

// Stands in for a page whose part of the application is not built yet: names the page.
class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    PlaceholderScreen(const QString& screenName, const QString& location, QWidget* parent = nullptr);
    QString screenName() const { return screenName_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString screenName_;
    QLabel* note_;
};

}  // namespace orvo
