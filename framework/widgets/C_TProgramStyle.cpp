/*
 * Keeps one Qt style sheet as a text constant and sets it on the application, from where it
 * reaches the widgets that exist and those created later. Where a widget's own sheet conflicts
 * with it, the widget's sheet wins.
 */
#include "C_TProgramStyle.h"

#include <QApplication>

namespace {

// Between rules of equal specificity the later one wins, so the order matters: pressed stands
// after hover, or a button held under the pointer would keep its hover colour. Declarations merge
// one by one: a default button with focus keeps its border 2 pixels wide and takes only the colour
// from the focus rule. A type selector also matches subclasses, and one written after QDialog
// applies just inside dialogs, so tool buttons elsewhere stay untouched, while the QPushButton
// rules apply everywhere. The text ends at the first closing bracket followed by a double quote,
// so it must not contain that pair.
const char* const kProgramStyle = R"(
QDialog, QMessageBox, QFileDialog { background: #f3ecdc; }
QDialog QLabel, QMessageBox QLabel, QFileDialog QLabel { color: #2b1d14; }
QDialog QCheckBox, QDialog QRadioButton, QMessageBox QCheckBox { color: #2b1d14; spacing: 6px; }
QGroupBox { color: #2b1d14; border: 1px solid #d9c08c; border-radius: 6px; margin-top: 10px; padding: 8px 6px 6px 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }

QPushButton {
    color: #fbefd6; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a2c20, stop:1 #5e1610);
    border: 1px solid #c9a24e; border-radius: 5px; padding: 3px 10px;
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a3392a, stop:1 #6e1c14); }
QPushButton:pressed { background: #4a100b; }
QPushButton:default { border: 2px solid #e2be6a; }
QPushButton:focus { border-color: #f0d28a; }
QPushButton:disabled { color: #b99a8a; border-color: #b8a27a; background: #9a6a5c; }

QDialog QToolButton { color: #2b1d14; background: transparent; border: 1px solid transparent; border-radius: 6px; padding: 3px; }
QDialog QToolButton:hover { background: rgba(138, 44, 32, 24); border-color: rgba(201, 162, 78, 160); }
QDialog QToolButton:pressed { background: rgba(138, 44, 32, 48); }
QDialog QToolButton:disabled { color: #a8998a; }

QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QDateEdit, QListView, QTreeView, QTableView {
    color: #2b1d14; background: #fffaf0; border: 1px solid #c9a24e; border-radius: 4px;
    selection-color: #fff4de; selection-background-color: #8a2c20;
}
QLineEdit { padding: 2px 4px; }
QSpinBox { padding: 0 0 0 4px; }
QSpinBox::up-button, QSpinBox::down-button { subcontrol-origin: padding; width: 16px; background: #f3e4c4; border-left: 1px solid #d9c08c; }
QSpinBox::up-button { subcontrol-position: top right; border-top-right-radius: 3px; }
QSpinBox::down-button { subcontrol-position: bottom right; border-bottom-right-radius: 3px; border-top: 1px solid #d9c08c; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: #efd9ae; }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background: #e6c98f; }
QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled { color: #9a8c7c; background: #efe6d2; }
QListView, QTreeView, QTableView { alternate-background-color: #f8efdc; }
QListView::item:selected, QTreeView::item:selected, QTableView::item:selected { color: #fff4de; background: #8a2c20; }
QHeaderView::section {
    color: #3a0a06; background: #eadcbd; border: none; border-right: 1px solid #d9c08c; border-bottom: 1px solid #d9c08c;
    padding: 2px 4px;
}
QTabWidget::pane { background: #fbf6ea; border: 1px solid #d9c08c; border-radius: 4px; top: -1px; }
QTabBar::tab {
    color: #3a0a06; background: #e6d6b4; border: 1px solid #d9c08c; border-bottom: none;
    border-top-left-radius: 5px; border-top-right-radius: 5px; padding: 4px 12px; margin-right: 2px;
}
QTabBar::tab:selected { background: #fbf6ea; font-weight: bold; }
QTabBar::tab:!selected:hover { background: #efe2c6; }
QComboBox {
    color: #3a0a06; background: #fbf3e2; border: 1px solid #c9a24e; border-radius: 5px; padding: 3px 8px;
}
QComboBox:disabled { color: #9a8c7c; background: #efe6d2; }
QComboBox QAbstractItemView { color: #3a0a06; background: #fffaf0; border: 1px solid #c9a24e;
    selection-background-color: #8a2c20; selection-color: #fff4de; }

QMenu { color: #ece6da; background: #2c3036; border: 1px solid #15181c; padding: 4px 0; }
QMenu::item { padding: 5px 26px 5px 24px; }
QMenu::item:selected { background: #474d57; }
QMenu::item:disabled { color: rgba(236, 230, 218, 90); }
QMenu::separator { height: 1px; background: #3a3f47; margin: 4px 8px; }

QToolTip { color: #3a0a06; background: #fbf3e2; border: 1px solid #c9a24e; padding: 3px; }
)";

} // namespace

QString fnProgramStyleSheet()
{
    // Each byte becomes one character, so the sheet has to stay within Latin-1; a character stored
    // as several UTF-8 bytes would come out as several wrong ones.
    return QString::fromLatin1(kProgramStyle);
}

void fnApplyProgramStyle(QApplication& app)
{
    // Replaces the whole application sheet, so rules from elsewhere have to be joined to this text
    // and not set separately. Widgets that already exist are styled again, which makes the call
    // cheapest before windows are built.
    app.setStyleSheet(fnProgramStyleSheet());
}
