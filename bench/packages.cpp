// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).

#include "packages.h"

#include "authoring/source.h"
#include "collation/bulgarian.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace bench {

content::Content generated_content(int n)
{
    // Through the same builder as a teacher's file, so that the package keeps
    // every rule a package must keep.
    authoring::BuiltTest test = authoring::read_toml(generated_file(n), ".", [](const std::string&) {
        return authoring::PictureLoad { nullptr, "no pictures" };
    });
    if (!test.ok()) {
        for (const auto& problem : test.problems)
            std::fprintf(stderr, "%s\n", authoring::located("generated", problem).c_str());
        std::abort();
    }
    return std::move(test.content);
}

std::shared_ptr<const content::Package> generated_package(int n)
{
    static std::map<int, std::shared_ptr<const content::Package>> made;
    auto& package = made[n];
    if (!package)
        package = std::make_shared<const content::Package>(generated_content(n));
    return package;
}

tk::PresetKeys generated_sort_keys(int n)
{
    struct Keys {
        std::vector<std::string> texts;
        std::vector<std::string> keys;
        std::vector<tk::PresetKey> preset;
    };
    static std::map<int, Keys> made;
    Keys& made_for_n = made[n];
    if (made_for_n.preset.empty()) {
        const collation::BulgarianCollation bulgarian;
        const auto package = generated_package(n);
        // Each text once, in the package's order, as zol-pack writes them.
        std::set<std::string> seen;
        for (const int side : { 0, 1 })
            for (int i = 0; i < package->Danni(side).ListCount(); ++i)
                if (seen.insert(package->Danni(side).List(i)).second)
                    made_for_n.texts.push_back(package->Danni(side).List(i));
        for (const std::string& text : made_for_n.texts)
            made_for_n.keys.emplace_back(bulgarian.sort_key(text));
        for (std::size_t i = 0; i < made_for_n.texts.size(); ++i)
            made_for_n.preset.push_back({ made_for_n.texts[i], made_for_n.keys[i] });
    }
    static const std::string version = collation::BulgarianCollation::library_version();
    return { version, made_for_n.preset };
}

} // namespace bench
