#include "C_PlayersCombo.h"

#include "TApplicationPlayers.h"
#include "Util1.h"

#include <QComboBox>

void FillCBOPlayers(QComboBox* cb, const QString& sPlayerSelect)
{
    if (!cb)
        return;
    QStringList names;
    // The names live in the settings file; any players object reads them.
    TApplicationPlayers().FillStringsPlayers(names);
    cb->clear();
    cb->addItems(names);
    const QString wanted = fnRTrim(sPlayerSelect).toLower();
    int index = -1;
    for (int i = 0; i < names.size() && index < 0; ++i)
        if (fnRTrim(names[i]).toLower() == wanted)
            index = i;
    cb->setCurrentIndex(index);
}
