#include "C_PickerLook.h"

#include "C_App_Config.h"
#include "C_ResPicture.h"

namespace {

const char* const kBarStyle = R"(
QLabel { color: #F6E7C8; }
QLabel#lblPageNumber { font-weight: bold; min-width: 64px; }
QPushButton {
    color: #FBEFD6; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8A2C20, stop:1 #5E1610);
    border: 1px solid #C9A24E; border-radius: 5px; padding: 4px 14px;
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #A3392A, stop:1 #6E1C14); }
QPushButton:pressed { background: #4A100B; }
QPushButton:disabled { color: #A88778; border-color: #7D5A3A; background: #5A1E17; }
QComboBox {
    color: #3A0A06; background: #FBF3E2; border: 1px solid #C9A24E; border-radius: 5px; padding: 3px 10px;
    min-width: 210px;
}
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 22px; border: none;
    border-left: 1px solid #D9C08C; }
QComboBox QAbstractItemView { color: #3A0A06; background: #FFFAF0; selection-background-color: #8A2C20; selection-color: #FFF4DE; }
QCheckBox { color: #F6E7C8; spacing: 6px; }
)";

} // namespace

QString fnPickerStyleSheet()
{
    return QString::fromLatin1(kBarStyle);
}

QImage fnPickerLibraryPicture(const QString& sName)
{
    QImage picture;
    const TApplication_Config* config = fnAppConfig();
    if (!fnAppResCaricaBmp(config ? config->m_hDllHandle : 0, picture, sName))
        return QImage();
    return picture;
}
