#pragma once
// Message boxes that are recorded instead of shown, so no test waits on a box.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "desktop/messageboxes.h"

namespace tovrek::testing {

class RecordingBoxes : public MessageBoxes {
public:
    struct Shown {
        QWidget* parent;
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    std::vector<Shown> shown;
    std::function<void(const Shown&)> onShow;  // runs while the box would be open

    void show(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons) override
    {
        shown.push_back({parent, text, icon, buttons});
        if (onShow)
            onShow(shown.back());
    }
};

}  // namespace tovrek::testing
