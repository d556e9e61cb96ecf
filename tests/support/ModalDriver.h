#pragma once
#include <functional>

class QWidget;

// Acts on the next modal window that opens (a message box, the settings dialog) from inside
// its own event loop, as a player would.
class ModalDriver {
public:
    static void onNextModal(std::function<void(QWidget*)> action);
};
