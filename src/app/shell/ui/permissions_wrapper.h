#pragma once

#include <QWidget>

namespace orvo {

// Shows its one child unchanged and, once after it is first shown, asks for the device permissions.
class PermissionsWrapper : public QWidget {
    Q_OBJECT
public:
    explicit PermissionsWrapper(QWidget* child, QWidget* parent = nullptr);
    QWidget* child() const { return child_; }
    // Puts `child` in place of the current one (which is deleted).
    void setChild(QWidget* child);

signals:
    // The requests ran to their end (whatever was granted).
    void permissionsRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* child_;
    bool asked_ = false;
};

}  // namespace orvo
