#include "content/SearchIndex.h"

#include <algorithm>

namespace {

constexpr int bucketBits = 16;
constexpr std::uint32_t buckets = 1u << bucketBits;

inline std::uint32_t bucket(const char* run) {
    const std::uint32_t key = std::uint32_t(std::uint8_t(run[0])) << 16 |
                              std::uint32_t(std::uint8_t(run[1])) << 8 | std::uint32_t(std::uint8_t(run[2]));
    return (key * 2654435761u) >> (32 - bucketBits);
}

// Calls `visit(bucket)` once for every distinct bucket of a haystack's runs.
template <class Visit>
void eachBucket(const QByteArray& bytes, std::uint32_t number, std::vector<std::uint32_t>& lastSeen,
                Visit visit) {
    const char* data = bytes.constData();
    for (qsizetype i = 0; i + 3 <= bytes.size(); ++i) {
        const std::uint32_t b = bucket(data + i);
        if (lastSeen[b] != number) {
            lastSeen[b] = number;
            visit(b);
        }
    }
}

}  // namespace

SearchIndex::SearchIndex(QList<SearchWords> haystacks) : haystacks_(std::move(haystacks)) {
    // Two passes in compressed rows: count each bucket's haystacks, then fill.
    std::vector<std::uint32_t> lastSeen(buckets, UINT32_MAX);
    starts_.assign(buckets + 1, 0);
    for (qsizetype n = 0; n < haystacks_.size(); ++n)
        eachBucket(haystacks_[n].bytes, std::uint32_t(n), lastSeen,
                   [this](std::uint32_t b) { ++starts_[b + 1]; });
    for (std::uint32_t b = 0; b < buckets; ++b)
        starts_[b + 1] += starts_[b];
    entries_.resize(starts_[buckets]);
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    std::fill(lastSeen.begin(), lastSeen.end(), UINT32_MAX);
    for (qsizetype n = 0; n < haystacks_.size(); ++n)
        eachBucket(haystacks_[n].bytes, std::uint32_t(n), lastSeen,
                   [this, &next, n](std::uint32_t b) { entries_[next[b]++] = std::uint32_t(n); });
}

std::vector<qsizetype> SearchIndex::matching(const QList<SearchWords>& words) const {
    // The candidates: the shortest row of any run of any word. A word of
    // fewer than three bytes has no run, so alone it leaves every haystack in.
    const std::uint32_t* first = nullptr;
    const std::uint32_t* last = nullptr;
    if (!starts_.empty())
        for (const SearchWords& word : words) {
            const QByteArray& bytes = word.bytes;
            for (qsizetype i = 0; i + 3 <= bytes.size(); ++i) {
                const std::uint32_t b = bucket(bytes.constData() + i);
                const std::uint32_t* from = entries_.data() + starts_[b];
                const std::uint32_t* to = entries_.data() + starts_[b + 1];
                if (!first || to - from < last - first) {
                    first = from;
                    last = to;
                }
            }
        }
    std::vector<qsizetype> found;
    if (first) {
        for (const std::uint32_t* n = first; n != last; ++n)
            if (haystacks_[*n].has(words))
                found.push_back(qsizetype(*n));
        return found;
    }
    for (qsizetype n = 0; n < haystacks_.size(); ++n)
        if (haystacks_[n].has(words))
            found.push_back(n);
    return found;
}
