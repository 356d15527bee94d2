#pragma once
// Everything a load changes, so that a load refused after the grid was rebuilt puts the running game
// back exactly as it was.
#include "TMahJong_Base.h"

#include <array>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>

// Every field a load may change besides the grid, in one list that the backup reads and writes alike:
// a field added here is both saved and restored.
template <typename Engine>
auto fnJongLoadFields(Engine& e)
{
    return std::tie(e.m_iGameNum, e.m_iRule_Match_Num, e.m_iRule_Matches_There_Are, e.m_iRule_Tile_Delete_Condition,
                    e.m_iRule_Tiles_Size, e.m_iRule_MahJong_Matching_Type, e.m_iRule_Show_Faces, e.m_bLayoutSaved,
                    e.m_bCustomLayout, e.m_sShuffleNumber, e.m_iTotalMoves, e.m_iTotalUndo, e.m_iScoreUndo, e.m_iTotalRedo,
                    e.m_iScoreRedo, e.m_iTotalSuggestAMove, e.m_iScoreSuggestAMove, e.m_iReshuffleNum, e.m_iReshuffleScore,
                    e.m_iTotalScore, e.m_sScoreType, e.m_sPreviousSuggestMoves, e.m_slUndo, e.m_slRedo, e.m_sLayoutFileName,
                    e.m_iLevelsNumber, e.m_iTilesTotal, e.m_iTilesLeft, e.m_iEditorTileNum, e.m_iGridMax, e.m_iGridMaxX,
                    e.m_iGridMaxY, e.m_iTileSelected01, e.m_iTileSelected02, e.m_iTileSelected03, e.m_iTileSelected04,
                    e.m_iLevelsNumTiles, e.m_iGridX01, e.m_iGridY01);
}

class TJongLoadBackup {
public:
    explicit TJongLoadBackup(const TMahJong_Base& e);
    void fnRestore(TMahJong_Base& e) const;

private:
    // A field as the backup holds it: arrays as std::array, so that they copy whole.
    template <typename T>
    struct TStored {
        using type = T;
    };
    template <typename T, std::size_t N>
    struct TStored<T[N]> {
        using type = std::array<T, N>;
    };
    template <typename Fields>
    struct TStoredFields;
    template <typename... T>
    struct TStoredFields<std::tuple<T&...>> {
        using type = std::tuple<typename TStored<T>::type...>;
    };
    using TValues = TStoredFields<decltype(fnJongLoadFields(std::declval<TMahJong_Base&>()))>::type;

    std::unique_ptr<TJongGridCells[]> m_grid;
    TJongGridColumns m_gridColumns;
    TValues m_values;
};
