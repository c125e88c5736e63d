#pragma once
// The solver's transposition table: tables already proved lost. More stock never hurts
// (the extra cards can be drawn off first, and a draw only replaces the top), so a table
// is lost with any stock up to the most it was proved lost with, and an entry keeps, for
// a played set and a top rank, that largest stock. An entry may be overwritten by
// another, which only costs a search again, never a wrong answer.

#include <cstdint>
#include <vector>

class LossTable {
  public:
    /// A table of 2^log2Entries entries (kept between solves, so a solve allocates nothing).
    explicit LossTable(int log2Entries = 18);

    /// Forgets every entry at once (a new deal).
    void clear();
    /// True when `key` (below 2^kKeyBits) was stored since the last clear with a stock of
    /// `stockLeft` cards or more.
    bool lost(std::uint64_t key, int stockLeft) const;
    /// Records that `key` is lost with `stockLeft` (below 2^kStockBits) cards in the stock.
    void store(std::uint64_t key, int stockLeft);

    static constexpr int kKeyBits = 41;
    static constexpr int kStockBits = 5;

  private:
    static constexpr int kGenerationShift = kKeyBits + kStockBits;
    static constexpr int kWays = 4;  // entries one key may sit in, side by side
    static constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << kKeyBits) - 1;

    std::uint64_t bucketOf(std::uint64_t key) const;
    bool holds(std::uint64_t entry, std::uint64_t key) const {
        return (entry & kKeyMask) == key && entry >> kGenerationShift == generation_;
    }
    static int stockOf(std::uint64_t entry) {
        return static_cast<int>(entry >> kKeyBits & ((1u << kStockBits) - 1));
    }

    std::vector<std::uint64_t> entries_;
    std::uint64_t mask_;
    std::uint64_t generation_ = 1;  // entries of older generations count as empty
};
