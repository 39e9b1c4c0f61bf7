#pragma once

#include "updates/universal_update_service.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvo {

// The update dialogs: a blocking one below the minimum supported version (no way to dismiss it),
// and an optional one when a newer version exists ("Depois" closes it unless it is critical).
// "Atualizar Agora" opens the download address; when it cannot be opened (not https, or nothing
// on the desktop opens it) the dialog stays and shows the address to copy, so that even a blocking
// dialog always leaves a way to the new version.
class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    UpdateDialog(UpdateOffer offer, QWidget* parent = nullptr);

    bool isDismissible() const { return dismissible_; }
    const UpdateOffer& offer() const { return offer_; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showAddressToCopy();

    UpdateOffer offer_;
    bool dismissible_;
    QWidget* fallback_ = nullptr;
};

}  // namespace orvo
