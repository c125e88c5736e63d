#pragma once
// A plain model of the game for checking the solver: its own face-up and play rules,
// built only from the layouts' lists of what each card covers, and an exhaustive search
// with no move order and no pruning beyond remembering the tables already seen.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/LayoutCatalog.h"
#include "rules/SolverTable.h"

class PlainModel {
  public:
    explicit PlainModel(const SolverTable& start) {
        const layouts::LayoutData& data = *layouts::layoutByNumber(start.layout);
        auto deal = std::make_shared<Deal>();
        deal->values = start.values;
        deal->coverers.resize(data.cardTurnCheck());
        for (int p = 0; p < data.cardTurnCheck(); ++p)
            for (int q : data.table.covers(p)) deal->coverers[q].push_back(p);
        deal_ = deal;
        cards_ = data.cardTurnCheck();
        played_ = start.cleared;
        stockLeft_ = start.stockLeft;
        top_ = start.topValue;
    }

    bool won() const {
        for (int p = 0; p < cards_; ++p)
            if (!played(p)) return false;
        return true;
    }
    bool played(int p) const { return (played_ >> p & 1u) != 0; }
    bool faceUp(int p) const {
        if (p < 0 || p >= cards_ || played(p)) return false;
        for (int c : deal_->coverers[p])
            if (!played(c)) return false;
        return true;
    }
    static bool fits(int value, int top) {
        const int gap = (value % 13 - top % 13 + 13) % 13;
        return gap == 1 || gap == 12;
    }
    bool isDraw(int position) const {
        return stockLeft_ > 0 && position == cards_ + stockLeft_ - 1;
    }
    /// Whether pressing `position` does something: the stock's top, or a face-up layout
    /// card that fits the top.
    bool canPress(int position) const {
        return isDraw(position) || (faceUp(position) && fits(deal_->values[position], top_));
    }
    /// Presses `position` as the player would; false when the press does nothing.
    bool press(int position) {
        if (!canPress(position)) return false;
        if (isDraw(position)) {
            --stockLeft_;
        } else {
            played_ |= 1u << position;
        }
        top_ = deal_->values[position];
        return true;
    }
    /// What decides the rest of the game: the played cards, the stock left, the top's rank.
    std::uint64_t state() const {
        return std::uint64_t{played_} | std::uint64_t(stockLeft_) << 32 |
               std::uint64_t(top_ % 13) << 40;
    }

  private:
    // What never changes during a deal, shared by every copy of the model.
    struct Deal {
        std::array<int, 52> values{};
        std::vector<std::vector<int>> coverers;  // entry p: the cards covering p
    };
    std::shared_ptr<const Deal> deal_;
    int cards_ = 0;
    std::uint32_t played_ = 0;
    int stockLeft_ = 0;
    int top_ = 0;
};

/// True when `line`, pressed in order from `start`, is made of presses that each do
/// something and ends with the layout cleared.
inline bool lineWins(const SolverTable& start, const std::vector<int>& line) {
    PlainModel model(start);
    for (int position : line)
        if (!model.press(position)) return false;
    return model.won();
}

/// Whether `start` can be won, by trying every press everywhere; with `drawOnlyWhenStuck`,
/// a line draws only when no layout card can be pressed.
class PlainSearch {
  public:
    explicit PlainSearch(bool drawOnlyWhenStuck = false) : drawOnlyWhenStuck_(drawOnlyWhenStuck) {}
    bool winnable(const SolverTable& start) { return search(PlainModel(start)); }

  private:
    bool search(const PlainModel& model) {
        if (model.won()) return true;
        if (!seen_.insert(model.state())) return false;
        bool played = false;
        for (int position = 0; position < 51; ++position) {
            if (!model.canPress(position) || model.isDraw(position)) continue;
            played = true;
            PlainModel next = model;
            next.press(position);
            if (search(next)) return true;
        }
        if (played && drawOnlyWhenStuck_) return false;
        for (int position = 0; position < 51; ++position) {
            if (!model.isDraw(position)) continue;
            PlainModel next = model;
            next.press(position);
            return search(next);
        }
        return false;
    }
    // The tables seen, as an open-addressing set of their states plus one (0: empty).
    class Seen {
      public:
        bool insert(std::uint64_t state) {
            if (2 * (count_ + 1) > slots_.size()) grow();
            if (!place(slots_, state + 1)) return false;
            ++count_;
            return true;
        }

      private:
        static bool place(std::vector<std::uint64_t>& slots, std::uint64_t entry) {
            std::size_t at = (entry * 0x9e3779b97f4a7c15ULL >> 20) & (slots.size() - 1);
            for (; slots[at] != 0; at = (at + 1) & (slots.size() - 1))
                if (slots[at] == entry) return false;
            slots[at] = entry;
            return true;
        }
        void grow() {
            std::vector<std::uint64_t> bigger(std::max<std::size_t>(1024, slots_.size() * 2), 0);
            for (std::uint64_t entry : slots_)
                if (entry != 0) place(bigger, entry);
            slots_.swap(bigger);
        }
        std::vector<std::uint64_t> slots_;
        std::size_t count_ = 0;
    };
    bool drawOnlyWhenStuck_;
    Seen seen_;
};
