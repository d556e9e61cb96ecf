#include "HelpDesk.h"

#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

HelpWindow* HelpDesk::window() const
{
    return window_;
}

QStringList HelpDesk::collectionFolders() const
{
    if (!folders_.isEmpty())
        return folders_;
    const QString programDir = QCoreApplication::applicationDirPath();
    // Installed as <prefix>/bin/tumblet with its help in <prefix>/share/tumblet/help.
    const QString binDir = QStringLiteral(TUMBLET_BIN_INSTALL_DIR);
    const QString prefix = QDir(programDir + "/" + QString("../").repeated(binDir.count('/') + 1)).absolutePath();
    return {programDir + "/help", prefix + "/" + QStringLiteral(TUMBLET_HELP_INSTALL_DIR)};
}

void HelpDesk::setCollectionFolders(const QStringList& folders)
{
    folders_ = folders;
}

QString HelpDesk::findCollection(const std::string& helpFile) const
{
    // Only the file's own name counts: a folder in it, or the current folder, never does.
    const QString base = QFileInfo(QString::fromLocal8Bit(helpFile.c_str())).completeBaseName().toLower();
    if (base.isEmpty())
        return {};
    for (const QString& folder : collectionFolders()) {
        const QString candidate = QDir(folder).absoluteFilePath(base + ".qhc");
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

namespace {
// The namespace the game's help pages are compiled under (help/text/tumblet.qhp).
const QString GameNamespace = QStringLiteral("org.tumblet.help");
} // namespace

HelpWindow* HelpDesk::ensureWindow(QWidget* owner, const std::string& helpFile)
{
    if (window_ && (windowFile_ != helpFile || window_->parentWidget() != owner))
        closeWindow();
    if (!window_) {
        // Owned by the calling window, so it goes when the program's window goes. Closed, it
        // only hides, and the next request shows it again as it was.
        auto* collection = new PrivateCollection(findCollection(helpFile), digests_);
        window_ = new HelpWindow(collection->path(), QString::fromLocal8Bit(helpFile.c_str()), owner, GameNamespace);
        collection->setParent(window_);
        windowFile_ = helpFile;
    }
    return window_;
}

void HelpDesk::closeWindow()
{
    delete window_.data();
    window_ = nullptr;
}

bool HelpDesk::showContents(QWidget* owner, const std::string& helpFile)
{
    HelpWindow* window = ensureWindow(owner, helpFile);
    window->showContents();
    return bringForward(window);
}

bool HelpDesk::showKeywordSearch(QWidget* owner, const std::string& helpFile, const QString& keyword)
{
    HelpWindow* window = ensureWindow(owner, helpFile);
    window->showKeywordSearch(keyword);
    return bringForward(window);
}

bool HelpDesk::showHelpOnHelp(QWidget* owner, const std::string& helpFile)
{
    HelpWindow* window = ensureWindow(owner, helpFile);
    window->showHelpOnHelp();
    return bringForward(window);
}

bool HelpDesk::bringForward(HelpWindow* window)
{
    window->bringForward();
    return window->isUsable();
}
