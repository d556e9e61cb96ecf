/*
 * Fills the menu bar in display order and keeps the actions in public fields, which are null until
 * build() has run. It connects nothing, so choosing an item has no effect until the owner connects
 * it.
 */
#include "MainMenus.h"

#include <QMenu>
#include <QMenuBar>
#include <utility>

void MainMenus::build(QMenuBar* bar)
{
    Game = bar->addMenu("ゲーム");
    Game->setObjectName("Game");
    Start = Game->addAction("スタート");
    RePlay = Game->addAction("リプレイ");
    GiveUp = Game->addAction("ギブアップ");
    // The separators are named too (Dummy, Dummy2), though nothing reads them.
    Game->addSeparator()->setObjectName("Dummy");
    Fin = Game->addAction("終了");
    // An action added straight to the bar is an item that triggers at once, with no menu dropping
    // down.
    SetA = bar->addAction("設定");
    Help = bar->addMenu("ヘルプ");
    Help->setObjectName("Help");
    Index = Help->addAction("目次");
    Key_Search = Help->addAction("キーワードで検索");
    Help->addSeparator()->setObjectName("Dummy2");
    About_Help = Help->addAction("HELPについて");
    Info = Help->addAction("バージョン情報");
    const std::pair<QAction*, const char*> names[] = {
        {Start, "Start"}, {RePlay, "RePlay"}, {GiveUp, "GiveUp"}, {Fin, "Fin"}, {SetA, "SetA"},
        {Index, "Index"}, {Key_Search, "Key_Search"}, {About_Help, "About_Help"}, {Info, "Info"}};
    for (const auto& [action, name] : names)
        action->setObjectName(name);
    // A menu's entry in the bar is an object of its own, named apart from the menu so a search by
    // name can tell them apart.
    Game->menuAction()->setObjectName("GameMenu");
    Help->menuAction()->setObjectName("HelpMenu");
    // Nothing to replay or give up before the first deal.
    RePlay->setEnabled(false);
    GiveUp->setEnabled(false);
}
