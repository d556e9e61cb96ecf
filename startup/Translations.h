#pragma once

// The interface is Japanese whatever the desktop's language, so the texts Qt itself supplies
// (message box buttons, the help viewer's search) come in Japanese too, where Qt's
// translations are installed.
class Translations {
public:
    static void installJapanese();
};
