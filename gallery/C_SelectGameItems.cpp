/*
 * Gathers catalogue lines for one group of the game picker and reshapes them into items. The group
 * text becomes an enum value, a switch collects whole lines for it, and a last loop cuts each line
 * down to name and number. Groups that depend on play results share one C_SelectGameResults per
 * call. Ranking by games played is done on text: a zero-padded count goes in front of the line,
 * the lines are sorted and cut to a limit, and the count is taken off again.
 */
#include "C_SelectGameItems.h"

#include "C_FavoriteGames.h"
#include "C_SelectGameResults.h"
#include "TMahJong_Base.h"
#include "Jong_GameCatalogueLines.h"
#include "Util1.h"

#include <algorithm>

namespace {

using namespace CatalogueColumns;
constexpr int kKeyWidth = 10;
constexpr int kPlayedMost = 50;
constexpr int kNewGames = 51;
// 9999999999 as a 32-bit integer: the most played game gets the smallest key.
constexpr qint64 kMostPlayedBase = 1410065407;

// Compares whole lines. The sort is stable, so lines that differ in case alone keep the order they
// came in.
void fl_SortCaseInsensitive(QStringList& list)
{
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// Gives -1 when the number field is missing or not numeric, so callers can tell a damaged line
// from a game number.
int fl_LineNumber(const QString& sLine)
{
    bool ok = false;
    const int iGame = sLine.mid(kNumberAt, kNumberWidth).toInt(&ok);
    return ok ? iGame : -1;
}

// A short name is padded, so the number starts at the same column in each item.
QString fl_Item(const QString& sLine)
{
    return sLine.left(kNameWidth).leftJustified(kNameWidth, QLatin1Char(' ')) + sLine.mid(kNumberAt, kNumberWidth);
}

// Padding with zeros makes text order equal number order: 7 becomes 0000000007 and sorts before
// 0000000012.
QString fl_Key(qint64 iValue)
{
    return QStringLiteral("%1").arg(iValue, kKeyWidth, 10, QLatin1Char('0'));
}

// The entries sorted by key, the first iKeep kept, the keys taken off again.
QStringList fl_KeepFirstByKey(QStringList entries, int iKeep)
{
    // The keys have equal width, so lines with equal keys are ordered by the text behind them.
    fl_SortCaseInsensitive(entries);
    while (entries.size() > iKeep)
        entries.removeLast();
    for (QString& entry : entries)
        entry.remove(0, kKeyWidth);
    return entries;
}

// fl_Group casts a position in fnSelectGameGroups to this type, so All to New must keep the order
// of that list. None and FirstLoad stand behind them because they have no position there.
enum class EGroup { All, MahJong, Matching, MostPlayed, LessPlayed, Favorites, NotPlayed, Won, PlayedNotWon, Customized, New, None, FirstLoad };

EGroup fl_Group(const QString& sGroup)
{
    if (sGroup == kSelectGameFirstLoad)
        return EGroup::FirstLoad;
    const int i = int(fnSelectGameGroups().indexOf(sGroup));
    return i < 0 ? EGroup::None : EGroup(i);
}

} // namespace

const QStringList& fnSelectGameGroups()
{
    static const QStringList groups = {
        QStringLiteral("All Games"),         QStringLiteral("MahJong Games Only"),     QStringLiteral("Matching Games Only"),
        QStringLiteral("50 Most Played Games"), QStringLiteral("50 Less Played Games"), QStringLiteral("Favorites"),
        QStringLiteral("Not yet Played"),    QStringLiteral("Games Won"),              QStringLiteral("Played and not yet Won"),
        QStringLiteral("Customized"),        QStringLiteral("New Games"),
    };
    return groups;
}

// Positions start at 0 and group numbers at 1: "Favorites" is at position 5 and gives 6. Unlike
// fl_Group, an unknown text ends up as the first group.
int FilterName2Num(const QString& sGroup)
{
    const qsizetype i = fnSelectGameGroups().indexOf(sGroup);
    return i < 0 ? 1 : int(i) + 1;
}

QString FilterNum2Name(int iGroup)
{
    const QStringList& groups = fnSelectGameGroups();
    return iGroup >= 1 && iGroup <= groups.size() ? groups.at(iGroup - 1) : groups.first();
}

QStringList fnCreateSelectGameItems(const QString& sGroup, TMahJong_Base& engine, const QString& sPlayer)
{
    const EGroup group = fl_Group(sGroup);
    const QStringList& slGames = engine.m_slGames;
    C_SelectGameResults results(engine, sPlayer);
    // A line without a readable number counts as 0 won and 0 lost, so it is treated as not yet
    // played.
    auto played = [&results](const QString& sLine, int& iWon, int& iLost) {
        iWon = iLost = 0;
        if (const int iGame = fl_LineNumber(sLine); iGame >= 0)
            results.Read(iGame, iWon, iLost);
    };

    QStringList entries;
    switch (group) {
    case EGroup::All:
        entries = slGames;
        break;
    case EGroup::MahJong:
    case EGroup::Matching: {
        const QString sType = group == EGroup::MahJong ? QStringLiteral("001") : QStringLiteral("002");
        for (const QString& sLine : slGames)
            if (sLine.mid(kTypeAt, 3) == sType)
                entries << sLine;
        break;
    }
    case EGroup::MostPlayed:
    case EGroup::LessPlayed: {
        QStringList keyed;
        for (const QString& sLine : slGames) {
            int iWon = 0, iLost = 0;
            played(sLine, iWon, iLost);
            // Added as 64-bit, so two large counts cannot overflow an int.
            const qint64 iPlayed = qint64(iWon) + iLost;
            // Less played starts with the games never played, while most played leaves them out
            // and may give fewer than 50. Subtracting turns the order round: 12 plays give
            // 1410065395, which sorts before 1410065404 for 3 plays.
            if (group == EGroup::LessPlayed)
                keyed << fl_Key(iPlayed) + sLine;
            else if (iPlayed > 0)
                keyed << fl_Key(kMostPlayedBase - iPlayed) + sLine;
        }
        entries = fl_KeepFirstByKey(keyed, kPlayedMost);
        break;
    }
    case EGroup::Favorites:
        // Favourites stay in the order they are read in, and numbers without a name are left out.
        // fl_Item cuts these lines again, so they have to be laid out like catalogue lines.
        for (int iGame : fnReadFavoriteGameNumbers()) {
            const QString sName = engine.fnGameNumToName(iGame);
            if (!sName.isEmpty())
                entries << fnStrPadR(sName.left(kNameWidth), kNameWidth) + fnIntToStrZero(iGame, kNumberWidth);
        }
        break;
    case EGroup::NotPlayed:
    case EGroup::Won:
    case EGroup::PlayedNotWon:
        for (const QString& sLine : slGames) {
            int iWon = 0, iLost = 0;
            played(sLine, iWon, iLost);
            // One win is enough to leave the not-yet-won group: 1 won and 5 lost counts as Won, 0
            // won and 5 lost as PlayedNotWon.
            const bool bTake = group == EGroup::NotPlayed ? iWon == 0 && iLost == 0 : group == EGroup::Won ? iWon > 0 : iLost > 0 && iWon == 0;
            if (bTake)
                entries << sLine;
        }
        break;
    case EGroup::Customized:
    case EGroup::FirstLoad: {
        if (group == EGroup::FirstLoad)
            entries = slGames;
        QStringList slCustom;
        engine.fnCustomGame_List(slCustom);
        // A damaged index line names no layout file: it cannot be previewed or played.
        for (const QString& sLine : slCustom)
            if (fl_LineNumber(sLine) >= 0)
                entries << sLine;
        break;
    }
    case EGroup::New:
        // Walks back from the end, so the last catalogue line comes first. With 60 games it takes
        // positions 59 down to 9.
        for (qsizetype i = slGames.size() - 1; i >= 0 && i >= slGames.size() - kNewGames; --i)
            entries << slGames.at(i);
        break;
    case EGroup::None:
        break;
    }

    // Most and less played are already ordered by key; Favorites, Customized and New keep the
    // order in which they were collected.
    if (group == EGroup::All || group == EGroup::MahJong || group == EGroup::Matching || group == EGroup::NotPlayed || group == EGroup::Won
        || group == EGroup::PlayedNotWon || group == EGroup::FirstLoad)
        fl_SortCaseInsensitive(entries);

    QStringList items;
    for (const QString& sEntry : entries)
        items << fl_Item(sEntry);
    return items;
}
