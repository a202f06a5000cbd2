#pragma once

#include "content/SearchWords.h"

#include <QList>

#include <cstdint>
#include <vector>

// Prepared haystacks with a table of the three-byte runs each one holds, so a
// search only scans the haystacks that can hold its rarest run. The answer is
// exactly that of testing every haystack with SearchWords::has.
class SearchIndex {
public:
    SearchIndex() = default;
    explicit SearchIndex(QList<SearchWords> haystacks);

    const QList<SearchWords>& haystacks() const { return haystacks_; }
    qsizetype size() const { return haystacks_.size(); }

    // The positions of the haystacks that hold every word, in order.
    std::vector<qsizetype> matching(const QList<SearchWords>& words) const;

private:
    QList<SearchWords> haystacks_;
    std::vector<std::uint32_t> starts_;   // per bucket, where its haystack numbers begin in entries_
    std::vector<std::uint32_t> entries_;  // haystack numbers, ascending within a bucket
};
