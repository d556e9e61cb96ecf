#pragma once
#include "Platform.h"

#include "ClockRandom.h"

// The real services: QMessageBox, the Qt event loop, a clock-seeded generator, our help window.
class QtPlatform : public Platform {
public:
    int messageBox(QWidget* owner, const std::string& title, const std::string& text, int style) override;
    void pumpEvents() override;
    RandomSource& random() override;
    uint32_t winHelp(QWidget* owner, const std::string& helpFile, uint32_t command, uintptr_t data) override;
    void endProgram() override;
    bool programEnded() const override;

private:
    ClockRandom random_;
    bool ended_ = false;
};
