// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/style.h"

#include "toolkit/qt/convert.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

#include <memory>

namespace tk::qt {

namespace {

    class ProgramStyle : public QProxyStyle {
    public:
        ProgramStyle()
            : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        {
        }

        // Command buttons paint their face flat in the button colour of their
        // palette, disabled ones too (their text comes out greyed), with a
        // thin outline; a pressed button darkens a little, a focused one shows
        // a dashed frame.
        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
            const QWidget* widget) const override
        {
            if (element != PE_PanelButtonCommand) {
                QProxyStyle::drawPrimitive(element, option, painter, widget);
                return;
            }
            const bool pressed = option->state & (State_Sunken | State_On);
            const QColor face = option->palette.color(QPalette::Button);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->fillRect(option->rect, pressed ? face.darker(115) : face);
            painter->setPen(QColor(0x50, 0x50, 0x50));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            if (option->state & State_HasFocus)
                paint_focus_frame(*painter, option->rect.adjusted(2, 2, -3, -3));
            painter->restore();
        }

        // A menu bar command reached with Alt and the arrow keys is only
        // selected, never pressed, as these commands open no menu; show it
        // highlighted all the same.
        void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
            const QWidget* widget) const override
        {
            if (element == CE_MenuBarItem && (option->state & State_Selected)) {
                if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                    QStyleOptionMenuItem highlighted = *item;
                    highlighted.state |= State_Sunken;
                    QProxyStyle::drawControl(element, &highlighted, painter, widget);
                    return;
                }
            }
            QProxyStyle::drawControl(element, option, painter, widget);
        }

        QIcon standardIcon(
            StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
        {
            if (icon != SP_ToolBarHorizontalExtensionButton)
                return QProxyStyle::standardIcon(icon, option, widget);
            // Two chevrons pointing right, ">>".
            QPixmap arrow(16, 16);
            arrow.fill(Qt::transparent);
            QPainter painter(&arrow);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(40, 40, 40), 1.6));
            for (const int x : { 3, 8 })
                painter.drawPolyline(QPolygonF({ QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12) }));
            return QIcon(arrow);
        }
    };

} // namespace

QStyle* program_style()
{
    return new ProgramStyle;
}

bool is_program_style(const QStyle* style)
{
    return dynamic_cast<const ProgramStyle*>(style) != nullptr;
}

QPalette program_palette()
{
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette light = fusion->standardPalette();
        QPalette all_set;
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                if (role != QPalette::NoRole)
                    all_set.setBrush(group, role, light.brush(group, role));
            }
        return all_set;
    }();
    return palette;
}

void paint_focus_frame(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(rect);
    painter.restore();
}

void use_program_palette()
{
    const QPalette palette = program_palette();
    QApplication::setPalette(palette);
    // Tooltips keep a palette of their own.
    QToolTip::setPalette(palette);
}

void use_window_font()
{
    const QFont font = qfont(WindowDesign {}.font);
    QApplication::setFont(font); // and forgets the fonts a theme gave single kinds of widget
    QToolTip::setFont(font);
}

} // namespace tk::qt
