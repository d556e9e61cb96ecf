#include "HelpWindow.h"

#include "CollectionCheck.h"
#include "HelpBrowser.h"
#include "HelpWords.h"
#include "QuietCurrentEntry.h"
#include "controls/Announcer.h"
#include "controls/Zoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QScreen>
#include <QShortcut>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// The tabs' pages lie in a stack of Qt's own, which a reader would name "layered pane" each time
// the focus enters a tab. Told as a plain group with no name, it is passed over.
QAccessibleInterface* tabStackAsGroup(const QString& className, QObject* object)
{
    auto* stack = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QStackedWidget") || !stack
        || stack->objectName() != QLatin1String("qt_tabwidget_stackedwidget")
        || stack->window()->objectName() != QLatin1String("HelpWindow"))
        return nullptr;
    return new QAccessibleWidget(stack, QAccessible::Grouping);
}
} // namespace

HelpWindow::HelpWindow(const QString& collectionFile, const QString& helpName, QWidget* owner,
                       const QString& nameSpace)
    : QWidget(owner, Qt::Window), helpName_(helpName)
{
    setObjectName("HelpWindow");
    setWindowTitle(HelpWords::windowTitle());
    resize(Zoom::pixels(760), Zoom::pixels(520));

    // The collection may lie in a folder the player cannot write to.
    engine_ = new QHelpEngine(collectionFile, this);
    engine_->setReadOnly(true);
    // Looked at first: Qt Help follows and trusts what the collection's files say.
    usable_ = !collectionFile.isEmpty() && CollectionCheck::isSound(collectionFile, nameSpace) && engine_->setupData()
        && !engine_->registeredDocumentations().isEmpty()
        && contentsReadable() && pageFor("contents").isValid();

    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    layout->addWidget(toolbar);
    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter, 1);
    static const bool tabStackTold = (QAccessible::installFactory(&tabStackAsGroup), true);
    Q_UNUSED(tabStackTold);
    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName("tabs");
    browser_ = new HelpBrowser(*engine_, splitter);
    browser_->setObjectName("page");
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 520});

    QAction* back = toolbar->addAction(HelpWords::back(), browser_, &QTextBrowser::backward);
    QAction* forward = toolbar->addAction(HelpWords::forward(), browser_, &QTextBrowser::forward);
    toolbar->addAction(HelpWords::contents(), this, [this] { showContents(); });
    back->setObjectName("back");
    forward->setObjectName("forward");
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    buildContentsTab();
    buildIndexTab();
    buildKeys();
    buildReaderAccess();
    if (!usable_)
        showProblem();
}

void HelpWindow::buildReaderAccess()
{
    // Read as a window of its own, as the desktop's other windows are.
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(this, QAccessible::Window));
    announcer_ = new Announcer(this);
    // A link reached by Tab is said with its text.
    connect(browser_, &HelpBrowser::linkFocused, announcer_, [this](const QString& text) {
        announcer_->say(HelpWords::link(text));
    });
    // A page opened, from the contents, a keyword or a link, is said with its title.
    connect(browser_, &QTextBrowser::sourceChanged, announcer_, [this] {
        if (openingUntold_)
            tellOpening();
        else if (!browser_->documentTitle().isEmpty())
            announcer_->say(HelpWords::page(browser_->documentTitle()));
    });
    engine_->contentWidget()->setAccessibleName(HelpWords::contents());
    engine_->indexWidget()->setAccessibleName(HelpWords::keywordList());
    engine_->indexWidget()->installEventFilter(this);
    engine_->contentWidget()->installEventFilter(this);
    // The keyword list as the typing narrows it: how many entries, and the first. Connected
    // after the filtering, so it counts the narrowed list.
    connect(keywordField_, &QLineEdit::textChanged, announcer_, [this] { sayKeywords(); });
}

void HelpWindow::sayKeywords()
{
    const QAbstractItemModel* keywords = engine_->indexWidget()->model();
    const int count = keywords ? keywords->rowCount() : 0;
    announcer_->say(HelpWords::keywordsFound(count, count ? keywords->index(0, 0).data().toString() : QString()));
}

void HelpWindow::buildKeys()
{
    // Escape and Ctrl+W close the window, as other viewers on the desktop do.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    // Ctrl+Tab and Ctrl+Shift+Tab go round the tabs wherever the focus is.
    const std::pair<QKeySequence, int> turns[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                                  {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1}};
    for (const auto& [keys, step] : turns) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            tabs_->setCurrentIndex((tabs_->currentIndex() + step + tabs_->count()) % tabs_->count());
        });
    }
    // A tab chosen by the keyboard or the mouse takes the typing: the keyword tab's field,
    // the contents tree.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1) {
            keywordField_->setFocus(Qt::TabFocusReason);
            announcer_->say(whereTheKeysAre());
        } else {
            // The tree taking the keys says where they are.
            focusContents();
        }
    });
}

