/*
 * Remembers lost tables in one flat array of 64-bit words, each packing a key, the largest losing
 * stock and a generation. A key hashes to one bucket of neighbouring words, which lost() scans and
 * store() updates. clear() normally just advances the generation, so older words stop matching
 * without being touched.
 */
#include "rules/LossTable.h"

#include <algorithm>

// The exponent is held to 4 .. 28. The mask drops the low two bits of an index, so a bucket starts
// at a multiple of kWays and its last way stays inside the array.
LossTable::LossTable(int log2Entries)
    : entries_(std::size_t{1} << std::clamp(log2Entries, 4, 28), 0),
      mask_((entries_.size() - 1) & ~std::uint64_t{kWays - 1}) {}

void LossTable::clear() {
    ++generation_;
    // The generation has 23 bits above the 41 of key and stock. Wiped words carry generation 0,
    // which never matches because counting restarts at 1.
    if (generation_ >> (64 - kGenerationShift) != 0) {  // the generations ran out: wipe
        std::fill(entries_.begin(), entries_.end(), 0);
        generation_ = 1;
    }
}

std::uint64_t LossTable::bucketOf(std::uint64_t key) const {
    // splitmix64's finaliser spreads neighbouring played sets over the table.
    std::uint64_t h = key + 0x9e3779b97f4a7c15ULL;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
    return (h ^ (h >> 31)) & mask_;
}

bool LossTable::lost(std::uint64_t key, int stockLeft) const {
    const std::uint64_t* bucket = &entries_[bucketOf(key)];
    for (int way = 0; way < kWays; ++way)
        if (holds(bucket[way], key)) return stockOf(bucket[way]) >= stockLeft;
    return false;
}

void LossTable::store(std::uint64_t key, int stockLeft) {
    std::uint64_t* bucket = &entries_[bucketOf(key)];
    const std::uint64_t entry =
        key | std::uint64_t(stockLeft) << kKeyBits | generation_ << kGenerationShift;
    int free = -1;
    for (int way = 0; way < kWays; ++way) {
        if (holds(bucket[way], key)) {
            if (stockOf(bucket[way]) < stockLeft) bucket[way] = entry;
            return;
        }
        // The scan goes on after a free way is found, because the key may sit in a later one and
        // must not be stored twice.
        if (free < 0 && bucket[way] >> kGenerationShift != generation_) free = way;
    }
    if (free >= 0) {
        bucket[free] = entry;
        return;
    }
    // A full bucket: the entries shift along and the oldest gives way.
    std::copy_backward(bucket, bucket + kWays - 1, bucket + kWays);
    bucket[0] = entry;
}
