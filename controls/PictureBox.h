#pragma once
#include <QColor>
#include <QWidget>

// A filled box, optionally with a two-pixel sunken border. Children go into client(), whose
// origin is just inside the border.
class PictureBox : public QWidget {
public:
    static constexpr int BorderWidth = 2;

    PictureBox(const QColor& background, bool bordered, QWidget* parent);
    QWidget* client() const { return client_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor background_;
    bool bordered_;
    QWidget* client_;
};
