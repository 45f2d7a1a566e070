// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// Writes the source of a generated test of N expressions a side, for the
// build to pack with zol-pack as it packs any test:
//
//   zol_bench_file N FILE
#include "content/package.h"
#include "generated_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char* argv[])
{
    const int n = argc == 3 ? std::atoi(argv[1]) : 0;
    if (n < 1 || n > content::max_expressions) {
        std::fprintf(stderr, "usage: zol_bench_file N FILE (N from 1 to %d)\n", content::max_expressions);
        return 2;
    }
    std::ofstream file(argv[2], std::ios::binary);
    file << bench::generated_file(n);
    file.close();
    if (!file) {
        std::fprintf(stderr, "zol_bench_file: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
