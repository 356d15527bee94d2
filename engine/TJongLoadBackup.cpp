/*
 * Copies the engine's grid and listed fields at construction and writes them back in fnRestore.
 * The grid moves as raw bytes, the fields pair by pair through copyFields, where overload choice
 * handles plain values and arrays in either direction. Both directions take their order from
 * fnJongLoadFields, so tuple positions agree.
 */
#include "TJongLoadBackup.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

template <typename T>
void copyField(T& to, const T& from)
{
    to = from;
}

template <typename T, std::size_t N>
void copyField(std::array<T, N>& to, const T (&from)[N])
{
    std::copy(std::begin(from), std::end(from), to.begin());
}

template <typename T, std::size_t N>
void copyField(T (&to)[N], const std::array<T, N>& from)
{
    std::copy(from.begin(), from.end(), std::begin(to));
}

template <typename To, typename From>
void copyFields(To&& to, const From& from)
{
    // For an lvalue tuple To is a reference type, which tuple_size_v does not accept, hence
    // remove_reference_t.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (copyField(std::get<I>(to), std::get<I>(from)), ...);
    }(std::make_index_sequence<std::tuple_size_v<std::remove_reference_t<To>>>{});
}

constexpr std::size_t kGridBytes = sizeof(TJongGridCells) * (kJongLevels + 1);

} // namespace

TJongLoadBackup::TJongLoadBackup(const TMahJong_Base& e)
    : m_grid(std::make_unique<TJongGridCells[]>(kJongLevels + 1))
    , m_gridColumns(e.fnGridColumns())
{
    std::memcpy(m_grid.get(), e.m_iGridTile01.get(), kGridBytes);
    copyFields(m_values, fnJongLoadFields(e));
}

void TJongLoadBackup::fnRestore(TMahJong_Base& e) const
{
    std::memcpy(e.m_iGridTile01.get(), m_grid.get(), kGridBytes);
    e.fnSetGridColumns(m_gridColumns);
    copyFields(fnJongLoadFields(e), m_values);
}
