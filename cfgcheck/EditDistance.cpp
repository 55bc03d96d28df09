/*
 * Computes the optimal-string-alignment distance between two byte strings and gives up as soon as
 * it must exceed limit. Cells outside the diagonal band, or past limit, hold limit + 1, so no sum
 * can overflow and every comparison with limit stays exact.
 */
#include "EditDistance.h"

#include <algorithm>
#include <vector>

std::optional<int> editDistanceWithin(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    // A length gap alone already needs that many inserts or deletes.
    if (std::abs(n - m) > limit) return std::nullopt;
    const int beyond = limit + 1;
    // Three rows of the optimal-string-alignment table, reused between calls;
    // only a band of 2 * limit + 1 cells around the diagonal can stay in limit.
    thread_local std::vector<int> rows;
    rows.assign(3 * static_cast<std::size_t>(m + 1), beyond);
    int* before = rows.data();
    int* previous = before + m + 1;
    int* current = previous + m + 1;
    for (int j = 0; j <= std::min(m, limit); ++j) previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        std::fill(current, current + m + 1, beyond);
        if (i <= limit) current[0] = i;
        int rowBest = current[0];
        for (int j = std::max(1, i - limit); j <= std::min(m, i + limit); ++j) {
            int best =
                std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, before[j - 2] + 1);
            current[j] = std::min(best, beyond);
            rowBest = std::min(rowBest, current[j]);
        }
        // Every later cell is built on a cell of this row plus a non-negative cost, so once the
        // whole row passes limit, the result cannot come back within it.
        if (rowBest > limit) return std::nullopt;
        // The pointers rotate, and the oldest row becomes the next current and is refilled.
        // Example: "AB" against "BA" with limit 1: the swap test at i = j = 2 reads before[0] = 0
        // and gives 1.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m] <= limit ? std::optional<int>(previous[m]) : std::nullopt;
}
