#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar under the items' fixed names: ゲーム, 設定 (an item of the bar
// itself) and ヘルプ, with no access keys and no shortcuts. What each item does is the window's.
class MainMenus {
public:
    void build(QMenuBar* bar);

    QMenu* Game = nullptr;                           // ゲーム
    QAction* Start = nullptr;                        // スタート: deal
    QAction* RePlay = nullptr;                       // リプレイ: deal the last game again
    QAction* GiveUp = nullptr;                       // ギブアップ
    QAction* Fin = nullptr;                          // 終了: the exit item
    QAction* SetA = nullptr;                         // 設定: the settings dialog
    QMenu* Help = nullptr;                           // ヘルプ
    QAction* Index = nullptr;                        // 目次: the help's contents
    QAction* Key_Search = nullptr;                   // キーワードで検索
    QAction* About_Help = nullptr;                   // HELPについて: how to use the help
    QAction* Info = nullptr;                         // バージョン情報: the about box
};
