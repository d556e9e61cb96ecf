// The floor scripts/bench.sh measures the game beside: what any Qt Widgets window with a menu
// bar costs on this machine, to start and to keep.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Tumblet");
    window.menuBar()->addMenu("ゲーム")->addAction("スタート");
    window.resize(304, 424);
    window.show();
    return app.exec();
}
