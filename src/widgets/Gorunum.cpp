/*
 * Builds a Qt style sheet from the colour settings of TProperties. Each setting is turned into a
 * QColor through RenkRgb and written as its name, and pairs of settings become two-stop linear
 * gradients. Rules target widgets by class and by objectName, so the panels, toolbars, group box
 * and status bar must carry the names used here for their colours to apply.
 */
#include "widgets/Gorunum.h"

#include "core/Properties.h"

namespace kv {

QColor Renk(int windowsRengi)
{
    return QColor::fromRgb(RenkRgb(windowsRengi));
}

namespace {
QString ad(int renk)
{
    // QColor::name() gives the "#rrggbb" form that style sheets accept.
    return Renk(renk).name();
}
QString dikeyGecis(int bas, int son)
{
    // The gradient runs top to bottom: y goes from 0 to 1 while x stays at 0.
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(ad(bas), ad(son));
}
QString yatayGecis(int bas, int son)
{
    // The gradient runs left to right; it is used for the top bar and the name bar.
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2)")
        .arg(ad(bas), ad(son));
}
} // namespace

QString GorunumStilSayfasi(const TProperties& p)
{
    QString s;
    s +=
        QStringLiteral("QMainWindow, QWidget#pnlOrta, QTabWidget#pgcWorkArea > QWidget { background: %1; }\n")
            .arg(ad(p.P_FormColor));
    s += QStringLiteral("QWidget#pnlUst { background: %1; }\n"
                        "QWidget#pnlUst QToolBar { background: transparent; border: none; }\n")
             .arg(yatayGecis(p.P_TopBarColorStart, p.P_TopBarColorStop));
    // Toolbar buttons draw white text on the top bar's gradient. When checked, hovered or pressed
    // they switch to black text on the button gradient.
    s += QStringLiteral("QToolBar QToolButton { color: white; padding: 3px; border-radius: 3px; }\n"
                        "QToolBar QToolButton:checked, QToolBar QToolButton:hover, "
                        "QToolBar QToolButton:pressed { background: %1; color: black; }\n")
             .arg(dikeyGecis(p.P_TopBarButtonColorStart, p.P_TopBarButtonColorStop));
    s += QStringLiteral("QWidget#pnlMusteriAdi { background: %1; }\n"
                        "QWidget#pnlMusteriAdi QLabel { color: %2; font-weight: bold; }\n")
             .arg(yatayGecis(p.P_NameBarColorStart, p.P_NameBarColorStop), ad(p.P_NameBarTextColor));
    // The margin-top leaves room for the group box title, which is placed in the margin 6 px from
    // the left.
    s += QStringLiteral("QGroupBox#grpTemsilci { background: %1; border: 1px solid %2; border-radius: 3px; "
                        "margin-top: 1.2em; }\n"
                        "QGroupBox#grpTemsilci::title { subcontrol-origin: margin; left: 6px; }\n")
             .arg(ad(p.P_FormColor), ad(p.P_GridCostCoulmn));
    s += QStringLiteral("QHeaderView::section { color: %1; }\n").arg(ad(p.P_HeaderTextColor));
    s += QStringLiteral("QTableView, QTreeView, QListView { background: %1; alternate-background-color: %2; "
                        "selection-background-color: %3; selection-color: %4; }\n")
             .arg(ad(p.P_GridFirstColor), ad(p.P_GridNextColor), ad(p.P_GridActiveColor),
                  ad(p.P_GridActiveTextColor));
    s += QStringLiteral("QLineEdit:focus, QComboBox:focus, QSpinBox:focus, QDoubleSpinBox:focus, "
                        "QDateEdit:focus, QPlainTextEdit:focus, QTextEdit:focus { background: %1; }\n")
             .arg(ad(p.P_ComponentsFocusColor));
    // A button with the keyboard focus is plainly marked: Enter or Space presses it.
    s += QStringLiteral("QPushButton:focus { border: 2px solid %1; border-radius: 3px; padding: 3px 10px; }\n")
             .arg(ad(p.P_GridActiveColor));
    s += QStringLiteral("QStatusBar#StBarMain { background: %1; }\n"
                        "QStatusBar#StBarMain QLabel { border: 1px solid %2; padding: 0 4px; }\n")
             .arg(ad(p.P_FormColor), ad(p.P_GridCostCoulmn));
    // Rules are appended in a fixed order, so when two rules of equal weight match one widget, the
    // later one wins.
    return s;
}

} // namespace kv
