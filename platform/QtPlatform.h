#pragma once
#include "Platform.h"

#include "core/ClockRandom.h"
#include "help/HelpDesk.h"

#include <memory>

class QMessageBox;

// The real services: QMessageBox, the Qt event loop, a clock-seeded generator, our help window.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;
    int messageBox(QWidget* owner, const std::string& title, const std::string& text, int style) override;
    void pumpEvents() override;
    RandomSource& random() override;
    uint32_t WinHelpA(QWidget* hWndMain, const char* lpszHelp, uint32_t uCommand, uintptr_t dwData) override;
    std::optional<HeldKeys> keysHeldNow() override;
    void endProgram() override;
    bool programEnded() const override;

    // The box messageBox() shows, for a style of 0, 52 or 65, not yet shown.
    static std::unique_ptr<QMessageBox> buildMessageBox(QWidget* owner, const std::string& title,
                                                        const std::string& text, int style);

    // The one help desk of the run: it keeps the help window and knows where the help lies.
    HelpDesk& helpDesk() { return helpDesk_; }

private:
    ClockRandom random_;
    HelpDesk helpDesk_;
    bool ended_ = false;
};
