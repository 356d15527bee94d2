/*
 * Supplies one style sheet whose rules match on a dynamic property, the function that sets that
 * property on a control, and a loader for library pictures. Mark a control before its style is
 * first applied, because Qt does not re-evaluate property selectors when a property changes later.
 */
#include "C_PickerLook.h"

#include "C_App_Config.h"
#include "C_ResPicture.h"

#include <QWidget>

namespace {

// Must stay the same as the property name spelled out in the selectors below, or no rule matches.
const char* const kMark = "pickerLook";

// Every rule names the marked controls: a bare type rule here would reach every window opened over
// the picker (cream text on the parchment of a message box).
const char* const kBarStyle = R"(
QLabel[pickerLook="true"] { color: #F6E7C8; }
QLabel#lblPageNumber[pickerLook="true"] { font-weight: bold; min-width: 64px; }
QPushButton[pickerLook="true"] {
    color: #FBEFD6; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8A2C20, stop:1 #5E1610);
    border: 1px solid #C9A24E; border-radius: 5px; padding: 4px 14px;
}
QPushButton[pickerLook="true"]:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #A3392A, stop:1 #6E1C14); }
QPushButton[pickerLook="true"]:pressed { background: #4A100B; }
QPushButton[pickerLook="true"]:focus { border-color: #F0D28A; }
QPushButton[pickerLook="true"]:disabled { color: #A88778; border-color: #7D5A3A; background: #5A1E17; }
QComboBox[pickerLook="true"] {
    color: #3A0A06; background: #FBF3E2; border: 1px solid #C9A24E; border-radius: 5px; padding: 3px 10px;
    min-width: 210px;
}
QComboBox[pickerLook="true"]::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 22px; border: none;
    border-left: 1px solid #D9C08C; }
QCheckBox[pickerLook="true"] { color: #F6E7C8; spacing: 6px; }
)";

} // namespace

QString fnPickerStyleSheet()
{
    return QString::fromLatin1(kBarStyle);
}

void fnMarkPickerControl(QWidget* oControl)
{
    // The bool is compared as text, so it meets the selectors' "true".
    oControl->setProperty(kMark, true);
}

QImage fnPickerLibraryPicture(const QString& sName)
{
    QImage picture;
    const TApplication_Config* config = fnAppConfig();
    // Without a configuration the handle passed is 0. On failure a fresh null image is returned,
    // whatever the loader left in the local one.
    if (!fnAppResCaricaBmp(config ? config->m_hDllHandle : 0, picture, sName))
        return QImage();
    return picture;
}
