#include "SharedPaletteStyle.h"

#include <QStyleOption>

namespace {
// The program draws with a handful of palettes; more than this means a caller makes colours
// up as it goes, and those are drawn with their own palette rather than kept.
constexpr qsizetype MostPalettesKept = 32;

// Draws with a copy of the option, of its own kind, that holds the given palette. The copy
// lives on the stack: options have no virtual destructor.
template <typename Option, typename Draw>
void drawCopy(const QStyleOption* option, const QPalette& palette, const Draw& draw)
{
    Option copy(*static_cast<const Option*>(option));
    copy.palette = palette;
    draw(&copy);
}

// False for an option of a kind not known here, which is drawn as it came.
template <typename Draw>
bool drawWithPalette(const QStyleOption* option, const QPalette& palette, const Draw& draw)
{
    switch (option->type) {
    case QStyleOption::SO_Default: drawCopy<QStyleOption>(option, palette, draw); return true;
    case QStyleOption::SO_FocusRect: drawCopy<QStyleOptionFocusRect>(option, palette, draw); return true;
    case QStyleOption::SO_Button: drawCopy<QStyleOptionButton>(option, palette, draw); return true;
    case QStyleOption::SO_Tab: drawCopy<QStyleOptionTab>(option, palette, draw); return true;
    case QStyleOption::SO_MenuItem: drawCopy<QStyleOptionMenuItem>(option, palette, draw); return true;
    case QStyleOption::SO_Frame: drawCopy<QStyleOptionFrame>(option, palette, draw); return true;
    case QStyleOption::SO_ProgressBar: drawCopy<QStyleOptionProgressBar>(option, palette, draw); return true;
    case QStyleOption::SO_ToolBox: drawCopy<QStyleOptionToolBox>(option, palette, draw); return true;
    case QStyleOption::SO_Header:
        // The second version adds fields that a copy of the first would lose.
        if (option->version >= QStyleOptionHeaderV2::Version)
            drawCopy<QStyleOptionHeaderV2>(option, palette, draw);
        else
            drawCopy<QStyleOptionHeader>(option, palette, draw);
        return true;
    case QStyleOption::SO_DockWidget: drawCopy<QStyleOptionDockWidget>(option, palette, draw); return true;
    case QStyleOption::SO_ViewItem: drawCopy<QStyleOptionViewItem>(option, palette, draw); return true;
    case QStyleOption::SO_TabWidgetFrame: drawCopy<QStyleOptionTabWidgetFrame>(option, palette, draw); return true;
    case QStyleOption::SO_TabBarBase: drawCopy<QStyleOptionTabBarBase>(option, palette, draw); return true;
    case QStyleOption::SO_RubberBand: drawCopy<QStyleOptionRubberBand>(option, palette, draw); return true;
    case QStyleOption::SO_ToolBar: drawCopy<QStyleOptionToolBar>(option, palette, draw); return true;
    case QStyleOption::SO_Complex: drawCopy<QStyleOptionComplex>(option, palette, draw); return true;
    case QStyleOption::SO_Slider: drawCopy<QStyleOptionSlider>(option, palette, draw); return true;
    case QStyleOption::SO_SpinBox: drawCopy<QStyleOptionSpinBox>(option, palette, draw); return true;
    case QStyleOption::SO_ToolButton: drawCopy<QStyleOptionToolButton>(option, palette, draw); return true;
    case QStyleOption::SO_ComboBox: drawCopy<QStyleOptionComboBox>(option, palette, draw); return true;
    case QStyleOption::SO_TitleBar: drawCopy<QStyleOptionTitleBar>(option, palette, draw); return true;
    case QStyleOption::SO_GroupBox: drawCopy<QStyleOptionGroupBox>(option, palette, draw); return true;
    case QStyleOption::SO_SizeGrip: drawCopy<QStyleOptionSizeGrip>(option, palette, draw); return true;
    default: return false;
    }
}
} // namespace

SharedPaletteStyle::SharedPaletteStyle(QStyle* base)
    : QProxyStyle(base)
{
}

QPalette SharedPaletteStyle::sharedFor(const QPalette& palette) const
{
    // Equal palettes hold the same colours in every group; which group is drawn with is the
    // caller's own.
    for (const QPalette& kept : palettes_)
        if (kept == palette) {
            QPalette shared = kept;
            shared.setCurrentColorGroup(palette.currentColorGroup());
            return shared;
        }
    if (palettes_.size() < MostPalettesKept)
        palettes_.append(palette);
    return palette;
}

template <typename Draw>
void SharedPaletteStyle::drawShared(const QStyleOption* option, const Draw& draw) const
{
    if (!option || !drawWithPalette(option, sharedFor(option->palette), draw))
        draw(option);
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    drawShared(option, [&](const QStyleOption* shared) {
        QProxyStyle::drawPrimitive(element, shared, painter, widget);
    });
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    drawShared(option, [&](const QStyleOption* shared) {
        QProxyStyle::drawControl(element, shared, painter, widget);
    });
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const
{
    // Every kind from SO_Complex on is a complex option, so the copy is one too.
    drawShared(option, [&](const QStyleOption* shared) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(shared), painter, widget);
    });
}
