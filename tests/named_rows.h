// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// Tables of parameterised tests: every row type has a `meaning`, which names
// the row's test and stands for the row in failure messages, so a table is
// its struct, its rows and its test body.
#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zt {

// The name of a row's test: its meaning (letters, digits and underscores).
struct ByMeaning {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.meaning);
    }
};

// The name of a row's test from a meaning written as words ("[pair] twice"
// gives "pair_twice"): what is not a Latin letter or a digit becomes one
// underscore.
struct ByMeaningWords {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        std::string name;
        for (const char c : std::string(info.param.meaning)) {
            const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (kept)
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name;
    }
};

} // namespace zt

// Lets GoogleTest print a row by its meaning; write it after the row's struct.
#define ZT_ROW_PRINTS_ITS_MEANING(Row)                                                                       \
    inline void PrintTo(const Row& row, std::ostream* os)                                                    \
    {                                                                                                        \
        *os << row.meaning;                                                                                  \
    }
