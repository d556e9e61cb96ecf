#include "WindowFixture.h"

#include "GameState.h"

#include <QCoreApplication>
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
