#pragma once
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QWidget>

// What assistive tools see of a container: only the children chosen, in the order chosen (the
// order the eye reads them), so lines, squares and other drawing that carry nothing are not
// in the tree. With no children chosen the container is a single item, such as a picture
// read by its name.
class ChosenChildrenAccessible : public QAccessibleWidget {
public:
    ChosenChildrenAccessible(QWidget* widget, QAccessible::Role role, const QList<QWidget*>& children);
    // Registers the interface for the widget; Qt's accessibility cache owns it from then on.
    static void attach(QWidget* widget, QAccessible::Role role, const QList<QWidget*>& children);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QList<QPointer<QWidget>> children_;
};