void HelpWindow::focusContents()
{
    // The tree takes the arrows at once: an entry is current, so the focus shows.
    QHelpContentWidget* contents = engine_->contentWidget();
    if (!contents->currentIndex().isValid() && contents->model() && contents->model()->rowCount() > 0)
        contents->setCurrentIndex(contents->model()->index(0, 0));
    contents->setFocus(Qt::TabFocusReason);
}

void HelpWindow::sayContentsEntry()
{
    // The tree is read with the entry that is current in it; on opening, with the page too.
    if (!openingUntold_)
        announcer_->say(whereTheKeysAre());
}

// Said once the window shows: where the keys are, the entry current there and the page beside
// it; at the first opening the contents and the page come a moment later, so it waits for both.
void HelpWindow::tellOpening()
{
    const QAbstractItemModel* contents = engine_->contentWidget()->model();
    if (!openingUntold_ || !isVisible() || !contents || contents->rowCount() == 0 || browser_->documentTitle().isEmpty())
        return;
    openingUntold_ = false;
    announcer_->say(whereTheKeysAre() + pageTitle());
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::placeBesideOwner()
{
    QWidget* owner = parentWidget();
    if (!owner || !owner->screen())
        return;
    // Beside the main window on its screen, right of it where there is room, else left of
    // it, else narrowed on the side with more room, else as far right as the board allows:
    // over the board only when neither side has room for the narrowest window.
    constexpr int Gap = 8;
    const int NarrowestWidth = Zoom::pixels(320);
    const QRect screen = owner->screen()->availableGeometry();
    const QRect main = owner->frameGeometry();
    // This window's frame is not known before it shows; the window manager gives it the
    // same borders as the main window's.
    const QRect inner = owner->geometry();
    const int frameWidth = main.width() - inner.width();
    const int frameHeight = main.height() - inner.height();
    const QSize outer(width() + frameWidth, height() + frameHeight);
    const int top = qBound(screen.top(), main.top(), qMax(screen.top(), screen.bottom() + 1 - outer.height()));
    if (main.right() + Gap + outer.width() <= screen.right()) {
        move(main.right() + 1 + Gap, top);
    } else if (main.left() - Gap - outer.width() >= screen.left()) {
        move(main.left() - Gap - outer.width(), top);
    } else if (const int roomLeft = main.left() - Gap - screen.left();
               roomLeft >= NarrowestWidth && roomLeft > screen.right() - main.right() - Gap) {
        resize(roomLeft - frameWidth, qMin(height(), screen.height() - frameHeight));
        move(main.left() - Gap - roomLeft, top);
    } else {
        const int left = qMin(main.right() + 1 + Gap, screen.right() + 1 - NarrowestWidth);
        resize(screen.right() + 1 - left - frameWidth, qMin(height(), screen.height() - frameHeight));
        move(left, top);
    }
}

bool HelpWindow::contentsReadable() const
{
    // The index (.qhc) can be whole while the pages (.qch) are damaged; then every page would
    // be blank. (That the pages are regular files, CollectionCheck saw before Qt Help opened them.)
    for (const QString& documentation : engine_->registeredDocumentations()) {
        const QList<QUrl> pages = engine_->files(documentation, QString(), "html");
        if (pages.isEmpty())
            return false;
        for (const QUrl& page : pages)
            if (engine_->fileData(page).isEmpty())
                return false;
    }
    return true;
}

QUrl HelpWindow::pageFor(const QString& identifier) const
{
    const QList<QHelpLink> links = engine_->documentsForIdentifier(identifier);
    return links.isEmpty() ? QUrl() : links.first().url;
}

void HelpWindow::markPageShown(const QUrl& source)
{
    QHelpContentWidget* contents = engine_->contentWidget();
    QUrl page = source;
    page.setFragment(QString());
    const QModelIndex shown = page.isEmpty() ? QModelIndex() : contents->indexOf(page);
    if (shown.isValid() && shown != contents->currentIndex()) {
        const QuietCurrentEntry quiet(contents);
        contents->setCurrentIndex(shown);
    }
}

void HelpWindow::buildContentsTab()
{
    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setObjectName("contents");
    tabs_->addTab(contents, HelpWords::contents());
    connect(contents, &QHelpContentWidget::linkActivated, browser_, [this](const QUrl& url) { browser_->setSource(url); });
    // One click opens an entry's page, as the help's own page says.
    connect(contents, &QTreeView::clicked, browser_, [this](const QModelIndex& index) {
        if (QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
            browser_->setSource(item->url());
    });
    // The tree marks the page shown, however it was reached: an entry, a keyword, a link, and
    // a page shown before the tree was filled.
    connect(browser_, &QTextBrowser::sourceChanged, contents, [this](const QUrl& source) { markPageShown(source); });
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, contents, [this, contents] {
        expandBranches(contents, QModelIndex());
        markPageShown(browser_->source());
        if (tabs_->currentIndex() == 0 && isActiveWindow())
            focusContents();
        tellOpening();
    });
}

// Every entry with entries below it opened, and only those: a tree opened whole with
// expandAll() marks its leaves opened too, and a reader says "expanded" on each.
void HelpWindow::expandBranches(QTreeView* tree, const QModelIndex& parent)
{
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (model->hasChildren(index)) {
            tree->expand(index);
            expandBranches(tree, index);
        }
    }
}

