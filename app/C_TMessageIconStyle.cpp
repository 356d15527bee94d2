/*
 * Answers requests for the information and question icons with the program's own dialog icons and
 * leaves other icons to the base style.
 */
#include "C_TMessageIconStyle.h"

#include "Dlg_Icons.h"

QIcon C_TMessageIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_MessageBoxInformation:
        return fnDlgIcon(TDlgIcon::Information);
    case SP_MessageBoxQuestion:
        return fnDlgIcon(TDlgIcon::Question);
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}
