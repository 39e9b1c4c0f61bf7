#pragma once

#include "plugin.h"

class QWidget;

namespace orvo::platform {

// An emoji chooser. The host may offer none; then the app uses its own picker widget.
class EmojiPicker : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "emoji_picker";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual bool isAvailable() const = 0;
};

}  // namespace orvo::platform