void HelpWindow::buildIndexTab()
{
    auto* page = new QWidget(tabs_);
    page->setObjectName("indexTab");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(HelpWords::keywordPrompt(), page));
    keywordField_ = new QLineEdit(page);
    keywordField_->setObjectName("keyword");
    keywordField_->setClearButtonEnabled(true);
    layout->addWidget(keywordField_);
    QHelpIndexWidget* index = engine_->indexWidget();
    index->setObjectName("index");
    layout->addWidget(index, 1);
    tabs_->addTab(page, HelpWords::keywords());

    connect(keywordField_, &QLineEdit::textChanged, index, [index](const QString& text) { index->filterIndices(text); });
    connect(keywordField_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, index,
            [this, index] { index->filterIndices(keywordField_->text()); });
    connect(index, &QHelpIndexWidget::documentActivated, browser_,
            [this](const QHelpLink& link, const QString&) { browser_->setSource(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, browser_,
            [this](const QList<QHelpLink>& links, const QString&) {
                if (!links.isEmpty())
                    browser_->setSource(links.first().url);
            });
}

void HelpWindow::showProblem()
{
    tabs_->setEnabled(false);
    browser_->setHtml(HelpWords::cannotOpenPage(helpName_));
}

void HelpWindow::showContents()
{
    if (!usable_)
        return;
    tabs_->setCurrentIndex(0);
    focusContents();
    browser_->setSource(pageFor("contents"));
}

void HelpWindow::showKeywordSearch(const QString& keyword)
{
    if (!usable_)
        return;
    tabs_->setCurrentIndex(1);
    keywordField_->setText(keyword);
    engine_->indexWidget()->filterIndices(keyword);
    keywordField_->setFocus(Qt::OtherFocusReason);
    // Opened on the keyword search first, the page pane says how the search works.
    if (browser_->source().isEmpty()) {
        QUrl howTo = pageFor("helponhelp");
        howTo.setFragment("keyword");
        browser_->setSource(howTo);
    }
}

void HelpWindow::showHelpOnHelp()
{
    if (!usable_)
        return;
    browser_->setSource(pageFor("helponhelp"));
}

void HelpWindow::bringForward()
{
    if (!placed_) {
        placeBesideOwner();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    openingUntold_ = usable_;
    tellOpening();
}

QString HelpWindow::whereTheKeysAre() const
{
    if (tabs_->currentIndex() == 1)
        return HelpWords::keywordTab();
    const QModelIndex current = engine_->contentWidget()->currentIndex();
    const QString entry = current.isValid() ? current.data().toString() : QString();
    return HelpWords::contentsTab(entry);
}

QString HelpWindow::pageTitle() const
{
    const QString title = browser_->documentTitle();
    return title.isEmpty() ? QString() : ' ' + HelpWords::page(title);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the contents tree, its current entry is heard; entering the keyword list, the
    // entry that is current in it (or the first).
    if (watched == engine_->contentWidget() && event->type() == QEvent::FocusIn && isVisible())
        sayContentsEntry();
    if (watched == engine_->indexWidget() && event->type() == QEvent::FocusIn) {
        QHelpIndexWidget* index = engine_->indexWidget();
        const QModelIndex current = index->currentIndex().isValid() ? index->currentIndex()
                                                                    : index->model() ? index->model()->index(0, 0) : QModelIndex();
        if (current.isValid())
            announcer_->say(HelpWords::keyword(current.data().toString()));
    }
    return QWidget::eventFilter(watched, event);
}
