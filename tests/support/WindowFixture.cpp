#include "WindowFixture.h"

#include "controls/Announcer.h"
#include "core/GameState.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

bool WindowFixture::open()
{
    resetState();
    platform.reset(seedForThisTest());
    window = std::make_unique<Form1>(platform);
    window->show();
    return QTest::qWaitForWindowActive(window.get());
}

QString WindowFixture::close()
{
    QStringList problems;
    problems << modals.cancelAll();
    window.reset();
    // The boxes closed above go with the next pass of deferred deletions; let it run now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    problems << platform.runaway;
    problems.removeAll(QString());
    if (QTest::currentTestFailed() || !problems.isEmpty())
        qWarning("the deal's random source was seeded with %u", seedForThisTest());
    return problems.join("; ");
}

uint32_t WindowFixture::seedForThisTest()
{
    // The same seed for a test and row in every run (Qt's own string hash changes between runs):
    // FNV-1a over the test's and the row's names.
    uint32_t seed = 2166136261u;
    for (const char* name : {QTest::currentTestFunction(), QTest::currentDataTag()})
        for (const char* c = name ? name : ""; *c; ++c)
            seed = (seed ^ uint8_t(*c)) * 16777619u;
    return seed;
}

void WindowFixture::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick((popup ? popup : window.get())->windowHandle(), Qt::Key(key), modifiers);
}

void WindowFixture::keys(const QList<int>& sequence)
{
    for (int k : sequence)
        key(k);
}

void WindowFixture::moveCursorTo(int cell)
{
    const int n = state().SizeX;
    for (int i = 0; i < 2 * n; ++i)
        keys({Qt::Key_Up, Qt::Key_Left});
    for (int r = 0; r < cell / n; ++r)
        key(Qt::Key_Down);
    for (int c = 0; c < cell % n; ++c)
        key(Qt::Key_Right);
}

void WindowFixture::layOut(int size, int pattern)
{
    state().setSize(size);
    state().Pattern = int16_t(pattern);
    window->Init();
}

void WindowFixture::resize(int size)
{
    layOut(size, state().Pattern);
}

QStringList WindowFixture::heardAfter(const std::function<void()>& action)
{
    QSignalSpy said(window->announcer(), &Announcer::said);
    action();
    // A message goes out from the next pass of the event loop; two passes show there is no more.
    QApplication::processEvents();
    QApplication::processEvents();
    QStringList heard;
    for (const QList<QVariant>& message : said)
        heard << message.at(0).toString();
    return heard;
}

QImage WindowFixture::grab()
{
    QApplication::processEvents();
    return window->grab().toImage();
}
