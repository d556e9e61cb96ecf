/*
 * Replaces the widget's own accessible children with the list given at construction; count,
 * lookup, index and hit test all go by positions in it. A child destroyed later leaves a null
 * QPointer, so its slot is still counted and the others keep their indexes.
 */
#include "ChosenChildrenAccessible.h"

ChosenChildrenAccessible::ChosenChildrenAccessible(QWidget* widget, QAccessible::Role role,
                                                   const QList<QWidget*>& children)
    : QAccessibleWidget(widget, role)
{
    for (QWidget* child : children)
        children_.append(child);
}

void ChosenChildrenAccessible::attach(QWidget* widget, QAccessible::Role role, const QList<QWidget*>& children)
{
    QAccessible::registerAccessibleInterface(new ChosenChildrenAccessible(widget, role, children));
}

int ChosenChildrenAccessible::childCount() const
{
    return int(children_.size());
}

QAccessibleInterface* ChosenChildrenAccessible::child(int index) const
{
    if (index < 0 || index >= children_.size() || !children_.at(index))
        return nullptr;
    return QAccessible::queryAccessibleInterface(children_.at(index).data());
}

int ChosenChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    for (int i = 0; i < children_.size(); ++i)
        if (children_.at(i) && children_.at(i).data() == child->object())
            return i;
    return -1;
}

QAccessibleInterface* ChosenChildrenAccessible::childAt(int x, int y) const
{
    // Where children overlap, the first in list order wins. Both rect() and the point are in
    // screen coordinates, so nothing is converted.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
            return c;
    return nullptr;
}
