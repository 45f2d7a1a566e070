// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// What a built source amounts to: the rules every package keeps, the summary
// of a usable one, and the names a package may carry.
#include "authoring/source.h"

#include <algorithm>
#include <map>

namespace authoring {

// Warnings never make a built test unusable; only refusals do.
bool BuiltTest::ok() const
{
    return count(Severity::refusal) == 0;
}

// Counts the problems of exactly one severity.
int BuiltTest::count(Severity severity) const
{
    return static_cast<int>(std::count_if(
        problems.begin(), problems.end(), [&](const Problem& p) { return p.severity == severity; }));
}

std::string summary(const BuiltTest& source)
{
    // "Name: count" needs no plural forms.
    const content::Content& c = source.content;
    return "леви изрази: " + std::to_string(c.danni0.size()) + ", десни изрази: "
        + std::to_string(c.danni1.size()) + ", верни двойки: " + std::to_string(source.correct_combinations)
        + ", с обяснение: " + std::to_string(source.explanations)
        + ", с картина: " + std::to_string(source.pictures);
}

// Allows lowercase Latin letters, digits and hyphens, with no hyphen at either end, within
// max_package_name and not the reserved name: "my-test" passes, while "My-test", "-x" and "x-" do
// not.
bool is_package_name(std::string_view name)
{
    const auto allowed
        = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-'; };
    return !name.empty() && name.size() <= max_package_name && name.front() != '-' && name.back() != '-'
        && std::all_of(name.begin(), name.end(), allowed) && name != reserved_package_name;
}

bool is_package_version(std::string_view version)
{
    // A version must begin with a digit: "1.0~rc1" and "2+b1" pass, "v1" and "" do not, and a
    // hyphen anywhere is refused by the set below.
    if (version.empty() || version.size() > max_package_version || version[0] < '0' || version[0] > '9')
        return false;
    return std::all_of(version.begin(), version.end(), [](char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '.'
            || ch == '+' || ch == '~';
    });
}

std::string menu_name(std::string_view title)
{
    // Only space and tab count as blanks here; any other whitespace stays in the name.
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    const auto trimmed = [&](std::string_view text) {
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
        return text;
    };
    std::string_view rest = trimmed(title);
    // The first word, up to the first blank, or the whole text when there is no blank.
    const std::string_view first = rest.substr(0, rest.find_first_of(" \t"));
    const bool scheme = first.starts_with("http://") || first.starts_with("https://");
    const bool www = first.size() > 4 && (first.starts_with("www.") || first.starts_with("WWW."));
    if ((scheme || www) && first.size() < rest.size())
        rest = trimmed(rest.substr(first.size()));
    // A title of blanks only trims to nothing, so the untrimmed title is returned instead.
    return std::string(rest.empty() ? title : rest);
}

std::vector<std::string> package_faults(const content::Content& c)
{
    std::vector<std::string> faults;
    // Side 0 is the left list and side 1 the right one; both keep the same bounds.
    for (int side : { 0, 1 }) {
        const auto& list = side == 0 ? c.danni0 : c.danni1;
        const std::string name = side == 0 ? "левите" : "десните";
        if (list.empty() || list.size() > static_cast<std::size_t>(content::max_expressions))
            faults.push_back(name + " изрази са " + std::to_string(list.size()) + ", а не от 1 до "
                + std::to_string(content::max_expressions));
        // The keys are views into list, which outlives the map; a text is reported once, at its
        // second occurrence, however often it repeats.
        std::map<std::string_view, int> seen;
        for (const std::string& text : list) {
            if (text.empty())
                faults.push_back("празен израз сред " + name);
            if (++seen[text] == 2)
                faults.push_back("изразът " + in_quotes(text) + " стои два пъти сред " + name);
        }
    }
    if (c.danni3.size() != static_cast<std::size_t>(content::title_and_layout_items))
        faults.push_back("списъкът със заглавието и размерите няма "
            + std::to_string(content::title_and_layout_items) + " елемента");
    // Entry 0 of spis_graf is never checked; each left expression needs a flag after it, so n
    // expressions need n + 1 entries.
    if (c.spis_graf.size() < c.danni0.size() + 1)
        faults.push_back("ляв израз без отметка за картина");
    for (std::size_t k = 1; k < c.spis_graf.size(); ++k) {
        const std::string& flag = c.spis_graf[k];
        // Only a nonempty run of decimal digits counts as a number, so "-1", " 1" and "" are
        // faults.
        const bool number = !flag.empty()
            && std::all_of(flag.begin(), flag.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
        // A raised flag is any number other than exactly "0", so "00" counts as raised; it needs
        // an index within picture_boxes and a loaded picture at the same index of graphika.
        if (!number)
            faults.push_back("отметката за картина " + std::to_string(k) + " не е цяло число");
        else if (flag != "0"
            && (k > static_cast<std::size_t>(content::picture_boxes) || k >= c.graphika.size()
                || !c.graphika[k]))
            faults.push_back("отметката за картина " + std::to_string(k) + " е вдигната, а картина няма");
    }
    // Entries 1 to explanation_lists of otgowor[0] may be raised; every later entry must be
    // exactly "0".
    if (!c.otgowor.empty())
        for (std::size_t k = static_cast<std::size_t>(content::explanation_lists) + 1;
             k < c.otgowor[0].size(); ++k)
            if (c.otgowor[0][k] != "0")
                faults.push_back("отметката за обяснение " + std::to_string(k) + " е вдигната над "
                    + std::to_string(content::explanation_lists));
    return faults;
}

} // namespace authoring
