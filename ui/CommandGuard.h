#pragma once
#include <functional>

class Platform;

// Whether the window takes a command now. While a message box or the settings dialog waits for
// its answer, nothing starts: a click, a key or a reader's action that got through then would
// play behind the box or open a second one over it. Once the program has ended, nothing starts
// at all.
class CommandGuard {
public:
    explicit CommandGuard(const Platform& platform) : platform_(platform) {}

    bool accepts() const;
    // `run`, wrapped to run only while accepts().
    std::function<void()> command(std::function<void()> run) const;

    // Counts a box or dialog as open for as long as it lives.
    class Modal {
    public:
        explicit Modal(CommandGuard& guard) : guard_(guard) { ++guard_.modalsOpen_; }
        ~Modal() { --guard_.modalsOpen_; }
        Modal(const Modal&) = delete;
        Modal& operator=(const Modal&) = delete;

    private:
        CommandGuard& guard_;
    };

private:
    const Platform& platform_;
    int modalsOpen_ = 0;
};
